#include "foundation/localization/LocalText.h"
#include "engine/core/Object.h"

#include "foundation/localization/Translator.h"
#include "foundation/text/MonoExPersian.h"
#include "foundation/text/TextEx.h"

namespace Qirv::Localization {

void LocalText::UpdateTranslation(const std::string& translation) {
    auto* element = GetComponent<engine::Text>();
    if (!element) return;
    ApplyFont(element);
    std::string text = GetFinalText(translation);
    FitDirection(element, text);
    if (Translator::Default().CurrentLanguage() == Translator::kPersian && MonoEx::HasRtl(text)) {
        // Shaped text runs from the end of the reading, so the element's own
        // wrapping would put the last words on the first line.
        std::string wrapped = TextEx::WrapLines(element, text);
        text.clear();
        for (size_t start = 0;;) {
            size_t nl = wrapped.find('\n', start);
            std::string_view line(wrapped.data() + start, (nl == std::string::npos ? wrapped.size() : nl) - start);
            if (!line.empty() && line.back() == ' ') line.remove_suffix(1);
            text += line;
            if (nl == std::string::npos) break;
            text += '\n';
            start = nl + 1;
        }
    }
    element->SetText(std::move(text));
}

}  // namespace Qirv::Localization
