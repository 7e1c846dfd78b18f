/*
 * Turns values into shown text and a fill amount. TextUIText keeps its text and template and
 * rebuilds the result whenever either changes; TextRunningNumber writes through a TextUIText on
 * the same object; ProgressTextRunner recomputes its number every Update, so its fields can be
 * written at any time.
 */
#include "scenes/widgets/TextDisplays.h"

#include <cmath>

#include "foundation/text/CompositeFormat.h"

using Qirv::TextHelpers::CompositeFormat;

void TextUIText::Describe(engine::Fields<TextUIText>& f) {
    f.Base<engine::Component>().Name("TextUIText");
    f.Add("template", &TextUIText::_template);
    f.Add("text", &TextUIText::_text);
}

void TextUIText::SetText(std::string value) {
    _text = std::move(value);
    Refill();
}

void TextUIText::SetTemplate(std::string value) {
    _template = std::move(value);
    Refill();
}

void TextUIText::OnEnable() {
    if (!_richText) _richText = engine::Ref<engine::Text>(GetComponent<engine::Text>());
    Refill();
}

void TextUIText::Refill() {
    // Looked up here as well, since SetText or the writing of fields can come before OnEnable.
    // With no text component yet, the value stays in _text and a later Refill shows it.
    if (!_richText) _richText = engine::Ref<engine::Text>(GetComponent<engine::Text>());
    if (!_richText) return;
    // Only the exact "{0}" counts; a template holding "{0:N0}" shows the text alone.
    if (_template.empty() || _template.find("{0}") == std::string::npos) {
        _richText->SetText(_text);
        return;
    }
    _richText->SetText(CompositeFormat::Format(_template, {_text}).value_or(_text));
}

void TextRunningNumber::Describe(engine::Fields<TextRunningNumber>& f) {
    f.Base<engine::Component>().Name("TextRunningNumber");
    f.Add("max", &TextRunningNumber::max);
    f.Add("targetSlider", &TextRunningNumber::targetSlider);
    f.Action("SetPercent", &TextRunningNumber::SetPercent);
}

void TextRunningNumber::SetPercent(float p) {
    // The share is a fraction, not a number out of 100: with max 30, 0.5 gives "15/30". The count
    // is cut down, so 0.99 still gives "29/30".
    if (auto* text = GetComponent<TextUIText>())
        text->SetText(std::to_string(int(max * p)) + "/" + std::to_string(int(max)));
}

void ProgressTextRunner::Describe(engine::Fields<ProgressTextRunner>& f) {
    f.Base<engine::Component>().Name("ProgressTextRunner");
    f.Add("txtTarget", &ProgressTextRunner::txtTarget);
    f.Add("minValue", &ProgressTextRunner::minValue);
    f.Add("maxValue", &ProgressTextRunner::maxValue);
    f.Add("percent", &ProgressTextRunner::percent);
    f.Add("format", &ProgressTextRunner::format);
}

void ProgressTextRunner::UpdateText() {
    if (!txtTarget) return;
    // From 121 to 133, a percent of 0.6 gives 128.2, shown as 128. If the format cannot be
    // applied, the bare number is shown.
    int value = int(minValue + percent * (maxValue - minValue));
    txtTarget->SetText(CompositeFormat::Format(format, {std::to_string(value)}).value_or(std::to_string(value)));
}

void PowerBar::Describe(engine::Fields<PowerBar>& f) {
    f.Base<engine::Component>().Name("PowerBar");
    f.Add("imgValue", &PowerBar::imgValue);
}

void PowerBar::SetValue(float left, float right) {
    if (!imgValue) return;
    // With no power on either side there is no balance to show.
    float total = left + right;
    // Powers of 30 and 10 fill the bar to 0.75.
    imgValue->SetFillAmount(total != 0 ? left / total : 0.0f);
}
