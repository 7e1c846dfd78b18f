/*
 * Draws the chest slots from their records and moves the caravan's camel along its curve. A loot
 * slot looks its record up by its own id, while a caravan slot is handed the record by its caller
 * and keeps no pointer to it. In both, a missing record or an empty chest id means an empty slot.
 * The caravan's graphic is built once and then left running until a click on the open control asks
 * for it again.
 */
#include "economy/chests/ChestSlots.h"

#include <fmt/format.h>

#include "data/master/DatabaseManager.h"
#include "data/player/Player.h"
#include "data/records/LootSlotData.h"
#include "engine/core/Fields.h"
#include "engine/ui/Button.h"
#include "navigation/DpadItem.h"

namespace {
// Switches the whole object that holds the component, and skips a null one, so the slots can pass
// on references the scene left unset.
void SetActive(engine::Component* c, bool on) {
    if (c) c->GetObject()->SetActive(on);
}
// An empty slot's open control shows nothing and does nothing: the remote
// passes it by as well.
void SetButton(Qirv::Tutorial::TriggerButton* trigger, bool on) {
    if (!trigger) return;
    // Clicks and the remote's focus belong to separate components, and either may be absent, so
    // each is set on its own.
    if (auto* button = trigger->GetObject()->GetComponent<engine::Button>()) button->SetInteractable(on);
    if (auto* item = trigger->GetObject()->GetComponent<DpadInput::DpadItem>()) item->SetEnabled(on);
}
}  // namespace

void LootSlot::Describe(engine::Fields<LootSlot>& f) {
    f.Base<engine::Component>().Name("LootSlot");
    f.Add("btnOpen", &LootSlot::btnOpen);
    f.Add("chestController", &LootSlot::chestController);
    f.Add("txtOpen", &LootSlot::txtOpen);
    f.Add("txtEmpty", &LootSlot::txtEmpty);
    f.Add("imgLeague", &LootSlot::imgLeague);
    f.Add("imgKey", &LootSlot::imgKey);
    f.Add("_slotId", &LootSlot::_slotId);
}

void LootSlot::Start() {
    if (btnOpen) btnOpen->OnButtonClicked.AddListener(this, [this] { OnOpenButtonClick(); });
}

// The id decides which record is read, so a new one redraws the slot at once.
void LootSlot::SetSlotId(std::string id) {
    _slotId = std::move(id);
    RefreshUI();
}

void LootSlot::RefreshUI() {
    auto record = Player::GetData<LootSlotData>(_slotId);
    hasChest = record && !record->ChestId.empty();
    // An empty slot keeps the last chest and key count in its widgets; the lines below only hide
    // them.
    if (hasChest) {
        if (chestController) chestController->LoadChest(record->ChestId);
        if (txtOpen) txtOpen->SetText(std::to_string(record->KeyReq));
    }
    SetActive(txtEmpty.Get(), !hasChest);
    SetActive(imgKey.Get(), hasChest);
    SetActive(txtOpen.Get(), hasChest);
    SetActive(chestController.Get(), hasChest);
    SetButton(btnOpen.Get(), hasChest);
}

void CaravanSlot::Describe(engine::Fields<CaravanSlot>& f) {
    f.Base<engine::Component>().Name("CaravanSlot");
    f.Add("btnOpen", &CaravanSlot::btnOpen);
    f.Add("chestGraphic", &CaravanSlot::chestGraphic);
    f.Add("txtOpen", &CaravanSlot::txtOpen);
    f.Add("txtEmpty", &CaravanSlot::txtEmpty);
    f.Add("imgLeague", &CaravanSlot::imgLeague);
    f.Add("imgDamage", &CaravanSlot::imgDamage);
    f.Add("txtPercentLost", &CaravanSlot::txtPercentLost);
    f.Add("_slotId", &CaravanSlot::_slotId);
}

