#include "foundation/localization/LocalText.h"

#include "foundation/localization/Translator.h"
#include "foundation/text/MonoExPersian.h"
#include "foundation/text/TextEx.h"

namespace Qirv::Localization {

void LocalText::UpdateTranslation(const std::string& translation) {
    auto* element = GetComponent<engine::Text>();
    if (!element) return;
    std::string text = GetFinalText(translation);
    if (Translator::Default().CurrentLanguage() == Translator::kPersian && MonoEx::HasRtl(text)) {
        text = TextEx::WrapLines(element, text);
    }
    element->SetText(std::move(text));
}

}  // namespace Qirv::Localization
