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
    TranslatorAsset* asset = t.Asset();
    if (ReferenceValue::StringAsset* alias = FontAlias.Get(); asset && alias) {
        if (const auto* font = asset->Text_FontDict.find(alias->Value); font && font->Get()) {
            element->SetFont(font->Get());
            if (alias->Value.find("Default") != std::string::npos) {
                element->SetOutline(asset->OutlineMaterial.color, asset->OutlineMaterial.width);
            }
        }
    }
    std::string text = GetFinalText(translation);
    FitDirection(element, text);
    if (t.CurrentLanguage() == Translator::kPersian) {
        element->SetText(Translator::ReverseTranslation(text));
        element->SetRightToLeft(true);
    } else {
        element->SetText(std::move(text));
        element->SetRightToLeft(false);
    }
}

}  // namespace Qirv::Localization
