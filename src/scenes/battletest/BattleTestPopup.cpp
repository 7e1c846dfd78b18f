/*
 * Builds its rows from the shared test list when it starts and turns a press on a row's button
 * into an index for the OnBattleTestSelected callback. The index is the battle's place in the
 * list, so the receiver must look it up in that same list.
 */
#include "scenes/battletest/BattleTestPopup.h"

#include "battle/driver/BattleInfoNodes.h"
#include "data/root/DataManagement.h"
#include "data/root/ManagerRegistry.h"
#include "engine/content/Instantiate.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"

void BattleTestPopup::Describe(engine::Fields<BattleTestPopup>& f) {
    f.Base<Popup>().Name("BattleTestPopup");
    f.Add("battleInfoTemplate", &BattleTestPopup::battleInfoTemplate);
    f.Add("troopInfoTemplate", &BattleTestPopup::troopInfoTemplate);
    f.Add("content", &BattleTestPopup::content);
}

void BattleTestPopup::OnStart() {
    Popup::OnStart();
    DataManagement* root = DataManagement::Instance();
    if (auto data = root ? root->GetManager<BattleTestData>(ManagerSlot::BattleTestData) : nullptr) Setup(*data);
}

void BattleTestPopup::Setup(const BattleTestData& data) {
    engine::Template* row = battleInfoTemplate.Get();
    if (!row) return;
    // A row that can't be made is skipped without shifting the others: if row 1 fails, the next
    // still carries index 2. A null battle keeps its row and button, just without army details.
    for (size_t i = 0; i < data.Battles.size(); ++i) {
        const auto& info = data.Battles[i];
        engine::Object* o = engine::Instantiate(row, content.Get() ? content->GetObject() : GetObject());
        if (!o) continue;
        BattleInfoTab* tab = o->GetComponent<BattleInfoTab>();
        if (!tab) continue;
        tab->SetIndex(int(i));
        if (info) tab->ShowBattle(*info, troopInfoTemplate.Get());
        if (engine::Button* fight = tab->BtnFight()) {
            engine::Ref<BattleInfoTab> held(tab);
            fight->onClick.AddListener(this, [this, held] {
                // Read before Close(), which may take the row with it; a row already gone gives
                // -1, and the callback is then not called.
                int index = held.Get() ? held.Get()->Index() : -1;
                // Close first: the choice may load another scene.
                Close();
                if (OnBattleTestSelected && index >= 0) OnBattleTestSelected(index);
            });
        }
    }
}
