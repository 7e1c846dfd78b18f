#pragma once
// Small text and number displays: a text poured into a "{0}" template, a
// running "n/max" count and a running number driven by an animation, and
// the two-sided power balance bar.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"

/// A text shown through a template ("Lv. {0}"); a template without "{0}" shows the text alone.
class TextUIText : public engine::Component {
public:
    static void Describe(engine::Fields<TextUIText>& f);

    const std::string& text() const { return _text; }
    void SetText(std::string value);
    void SetTemplate(std::string value);
    void OnFieldsWritten() override { Refill(); }

protected:
    void OnEnable() override;

private:
    void Refill();

    std::string _template, _text;
    engine::Ref<engine::Text> _richText;
};

/// "count/max" for a share of `max`, the share set by an animation.
class TextRunningNumber : public engine::Component {
public:
    static void Describe(engine::Fields<TextRunningNumber>& f);
    void SetPercent(float p);

    float max = 0;
    engine::Ref<engine::Object> targetSlider;
};

/// A number between two values, at the share `percent` (driven by an animation), through a format.
class ProgressTextRunner : public engine::Component {
public:
    static void Describe(engine::Fields<ProgressTextRunner>& f);
    void UpdateText();
    void OnFieldsWritten() override { UpdateText(); }

    engine::Ref<engine::Text> txtTarget;
    float minValue = 0, maxValue = 0, percent = 0;
    std::string format;

protected:
    void Update() override { UpdateText(); }
};

/// The balance of two powers: the fill is the left side's share.
class PowerBar : public engine::Component {
public:
    static void Describe(engine::Fields<PowerBar>& f);
    void SetValue(float left, float right);

    engine::Ref<engine::Image> imgValue;
};
