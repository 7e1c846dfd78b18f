#pragma once
// BattlePauseUI: the pause panel of the plain-text battle HUD. The HUD hands
// it the battle when it starts; Return leaves the battle and Play lets it go
// on, each after hiding the panel.

#include "battle/driver/Battle.h"
#include "engine/core/Component.h"

class BattlePauseUI : public engine::Component {
public:
    static void Describe(engine::Fields<BattlePauseUI>& f);

    void SetBattle(::Battle* battle);
    ::Battle* GetBattle() const { return _battle.Get(); }
    void OnReturnClick();
    void OnPlayClick();

private:
    engine::Ref<::Battle> _battle;
};
