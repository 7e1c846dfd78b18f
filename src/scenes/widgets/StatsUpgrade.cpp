/*
 * Fills one stat line either from a card attribute at a level or from a plain number and its
 * bonus. Both Setup forms set the runner's two ends and its format, then call UpdateText so the
 * line is right at once; the runner's percent decides which number between the ends is shown.
 */
#include "scenes/widgets/StatsUpgrade.h"

#include <cmath>

#include "data/assets/CardAttributes.h"

void StatsUpgrade::Describe(engine::Fields<StatsUpgrade>& f) {
    f.Base<engine::Component>().Name("StatsUpgrade");
    f.Add("icon", &StatsUpgrade::icon);
    f.Add("mask", &StatsUpgrade::mask);
    f.Add("txtName", &StatsUpgrade::txtName);
    f.Add("valueRunner", &StatsUpgrade::valueRunner);
}

double StatsUpgrade::RoundToTenth(double value) { return std::round(value * 10) / 10; }

void StatsUpgrade::Setup(AttributeData& attribute, int level) {
    CardAttributeFormat* format = attribute.Format();
    float rate = format ? format->grownRate : 0;
    SetIcon(format ? format->icon.Get() : nullptr);
    // Rounding to a tenth before the cut to whole numbers absorbs floating-point noise, so
    // 120.99999 counts as 121 and not 120.
    double base = RoundToTenth(double(attribute.baseValue()) * std::pow(double(rate), double(level - 1)));
    double growth = RoundToTenth((double(rate) - 1) * base);
    if (format) SetName(format->phrase);
    if (!valueRunner) return;
    valueRunner->minValue = float(int(base));
    // The sum is cut, not the growth, so the printed gain always equals the difference of the two
    // ends. A base of 15.6 at rate 1.1 grows by 1.6: the ends are 15 and 17 and the gain reads +2.
    valueRunner->maxValue = float(int(base + growth));
    valueRunner->format = "{0} <color=green>+" + std::to_string(int(valueRunner->maxValue - valueRunner->minValue));
    valueRunner->UpdateText();
}

void StatsUpgrade::Setup(int curLevel, int bonus, const std::string& prefix) {
    if (!valueRunner) return;
    valueRunner->minValue = float(curLevel);
    valueRunner->maxValue = float(curLevel + bonus);
    // Despite its name, prefix follows each number: level 5, bonus 2 and "%" run from "5%" to
    // "7%", followed by a green "+2%".
    valueRunner->format = "{0}" + prefix + "<color=green>+" + std::to_string(bonus) + prefix;
    valueRunner->UpdateText();
}

void StatsUpgrade::SetName(const std::string& phrase) {
    if (!txtName) return;
    if (auto* local = txtName->GetComponent<Qirv::Localization::LocalBehaviour>()) local->SetPhraseName(phrase);
}

void StatsUpgrade::SetIcon(engine::Sprite* sprite) {
    if (icon) icon->SetSprite(sprite);
    if (mask) mask->SetSprite(sprite);
}
