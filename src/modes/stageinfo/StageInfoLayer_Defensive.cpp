/*
 * Lets the player edit the army stored under the layer's key and writes it back only on Deploy.
 * The start loads that army, or an empty one, fills the card row and adds the units two frames
 * later. Choosing another army hides the preview, opens the card manager and returns through
 * OnSetupArmyResult, which exchanges the armies and shows the preview again. Amount changes and
 * exchanges both work on the base's battle army, and Deploy stores that army, not the one loaded
 * at the start.
 */
#include "modes/stageinfo/StageInfoLayer_Defensive.h"

#include <stdexcept>

#include "data/player/Player.h"
#include "data/records/SkinData.h"
#include "economy/deck/Popup_ManageCard.h"
#include "engine/anim/Animator.h"
#include "engine/content/Instantiate.h"
#include "engine/core/Fields.h"
#include "engine/core/World.h"
#include "foundation/utility/StringUtils.h"
#include "modes/stageinfo/BattlePreview.h"
#include "modes/stageinfo/StageInfoController.h"
#include "modes/stageinfo/StageInfo_CardBar.h"
#include "navigation/RequestFocus.h"
#include "scenes/widgets/TextDisplays.h"

void StageInfoLayer_Defensive::Describe(engine::Fields<StageInfoLayer_Defensive>& f) {
    f.Base<StageInfoLayer>();
    f.Add("_popup_ManageCardRef", &StageInfoLayer_Defensive::_popup_ManageCardRef);
    f.Add("_popupSetupArmyRef", &StageInfoLayer_Defensive::_popupSetupArmyRef);
    f.Add("_txtPlayerUnit", &StageInfoLayer_Defensive::_txtPlayerUnit);
    f.Add("_btnSelectArmy", &StageInfoLayer_Defensive::_btnSelectArmy);
    f.Add("_Merhcent", &StageInfoLayer_Defensive::_Merhcent);
    f.Add("_emptyNotice", &StageInfoLayer_Defensive::_emptyNotice);
    f.Add("_armyKey", &StageInfoLayer_Defensive::_armyKey);
    f.Action("OnSelectArmyClick", &StageInfoLayer_Defensive::OnSelectArmyClick);
    f.Action("OnDeployClick", &StageInfoLayer_Defensive::OnDeployClick);
    f.Action("OnCloseClick", &StageInfoLayer_Defensive::OnCloseClick);
}

// The base version is not called here. This method sets the preview itself, and the handlers below
// go through _defensiveController instead of the base's controller reference.
void StageInfoLayer_Defensive::OnAttachController(BaseController* controller) {
    if (!controller) {
        _defensiveController = nullptr;
        return;
    }
    auto* own = dynamic_cast<StageInfoController_Defensive*>(controller);
    // A controller of another type is a set-up error, so it is thrown at once instead of leaving a
    // screen whose buttons do nothing.
    if (!own) throw std::logic_error("the defence set-up needs its own controller");
    _defensiveController = own;
    _battle = own->Battle();
}

void StageInfoLayer_Defensive::OnStart() {
    StageInfoLayer::OnStart();
    Player* player = Player::Default();
    _currentArmyData = player ? player->GetArmySetup(_armyKey) : nullptr;
    // From here on the army is never null, so the lines below can ask it whether it is empty.
    if (!_currentArmyData) _currentArmyData = std::make_shared<ArmyData_Server>();
    LoadPlayerCardBar(_currentArmyData);
    ShowEmptyNotice(_currentArmyData.get());
    // With no army the keys start on Change army, the one thing there is to do.
    if (_currentArmyData->IsEmpty())
        if (engine::Object* change = _btnSelectArmy ? _btnSelectArmy->GetObject() : nullptr)
            if (!change->GetComponent<DpadInput::RequestFocus>()) change->AddComponent<DpadInput::RequestFocus>();
    // The units join only after the delay below, so this call gives the label and the cards their
    // first state.
    NotifyUnitChanged();
    // The routine holds its own shared pointer, which keeps the army alive until the delayed add
    // has run.
    StartRoutine(Delay_AddPlayer_Char(_currentArmyData));
}

// The cards count as over size from the limit itself: with a limit of 12, a size of 11 leaves them
// open and 12 marks them. The base runs before the size is read.
void StageInfoLayer_Defensive::NotifyUnitChanged() {
    StageInfoLayer::NotifyUnitChanged();
    if (StageInfo_CardBar* bar = _cardBar.Get()) bar->SetCardOverSize(_charSizeQuantity >= _charSizeTotal);
    if (TextUIText* label = _txtPlayerUnit.Get()) {
        label->SetText(Qirv::Utility::StringUtils::FormatAmount(_charSizeQuantity, _charSizeTotal));
        if (auto* animator = label->GetComponent<engine::Animator>()) animator->SetTrigger("PopOut");
    }
}

