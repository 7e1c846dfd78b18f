/*
 * Turns phrase keys into display text for the language stored in the preferences. The language
 * list maps a name to an asset, and the asset holds the phrases; both are loaded when first needed
 * and kept. A language change stores the name, loads the new asset and then tells the listeners,
 * which ask for their phrases again. The loaders stand apart from the instance, so ResetDefault
 * leaves them in place.
 */
#include "foundation/localization/Translator.h"

#include <memory>

#include "engine/prefs/Prefs.h"
#include "engine/runtime/Application.h"
#include "foundation/localization/TranslatorAsset.h"
#include "foundation/text/CodePoints.h"
#include "foundation/text/PersianShaper.h"

namespace Qirv::Localization {
namespace {

struct Loaders {
    Translator::TextLoader text;
    Translator::AssetLoader asset;
};

Loaders& loaders() {
    static Loaders l;
    return l;
}

// ResetDefault destroys the object held here, so a reference taken from Default() must not be kept
// across it.
std::unique_ptr<Translator>& instance() {
    static std::unique_ptr<Translator> t;
    return t;
}

std::u32string ReplaceAll(std::u32string s, char32_t from, char32_t to) {
    for (char32_t& c : s)
        if (c == from) c = to;
    return s;
}

std::u32string Erase(std::u32string s, char32_t c) {
    std::erase(s, c);
    return s;
}

// The shaper gets the text with its zero-width non-joiners (U+200C) in place; they are dropped
// only afterwards. A Farsi yeh (U+06CC) still there after shaping becomes the Arabic yeh (U+064A).
std::u32string IranChain(std::string_view text) {
    std::u32string s = PersianShaper::Shape(TextHelpers::ToCodePoints(text));
    s = ReplaceAll(std::move(s), 0x06CC, 0x064A);
    return Erase(std::move(s), 0x200C);
}

}  // namespace

// Where the shipped resources come from, outside tests.
std::optional<std::string> DefaultLoadText(std::string_view name);
TranslatorAsset* DefaultLoadAsset(std::string_view name);

Translator& Translator::Default() {
    auto& t = instance();
    if (!t) t = std::make_unique<Translator>();
    return *t;
}

// Passing an empty loader brings the shipped resources back for that kind.
void Translator::SetLoaders(TextLoader text, AssetLoader asset) {
    loaders().text = std::move(text);
    loaders().asset = std::move(asset);
}

void Translator::ResetDefault() { instance().reset(); }

std::optional<std::string> Translator::LoadText(std::string_view name) {
    return loaders().text ? loaders().text(name) : DefaultLoadText(name);
}

TranslatorAsset* Translator::LoadAssetNamed(std::string_view name) {
    return loaders().asset ? loaders().asset(name) : DefaultLoadAsset(name);
}

TranslatorAsset* Translator::LoadAsset(const std::string& language) {
    const std::string* path = LanguagePaths().find(language);
    return path ? LoadAssetNamed(*path) : nullptr;
}

TranslatorAsset* Translator::Asset() const { return _asset.Get(); }

// Reads the preferences at each call; the fallback is returned without being stored.
std::string Translator::CurrentLanguage() {
    std::string stored = engine::Application::Preferences().GetString(kLanguageKey);
    // A stored name the list does not hold (an older build's language, a
    // damaged setting) would leave every look-up without a table.
    if (stored.empty() || !LanguagePaths().contains(stored)) return kDefaultLanguage;
    return stored;
}

void Translator::SetCurrentLanguage(std::string_view value) {
    if (value.empty() || !LanguagePaths().contains(std::string(value))) return;
    if (value == CurrentLanguage()) return;
    // Has to be stored first, since UpdateTranslations reads the language back through
    // CurrentLanguage.
    engine::Application::Preferences().SetString(kLanguageKey, value);
    UpdateTranslations();
}

// The list is kept even when its text was missing, so that error is logged once until Reload drops
// the list. Reload also ends the life of the returned reference.
const PhraseMap& Translator::LanguagePaths() {
    if (!_languagePaths) {
        std::optional<std::string> text = LoadText(kLanguageListResource);
        if (!text) engine::log::Error("localization", "missing language list {}", kLanguageListResource);
        _languagePaths = PhraseTable::Read(text ? *text : std::string());
    }
    return *_languagePaths;
}

// A missing asset, an empty key or a key the table lacks leaves the text empty. While no asset is
// found, each call tries to load it again.
std::string Translator::GetTranslation(std::string_view key) {
    if (!_asset) _asset = LoadAsset(CurrentLanguage());
    std::string text;
    if (TranslatorAsset* asset = _asset.Get(); asset && !key.empty()) {
        if (const std::string* found = asset->Dict().find(std::string(key))) text = *found;
    }
    if (CurrentLanguage() == kPersian) return ConvertoIranLanguage(text);
    return text;
}

void Translator::UpdateTranslations() {
    _asset = LoadAsset(CurrentLanguage());
    if (_asset) _asset->Reload();
    // Listeners ask for their translations during this call, so the new asset must already be in
    // place.
    OnLocalizationChanged.Invoke();
}

void Translator::Reload() {
    _languagePaths.reset();
    if (_asset) _asset->Reload();
    UpdateTranslations();
}

// Matches keys, not their texts; one of the words is enough, and case counts. "play game menu now"
// searches for the first three words only.
std::vector<std::string> Translator::Search(std::string_view searchString, int max) {
    std::vector<std::string> found;
    size_t first = searchString.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return found;
    std::vector<std::string_view> words;
    for (size_t start = 0;;) {
        size_t blank = searchString.find(' ', start);
        words.push_back(searchString.substr(start, blank == std::string_view::npos ? blank : blank - start));
        if (blank == std::string_view::npos) break;
        start = blank + 1;
    }
    if (words.size() > 3) words.resize(3);
    if (!_asset) _asset = LoadAsset(CurrentLanguage());
    if (!_asset) return found;
    // The limit is tested after each key, so the first key is always
    // looked at, and a limit below one stops right after it.
    const int limit = std::min(max, 50);
    for (const auto& [key, text] : _asset->Dict()) {
        for (std::string_view w : words) {
            if (key.find(w) != std::string::npos) {
                found.push_back(key);
                // A key that holds two of the words is listed once.
                break;
            }
        }
        if (static_cast<int>(found.size()) >= limit) break;
    }
    return found;
}

std::string Translator::ConvertoIranLanguage(std::string_view text) {
    std::u32string s = IranChain(text);
    // Arabic-Indic digits become ASCII ones: U+0663 gives '0' + 3, which is '3'.
    for (char32_t& c : s)
        if (c >= 0x0660 && c <= 0x0669) c = U'0' + (c - 0x0660);
    return TextHelpers::ToUtf8(s);
}

std::string Translator::ConvertoIranLanguageSkipNumber(std::string_view text) {
    return TextHelpers::ToUtf8(IranChain(text));
}

// Works on code points, so multi-byte letters stay whole, and keeps a closed pair of angle or
// curly brackets as one piece: "ab{0}c" becomes "c{0}ba".
std::string Translator::Reverse(std::string_view s) {
    std::u32string in = TextHelpers::ToCodePoints(s);
    // These are views into the decoded text, which must stay unchanged until the result is built.
    std::vector<std::u32string_view> tokens;
    std::u32string_view view(in);
    for (size_t i = 0; i < view.size();) {
        size_t end = i + 1;
        char32_t close = view[i] == U'<' ? U'>' : view[i] == U'{' ? U'}' : 0;
        if (close) {
            // An opening bracket with no partner before the line ends is taken as a single
            // character.
            for (size_t j = i + 1; j < view.size() && view[j] != U'\n'; ++j) {
                if (view[j] == close) {
                    end = j + 1;
                    break;
                }
            }
        }
        tokens.push_back(view.substr(i, end - i));
        i = end;
    }
    std::u32string out;
    out.reserve(in.size());
    for (auto it = tokens.rbegin(); it != tokens.rend(); ++it) out += *it;
    return TextHelpers::ToUtf8(out);
}

}  // namespace Qirv::Localization
