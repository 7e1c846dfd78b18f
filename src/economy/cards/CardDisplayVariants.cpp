/*
 * Draws the card variants on top of CardDisplay. The RefreshUI overrides here run the base refresh
 * first and stop if no model is set, then derive their own texts, bars and animator triggers from
 * that model. Full and Train re-read the player's progress into the model before redrawing after
 * an upgrade, while Shop re-reads it on each refresh. MenuEquip variants share one static
 * reference to the open menu, which Awake sets and Close or OnDestroy clears.
 */
#include "economy/cards/CardDisplayVariants.h"

#include "data/economy/CardDisplayModel.h"
#include "data/master/DatabaseManager.h"
#include "data/player/Player.h"
#include "engine/anim/Animator.h"
#include "engine/content/Instantiate.h"
#include "scenes/hud/MainHud.h"

namespace {

// Does nothing for a missing slider or one whose object has no Animator, so callers pass
// progressBar.Get() unchecked.
void SetSliderTrigger(engine::Slider* slider, const char* trigger) {
    if (!slider) return;
    if (auto* animator = slider->GetObject()->GetComponent<engine::Animator>()) animator->SetTrigger(trigger);
}

// The maximum is set before the value, so the value is placed in the new range and not in that of
// the card shown before. Setting it without notifying keeps a redraw from reaching the slider's
// change listeners.
void SetSlider(engine::Slider* slider, float max, float value) {
    if (!slider) return;
    slider->maxValue = max;
    slider->SetValueWithoutNotify(value);
}

}  // namespace

// ---- CardDisplay_Full ----

void CardDisplay_Full::Describe(engine::Fields<CardDisplay_Full>& f) {
    f.Base<CardDisplay>().Name("CardDisplay_Full");
    f.Add("txtProgress", &CardDisplay_Full::txtProgress);
    f.Add("progressBar", &CardDisplay_Full::progressBar);
    f.Add("upgradeObject", &CardDisplay_Full::upgradeObject);
    f.Add("redDot", &CardDisplay_Full::redDot);
    f.Action("SpawnExp", &CardDisplay_Full::SpawnExp);
}

// Two answers drive an unlocked card: enough copies and enough gold. With 12 copies, a requirement
// of 10 and too little gold, the text is "12/10", redDot shows, upgradeObject stays hidden and the
// bar gets "Upgradable"; with the gold as well, upgradeObject shows and the trigger is
// "UpgradeAnimated".
void CardDisplay_Full::RefreshUI() {
    CardDisplay::RefreshUI();
    if (!_data) return;
    CardDisplayModel& d = *_data;
    bool enoughCards = false, enoughGold = false;
    if (d.Unlocked()) {
        // Switched on again explicitly, because the locked branch hides the bar and the same
        // widget may be refreshed for a card that has since been unlocked.
        if (imgLevelBar) imgLevelBar->GetObject()->SetActive(true);
        if (progressBar) progressBar->GetObject()->SetActive(true);
        if (CardUpgradeData* next = d.GetNextLevelData()) {
            if (txtProgress) txtProgress->SetText(std::to_string(d.cardCount) + "/" + std::to_string(next->CardReq));
            enoughCards = d.cardCount >= next->CardReq;
            Player* player = Player::Default();
            // Without a player the gold counts as insufficient, so the card can reach "Upgradable"
            // at most.
            enoughGold = player && player->Gold() >= next->GoldCost;
            SetSlider(progressBar.Get(), float(next->CardReq), float(d.cardCount));
        } else {
            // No next level exists, so both answers stay false: redDot and upgradeObject are
            // hidden and the bar gets "Normal", however many copies are left over.
            if (txtProgress) txtProgress->SetText("Max");
            SetSlider(progressBar.Get(), 1, float(d.cardCount));
        }
        if (upgradeObject) upgradeObject->SetActive(enoughCards && enoughGold);
        if (redDot) redDot->SetActive(enoughCards);
        SetSliderTrigger(progressBar.Get(), !enoughCards ? "Normal" : (enoughGold ? "UpgradeAnimated" : "Upgradable"));
    } else {
        // No copies to count toward a level: no empty bar either.
        if (progressBar) progressBar->GetObject()->SetActive(false);
        if (upgradeObject) upgradeObject->SetActive(false);
        if (redDot) redDot->SetActive(false);
        SetCardTrigger("Disable");
    }
    // Comes last so that an unlocked card that cannot be chosen is greyed too, whatever the
    // progress part has decided.
    if (!d.canSelect) SetCardTrigger("Disable");
}

