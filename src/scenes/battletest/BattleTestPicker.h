#pragma once
// BattleTestPicker: the controller of the developer's test-battle screen.
// It reads the prepared battles shipped with the screen into the data
// root's list, opens the picker over the page (a button opens it again),
// and fights the chosen battle in the arena as a test battle.

#include "battle/driver/BattleTestData.h"
#include "data/assets/LookAssets.h"
#include "engine/content/Template.h"
#include "engine/content/TextAsset.h"
#include "scenes/BaseController.h"

class BattleTestPopup;

class BattleTestPicker : public BaseController {
public:
    static void Describe(engine::Fields<BattleTestPicker>& f);

    /// Opens the picker; nothing when one is open already.
    void OnOpenClick();
    /// Hands the battle at that index of the data root's list to the arena
    /// and loads it; false when there is no such battle.
    bool Fight(int index);

protected:
    void OnStart() override;

private:
    engine::Ref<engine::TextAsset> _battles;
    engine::Ref<engine::Template> _popupRef;
    engine::Ref<SpriteDictAsset> _icons;
    engine::Ref<BattleTestPopup> _open;
};
