/*
 * Works out attribute values for a level and writes them, with name and icon, into the card and
 * tech labels. Card values pass through one chain: ValueAt grows the base value, TechBonus derives
 * the extra, Round cuts both to what is displayed and Text prints them. Tech labels take a path of
 * their own in SetupTech, with whole-number steps multiplied by the level. An attribute without a
 * format is treated as having growth rate 1 and no suffix, so its value is the same at every
 * level.
 */
#include "economy/cards/Attributes.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include <fmt/format.h>

#include "engine/core/Object.h"

#include "data/assets/CardAttributes.h"
#include "data/economy/TechModel.h"
#include "foundation/localization/LocalBehaviour.h"

namespace AttributeNumbers {

// Level 1 gives the base value itself; a base of 100 with rate 1.1 gives about 121 at level 3.
float ValueAt(float baseValue, float grownRate, int level) { return baseValue * std::pow(grownRate, float(level - 1)); }

// Rounds to a tenth, and with an empty suffix then drops the fraction: 1.15f gives 1.2 with a
// suffix and 1 without. Infinity and NaN become 0.
double Round(float value, const std::string& suffix) {
    if (!std::isfinite(value)) return 0;
    // The float is read as the seven significant digits it holds, and that
    // decimal is rounded to a tenth: 1.15f is 1.2, as a reader expects,
    // though the nearest double lies just below it.
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.6e", double(value));
    bool negative = buf[0] == '-';
    const char* p = buf + (negative ? 1 : 0);
    // The point is skipped while collecting, so 1.15f, printed as "1.150000e+00", gives digits
    // 1150000 and exponent 0.
    long long digits = 0;
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9') digits = digits * 10 + (*p - '0');
    int exponent = *p == 'e' ? std::atoi(p + 1) : 0;
    // The seven digits stand for digits x 10^(exponent - 6), and counting in tenths adds one more
    // power of ten. For 1.15f the shift is -5.
    int shift = exponent - 5;  // digits x 10^shift is the value in tenths
    double tenths;
    if (shift >= 0) {
        if (shift > 12) return suffix.empty() ? std::trunc(double(value)) : double(value);
        long long n = digits;
        for (int i = 0; i < shift; ++i) n *= 10;
        // A shift of zero or more means that the digits hold nothing below a tenth, so there is
        // nothing to round.
        tenths = double(n);
    } else if (shift < -7) {
        // Seven digits divided by 10^8 or more are below 0.1 of a tenth, which rounds to nothing.
        tenths = 0;
    } else {
        long long div = 1;
        for (int i = 0; i < -shift; ++i) div *= 10;
        long long q = digits / div, r = digits % div;
        // Halves go up: 1150000 / 100000 leaves q = 11 and r = 50000, and twice r equals the
        // divisor, so the result is 12 tenths. The sign was set aside, so -1.15f likewise goes
        // away from zero to -1.2.
        if (2 * r >= div) ++q;
        tenths = double(q);
    }
    if (negative) tenths = -tenths;
    double rounded = tenths / 10.0;
    if (suffix.empty()) rounded = std::trunc(rounded);
    return rounded;
}

// Whole values print without a decimal, others with one: 12.0 gives "12" and 1.2 gives "1.2".
std::string Text(double value) {
    double tenths = std::round(value * 10.0);
    if (std::fmod(tenths, 10.0) == 0) return fmt::format("{}", (long long)(tenths / 10.0));
    return fmt::format("{:.1f}", tenths / 10.0);
}

}  // namespace AttributeNumbers

namespace {

using AttributeNumbers::Text;

// The tech value is a multiplier, and only the part above 1 is the bonus: 50 with a tech value of
// 1.2 gives about 10. No tech gives 0.
float TechBonus(float value, TechModel* tech) { return tech ? value * (tech->Value() - 1.f) : 0.f; }

}  // namespace

// ---- AttributesMini ----