void CaravanSlot::RefreshUI(const CaravanSlotData* data) {
    bool has = data && !data->ChestId.empty();
    bool leagueShown = false;
    if (has && imgLeague) {
        LeagueContainerAsset* leagues = DatabaseManager::Current().LeagueData();
        // The icon is the second league's, so the list must hold at least two entries; with fewer
        // the image stays hidden.
        engine::Sprite* icon = leagues && leagues->Leagues.size() > 1 ? leagues->Leagues[1].Icon() : nullptr;
        // Without the league's icon the image would draw as a blank square.
        if (icon) imgLeague->SetSprite(icon);
        leagueShown = icon != nullptr;
    }
    SetActive(imgLeague.Get(), leagueShown);
    SetActive(txtOpen.Get(), has);
    SetActive(chestGraphic.Get(), has);
    SetActive(txtEmpty.Get(), !has);
    // The flag keeps later refreshes from clearing the tracks and starting the idle animation over
    // at each redraw.
    if (has && !genChestGraphics && chestGraphic) {
        // The caravan's crate is a rig of its own: the graphic starts afresh
        // with no chest family, whose skin would otherwise replace the crate's.
        if (engine::SkeletonAnimation* graphic = chestGraphic->Active()) graphic->ClearTracks();
        if (data->Damaged > 0) {
            chestGraphic->SetSkin("Caravan chest 2");
            if (imgDamage) imgDamage->SetActive(true);
            // Damaged is a fraction of the load: 0.35 shows as -35%. Fifteen significant digits
            // hide the rounding of the product, so 0.07, which multiplies out to
            // 7.000000000000001, shows as -7%.
            if (txtPercentLost) txtPercentLost->SetText("-" + fmt::format("{:.15g}", data->Damaged * 100) + "%");
        } else {
            chestGraphic->SetSkin("Caravan chest");
        }
        if (engine::SkeletonAnimation* graphic = chestGraphic->Active()) graphic->SetAnimation(0, "Idle", true);
        genChestGraphics = true;
    }
    SetButton(btnOpen.Get(), has);
    // One listener is enough: each click asks the next refresh to build the graphic again.
    if (btnOpen && !_listening) {
        _listening = true;
        btnOpen->OnButtonClicked.AddListener(this, [this] {
            genChestGraphics = false;
            // The rebuild shows the damage mark again only for a damaged load, so it is put away
            // here first.
            if (imgDamage) imgDamage->SetActive(false);
        });
    }
}

void CaravanPath::Describe(engine::Fields<CaravanPath>& f) {
    f.Base<engine::Component>().Name("CaravanPath");
    f.Add("path", &CaravanPath::path);
    f.Add("startPos", &CaravanPath::startPos);
    f.Add("scaleX", &CaravanPath::scaleX);
    f.Add("scaleY", &CaravanPath::scaleY);
    f.Add("debugPointLength", &CaravanPath::debugPointLength);
    f.Add("debugMode", &CaravanPath::debugMode);
    f.Add("targetTranform", &CaravanPath::targetTranform);
    f.Action("UpdateCamelPosition", &CaravanPath::UpdateCamelPosition);
}

void CaravanPath::Start() {
    // The slider is optional. Without one, UpdateCamelPosition has to be called from elsewhere and
    // takes a maximum of 1, so its value is the rate itself.
    _sider = engine::Ref<engine::Slider>(GetObject()->GetComponent<engine::Slider>());
    if (_sider) _sider->onValueChanged.AddListener(this, [this](float v) { UpdateCamelPosition(v); });
}

// The rate moves x evenly, while the curve adds height only; z stays that of the start. With a
// start at (10, 5), scaleX 4, scaleY 2 and a curve value of 0.5 at rate 0.25, the result is (11,
// 6). Without startPos the path begins at the origin.
glm::vec3 CaravanPath::GetCurrentPosition(float rate) const {
    glm::vec3 start = startPos ? startPos->Position() : glm::vec3(0);
    return {start.x + rate * scaleX, start.y + path.Evaluate(rate) * scaleY, start.z};
}

// Divides by the slider's maximum to get the rate, so 25 of 100 gives 0.25; the minimum plays no
// part. A maximum of 0 gives rate 0 instead of a division by zero.
void CaravanPath::UpdateCamelPosition(float value) {
    float max = _sider ? _sider->maxValue : 1.0f;
    float t = max != 0 ? value / max : 0.0f;
    if (targetTranform) targetTranform->SetPosition(GetCurrentPosition(t));
}
