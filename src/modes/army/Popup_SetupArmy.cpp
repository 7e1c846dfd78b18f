/*
 * Runs the screen that edits one army. Show loads the stored army into the slots and sorts the
 * unlocked cards into a list for each slot. Tapping a slot fills the grid from its list, tapping a
 * card opens a menu on it, and the menu's use button puts that card into the current slot. The
 * edits live in the slots alone: _armyData and _openedCards keep what was loaded, and Close
 * compares the two to decide whether the listeners hear of a change. The slot numbers 0 to 4 mean
 * the same kinds of unit throughout, so the switches and the index tests must change together.
 */
#include "modes/army/Popup_SetupArmy.h"

#include "data/assets/CardAsset.h"
#include "data/assets/CharacterAsset.h"
#include "data/catalogue/Define.h"
#include "data/player/Player.h"
#include "data/root/DataManagement.h"
#include "economy/cards/CardDisplayVariants.h"
#include "economy/cards/EmptyPlaces.h"
#include "engine/anim/Animator.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Resources.h"
#include "engine/core/Fields.h"
#include "engine/input/Input.h"
#include "engine/render/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/localization/LocalText.h"
#include "navigation/DpadItem_Button.h"
#include "scenes/hud/MainHud.h"

namespace {
constexpr const char* kNone = "common.none";
constexpr const char* kLevel = "common.level_with_param";

// Every shipped card id, in the order the content lists them.
std::vector<std::string> ShippedCardIds() {
    std::vector<std::string> ids;
    const std::string prefix = std::string(Define::CardAssetFolder) + "/";
    for (const std::string& file : engine::Resources::List(prefix)) {
        // Cuts only the last extension, so "a.b.asset" becomes "a.b"; a name without a dot is kept
        // whole.
        size_t dot = file.rfind('.');
        std::string name = dot == std::string::npos ? file : file.substr(0, dot);
        // Two listed files may differ only in their extension and so share a name. Only the one
        // that the name resolves to is taken, which keeps a card from being listed twice.
        if (engine::Resources::FindFile(engine::TypeOf<CardAsset>(), name) != file) continue;
        engine::Ref<CardAsset> card = engine::Resources::Load<CardAsset>(name);
        // The prefix may stand anywhere in the id, not only at its start; an asset that fails to
        // load or has no id is passed over.
        if (!card || card->CardId.empty() || card->CardId.find(Define::PrefixCardId) == std::string::npos) continue;
        ids.push_back(card->CardId);
    }
    return ids;
}

// Reads a slot's entry through the ICharData interface. A null army or an index outside 0 to 4
// gives null, which SetupSlot shows as an empty slot.
const ICharData* Entry(const ArmyData_Server* army, int index) {
    if (!army) return nullptr;
    switch (index) {
        case 0:
            return army->Infantry();
        case 1:
            return army->Skirmisher();
        case 2:
            return army->Cavalry();
        case 3:
            return army->General();
        case 4:
            return army->Advisor();
        default:
            return nullptr;
    }
}

// Gives the address of the army's own pointer, so that a caller can replace the entry as well as
// read it. The address is good only as long as the army lives. Callers here dereference the result
// unchecked, so they must keep the index within 0 to 4.
std::shared_ptr<CharData_Server>* SlotOf(ArmyData_Server& army, int index) {
    switch (index) {
        case 0:
            return &army.Inf;
        case 1:
            return &army.Skr;
        case 2:
            return &army.Cav;
        case 3:
            return &army.Gen;
        case 4:
            return &army.Adv;
        default:
            return nullptr;
    }
}
}  // namespace

// ---- PopupSetupArmy_TroopSlot

void PopupSetupArmy_TroopSlot::Describe(engine::Fields<PopupSetupArmy_TroopSlot>& f) {
    f.Base<engine::Component>().Name("PopupSetupArmy_TroopSlot");
    f.Add("charClass", &PopupSetupArmy_TroopSlot::charClass);
    f.Add("charType", &PopupSetupArmy_TroopSlot::charType);
    f.Add("imgTroop", &PopupSetupArmy_TroopSlot::imgTroop);
    f.Add("imgTroopMask", &PopupSetupArmy_TroopSlot::imgTroopMask);
    f.Add("imgTroopShadow", &PopupSetupArmy_TroopSlot::imgTroopShadow);
    f.Add("txtLevel", &PopupSetupArmy_TroopSlot::txtLevel);
    f.Add("btnSelect", &PopupSetupArmy_TroopSlot::btnSelect);
}

