#include "tutorial/TutorialCanvas.h"

#include <algorithm>
#include <cmath>

#include "data/player/Player.h"
#include "engine/core/Fields.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Graphic.h"
#include "engine/runtime/Application.h"
#include "modes/campaign/CampaignController.h"
#include "modes/stageinfo/StageInfoController.h"
#include "navigation/DpadIndicator.h"
#include "navigation/DpadItem.h"
#include "navigation/DpadLayer.h"
#include "navigation/DpadManager.h"
#include "navigation/KeyInput.h"
#include "navigation/tvbox/Popup_ManageCard_TvBox.h"
#include "navigation/tvbox/Popup_UpgradeCard_TvBox.h"
#include "navigation/tvbox/TvBox_NavigationStage.h"
#include "scenes/Popup.h"
#include "scenes/city/CityController.h"
#include "scenes/city/CityLayer.h"

using Qirv::Tutorial::TutorialGate;

namespace {

constexpr double kPoll = 0.1;
// How far the arrow's tip sways towards its control, in canvas units.
constexpr float kBobDepth = 14;
// The half size, in world units, of a world object the arrow points at: a
// stage on the map with its row of stars above it, which the arrow's tip
// keeps clear of.
constexpr float kWorldTargetHalf = 1.3f;
// How long step 10 gives the card manager to come up after its button.
constexpr double kManagerPatience = 2.0;

std::string TutorialMark() {
    Player* player = Player::Default();
    return player ? player->GetString(TutorialCanvas::kTutorialKey, "") : std::string();
}

// While the walkthrough stays on `step`, the remote's focus goes to the
// control of `name` each time one comes up on screen, so that OK does what
// the arrow asks. It waits while a pop-up above holds the keys, and a few
// frames more once the control's layer is back on top: the layer hands its
// own last focus back a couple of frames after it returns. Once given, the
// focus is the player's to move: it is given again only to a control made
// anew (a screen that rebuilds its cards).
engine::Routine FocusWhenShown(engine::Ref<TutorialCanvas> self, std::string name, int step) {
    constexpr int kSettledPolls = 3;
    engine::Ref<DpadInput::DpadItem> given;
    int onTopPolls = 0;
    for (;;) {
        TutorialCanvas* overlay = self.Get();
        if (!overlay || overlay->CurrentStep() != step) co_return;
        engine::Object* target = engine::World::Current().Find(name);
        auto* item = target && !target->IsDestroying() && target->ActiveInHierarchy()
                         ? target->GetComponent<DpadInput::DpadItem>()
                         : nullptr;
        DpadInput::DpadLayer* layer = item ? item->Layer() : nullptr;
        DpadInput::DpadManager* manager = DpadInput::DpadManager::Instance();
        const bool onTop = layer && manager && manager->Current() == layer;
        onTopPolls = onTop ? onTopPolls + 1 : 0;
        if (onTopPolls >= kSettledPolls && engine::Ref<DpadInput::DpadItem>(item) != given) {
            layer->FocusItem(item);
            given = engine::Ref<DpadInput::DpadItem>(item);
        }
        co_await engine::WaitSeconds(kPoll);
    }
}

}  // namespace

void TutorialCanvas::Describe(engine::Fields<TutorialCanvas>& f) {
    f.Base<engine::Component>().Name("TutorialCanvas");
    f.Add("arrow", &TutorialCanvas::arrow);
}

TutorialCanvas* TutorialCanvas::Default() {
    TutorialCanvas* overlay = _default.Get();
    if (!overlay || !overlay->GetObject() || overlay->GetObject()->IsDestroying()) return nullptr;
    return overlay;
}

void TutorialCanvas::ResetDefault() {
    _default = {};
    TutorialGate::Reset();
}

void TutorialCanvas::Awake() {
    if (Default() && Default() != this) {
        // The overlay of an earlier scene goes on; this copy leaves.
        _duplicate = true;
        engine::Object::Destroy(GetObject());
        return;
    }
    _default = engine::Ref<TutorialCanvas>(this);
    engine::Object::DontDestroyOnLoad(GetObject());
    TutorialGate::SetOverlay(GetObject());
    // The arrow only shows the way: presses go through it to what lies below.
    if (engine::Object* a = arrow.Get())
        for (engine::Graphic* g : a->GetComponentsInChildren<engine::Graphic>(true)) g->SetRaycastTarget(false);
}

