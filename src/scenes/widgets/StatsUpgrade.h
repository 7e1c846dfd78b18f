#pragma once
// StatsUpgrade: one stat line of the upgrade pop-ups: the stat's icon and
// name, and a number that runs from the present value up to the next
// level's, followed by the gain in green.

#include <string>

#include "engine/core/Component.h"
#include "engine/render/Image.h"
#include "foundation/localization/LocalBehaviour.h"
#include "scenes/widgets/TextDisplays.h"

class AttributeData;

class StatsUpgrade : public engine::Component {
public:
    static void Describe(engine::Fields<StatsUpgrade>& f);

    /// The stat at `level`: base x growth ^ (level - 1), and what the next level adds.
    void Setup(AttributeData& attribute, int level);
    void Setup(int curLevel, int bonus, const std::string& prefix);
    void SetName(const std::string& phrase);
    void SetIcon(engine::Sprite* sprite);
    /// Rounded to one decimal, halves away from zero.
    static double RoundToTenth(double value);

    engine::Ref<engine::Image> icon, mask;
    engine::Ref<engine::Object> txtName;
    engine::Ref<ProgressTextRunner> valueRunner;
};
