#pragma once
// Translator: the game's phrase look-up. It owns the language list (language
// name to the resource of that language's TranslatorAsset), the current
// language (a stored setting, "English" when unset or not in the list) and
// the current language's asset. One instance lives for the whole run.
//
// Persian ("Iran") text comes back shaped, in the order a left-to-right
// renderer draws it; the rich-text components reverse it once more and turn
// on the renderer's right-to-left placement.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "foundation/localization/PhraseTable.h"

namespace Qirv::Localization {

class TranslatorAsset;

class Translator {
public:
    static constexpr const char* kLanguageListResource = "Localizations/Sources/_Language_List_";
    static constexpr const char* kLanguageKey = "Settings.CurrentLanguage";
    static constexpr const char* kDefaultLanguage = "English";
    static constexpr const char* kPersian = "Iran";
    /// Tags, format items, blanks and single characters: the tokens Reverse keeps whole.
    static constexpr const char* pattern = "\\<.*?\\>|\\{.*?\\}|\\s|\\w|\\W";

    /// Reads a text resource by name; nothing when it is not shipped.
    using TextLoader = std::function<std::optional<std::string>(std::string_view name)>;
    /// Finds a language's asset by resource name; null when there is none.
    using AssetLoader = std::function<TranslatorAsset*(std::string_view name)>;

    static Translator& Default();
    /// Replaces where resources come from (tests); empty functions restore the shipped content.
    static void SetLoaders(TextLoader text, AssetLoader asset);
    /// Drops the instance, so the next Default() starts afresh (tests).
    static void ResetDefault();
    static std::optional<std::string> LoadText(std::string_view name);
    /// The language asset of that resource name, or null.
    static TranslatorAsset* LoadAssetNamed(std::string_view name);

    std::string CurrentLanguage();
    /// Ignores "", a name not in the language list, and the current language.
    void SetCurrentLanguage(std::string_view value);
    const PhraseMap& LanguagePaths();

    /// The current language's text for `key`, or "" when it has none.
    std::string GetTranslation(std::string_view key);
    /// Loads the current language's asset, drops its map and tells the listeners.
    void UpdateTranslations();
    /// Reads the language list again and then does UpdateTranslations.
    void Reload();
    /// Up to min(max, 50) keys that contain one of the first three words.
    std::vector<std::string> Search(std::string_view searchString, int max);

    TranslatorAsset* Asset() const;

    engine::Event<> OnLocalizationChanged;

    /// Shaped Persian with Farsi yeh as Arabic yeh, non-joiners gone and
    /// Arabic-Indic digits as ASCII digits.
    static std::string ConvertoIranLanguage(std::string_view text);
    /// The same without the digit step.
    static std::string ConvertoIranLanguageSkipNumber(std::string_view text);
    /// Reverses the text character by character, keeping tags and format
    /// items that close on their own line whole.
    static std::string Reverse(std::string_view s);
    static std::string ReverseTranslation(std::string_view s) { return Reverse(s); }

private:
    TranslatorAsset* LoadAsset(const std::string& language);

    std::optional<PhraseMap> _languagePaths;
    engine::Ref<TranslatorAsset> _asset;
};

}  // namespace Qirv::Localization
