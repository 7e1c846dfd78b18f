#pragma once
// The rows of the test-battle picker: one row a prepared battle
// (BattleInfoTab, with its Fight button), showing each army in a column
// (BattleInfoNode), one slot row a character (TroopInfoNode: level, number
// and icon). The pop-up that lists the rows lives with the other pop-ups.

#include <vector>

#include "battle/driver/BattleTestData.h"
#include "data/army/IArmyData.h"
#include "data/army/ICharData.h"
#include "engine/content/Template.h"
#include "engine/core/Component.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"

class TroopInfoNode : public engine::Component {
public:
    static void Describe(engine::Fields<TroopInfoNode>& f);

    /// "x" + quantity (kept when there is none), "Lv." + level, and the
    /// character's icon when the sprite table has one.
    void SetupInfo(const ICharData& slot);

    engine::Text* TxtLevel() const { return txtLevel.Get(); }
    engine::Text* TxtNumber() const { return txtNumber.Get(); }
    engine::Image* ImgIcon() const { return imgIcon.Get(); }

private:
    engine::Ref<engine::Text> txtLevel;
    engine::Ref<engine::Text> txtNumber;
    engine::Ref<engine::Image> imgIcon;
};

class BattleInfoNode : public engine::Component {
public:
    static void Describe(engine::Fields<BattleInfoNode>& f);

    /// Troop slots (infantry, skirmishers, cavalry) under the troop node,
    /// then the general and the advisor under the hero node.
    void ShowArmy(const IArmyData* army, engine::Template* templ);
    /// A row for a slot that holds a character; nothing otherwise.
    void AddTroopInfo(const ICharData* slot, engine::Object* parent);

private:
    engine::Ref<engine::Transform> troopNode;
    engine::Ref<engine::Transform> heroNode;
    engine::Ref<engine::Template> _template;
};

class BattleInfoTab : public engine::Component {
public:
    static void Describe(engine::Fields<BattleInfoTab>& f);

    /// The attacker in the first column, the defender in the second.
    void ShowBattle(const BattleInfo& info, engine::Template* templ);
    int Index() const { return index; }
    void SetIndex(int i) { index = i; }
    engine::Button* BtnFight() const { return btnFight.Get(); }

private:
    /// The attacker's column first, then the defender's.
    std::vector<engine::Ref<BattleInfoNode>> battleInfoNodes;
    engine::Ref<engine::Button> btnFight;
    int index = 0;
};
