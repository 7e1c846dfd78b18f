#pragma once
// StageInfoLayer_Defensive: the defence set-up. It shows the stored
// defending army on the preview, lets the player raise and lower troop
// amounts up to the army-size limit of 12 and change the army in the card
// manager, and Deploy stores the army (once it fills the limit) and goes
// back to the city. No battle follows. While no army is chosen the card
// bar says so and points at the card manager.

#include <memory>
#include <string>

#include "data/army/ArmyData_Server.h"
#include "engine/content/Template.h"
#include "engine/core/Routine.h"
#include "modes/stageinfo/StageInfoLayer.h"

class SkinData;
#include "modes/stageinfo/StageInfoController.h"
#include "scenes/widgets/TextDisplays.h"

class StageInfoLayer_Defensive : public StageInfoLayer {
public:
    static void Describe(engine::Fields<StageInfoLayer_Defensive>& f);

    static constexpr const char* kDefenceArmy = "Army.Defence";

    void NotifyUnitChanged() override;
    void OnSelectArmyClick();
    void OnDeployClick();
    void OnCloseClick();
    void OnSetupArmyResult(const std::string& armyKey, std::shared_ptr<ArmyData_Server> armyData);
    /// The merchant's look for a caravan skin.
    void SetSkin(const SkinData* skinData);

    const std::shared_ptr<ArmyData_Server>& CurrentArmyData() const { return _currentArmyData; }
    const std::string& ArmyKey() const { return _armyKey; }

    engine::Ref<engine::Template> _popup_ManageCardRef;
    engine::Ref<engine::Template> _popupSetupArmyRef;
    engine::Ref<TextUIText> _txtPlayerUnit;
    engine::Ref<Qirv::Tutorial::TriggerButton> _btnSelectArmy;
    engine::Ref<engine::Object> _Merhcent;
    /// Shown on the card bar while the army has no card.
    engine::Ref<engine::Object> _emptyNotice;

protected:
    void OnAttachController(BaseController* controller) override;
    void OnPostAwake() override {}
    void OnStart() override;

private:
    void ShowEmptyNotice(const ArmyData_Server* army);

    std::string _armyKey = kDefenceArmy;
    std::shared_ptr<ArmyData_Server> _currentArmyData;
    engine::Ref<StageInfoController_Defensive> _defensiveController;
};