void AttributesMini::Describe(engine::Fields<AttributesMini>& f) {
    f.Base<engine::Component>().Name("AttributesMini");
    f.Add("imgIcon", &AttributesMini::imgIcon);
    f.Add("txtValue", &AttributesMini::_txtValue);
    f.Add("txtName", &AttributesMini::txtName);
}

void AttributesMini::Setup(AttributeData& attAsset, TechModel* techModel, int level) {
    CardAttributeFormat* format = attAsset.Format();
    std::string suffix = format ? format->suffix : "";
    float rate = format ? format->grownRate : 1.f;
    float raw = AttributeNumbers::ValueAt(attAsset.baseValue(), rate, level);
    double value = AttributeNumbers::Round(raw, suffix);
    // The bonus is taken from the unrounded value and rounded by itself. Without a suffix a bonus
    // of 0.9 becomes 0, and the plain format is used below.
    double bonus = AttributeNumbers::Round(TechBonus(raw, techModel), suffix);
    if (imgIcon && format) {
        // A value without an icon of its own shows none, not a blank tile.
        imgIcon->SetSprite(format->icon.Get());
        imgIcon->GetObject()->SetActive(format->icon.Get() != nullptr);
    }
    // The name is set as a phrase on the label's localisation component; a label without that
    // component keeps its text.
    if (txtName && format)
        if (auto* local = txtName->GetObject()->GetComponent<Qirv::Localization::LocalBehaviour>())
            local->SetPhraseName(format->phrase);
    if (!_txtValue) return;
    // The label shows one total made of the two rounded parts: without a suffix, 10.6 with a bonus
    // of 1.6 shows 11.
    if (bonus <= 0)
        _txtValue->SetText(fmt::format(fmt::runtime(format_Info), Text(value), suffix));
    else
        _txtValue->SetText(fmt::format(fmt::runtime(format_Info_Tech), Text(value + bonus), suffix));
}

// ---- AttributesCompoment ----

void AttributesCompoment::Describe(engine::Fields<AttributesCompoment>& f) {
    f.Base<engine::Component>().Name("AttributesCompoment");
    f.Add("txtName", &AttributesCompoment::txtName);
    f.Add("txtValue", &AttributesCompoment::txtValue);
    f.Add("imgIcon", &AttributesCompoment::imgIcon);
    f.Add("animator", &AttributesCompoment::animator);
}

void AttributesCompoment::PlayUpgrade() {
    // An animator set on the component takes precedence; otherwise the one on the same object is
    // used, if there is one.
    engine::Animator* a = animator ? animator.Get() : GetObject()->GetComponent<engine::Animator>();
    if (a) a->SetTrigger("Upgrade");
}

void AttributesCompoment::SetNameAndIcon(AttributeData& att) {
    CardAttributeFormat* format = att.Format();
    // Without a format the name and icon stay as they were, so a reused row keeps its earlier
    // ones.
    if (!format) return;
    if (txtName)
        if (auto* local = txtName->GetObject()->GetComponent<Qirv::Localization::LocalBehaviour>())
            local->SetPhraseName(format->phrase);
    if (imgIcon) {
        imgIcon->SetSprite(format->icon.Get());
        imgIcon->GetObject()->SetActive(format->icon.Get() != nullptr);
    }
}

void AttributesCompoment::SetupCard(AttributeData& att, int level, TechModel* techModel, bool upgrading) {
    SetNameAndIcon(att);
    CardAttributeFormat* format = att.Format();
    float rate = format ? format->grownRate : 1.f;
    float value = AttributeNumbers::ValueAt(att.baseValue(), rate, level);
    float upgradeBonus = 0;
    if (upgrading) {
        PlayUpgrade();
        // This is the gain from this level to the next: 100 at rate 1.1 gives about 10. It does
        // not include the tech bonus.
        upgradeBonus = value * (rate - 1.f);
    }
    UpdateCardValue(value, upgradeBonus, TechBonus(value, techModel), format ? format->suffix : "");
}

