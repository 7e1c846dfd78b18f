/*
 * Refreshes a rich-text element in a fixed order: the font, the finished text and its side, then
 * the text itself with a matching right-to-left setting.
 */
#include "foundation/localization/LocalTextRich.h"
#include "engine/core/Object.h"

#include "foundation/localization/Translator.h"

namespace Qirv::Localization {

void LocalTextRich::Describe(engine::Fields<LocalTextRich>& f) { f.Base<LocalBehaviour>().Name("LocalTextRich"); }

void LocalTextRich::UpdateTranslation(const std::string& translation) {
    auto* element = GetComponent<engine::Text>();
    if (!element) return;
    Translator& t = Translator::Default();
    ApplyFont(element);
    std::string text = GetFinalText(translation);
    FitDirection(element, text);
    if (t.CurrentLanguage() == Translator::kPersian) {
        element->SetText(Translator::ReverseTranslation(text));
        element->SetRightToLeft(true);
    } else {
        element->SetText(std::move(text));
        // Switched off explicitly, since the element may still have it on from an earlier Persian
        // text.
        element->SetRightToLeft(false);
    }
}

}  // namespace Qirv::Localization