void PopupSetupArmy_TroopSlot::Awake() { cardList.clear(); }

// Changes what the slot shows and the model in Data, which ConvertSlotToCharData later reads back.
// It does not touch the army that was loaded.
void PopupSetupArmy_TroopSlot::SetCardId(const std::string& cardId) {
    if (cardId.empty()) {
        Data = nullptr;
        if (engine::Image* img = imgTroop.Get()) img->GetObject()->SetActive(false);
        if (auto* label = txtLevel.Get()) {
            label->SetPhraseName(kNone);
            label->SetParams({});
        }
        return;
    }
    // The model can come back null; the slot then takes a null sprite and level 0, and counts as
    // empty when the army is read back.
    Data = CardDisplayModel::Create(cardId);
    engine::Sprite* icon = Data ? Data->cardIcon.Get() : nullptr;
    if (engine::Image* img = imgTroop.Get()) {
        img->SetSprite(icon);
        img->GetObject()->SetActive(true);
    }
    if (engine::Image* mask = imgTroopMask.Get()) mask->SetSprite(icon);
    if (engine::Image* shadow = imgTroopShadow.Get()) shadow->SetSprite(icon);
    if (auto* label = txtLevel.Get()) {
        label->SetPhraseName(kLevel);
        label->SetParams({std::to_string(Data ? Data->level : 0)});
    }
}

void PopupSetupArmy_TroopSlot::SetSelected(bool value) {
    // OnTroopSlotClick calls this on every slot at each tap; the test lets only the slots whose
    // state really changes play their animation.
    if (value == _selected) return;
    _selected = value;
    SetTrigger(value ? "Select" : "Deselect");
}

void PopupSetupArmy_TroopSlot::SetTrigger(const char* trigger) {
    if (auto* animator = GetComponent<engine::Animator>()) animator->SetTrigger(trigger);
}

// ---- Popup_SetupArmy

void Popup_SetupArmy::Describe(engine::Fields<Popup_SetupArmy>& f) {
    f.Base<Popup>().Name("Popup_SetupArmy");
    f.Add("simpleCardTroopRef", &Popup_SetupArmy::simpleCardTroopRef);
    f.Add("simpleCardHeroRef", &Popup_SetupArmy::simpleCardHeroRef);
    f.Add("menuCardRef", &Popup_SetupArmy::menuCardRef);
    f.Add("socketRef", &Popup_SetupArmy::socketRef);
    f.Add("socketCount", &Popup_SetupArmy::socketCount);
    f.Add("longRowSpacing", &Popup_SetupArmy::longRowSpacing);
    f.Add("gridTransform", &Popup_SetupArmy::gridTransform);
    f.Add("scrollTo", &Popup_SetupArmy::scrollTo);
    f.Add("slots", &Popup_SetupArmy::slots);
    f.Action("OnConfirmSetupClick", &Popup_SetupArmy::OnConfirmSetupClick);
    f.Action("Close", &Popup_SetupArmy::Close);
}

void Popup_SetupArmy::OnAwake() {
    Popup::OnAwake();
    _dataManagement = DataManagement::Instance();
    if (_dataManagement) _databaseMan = _dataManagement->GetDatabaseManager();
    _player = Player::Default();
}

void Popup_SetupArmy::SetSetupResult(SetupResult listener) {
    // An empty function is dropped here, because calling one when the result is sent would throw.
    if (listener) _onResult.Add(GetObject(), std::move(listener));
}

PopupSetupArmy_TroopSlot* Popup_SetupArmy::Slot(int index) const {
    // Callers lean on the null for a bad index: LoadCarList passes -1 for a card that fits no
    // slot.
    return index >= 0 && index < int(slots.size()) ? slots[index].Get() : nullptr;
}

