#pragma once
// BattleCampaignRehearsal: the controller of a developer scene that stages
// one campaign battle for the plain-text battle HUD: it continues the saved
// game (or starts a new one), fills the battle hand-over with the player's
// attack army against a stage kept in content and opens the scene of that
// HUD. Play scripts use it to reach that battle.

#include <string>

#include "data/assets/StageData_Editor.h"
#include "scenes/BaseController.h"

class BattleCampaignRehearsal : public BaseController {
public:
    static void Describe(engine::Fields<BattleCampaignRehearsal>& f);

protected:
    void OnStart() override;

private:
    engine::Routine Stage();

    engine::Ref<StageData_Editor> _stage;
    std::string _chapterId = "Campaign.1";
};
