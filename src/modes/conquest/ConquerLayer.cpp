/*
 * Shows the conquest's state and turns the player's clicks into resets, pop-ups or the way back.
 * RefreshUI reads the manager and the anchor counter, and relies on the controller having
 * refreshed the manager beforehand. A reset click leads to one of two questions, depending on the
 * anchors left; a confirmed answer goes through ResetConquer to the controller, which calls
 * RefreshUI again as part of its rebuild.
 */
#include "modes/conquest/ConquerLayer.h"

#include "data/player/Player.h"
#include "data/player/ProfileData.h"
#include "data/root/DataManagement.h"
#include "engine/content/Instantiate.h"
#include "engine/core/Fields.h"
#include "foundation/ui/Toast.h"
#include "modes/conquest/ConquerController.h"
#include "modes/conquest/ConquerManager.h"
#include "modes/conquest/Popup_ConquerReward.h"
#include "scenes/LoadingEffect.h"
#include "scenes/Popup_Confirm.h"
#include "scenes/info/Popup_TypeInfo.h"

namespace {
constexpr const char* kAnchorId = "TimeCurrency.Anchor";

/// The first component of type T on the copy of `ref`, made under the
/// scene's pop-up node by the pop-up's own Show.
template <class T>
T* MakePopup(const engine::Ref<engine::Template>& ref) {
    // Null for an unset template as well as for a copy without a T, so the click handlers test the
    // result before showing anything.
    engine::Object* made = ref ? engine::Instantiate(ref) : nullptr;
    return made ? made->GetComponentInChildren<T>(true) : nullptr;
}
}  // namespace

void ConquerLayer::Describe(engine::Fields<ConquerLayer>& f) {
    f.Base<Layer>().Name("ConquerLayer");
    f.Add("_txtTotalScore", &ConquerLayer::_txtTotalScore);
    f.Add("_txtCost", &ConquerLayer::_txtCost);
    f.Add("_emptyNotice", &ConquerLayer::_emptyNotice);
    f.Add("_mapObjects", &ConquerLayer::_mapObjects);
    f.Add("_popupConquerRewardInfoRef", &ConquerLayer::_popupConquerRewardInfoRef);
    f.Add("_popupConquerLeaderboardRef", &ConquerLayer::_popupConquerLeaderboardRef);
    f.Add("_popupConquerInstructionRef", &ConquerLayer::_popupConquerInstructionRef);
    f.Action("OnResetClick", &ConquerLayer::OnResetClick);
    f.Action("OnCityClick", &ConquerLayer::OnCityClick);
    f.Action("ShowPopupConquerInfo", &ConquerLayer::ShowPopupConquerInfo);
    f.Action("ShowPopupConuqerLeaderboard", &ConquerLayer::ShowPopupConuqerLeaderboard);
    f.Action("ShowPopupConquerReward", &ConquerLayer::ShowPopupConquerReward);
}

void ConquerLayer::OnAttachController(BaseController* controller) {
    _controller = dynamic_cast<ConquerController*>(controller);
    // The controller is asked first because it may run on a manager of its own that the data root
    // does not know; both then show the same state. The pointer is not owned here: the
    // controller's hold or the data root keeps the manager alive.
    if (ConquerController* c = _controller.Get()) _conquerManager = c->Manager();
    if (!_conquerManager)
        if (DataManagement* root = DataManagement::Instance())
            _conquerManager = root->GetManager<ConquerManager>(ManagerSlot::ConquerManager).get();
    _anchorRes = Player::GetData<TimeCurrency>(kAnchorId);
}

