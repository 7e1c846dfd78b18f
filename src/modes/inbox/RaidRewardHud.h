#pragma once
// RaidRewardHud: the opponent header of an arena stage-info screen: the
// defender's name (written right to left in Persian), level and glory
// points, and the glory to win or lose. The skin operations dress the level
// frame and the merchant in a season's skin.

#include <memory>
#include <string>

#include "data/records/ScoutData.h"
#include "data/records/SkinData.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "foundation/text/TextRichText.h"

class IconLevel;

class RaidRewardHud : public engine::Component {
public:
    static void Describe(engine::Fields<RaidRewardHud>& f);

    void UpdateUI(const ScoutData& data);
    void SetMerchantSkin(const std::shared_ptr<SkinData>& skin);
    void SetLevelSkin(const std::shared_ptr<SkinData>& skin);

    engine::Ref<Qirv::UI::TextRichText> txtRaidGold;
    engine::Ref<Qirv::UI::TextRichText> txtChangedGp;
    engine::Ref<engine::Text> txtEnemyName;
    engine::Ref<engine::Text> txtEnemyNameIranFormat;
    engine::Ref<engine::Text> txtEnemyLevel;
    engine::Ref<engine::Text> txtEnemyTrophy;
    engine::Ref<engine::Object> enemyInfoNode;
    engine::Ref<engine::Object> lootNode;
    engine::Ref<engine::Object> trophyNode;
    engine::Ref<engine::Button> btnNext;
    engine::Ref<IconLevel> iconLevelNormal;
    engine::Ref<IconLevel> iconLevelSanguor;
    engine::Ref<IconLevel> iconLevelHeaven;
    engine::Ref<engine::Object> _merchant;
};