// The model must be re-read before the redraw, or the card would show the level and copies from
// before the upgrade. The trigger goes last, after any "Disable" that RefreshUI sends.
void CardDisplay_Full::ShowUpgradeEffect() {
    if (_data) _data->RefreshProgress();
    RefreshUI();
    SetCardTrigger("SpawnExp");
}

// Registered as an action, so content can call it by name. It reads ExpGain from the current
// level's data, which after ShowUpgradeEffect is the refreshed level.
void CardDisplay_Full::SpawnExp() {
    if (!_data) return;
    CardUpgradeData* current = _data->GetCurrentLevelData();
    MainHud* hud = MainHud::Default();
    if (!current || !hud) return;
    hud->ShowFlyingExp(current->ExpGain, GetObject()->GetTransform()->Position());
}

// ---- CardDisplay_Shop ----

void CardDisplay_Shop::Describe(engine::Fields<CardDisplay_Shop>& f) {
    f.Base<CardDisplay>().Name("CardDisplay_Shop");
    f.Add("txtProgress", &CardDisplay_Shop::txtProgress);
    f.Add("txtFullLevel", &CardDisplay_Shop::txtFullLevel);
    f.Add("progressBar", &CardDisplay_Shop::progressBar);
}

// Unlike Full, this ignores gold and sets no red dot. A locked card shows "0/1" and an empty bar,
// from the starting values of copies and required.
void CardDisplay_Shop::RefreshUI() {
    CardDisplay::RefreshUI();
    if (!_data) return;
    CardDisplayModel& d = *_data;
    // A shop card is built from the offer; its progress is read afresh here.
    int troops = d.troopCount;
    CardDisplayModel::Fill_ProgressData(d.id, d);
    // The fill writes into the same model, so the offer's troop count is put back to survive
    // whatever the progress holds.
    d.troopCount = troops;
    int copies = 0, required = 1;
    bool full = false;
    if (d.Unlocked()) {
        copies = d.cardCount;
        if (CardUpgradeData* next = d.GetNextLevelData()) {
            required = next->CardReq;
        } else {
            full = true;
            // One more than the copies held keeps a full card out of "Upgradable": 7 copies give 7
            // of 8, which selects "Normal". The made-up "7/8" is never seen, since txtProgress is
            // hidden when full.
            required = copies + 1;
        }
    }
    if (txtFullLevel) txtFullLevel->GetObject()->SetActive(full);
    if (txtProgress) {
        txtProgress->GetObject()->SetActive(!full);
        txtProgress->SetText(std::to_string(copies) + "/" + std::to_string(required));
    }
    SetSliderTrigger(progressBar.Get(), copies < required ? "Normal" : "Upgradable");
    SetSlider(progressBar.Get(), float(required), float(copies));
}

// ---- CardDisplay_Train ----

void CardDisplay_Train::Describe(engine::Fields<CardDisplay_Train>& f) {
    f.Base<CardDisplay>().Name("CardDisplay_Train");
    f.Add("txtResRequire", &CardDisplay_Train::txtResRequire);
}

// The id must match a table entry exactly: "Resource.Silk" with 25 gives "<sprite name=silk> 25".
// A new resource needs a row in the table, or its cost text is empty.
std::string CardDisplay_Train::ResourceText(const std::string& resourceId, int quantity) {
    static const std::pair<const char*, const char*> kIcons[] = {{"Resource.Steel", "steel"},
                                                                 {"Resource.Silk", "silk"},
                                                                 {"Resource.Fur", "fur"},
                                                                 {"Resource.Truffle", "truffle"},
                                                                 {"Resource.Jade", "jade"}};
    for (auto [id, icon] : kIcons)
        if (resourceId == id) return std::string("<sprite name=") + icon + "> " + std::to_string(quantity);
    return "";
}