void Popup_SetupArmy::Show(const std::string& armyKey, bool isDefensive) {
    Popup::Show();
    _armyKey = armyKey;
    _isDefensive = isDefensive;
    if (auto* title = txtTitle.Get())
        if (auto* local = title->GetComponent<Qirv::Localization::LocalText>())
            local->SetPhraseName(isDefensive ? "battle.army_defending" : "battle.army_attacking");

    // Show can run again on the same popup. Without the flag each showing would add another
    // listener, and one tap would run OnTroopSlotClick several times.
    if (!_slotsWired) {
        _slotsWired = true;
        for (auto& ref : slots)
            if (PopupSetupArmy_TroopSlot* slot = ref.Get())
                if (auto* button = slot->btnSelect.Get())
                    button->OnButtonClicked.AddListener(GetObject(), [this, s = ref] { OnTroopSlotClick(s.Get()); });
    }
    LoadCarList();
    ShowArmy(_armyKey, false);
}

// Rebuilds the lists from nothing, so cards unlocked since the last showing appear and none is
// listed twice.
void Popup_SetupArmy::LoadCarList() {
    for (auto& ref : slots)
        if (auto* slot = ref.Get()) slot->cardList.clear();
    for (const std::string& cardId : ShippedCardIds()) {
        auto model = CardDisplayModel::Create(cardId);
        if (!model || !model->Unlocked()) continue;
        int index = -1;
        // The type is tested before the class: an advisor or a general goes to slot 4 or 3
        // whatever class it carries, and only the remaining cards are sorted by class.
        if (model->charType == CharType::Advisor)
            index = 4;
        else if (model->charType == CharType::General)
            index = 3;
        else if (model->charClass == CharClass::Cav)
            index = 2;
        else if (model->charClass == CharClass::Skr)
            index = 1;
        else if (model->charClass == CharClass::Inf)
            index = 0;
        if (PopupSetupArmy_TroopSlot* slot = Slot(index)) slot->cardList.push_back(model->id);
    }
}

bool Popup_SetupArmy::ShowArmy(const std::string& armyKey, bool animated) {
    _armyData = _player ? _player->GetArmySetup(armyKey) : nullptr;
    // A player without a stored army under this key starts from an empty one, so the slots and the
    // comparison in Close have something to read.
    if (!_armyData) _armyData = std::make_shared<ArmyData_Server>();
    // The selection and the grid belong to the army shown before, so both are dropped; the grid
    // stays empty until a slot is tapped.
    if (PopupSetupArmy_TroopSlot* current = _currentSlot.Get()) current->SetSelected(false);
    _currentSlot = nullptr;
    for (int i = 0; i < kSlots; ++i) SetupSlot(i, Entry(_armyData.get(), i));
    if (animated)
        for (int i = 0; i < kSlots; ++i) StartRoutine(ShowSlotAnimated(i));
    ClearGrid();
    return true;
}

void Popup_SetupArmy::SetupSlot(int index, const ICharData* entry) {
    PopupSetupArmy_TroopSlot* slot = Slot(index);
    if (!slot) return;
    std::string cardId;
    if (entry && !entry->CharId().empty()) {
        // A character the game no longer ships has no card to show; the
        // slot looks empty but keeps its stored entry unless a card goes in.
        if (CharacterAsset* asset = CharacterAsset::LoadCharacter(entry->CharId())) cardId = asset->_cardId;
    }
    slot->SetCardId(cardId);
    // Records the card shown, not the entry stored. For an entry whose character has no card this
    // is "", which still matches the empty slot on closing, so the entry is handed back rather
    // than lost.
    _openedCards[index] = slot->Data ? slot->Data->id : "";
}

// Staggers the slots by a twentieth of a second: slot 0 waits 0 seconds and slot 4 waits 0.2. The
// slot is looked up again after the wait, since it may be gone by then.
engine::Routine Popup_SetupArmy::ShowSlotAnimated(int index) {
    if (PopupSetupArmy_TroopSlot* slot = Slot(index)) slot->SetTrigger("Hide");
    co_await engine::WaitSeconds(index * 0.05f);
    if (PopupSetupArmy_TroopSlot* slot = Slot(index)) slot->SetTrigger("Show");
}

