/*
 * Closes the pause panel on either button and passes the choice to the battle it was given, to
 * leave it or to resume it.
 */
#include "modes/textbattle/BattlePauseUI.h"

#include "engine/core/Fields.h"
#include "engine/core/Object.h"

void BattlePauseUI::Describe(engine::Fields<BattlePauseUI>& f) {
    f.Base<engine::Component>().Name("BattlePauseUI");
    f.Add("_battle", &BattlePauseUI::_battle);
    f.Action("OnReturnClick", &BattlePauseUI::OnReturnClick);
    f.Action("OnPlayClick", &BattlePauseUI::OnPlayClick);
}

void BattlePauseUI::SetBattle(::Battle* battle) { _battle = engine::Ref<::Battle>(battle); }

void BattlePauseUI::OnReturnClick() {
    // Hiding comes first and needs no battle, so the panel closes even when the reference is
    // empty.
    GetObject()->SetActive(false);
    if (::Battle* battle = _battle.Get()) battle->ExitBattle();
}

void BattlePauseUI::OnPlayClick() {
    GetObject()->SetActive(false);
    if (::Battle* battle = _battle.Get()) battle->ResumeBattle();
}
