#pragma once
// HomeLayer: the developer's test home screen. It lists the opponents of
// the "opponents" text resource in a drop-down; Attack swaps the home
// screen for a stage-info screen made from its template in the same place.

#include <vector>

#include "data/models/BattleModels.h"
#include "engine/content/Template.h"
#include "engine/core/Component.h"
#include "engine/ui/Dropdown.h"

class HomeLayer : public engine::Component {
public:
    static void Describe(engine::Fields<HomeLayer>& f);

    void OnAttackClick();
    const std::vector<OpponentModel>& Opponents() const { return _opponents; }

protected:
    void Start() override;

private:
    engine::Ref<engine::Dropdown> _drpOpponent;
    engine::Ref<engine::Template> _stageInfoRef;
    std::vector<OpponentModel> _opponents;
};
