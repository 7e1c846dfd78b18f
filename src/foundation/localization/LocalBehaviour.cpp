/*
 * Keeps one component's text in step with the current language. Enabling the component, changing
 * its key or arguments, and a language change all end in UpdateTranslation with the phrase's
 * translation, which a subclass puts on its element. The other helpers serve that override: they
 * pick the font, fill in the arguments and choose the side.
 */
#include "foundation/localization/LocalBehaviour.h"

#include "engine/text/Text.h"
#include "foundation/localization/Translator.h"
#include "foundation/localization/TranslatorAsset.h"
#include "foundation/text/CompositeFormat.h"
#include "foundation/text/MonoExPersian.h"
#include "foundation/text/TextEx.h"

namespace Qirv::Localization {

void LocalBehaviour::Describe(engine::Fields<LocalBehaviour>& f) {
    f.Base<engine::Component>().Name("LocalBehaviour");
    f.Add("phrase", &LocalBehaviour::_phrase);
    f.Add("params", &LocalBehaviour::Params);
    f.Add("followDirection", &LocalBehaviour::FollowDirection);
    f.Add("fontAlias", &LocalBehaviour::FontAlias);
}

void LocalBehaviour::SetPhraseName(std::string key) {
    _phrase = std::move(key);
    UpdateTranslation(Translator::Default().GetTranslation(_phrase));
}

// Arguments that content has already filled count as the first sizing: with two of them, a call
// with three texts sets two, and a call with one text leaves the second as it was.
void LocalBehaviour::SetParams(const std::vector<std::string>& texts) {
    if (Params.empty()) Params.resize(texts.size());
    // The arguments keep the size of the first call; extra texts are dropped.
    for (size_t i = 0; i < texts.size() && i < Params.size(); ++i) Params[i] = texts[i];
    UpdateTranslation(Translator::Default().GetTranslation(_phrase));
}

void LocalBehaviour::UpdateLocalization() { UpdateTranslation(Translator::Default().GetTranslation(_phrase)); }

// With no arguments the translation skips formatting, so a "{0}" in it shows as written.
std::string LocalBehaviour::GetFinalText(const std::string& translation) {
    if (translation.empty()) return "<" + _phrase + ">";
    Template = translation;
    if (Params.empty()) return translation;
    return TextHelpers::CompositeFormat::Format(translation, Params).value_or("!format error!");
}

void LocalBehaviour::OnEnable() {
    Translator::Default().OnLocalizationChanged.Add(this, &LocalBehaviour::UpdateLocalization);
    // A language change while the component was disabled went unheard, so the text is refreshed
    // here too.
    UpdateLocalization();
}

void LocalBehaviour::FitDirection(engine::Text* element, const std::string& text) {
    if (!FollowDirection) return;
    // The first call learns the alignment the screen was laid out with.
    if (!_laidOut) _laidOut = element->GetAlignment();
    // Starting from the learned side undoes an earlier turn to the right once the text is no
    // longer Persian.
    element->SetAlignment(*_laidOut);
    // Persian phrases come shaped, in the order they are drawn, so a line
    // ending in a full stop starts with it: any Persian letter decides.
    if (Translator::Default().CurrentLanguage() == Translator::kPersian && MonoEx::HasRtl(text)) {
        TextEx::FitAlignment(element, true);
    }
}

// A missing asset, alias or font leaves the element as it is. The outline is touched only for an
// alias whose value contains "Default".
void LocalBehaviour::ApplyFont(engine::Text* element) {
    TranslatorAsset* asset = Translator::Default().Asset();
    ReferenceValue::StringAsset* alias = FontAlias.Get();
    if (!asset || !alias) return;
    const auto* font = asset->Text_FontDict.find(alias->Value);
    if (!font || !font->Get()) return;
    element->SetFont(font->Get());
    if (alias->Value.find("Default") != std::string::npos) {
        element->SetOutline(asset->OutlineMaterial.color, asset->OutlineMaterial.width);
    }
}

void LocalBehaviour::OnDisable() {
    Translator::Default().OnLocalizationChanged.Remove(this, &LocalBehaviour::UpdateLocalization);
}

}  // namespace Qirv::Localization
