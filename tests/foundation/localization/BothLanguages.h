#pragma once
// English and Persian known to the translator, without their phrase
// tables: enough for a screen that lays itself out by the language's
// reading direction. Held for a scope; the translator is reset after it.

#include <optional>
#include <string>
#include <string_view>

#include "engine/prefs/Prefs.h"
#include "engine/runtime/Application.h"
#include "foundation/localization/Translator.h"
#include "foundation/localization/TranslatorAsset.h"

struct BothLanguages {
    BothLanguages() {
        using Qirv::Localization::Translator;
        Translator::SetLoaders(
            [](std::string_view name) -> std::optional<std::string> {
                if (name != "Localizations/Sources/_Language_List_") return std::nullopt;
                return R"({"English": "Localizations/English", "Iran": "Localizations/Iran"})";
            },
            [](std::string_view) -> Qirv::Localization::TranslatorAsset* { return nullptr; });
        Translator::ResetDefault();
    }
    ~BothLanguages() {
        using Qirv::Localization::Translator;
        Translator::ResetDefault();
        Translator::SetLoaders({}, {});
    }
    BothLanguages(const BothLanguages&) = delete;
    BothLanguages& operator=(const BothLanguages&) = delete;
};

/// The game shows `language` from its next lookup on; true for Persian.
inline bool ShowLanguage(const char* language) {
    using Qirv::Localization::Translator;
    engine::Application::Preferences().SetString(Translator::kLanguageKey, language);
    return language == std::string(Translator::kPersian);
}
