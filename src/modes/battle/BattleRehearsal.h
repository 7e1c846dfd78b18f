#pragma once
// BattleRehearsal: the controller of a small developer scene that stages
// one campaign battle without the map: it continues the saved game (or
// starts a new one when there is none), hands the battle the player's
// attack army against a stage kept in content, and opens the battle scene.
// Play scripts use it to reach the battle directly.

#include <string>

#include "data/assets/StageData_Editor.h"
#include "scenes/BaseController.h"

class BattleRehearsal : public BaseController {
public:
    static void Describe(engine::Fields<BattleRehearsal>& f);

    /// Fills the battle hand-over record for the stage; false without one.
    static bool Prepare(const StageData_Editor* stage, const std::string& chapterId);

protected:
    void OnStart() override;

private:
    engine::Routine Stage();

    engine::Ref<StageData_Editor> _stage;
    std::string _chapterId = "Campaign.1";
};
