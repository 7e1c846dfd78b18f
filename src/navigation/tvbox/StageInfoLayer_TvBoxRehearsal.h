#pragma once
// StageInfoLayer_TvBoxRehearsal: the controller of a developer scene that
// stages one campaign battle for the remote's stage-info screen: it
// continues the saved game (or starts a new one), fills the battle
// hand-over with a stage kept in content and opens that screen, which has
// no scene kind of its own and is loaded by its file's name. Play scripts
// use it to reach the screen.

#include <string>

#include "data/assets/StageData_Editor.h"
#include "scenes/BaseController.h"

class StageInfoLayer_TvBoxRehearsal : public BaseController {
public:
    static void Describe(engine::Fields<StageInfoLayer_TvBoxRehearsal>& f);

    /// The scene file of the remote's stage-info screen.
    static constexpr const char* kScene = "StageInfo_TvBox";

protected:
    void OnStart() override;

private:
    engine::Routine Stage();

    engine::Ref<StageData_Editor> _stage;
    std::string _chapterId = "Campaign.1";
};