void ConquerLayer::RefreshUI() {
    // The local save holds no anchor counter; without one there is no anchor left.
    if (!_anchorRes) _anchorRes = Player::GetData<TimeCurrency>(kAnchorId);
    // Refreshed before the value is read, so the count and the price below use the counter's
    // current state.
    if (_anchorRes) _anchorRes->Refresh();
    const int anchors = _anchorRes ? _anchorRes->Value : 0;
    // Without records there is no battlefield, so no map: the notice says so.
    const bool empty = !_conquerManager || _conquerManager->EnviromentId().find('.') == std::string::npos;
    // `empty` uses the same test for a dot as ConquerController::LoadChapter, so the notice
    // appears for exactly those ids that LoadChapter turns away at once.
    if (engine::Object* notice = _emptyNotice.Get()) notice->SetActive(empty);
    for (const auto& ref : _mapObjects)
        if (engine::Object* o = ref.Get()) o->SetActive(!empty);
    if (engine::Text* total = _txtTotalScore.Get())
        total->SetText(std::to_string(_conquerManager ? _conquerManager->TotalScore() : 0));
    if (TextUIText* cost = _txtCost.Get()) {
        // The threshold matches OnResetClick, so the label agrees with the question asked. With 0
        // anchors it shows DiamondCost() in the diamond template, with 3 anchors it shows "1" in
        // the anchor template. Without a counter the diamond price is 0.
        if (anchors <= 0) {
            cost->SetTemplate("{0} <sprite name=diamond>");
            cost->SetText(std::to_string(_anchorRes ? _anchorRes->DiamondCost() : 0));
        } else {
            cost->SetTemplate("{0} <sprite name=anchor>");
            cost->SetText("1");
        }
    }
}

// Works on the counter as RefreshUI left it, without refreshing it again. The answers call back
// through a plain `this`, so the layer has to be alive when they arrive.
void ConquerLayer::OnResetClick() {
    const int anchors = _anchorRes ? _anchorRes->Value : 0;
    if (anchors <= 0)
        Popup_Confirm::ShowWithMissingAnchor(1, [this](PopupResult r) { OnMissingAnchorAnswer(r); });
    else
        Popup_Confirm::ShowUsingAnchor(1, [this](PopupResult r) { OnUsingAnchorAnswer(r); });
}

void ConquerLayer::OnUsingAnchorAnswer(PopupResult result) {
    if (result == PopupResult::CONFIRM) ResetConquer();
}

// The diamonds are compared with the cost, not deducted. At a cost of 50, a player with 40 gets
// the warning and one with exactly 50 goes on. A missing player or profile counts as 0 diamonds,
// which still passes when there is no counter, since the cost is then 0 too.
void ConquerLayer::OnMissingAnchorAnswer(PopupResult result) {
    if (result != PopupResult::CONFIRM) return;
    const int cost = _anchorRes ? _anchorRes->DiamondCost() : 0;
    Player* player = Player::Default();
    const int diamonds = player && player->Profile() ? player->Profile()->Diamond() : 0;
    if (diamonds < cost) {
        Qirv::Toast::Toast::Warning("common.not_enough_diamond");
        return;
    }
    ResetConquer();
}

void ConquerLayer::ResetConquer() {
    // The callback gets its own copy of the reference and not `this`, so it does not depend on the
    // layer, and it looks the controller up again when it runs.
    engine::Ref<ConquerController> controller = _controller;
    auto rebuild = [controller](bool) {
        if (ConquerController* c = controller.Get())
            c->ResetConquer([] {
                if (LoadingEffect* cover = LoadingEffect::Default()) cover->FadeOut(nullptr);
            });
    };
    // Without a cover the rebuild runs at once; its bool argument is ignored, so the value passed
    // makes no difference.
    if (LoadingEffect* cover = LoadingEffect::Default())
        cover->FadeIn(rebuild);
    else
        rebuild(true);
}

void ConquerLayer::OnCityClick() {
    if (ConquerController* c = _controller.Get()) c->BackScene();
}

void ConquerLayer::ShowPopupConquerInfo() {
    if (auto* popup = MakePopup<Popup_VideoInfo>(_popupConquerInstructionRef)) popup->ShowPopup();
}

void ConquerLayer::ShowPopupConuqerLeaderboard() {
    // Asks for the base Popup, so the template may carry whichever pop-up class derives from it.
    if (auto* popup = MakePopup<Popup>(_popupConquerLeaderboardRef)) popup->Show();
}

void ConquerLayer::ShowPopupConquerReward() {
    if (auto* popup = MakePopup<Popup_ConquerReward>(_popupConquerRewardInfoRef)) popup->Show();
}