void TutorialCanvas::Start() {
    if (_duplicate) return;
    StartRoutine(RunTutorial());
}

void TutorialCanvas::Update() {
    if (_duplicate) return;
    FollowTarget();
    if (TutorialMark() == kDone) GetObject()->SetActive(false);
}

void TutorialCanvas::OnDestroy() {
    if (_default.Get() == this) _default = {};
}

bool TutorialCanvas::TriggerButtonTouch(const std::string& message) {
    return TutorialGate::TriggerButtonTouch(message);
}

void TutorialCanvas::WaitForButtonTouch(std::string message, std::function<void()> callBack,
                                        std::vector<std::string> tolerateMessages) {
    TutorialGate::WaitForButtonTouch(std::move(message), std::move(callBack), std::move(tolerateMessages));
}

engine::Routine TutorialCanvas::WaitForButton(std::string message) {
    // Pressed while it was held for: the gate is already past it.
    if (TutorialGate::ButtonMessage() == message) co_return;
    co_await TutorialGate::WaitForButton(std::move(message));
}

void TutorialCanvas::HoldFor(const std::string& message) { TutorialGate::WaitForButtonTouch(message, nullptr); }

engine::Routine TutorialCanvas::WaitForControllerType(const std::type_info& type) {
    for (;;) {
        BaseController* controller = BaseController::Controller();
        if (controller && typeid(*controller) == type) co_return;
        co_await engine::WaitSeconds(kPoll);
    }
}

void TutorialCanvas::ShowArrowAt(const std::string& objectName, glm::vec3 offset) {
    engine::Object* a = arrow.Get();
    if (!a) return;
    for (engine::Object* o : engine::World::Current().FindAllWithTag("Button")) {
        if (o->Name() != objectName) continue;
        a->SetActive(true);
        a->GetTransform()->SetPosition(o->GetTransform()->Position() + offset);
    }
}

engine::Canvas* TutorialCanvas::canvas() const { return GetComponent<engine::Canvas>(); }

engine::Transform* TutorialCanvas::Arrow() const {
    engine::Object* a = arrow.Get();
    return a && !a->IsDestroying() ? a->GetTransform() : nullptr;
}

void TutorialCanvas::ArrowTo(glm::vec2 anchored, std::string target) {
    _target = std::move(target);
    _targetObject = {};
    _bob = 0;
    if (engine::Transform* t = Arrow()) t->SetAnchoredPosition(anchored);
    FollowTarget();
}

void TutorialCanvas::ArrowRotation(glm::vec3 euler) {
    if (engine::Transform* t = Arrow()) t->SetLocalEuler(euler);
}

void TutorialCanvas::ArrowScale(float scale) {
    if (engine::Transform* t = Arrow()) t->SetLocalScale(glm::vec3(scale));
}

bool TutorialCanvas::ArrowUnder(const std::string& name) { return ArrowUnder(engine::World::Current().Find(name)); }

bool TutorialCanvas::ArrowUnder(engine::Object* parent) {
    engine::Transform* t = Arrow();
    if (!t || !parent || parent->IsDestroying()) return false;
    t->SetParent(parent->GetTransform(), false);
    return true;
}