void Popup_SetupArmy::ClearGrid() {
    engine::Transform* grid = gridTransform.Get();
    if (!grid) return;
    engine::Object* node = grid->GetObject();
    // The index moves on while children are destroyed, so the loop counts on Destroy leaving the
    // child list as it is until later.
    for (size_t i = 0; i < node->ChildCount(); ++i) engine::Object::Destroy(node->Child(i));
}

void Popup_SetupArmy::OnTroopSlotClick(PopupSetupArmy_TroopSlot* slot) {
    if (!slot) return;
    _currentSlot = slot;
    // The equipped card is one of the row about to be destroyed. It is found again below if the
    // new row holds the slot's card.
    _equipedCard = nullptr;
    CardDisplay_MenuEquip::Close(nullptr);

    int index = -1;
    for (int i = 0; i < int(slots.size()); ++i) {
        PopupSetupArmy_TroopSlot* s = slots[i].Get();
        if (!s) continue;
        s->SetSelected(s == slot);
        if (s == slot) index = i;
    }
    ClearGrid();
    // Each slot's row opens at its first card, whatever the last one was scrolled to.
    if (engine::Transform* grid = gridTransform.Get()) grid->SetAnchoredPosition({0, grid->AnchoredPosition().y});
    if (ScrollToObject* scroll = scrollTo.Get())
        if (auto* list = scroll->GetComponent<engine::ScrollRect>()) list->StopMovement();

    // Slots 0 to 2 use the troop card and 3 and 4 the hero card.
    const engine::Ref<engine::Template>& tmpl = index <= 2 ? simpleCardTroopRef : simpleCardHeroRef;
    engine::Transform* grid = gridTransform.Get();
    if (!tmpl || !grid) return;
    if (auto* row = grid->GetObject()->GetComponent<engine::HorizontalLayout>()) {
        // Taken once, while the row still has the template's gap; -1 means not yet taken. Read
        // after a long row, Spacing would give the widened gap and short rows would never shrink
        // back.
        if (_shortRowSpacing < 0) _shortRowSpacing = row->Spacing();
        // With socketCount at 5, five cards still make a short row and a sixth makes it long.
        const bool longRow = int(slot->cardList.size()) > socketCount;
        row->SetSpacing(longRow && longRowSpacing > 0 ? longRowSpacing : _shortRowSpacing);
    }
    for (const std::string& cardId : slot->cardList) {
        engine::Object* made = engine::Instantiate(tmpl, grid->GetObject(), false);
        auto* card = made ? made->GetComponentInChildren<CardDisplay_Simple>(true) : nullptr;
        if (!card) continue;
        made->SetName(cardId);
        PlaceInReadingOrder(made);
        card->Setup(cardId);
        // Marks the card the slot holds now, which after a swap is the new one and not the one
        // loaded.
        if (slot->Data && slot->Data->id == cardId) {
            _equipedCard = card;
            card->SetEquiped(true);
        }
        card->OnSelected.Add(GetObject(), [this](CardDisplay* chosen) { SelectCard(chosen); });
        card->OnFocused.Add(GetObject(), [this](CardDisplay* focused) {
            // Only the remote's moves scroll: a tap lands on a card already in sight.
            if (ScrollToObject* scroll = scrollTo.Get(); scroll && focused && engine::Input::AnyKeyDown())
                scroll->CenterOnItem(focused->GetObject()->GetTransform());
        });
        if (auto* button = card->btnSelect.Get()) button->overrideMessage = cardId;
        // A tapped card is the chosen one: the remote comes along to it, and
        // comes back to it once its menu has closed.
        if (auto* item = made->GetComponentInChildren<DpadInput::DpadItem_Button>(true)) item->followTaps = true;
    }
    // The outlines follow the cards in reading order, so in Persian they
    // stand at the cards' left.
    FillEmptyPlaces(grid->GetObject(), socketRef, int(slot->cardList.size()), socketCount, RowReadsFromRight());
}

