#include "foundation/localization/LocalBehaviour.h"

#include "foundation/localization/Translator.h"
#include "foundation/text/CompositeFormat.h"

namespace Qirv::Localization {

void LocalBehaviour::Describe(engine::Fields<LocalBehaviour>& f) {
    f.Base<engine::Component>().Name("LocalBehaviour");
    f.Add("phrase", &LocalBehaviour::_phrase);
    f.Add("params", &LocalBehaviour::Params);
}

void LocalBehaviour::SetPhraseName(std::string key) {
    _phrase = std::move(key);
    UpdateTranslation(Translator::Default().GetTranslation(_phrase));
}

void LocalBehaviour::SetParams(const std::vector<std::string>& texts) {
    if (Params.empty()) Params.resize(texts.size());
    // The arguments keep the size of the first call; extra texts are dropped.
    for (size_t i = 0; i < texts.size() && i < Params.size(); ++i) Params[i] = texts[i];
    UpdateTranslation(Translator::Default().GetTranslation(_phrase));
}

void LocalBehaviour::UpdateLocalization() { UpdateTranslation(Translator::Default().GetTranslation(_phrase)); }

std::string LocalBehaviour::GetFinalText(const std::string& translation) {
    if (translation.empty()) return "<" + _phrase + ">";
    Template = translation;
    if (Params.empty()) return translation;
    return TextHelpers::CompositeFormat::Format(translation, Params).value_or("!format error!");
}

void LocalBehaviour::OnEnable() {
    Translator::Default().OnLocalizationChanged.Add(this, &LocalBehaviour::UpdateLocalization);
    UpdateLocalization();
}

void LocalBehaviour::OnDisable() {
    Translator::Default().OnLocalizationChanged.Remove(this, &LocalBehaviour::UpdateLocalization);
}

}  // namespace Qirv::Localization