void TutorialCanvas::FollowTarget() {
    engine::Transform* t = Arrow();
    if (!t) return;
    engine::Object* target = _targetObject.Get();
    if (target && (target->IsDestroying() || !target->ActiveInHierarchy())) return;
    if (!target && !_target.empty()) target = engine::World::Current().Find(_target);
    if (!target) return;
    float unit = t->LossyScale().y;
    engine::Rect r;
    if (target->GetTransform()->IsRect()) {
        r = target->GetTransform()->WorldRect();
    } else {
        // A thing of the world (a stage on the map): where the camera shows it.
        engine::Camera* camera = engine::Camera::Main();
        engine::Canvas* own = canvas();
        if (!camera || !own) return;
        auto shown = [&](glm::vec3 p) { return own->ScreenToWorld(camera->WorldToScreen(p)); };
        glm::vec3 centre = target->GetTransform()->Position();
        glm::vec2 at = shown(centre);
        glm::vec2 half = glm::abs(shown(centre + glm::vec3(kWorldTargetHalf, kWorldTargetHalf, 0)) - at);
        r = {at.x - half.x, at.y - half.y, 2 * half.x, 2 * half.y};
    }
    // The arrow's tip is its pivot; unturned it points down, a quarter turn
    // makes it point right. It rests on the top edge or the left edge of
    // the control, swaying a little towards it.
    bool sideways = std::abs(std::fmod(t->LocalEuler().z, 180.0f)) > 45;
    _bob += engine::World::Current().DeltaTime();
    float sway = kBobDepth * float(0.5 + 0.5 * std::sin(_bob * 5.0)) * unit;
    glm::vec3 tip = sideways ? glm::vec3(r.x - sway, r.y + r.height * 0.5f, 0)
                             : glm::vec3(r.x + r.width * 0.5f, r.y + r.height + sway, 0);
    glm::vec3 at = t->Position();
    t->SetPosition({tip.x, tip.y, at.z});
}

void TutorialCanvas::HideFocusIndicator() {
    if (auto* manager = DpadInput::DpadManager::Instance())
        if (auto* indicator = manager->Indicator()) indicator->GetObject()->SetActive(false);
}

void TutorialCanvas::DropBackKey() {
    DpadInput::KeyInput* input = DpadInput::KeyInput::Instance();
    if (!input || _backDroppedOn.Get() == input) return;
    RestoreBackKey();
    input->disableKeys.push_back(DpadInput::DpadKey::Return);
    _backDroppedOn = engine::Ref<DpadInput::KeyInput>(input);
}

void TutorialCanvas::RestoreBackKey() {
    if (DpadInput::KeyInput* input = _backDroppedOn.Get()) {
        auto& keys = input->disableKeys;
        auto it = std::find(keys.begin(), keys.end(), DpadInput::DpadKey::Return);
        if (it != keys.end()) keys.erase(it);
    }
    _backDroppedOn = {};
}

void TutorialCanvas::LockCardManager(bool locked) {
    // While locked, Left and Right no longer switch the manager's groups; the
    // hold to upgrade still works.
    if (Popup_ManageCard_TvBox* manager = Popup_ManageCard_TvBox::Default()) manager->SetLockNavigation(locked);
}

engine::Object* TutorialCanvas::OpenCardManagerUpgrade() {
    // The card panel's own Upgrade button: the cards carry markers of the
    // same name, so it is looked up by its place in the panel.
    Popup_ManageCard_TvBox* manager = Popup_ManageCard_TvBox::Default();
    if (!manager || !manager->GetObject()->ActiveInHierarchy()) return nullptr;
    Popup_UpgradeCard_TvBox* panel = manager->UpgradePanel();
    engine::Object* button = panel ? panel->GetObject()->Find("Hold/Upgrade") : nullptr;
    return button && button->ActiveInHierarchy() ? button : nullptr;
}

void TutorialCanvas::Finish() {
    _step = -1;
    _target.clear();
    _targetObject = {};
    if (engine::Object* a = arrow.Get(); a && !a->IsDestroying()) a->SetActive(false);
}