void Popup_SetupArmy::SelectCard(CardDisplay* card) {
    // Closing first keeps one menu open at a time, even when the same card is tapped twice.
    CardDisplay_MenuEquip::Close(nullptr);
    if (!card || !menuCardRef) return;
    engine::Object* made = engine::Instantiate(menuCardRef, card->GetObject(), false);
    auto* menu = made ? made->GetComponentInChildren<CardDisplay_MenuEquip>(true) : nullptr;
    if (!menu) return;
    made->GetTransform()->SetAnchoredPosition({0, 0});
    menu->Setup(card->CardId());
    // The cast gives null for another kind of card; the use button then only closes the menu.
    auto* chosen = dynamic_cast<CardDisplay_Simple*>(card);
    engine::Ref<CardDisplay_Simple> chosenRef(chosen);
    std::string menuCardId = menu->CardId();
    if (engine::Button* use = menu->btnUse.Get()) {
        // Holds a reference to the card and a copy of its id, so the handler can tell when the
        // card has gone and needs nothing from the menu itself.
        auto onUse = [this, chosenRef, menuCardId] {
            CardDisplay_Simple* picked = chosenRef.Get();
            // Using the card already equipped changes nothing and plays no bounce.
            if (picked && picked != _equipedCard.Get()) {
                if (CardDisplay_Simple* old = _equipedCard.Get()) old->SetEquiped(false);
                _equipedCard = picked;
                picked->SetEquiped(true);
                if (PopupSetupArmy_TroopSlot* slot = _currentSlot.Get()) {
                    slot->SetCardId(menuCardId);
                    slot->SetTrigger("Bounce");
                }
            }
            CardDisplay_MenuEquip::Close(nullptr);
        };
        // The listener goes on one button only, the trigger button where there is one; on both, a
        // single tap could run it twice.
        if (auto* trigger = use->GetComponent<Qirv::Tutorial::TriggerButton>())
            trigger->OnButtonClicked.AddListener(menu->GetObject(), onUse);
        else
            use->onClick.AddListener(menu->GetObject(), onUse);
    }
}

std::shared_ptr<CharData_Server> Popup_SetupArmy::ConvertSlotToCharData(int index) const {
    PopupSetupArmy_TroopSlot* slot = Slot(index);
    if (!slot || index < 0 || index >= kSlots) return nullptr;
    // A slot that still shows the card it was loaded with hands back the
    // stored entry untouched: a card's own troop count is not the amount
    // the player stored.
    const std::string shown = slot->Data ? slot->Data->id : "";
    // Compares cards, not edits: a slot opened with card A, changed to B and then back to A
    // returns the stored entry with its own troop count.
    if (_armyData && shown == _openedCards[index]) {
        const auto& stored = *SlotOf(*_armyData, index);
        // Hands out a copy, so whoever receives the army cannot alter _armyData, the baseline for
        // Close.
        return stored ? std::make_shared<CharData_Server>(*stored) : nullptr;
    }
    if (!slot->Data) return nullptr;
    auto entry = std::make_shared<CharData_Server>();
    // A newly chosen card has no stored amount, so the entry is filled from the card's own data.
    slot->Data->FillCharData(*entry);
    return entry;
}

std::shared_ptr<ArmyData_Server> Popup_SetupArmy::GetArmyDataFromDeck() const {
    auto army = std::make_shared<ArmyData_Server>();
    // kSlots stays within the indexes SlotOf knows, so the pointer is never null here; an empty
    // slot simply stores null.
    for (int i = 0; i < kSlots; ++i) *SlotOf(*army, i) = ConvertSlotToCharData(i);
    return army;
}

// Confirming and closing are the same act: there is no way out of this popup that discards the
// edits.
void Popup_SetupArmy::OnConfirmSetupClick() { Close(); }

void Popup_SetupArmy::Close() {
    if (MainHud* hud = MainHud::Default()) hud->ShowNormalHud();
    std::shared_ptr<ArmyData_Server> army = GetArmyDataFromDeck();
    const ArmyData_Server empty;
    // If no army was ever loaded, the slots are compared with an empty army.
    const ArmyData_Server& before = _armyData ? *_armyData : empty;
    // An unchanged army is not reported, so opening and closing the popup causes no store. The
    // listeners are called before the popup closes, while its slots and key are still in place.
    if (!army->Equals(before, CharDataCompareType::Exactly)) _onResult(_armyKey, army);
    Popup::Close();
}
