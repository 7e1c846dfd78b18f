#include "foundation/localization/LocalTextRich.h"
#include "engine/core/Object.h"

#include "foundation/localization/Translator.h"
#include "foundation/localization/TranslatorAsset.h"

namespace Qirv::Localization {

void LocalTextRich::Describe(engine::Fields<LocalTextRich>& f) {
    f.Base<LocalBehaviour>().Name("LocalTextRich");
    f.Add("fontAlias", &LocalTextRich::FontAlias);
}

void LocalTextRich::UpdateTranslation(const std::string& translation) {
    auto* element = GetComponent<engine::Text>();
    if (!element) return;
    Translator& t = Translator::Default();
    if (TranslatorAsset* asset = t.Asset(); asset && !FontAlias.empty()) {
        if (const auto* font = asset->Text_FontDict.find(FontAlias); font && font->Get()) {
            element->SetFont(font->Get());
            if (FontAlias.find("Default") != std::string::npos) {
                element->SetOutline(asset->OutlineMaterial.color, asset->OutlineMaterial.width);
            }
        }
    }
    std::string text = GetFinalText(translation);
    if (t.CurrentLanguage() == Translator::kPersian) {
        element->SetText(Translator::ReverseTranslation(text));
        element->SetRightToLeft(true);
    } else {
        element->SetText(std::move(text));
        element->SetRightToLeft(false);
    }
}

}  // namespace Qirv::Localization