engine::Routine TutorialCanvas::RunTutorial() {
    while (!Player::Default()) co_await engine::WaitSeconds(kPoll);
    if (!TutorialMark().empty()) {
        Finish();
        co_return;
    }
    co_await engine::WaitSeconds(kPoll);

    _step = 1;  // the city: open the campaign map
    // Back would raise the quit question, whose close the gate holds shut.
    DropBackKey();
    // Short enough to fit below the Conquest building's name above the button.
    ArrowScale(0.75f);
    ArrowTo({248, 280}, "btnCampaign");
    co_await WaitForButton("btnCampaign");

    _step = 2;
    ArrowScale(1);
    ArrowTo(kOffScreen);
    HoldFor("Stage 1");
    co_await WaitForController<CampaignController>();

    _step = 3;  // the map: the first stage, and nothing else
    if (auto* campaign = dynamic_cast<CampaignController*>(BaseController::Controller()))
        if (auto* navigation = dynamic_cast<TvBox_NavigationStage*>(campaign->NavigationStage()))
            navigation->NavigationLocked = true;
    // Back would leave the map while the gate holds the way back shut.
    DropBackKey();
    ArrowTo({216, 59}, "Stage 1");
    co_await WaitForButton("Stage 1");

    _step = 4;
    ArrowTo(kOffScreen);
    HoldFor("btnChangeSkr");
    co_await WaitForController<StageInfoController>();

    _step = 5;  // stage-info: change the skirmishers
    DropBackKey();
    ArrowRotation({0, 0, 90});
    ArrowTo({83, -359}, "btnChangeSkr");
    HideFocusIndicator();
    StartRoutine(FocusWhenShown(engine::Ref<TutorialCanvas>(this), "btnChangeSkr", _step));
    co_await WaitForButton("btnChangeSkr");

    _step = 6;  // the picker: the longbowmen
    ArrowTo({240, 110}, "Card.Longbowman");
    ArrowRotation({0, 0, 0});
    FollowTarget();
    // The picker makes its cards after it opens: the focus goes to the
    // longbowmen once they are there.
    StartRoutine(FocusWhenShown(engine::Ref<TutorialCanvas>(this), "Card.Longbowman", _step));
    co_await WaitForButton("Card.Longbowman");

    _step = 7;  // fight
    ArrowUnder("btnFight");
    // Short enough to keep clear of the army's cards left of the button.
    ArrowScale(0.75f);
    ArrowRotation({0, 0, 90});
    ArrowTo({0, 30}, "btnFight");
    StartRoutine(FocusWhenShown(engine::Ref<TutorialCanvas>(this), "btnFight", _step));
    co_await WaitForButton("btnFight");

    _step = 8;  // the battle, then back to the city
    ArrowUnder("TutorialCanvas");
    ArrowScale(1);
    ArrowTo(kOffScreen);
    ArrowRotation({0, 0, 0});
    RestoreBackKey();
    co_await WaitForController<CityController>();

    _step = 9;  // the city: open the card manager
    DropBackKey();
    // Small enough to fit between the campaign button and the cards below it.
    ArrowScale(0.5f);
    ArrowTo({172, 107}, "btnCardManager");
    HideFocusIndicator();
    StartRoutine(FocusWhenShown(engine::Ref<TutorialCanvas>(this), "btnCardManager", _step));
    co_await WaitForButton("btnCardManager");

    _step = 10;  // the card manager: upgrade a card
    HoldFor("btnUpgrade");
    engine::Object* upgrade = nullptr;
    for (double waited = 0; !(upgrade = OpenCardManagerUpgrade()) && waited < kManagerPatience; waited += kPoll)
        co_await engine::WaitSeconds(kPoll);
    if (!upgrade) upgrade = engine::World::Current().Find("Upgrade");
    ArrowUnder(upgrade);
    ArrowScale(0.5f);
    // From the left, beside the hold bar, clear of the attribute rows above.
    ArrowRotation({0, 0, 90});
    ArrowTo({82, 0});
    _targetObject = engine::Ref<engine::Object>(upgrade);
    FollowTarget();
    LockCardManager(true);
    // Back would close the manager while the gate holds its close shut.
    DropBackKey();
    co_await WaitForButton("btnUpgrade");

    _step = 11;
    ArrowUnder("TutorialCanvas");
    ArrowScale(1);
    ArrowRotation({0, 0, 0});
    LockCardManager(false);
    RestoreBackKey();
    Finish();
    if (Player* player = Player::Default()) {
        player->SetString(kTutorialKey, kDone);
        engine::Application::Preferences().SetInt(kPlayedPref, 1);
        player->SaveGame();
    } else {
        engine::Application::Preferences().SetInt(kPlayedPref, 1);
    }
}
