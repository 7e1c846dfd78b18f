/*
 * Keeps the values in a list and rebuilds the whole shown string from the template whenever one of
 * them is set. The setters here never resize the list, so its length decides how many values are
 * accepted.
 */
#include "foundation/text/TextRichText.h"

#include "engine/core/Object.h"
#include "foundation/text/CompositeFormat.h"

namespace Qirv::UI {

void TextRichText::Describe(engine::Fields<TextRichText>& f) {
    f.Base<engine::Component>().Name("TextRichText");
    f.Add("template", &TextRichText::_template);
    f.Add("texts", &TextRichText::_texts);
}

void TextRichText::Awake() { Find(); }

void TextRichText::Find() {
    if (!_richText) _richText = GetComponent<engine::Text>();
}

// Looks the element up first, as a value may arrive before Awake has run.
void TextRichText::SetTextValue(const std::string& value) {
    Find();
    SetText(value, 0);
}

void TextRichText::SetText(const std::string& text, size_t index) {
    if (index >= _texts.size()) return;
    _texts[index] = text;
    Refill();
}

void TextRichText::SetTextValues(const std::vector<std::string>& values) {
    Find();
    SetTexts(values);
}

void TextRichText::SetTexts(const std::vector<std::string>& newTexts) {
    for (size_t i = 0; i < newTexts.size(); ++i) SetText(newTexts[i], i);
}

void TextRichText::Refill() {
    engine::Text* element = _richText.Get();
    // Without an element the value is still stored, and appears with the next refill that finds
    // one.
    if (!element) return;
    element->SetText(TextHelpers::CompositeFormat::Format(_template, _texts).value_or(kFormatError));
}

}  // namespace Qirv::UI
