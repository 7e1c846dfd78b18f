/*
 * Loads phrase tables through the translator's loaders and reports how they differ. CheckShipped
 * reads the language list, takes the English table as the base and runs Compare on the other
 * languages; PhraseKeyValidator uses the same reading path to test single keys. Tables are read
 * straight from their text, so the player's current language plays no part.
 */
#include "foundation/localization/PhraseTableCheck.h"

#include <fmt/format.h>

#include <algorithm>

#include "foundation/localization/Translator.h"
#include "foundation/localization/TranslatorAsset.h"

namespace Qirv::Localization {
namespace {

std::string Join(const std::vector<std::string>& items) {
    if (items.empty()) return "none";
    std::string out;
    for (const auto& i : items) out += (out.empty() ? "" : " ") + i;
    return out;
}

// Gives nothing when the language is not listed, its asset is not found or its text does not load.
// Text that loads but is not a JSON object still gives a table, an empty one, and Compare then
// reports each base phrase as lacking.
std::optional<PhraseMap> ReadTable(const PhraseMap& languages, const std::string& language) {
    const std::string* assetPath = languages.find(language);
    if (!assetPath) return std::nullopt;
    // The table of a language: its asset names it; the asset is looked up
    // the way the translator does it.
    TranslatorAsset* asset = Translator::LoadAssetNamed(*assetPath);
    if (!asset) return std::nullopt;
    std::optional<std::string> text = Translator::LoadText(asset->DataPath);
    if (!text) return std::nullopt;
    return PhraseTable::Read(*text);
}

}  // namespace

// Only the number counts: "{1:N2} of {0}" gives "{0}" and "{1}", while "{{0}}" and "{name}" give
// nothing.
std::vector<std::string> PhraseTableCheck::FormatItems(std::string_view p) {
    std::vector<std::string> items;
    for (size_t i = 0; i < p.size(); ++i) {
        if (p[i] != '{') continue;
        if (i + 1 < p.size() && p[i + 1] == '{') {
            ++i;
            continue;
        }
        size_t j = i + 1;
        while (j < p.size() && p[j] >= '0' && p[j] <= '9') ++j;
        if (j == i + 1) continue;
        items.push_back("{" + std::string(p.substr(i + 1, j - i - 1)) + "}");
        // Leaves i on the last digit, so the loop goes on right behind the number.
        i = j - 1;
    }
    // A translation may put the items in another order, so the order must not count; a repeated
    // item still has to repeat.
    std::sort(items.begin(), items.end());
    return items;
}

std::vector<std::string> PhraseTableCheck::Compare(std::string_view baseName, const PhraseMap& base,
                                                   std::string_view otherName, const PhraseMap& other) {
    std::vector<std::string> problems;
    for (const auto& [key, text] : base) {
        const std::string* translated = other.find(key);
        if (!translated) {
            problems.push_back(fmt::format("{} lacks the phrase \"{}\"", otherName, key));
            continue;
        }
        auto want = FormatItems(text);
        auto got = FormatItems(*translated);
        // With "{0}/{1}" in the base and "{0}" in the other table, the line says that one has {0}
        // {1} and the other has {0}.
        if (want != got) {
            problems.push_back(
                fmt::format("phrase \"{}\": {} has {}, {} has {}", key, baseName, Join(want), otherName, Join(got)));
        }
    }
    // Shared keys were compared above, so this pass looks only for extra ones, in the other
    // table's order.
    for (const auto& [key, text] : other) {
        if (!base.contains(key))
            problems.push_back(fmt::format("{} has the phrase \"{}\", which {} lacks", otherName, key, baseName));
    }
    return problems;
}

std::vector<std::string> PhraseTableCheck::CheckShipped() {
    std::vector<std::string> problems;
    std::optional<std::string> listText = Translator::LoadText(Translator::kLanguageListResource);
    if (!listText) return {fmt::format("missing language list {}", Translator::kLanguageListResource)};
    PhraseMap languages = PhraseTable::Read(*listText);
    const std::string english = Translator::kDefaultLanguage;
    std::optional<PhraseMap> base = ReadTable(languages, english);
    // Without a base there is nothing to compare, so this problem is returned alone.
    if (!base) return {fmt::format("the language list has no readable table for {}", english)};
    for (const auto& [language, path] : languages) {
        if (language == english) continue;
        std::optional<PhraseMap> other = ReadTable(languages, language);
        if (!other) {
            problems.push_back(fmt::format("no readable phrase table for {} ({})", language, path));
            continue;
        }
        auto found = Compare(english, *base, language, *other);
        problems.insert(problems.end(), found.begin(), found.end());
    }
    return problems;
}

// A list or table that cannot be read leaves the validator with an empty table, and Problem then
// reports every key but the empty one.
PhraseKeyValidator PhraseKeyValidator::FromShipped() {
    std::optional<std::string> listText = Translator::LoadText(Translator::kLanguageListResource);
    PhraseMap languages = PhraseTable::Read(listText ? *listText : std::string("{}"));
    return PhraseKeyValidator(ReadTable(languages, Translator::kDefaultLanguage).value_or(PhraseMap{}));
}

std::string PhraseKeyValidator::Problem(std::string_view key) const {
    if (key.empty() || _table.contains(std::string(key))) return "";
    return fmt::format("unknown phrase \"{}\"", key);
}

}  // namespace Qirv::Localization