// Each part is rounded before the format is chosen, so a gain or bonus that rounds to 0 is left
// out of the text. With a value of 100 and a tech bonus of 20, the tech format gets 100 and 20
// separately; with an upgrade of 10 as well, the bonus is merged and the format gets 120 and 10.
void AttributesCompoment::UpdateCardValue(float value, float upgradeBonus, float techBonus, const std::string& suffix) {
    double v = AttributeNumbers::Round(value, suffix);
    double up = AttributeNumbers::Round(upgradeBonus, suffix);
    double tech = AttributeNumbers::Round(techBonus, suffix);
    if (!txtValue) return;
    std::string text;
    if (up <= 0 && tech <= 0)
        text = fmt::format(fmt::runtime(format_Info), Text(v), suffix);
    else if (up <= 0)
        text = fmt::format(fmt::runtime(format_Info_Tech), Text(v), suffix, Text(tech), suffix);
    else if (tech <= 0)
        text = fmt::format(fmt::runtime(format_Info_Upgrade), Text(v), suffix, Text(up), suffix);
    else
        text = fmt::format(fmt::runtime(format_Info_Upgrade_Tech), Text(v + tech), suffix, Text(up), suffix);
    txtValue->SetText(text);
}

void AttributesCompoment::SetupTech(AttributeData& att, int level, bool upgrading, const std::string& techId) {
    SetNameAndIcon(att);
    std::string text;
    if (techId != "Tech_Eco_Troop") {
        float scaled = att.baseValue() * 100.f;
        // The step per level is rounded up to a whole percent before it is multiplied: 0.025 gives
        // 3, so level 3 shows 9.
        int p = int(std::ceil(scaled));
        if (!upgrading)
            text = fmt::format(fmt::runtime(format_Info), level * p, "%");
        else
            text = fmt::format(fmt::runtime(format_Info_Tech), level * p, "%", p, "%");
    } else {
        // This tech ignores the attribute's base value: level 3 gives 10, and the upgrade text
        // adds the fixed step of 2.
        int n = 4 + 2 * level;
        if (!upgrading)
            text = fmt::format(fmt::runtime(format_Info), n, "");
        else
            text = fmt::format(fmt::runtime(format_Info_Troop), n, 2);
    }
    if (upgrading) PlayUpgrade();
    if (txtValue) txtValue->SetText(text);
}

void AttributesCompoment::SetupCard_backup(AttributeData& att, int level, bool upgrading) {
    SetNameAndIcon(att);
    CardAttributeFormat* format = att.Format();
    float rate = format ? format->grownRate : 1.f;
    std::string suffix = format ? format->suffix : "";
    float raw = AttributeNumbers::ValueAt(att.baseValue(), rate, level);
    double value = AttributeNumbers::Round(raw, suffix);
    std::string text;
    // The tolerance treats a rate within 0.0001 of 1 as no growth; such an attribute shows its
    // plain value and plays no animation, whereas SetupCard plays it on every upgrade.
    if (upgrading && std::fabs(rate - 1.f) > 0.0001f) {
        // The gain is computed from the value already rounded for display, not from the raw one,
        // and both are printed as whole numbers.
        double gain = AttributeNumbers::Round(float(value) * (rate - 1.f), suffix);
        text = fmt::format(fmt::runtime(format_Info_Upgrade), (long long)value, suffix, (long long)gain, suffix);
        // Only the suffix "s" keeps a tenth in the plain text: 1.5 stays "1.5" there, while under
        // another suffix the cast below makes it 1.
        PlayUpgrade();
    } else if (suffix == "s") {
        text = fmt::format(fmt::runtime(format_Info), Text(value), suffix);
    } else {
        text = fmt::format(fmt::runtime(format_Info), (long long)value, suffix);
    }
    if (txtValue) txtValue->SetText(text);
}