void CardDisplay_Train::RefreshUI() {
    CardDisplay::RefreshUI();
    if (!_data || !txtResRequire) return;
    // Training data is keyed by the level to be reached: a card at training level 2 looks up
    // "Train.", its group name and ".3". A key with no data is taken as the end of training and
    // shows "Max".
    std::string key = "Train." + GetGroupName() + "." + std::to_string(_data->trainLevel + 1);
    TroopTrainAsset* next = CardDisplayModel::GetNextTrainerData(key);
    if (!next) {
        txtResRequire->SetText("<color=green>Max");
        return;
    }
    txtResRequire->SetText(ResourceText(next->ResReq.Id, next->ResReq.Qty));
}

void CardDisplay_Train::ShowUpgradeEffect() {
    if (_data) _data->RefreshProgress();
    RefreshUI();
}

// ---- CardDisplay_Simple ----

void CardDisplay_Simple::Describe(engine::Fields<CardDisplay_Simple>& f) {
    f.Base<CardDisplay>().Name("CardDisplay_Simple");
    f.Add("sprCardHidden", &CardDisplay_Simple::sprCardHidden);
    f.Add("equiped", &CardDisplay_Simple::_equiped);
}

// An unchanged value returns early, so repeated calls do not restart the card's animation.
void CardDisplay_Simple::SetEquiped(bool value) {
    if (value == _equiped) return;
    _equiped = value;
    SetCardTrigger(value ? "Equip" : "Normal");
}

// Only replaces the two pictures; the model is untouched, so a later refresh may draw the portrait
// again.
void CardDisplay_Simple::Hide() {
    if (imgCard) imgCard->SetSprite(sprCardHidden.Get());
    if (imgCardMask) imgCardMask->SetSprite(sprCardHidden.Get());
}

// ---- CardDisplay_MenuEquip ----

void CardDisplay_MenuEquip::Describe(engine::Fields<CardDisplay_MenuEquip>& f) {
    f.Base<CardDisplay>().Name("CardDisplay_MenuEquip");
    f.Add("btnInfo", &CardDisplay_MenuEquip::btnInfo);
    f.Add("btnUse", &CardDisplay_MenuEquip::btnUse);
    f.Add("popupUpgradeRef", &CardDisplay_MenuEquip::popupUpgradeRef);
    f.Action("ShowCardInfo", &CardDisplay_MenuEquip::ShowCardInfo);
}

CardDisplay_MenuEquip* CardDisplay_MenuEquip::CurrentMenu() { return _currentMenu.Get(); }

void CardDisplay_MenuEquip::Awake() { _currentMenu = engine::Ref<CardDisplay_MenuEquip>(this); }

void CardDisplay_MenuEquip::OnEnable() {
    // The id is kept because OnDisable needs it to remove this very listener; the pair keeps one
    // listener per enabled menu.
    _closeListener = OnSelected.Add([](CardDisplay* card) { Close(card); });
}

void CardDisplay_MenuEquip::OnDisable() { OnSelected.Remove(_closeListener); }

void CardDisplay_MenuEquip::OnDestroy() {
    // The check protects a newer menu: if the old object is destroyed only after the next one
    // woke, clearing without looking would drop the reference to the new one.
    if (_currentMenu.Get() == this) _currentMenu = {};
}

void CardDisplay_MenuEquip::Close(CardDisplay* card) {
    if (card) {
        engine::Object::Destroy(card->GetObject());
        return;
    }
    if (auto* menu = _currentMenu.Get()) engine::Object::Destroy(menu->GetObject());
    // Cleared at once and not left to OnDestroy, so CurrentMenu() stops returning the menu as soon
    // as it is closed.
    _currentMenu = {};
}

// The pop-up is found by its interface, inactive children included, so this code need not know its
// class. It is opened with upgrading and equipping both off and no callback.
void CardDisplay_MenuEquip::ShowCardInfo() {
    if (!popupUpgradeRef) return;
    engine::Object* made = engine::Instantiate(popupUpgradeRef);
    if (!made) return;
    for (auto* c : made->GetComponentsInChildren<engine::Component>(true))
        if (auto* popup = dynamic_cast<ICardInfoPopup*>(c)) {
            popup->ShowWithCardInfo(CardId(), false, -1, false, nullptr);
            return;
        }
}
