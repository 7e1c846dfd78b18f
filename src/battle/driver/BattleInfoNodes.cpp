/*
 * Turns one prepared battle into rows of text and icons. ShowBattle hands each side's army to its
 * column, ShowArmy keeps the row template and walks the army's slots, and AddTroopInfo makes a row
 * for a filled slot and lets SetupInfo fill it. Unset references, a null army and empty slots are
 * passed over, so a partly wired scene still shows what it can.
 */
#include "battle/driver/BattleInfoNodes.h"

#include "data/assets/ResourceCache.h"
#include "engine/content/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"

void TroopInfoNode::Describe(engine::Fields<TroopInfoNode>& f) {
    f.Base<engine::Component>().Name("TroopInfoNode");
    f.Add("txtLevel", &TroopInfoNode::txtLevel);
    f.Add("txtNumber", &TroopInfoNode::txtNumber);
    f.Add("imgIcon", &TroopInfoNode::imgIcon);
}

void TroopInfoNode::SetupInfo(const ICharData& slot) {
    if (slot.Quantity() > 0)
        if (auto* t = txtNumber.Get()) t->SetText("x" + std::to_string(slot.Quantity()));
    if (auto* t = txtLevel.Get()) t->SetText("Lv." + std::to_string(slot.Level()));
    auto& sprites = ResourceCache::SpriteDict();
    const std::string id = slot.CharId();
    // An id without a sprite leaves the icon as the template had it and logs a warning.
    if (auto* sprite = sprites.find(id)) {
        if (auto* img = imgIcon.Get()) img->SetSprite(sprite->Get());
    } else {
        engine::log::Warn("battle", "{} not found", id);
    }
}

void BattleInfoNode::Describe(engine::Fields<BattleInfoNode>& f) {
    f.Base<engine::Component>().Name("BattleInfoNode");
    f.Add("troopNode", &BattleInfoNode::troopNode);
    f.Add("heroNode", &BattleInfoNode::heroNode);
}

void BattleInfoNode::ShowArmy(const IArmyData* army, engine::Template* templ) {
    // The template has to be stored before the slots are walked, because AddTroopInfo reads it
    // from the member and makes no row without it.
    _template = templ;
    if (!army) return;
    engine::Object* troops = troopNode.Get() ? troopNode.Get()->GetObject() : nullptr;
    engine::Object* heroes = heroNode.Get() ? heroNode.Get()->GetObject() : nullptr;
    AddTroopInfo(army->Infantry(), troops);
    AddTroopInfo(army->Skirmisher(), troops);
    AddTroopInfo(army->Cavalry(), troops);
    AddTroopInfo(army->General(), heroes);
    AddTroopInfo(army->Advisor(), heroes);
}

void BattleInfoNode::AddTroopInfo(const ICharData* slot, engine::Object* parent) {
    if (!slot || slot->CharId().empty() || !_template.Get()) return;
    engine::Object* row = engine::Instantiate(_template.Get(), parent);
    if (auto* info = row->GetComponent<TroopInfoNode>()) info->SetupInfo(*slot);
}

void BattleInfoTab::Describe(engine::Fields<BattleInfoTab>& f) {
    f.Base<engine::Component>().Name("BattleInfoTab");
    f.Add("battleInfoNodes", &BattleInfoTab::battleInfoNodes);
    f.Add("btnFight", &BattleInfoTab::btnFight);
    f.Add("index", &BattleInfoTab::index);
}

void BattleInfoTab::ShowBattle(const BattleInfo& info, engine::Template* templ) {
    const IArmyData* armies[] = {info.Attacker.get(), info.Defender.get()};
    // Stops at the shorter of the two lists: a tab with one column shows the attacker alone, and
    // columns past the second stay untouched.
    for (size_t i = 0; i < battleInfoNodes.size() && i < 2; ++i)
        if (auto* n = battleInfoNodes[i].Get()) n->ShowArmy(armies[i], templ);
}