// A missing army and an army without cards both show the notice.
void StageInfoLayer_Defensive::ShowEmptyNotice(const ArmyData_Server* army) {
    if (engine::Object* notice = _emptyNotice.Get()) notice->SetActive(!army || army->IsEmpty());
}

// The preview stays hidden while the card manager is open. Each way back has to show it again: the
// early return below does so when no manager could be made, and OnSetupArmyResult does so once a
// result arrives.
void StageInfoLayer_Defensive::OnSelectArmyClick() {
    if (BattlePreview* preview = _battle.Get()) preview->GetObject()->SetActive(false);
    engine::Object* made = _popup_ManageCardRef ? engine::Instantiate(_popup_ManageCardRef) : nullptr;
    auto* manager = made ? made->GetComponentInChildren<Popup_ManageCard>(true) : nullptr;
    if (!manager) {
        // Nothing to choose in: the field comes back at once.
        if (made) engine::Object::Destroy(made);
        if (BattlePreview* preview = _battle.Get()) preview->GetObject()->SetActive(true);
        return;
    }
    // The callback holds a reference to the layer and checks it on arrival, so a result that comes
    // after the layer has gone is dropped.
    manager->Show(false, [self = engine::Ref<StageInfoLayer_Defensive>(this)](const std::string& key,
                                                                              std::shared_ptr<ArmyData_Server> army) {
        if (StageInfoLayer_Defensive* layer = self.Get()) layer->OnSetupArmyResult(key, std::move(army));
    });
}

void StageInfoLayer_Defensive::OnSetupArmyResult(const std::string&, std::shared_ptr<ArmyData_Server> armyData) {
    // Compared with the army on the screen, not the one it started with: a
    // choice of the starting army after another one brings it back.
    auto shown = std::make_shared<ArmyData_Server>(_playerArmyData);
    // The comparison goes by character id. Choosing an army with the same characters therefore
    // keeps the amounts the player has already set, and a null army changes nothing.
    if (armyData && !shown->Equals(*armyData, CharDataCompareType::CharId)) {
        // The shown army leaves first, at the quantities it has now, so that its size is off the
        // count before the new army comes in. The new troops start at 0, and the player has to
        // raise them before Deploy accepts the army.
        Add_Or_Remove_PlayerChar(shown, false);
        OnPlayerArmySelected(armyData);
        ShowEmptyNotice(armyData.get());
        NotifyUnitChanged();
    }
    // This stands outside the condition because the preview was hidden whether or not the choice
    // changes the army.
    if (BattlePreview* preview = _battle.Get()) preview->GetObject()->SetActive(true);
}

void StageInfoLayer_Defensive::OnDeployClick() {
    // A short army is neither stored nor leaves the screen: 11 of 12 brings the notice, 12 of 12
    // goes on.
    if (_charSizeQuantity < _charSizeTotal) {
        WarnShortArmy();
        return;
    }
    if (Player* player = Player::Default())
        player->SetArmySetup(_armyKey, std::make_shared<ArmyData_Server>(_playerArmyData));
    if (StageInfoController_Defensive* controller = _defensiveController.Get())
        controller->LoadScene(SceneType::City, true, nullptr);
}

// Leaving this way stores nothing, so the army under the key stays as it was.
void StageInfoLayer_Defensive::OnCloseClick() {
    if (StageInfoController_Defensive* controller = _defensiveController.Get()) controller->BackScene();
}

void StageInfoLayer_Defensive::SetSkin(const SkinData* skinData) {
    engine::Object* merchant = _Merhcent.Get();
    auto* animator = merchant ? merchant->GetComponent<engine::Animator>() : nullptr;
    if (!animator) return;
    // No skin, a skin without an id and an inactive skin all give the plain look at 0. An active
    // skin with an id not named below matches no branch, and the animator keeps the value it had.
    if (!skinData || skinData->Id.empty() || !skinData->ActiveSelf())
        animator->SetFloat("Sanguor", 0);
    else if (skinData->Id == "Skin.Caravan.Heaven")
        animator->SetFloat("Sanguor", 1);
    else if (skinData->Id == "Skin.Caravan.Sanguor")
        animator->SetFloat("Sanguor", 0.5f);
}
