#pragma once
// Attribute rows: one value of a card or of a technology. AttributesMini
// is the card tip's line (the value at a level, with the side's technology
// bonus in purple); AttributesCompoment is the pop-ups' row (name, icon
// and value, technology bonus in purple, next upgrade's gain in green).
// A value grows by the format's rate each level, is rounded to a tenth
// (halves away from zero) and cut to a whole number when it has no unit.

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"

class AttributeData;
class TechModel;

namespace AttributeNumbers {
/// base x rate ^ (level - 1), in single precision.
float ValueAt(float baseValue, float grownRate, int level);
/// To a tenth, halves away from zero; cut towards zero to a whole number when `suffix` is "".
double Round(float value, const std::string& suffix);
/// A rounded number as text: "12", "12.7".
std::string Text(double value);
}  // namespace AttributeNumbers

class AttributesMini : public engine::Component {
public:
    static void Describe(engine::Fields<AttributesMini>& f);

    void Setup(AttributeData& attAsset, TechModel* techModel, int level);

    engine::Ref<engine::Image> imgIcon;
    engine::Ref<engine::Text> _txtValue;
    /// The value's name (the format's phrase), when the line shows one.
    engine::Ref<engine::Text> txtName;
    std::string format_Info = "{0}{1}";
    std::string format_Info_Tech = "<color=purple>{0}{1}";
};

class AttributesCompoment : public engine::Component {
public:
    static void Describe(engine::Fields<AttributesCompoment>& f);

    static constexpr const char* format_Info = "{0}{1}";
    static constexpr const char* format_Info_Tech = "{0}{1} <color=purple>+ {2}{3}";
    static constexpr const char* format_Info_Troop = "{0} <color=purple>+ {1}";
    static constexpr const char* format_Info_Upgrade = "{0}{1} <color=green>+ {2}{3}";
    static constexpr const char* format_Info_Upgrade_Tech = "<color=purple>{0}{1} <color=green>+ {2}{3}";

    void SetupCard(AttributeData& att, int level, TechModel* techModel, bool upgrading);
    void UpdateCardValue(float value, float upgradeBonus, float techBonus, const std::string& suffix);
    void SetupTech(AttributeData& att, int level, bool upgrading, const std::string& techId);
    void SetupCard_backup(AttributeData& att, int level, bool upgrading);

    engine::Ref<engine::Text> txtName;
    engine::Ref<engine::Text> txtValue;
    engine::Ref<engine::Image> imgIcon;
    engine::Ref<engine::Animator> animator;

private:
    void SetNameAndIcon(AttributeData& att);
    /// The row's own animation state machine when none is named.
    void PlayUpgrade();
};
