/*
 * Runs the deck editor from opening to the army handed back. Open makes the pop-up and Show picks
 * a deck; each deck change goes through ChooseDeck, SelectDeck and LoadCardsFromArmyId, which fill
 * the slots and then the groups. A tap leads to ShowUpgradePopup, whose answer may start
 * EquipRoutine, a timed swap between a listed card and its slot. One index, 0 to 4 for Inf, Skr,
 * Cav, Gen and Adv, ties together slots, groups, id lists and army fields. The slots are the
 * working state: Close reads the army from them, with _loadedArmy and _loadedCards telling which
 * stayed unchanged.
 */
#include "economy/deck/Popup_ManageCard.h"

#include <algorithm>
#include <sstream>

#include "data/army/GameUtils_Armies.h"
#include "data/player/Player.h"
#include "economy/deck/Popup_UpgradeCard.h"
#include "engine/anim/Animator.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Resources.h"
#include "engine/content/TextAsset.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/localization/LocalBehaviour.h"
#include "navigation/DpadItem.h"
#include "navigation/DpadLayer.h"
#include "scenes/PopupResult.h"
#include "scenes/hud/MainHudDisplayFlag.h"
#include "scenes/info/Popup_TypeInfo.h"

namespace {
// These ids double as record keys: LoadCardsFromArmyId reads the army by them, and Close stores an
// attack deck under the same one.
constexpr const char* kDecks[] = {"Army.Attack.1", "Army.Attack.2", "Army.Attack.3"};
constexpr const char* kDefence = "Army.Defence";
}  // namespace

void Popup_ManageCard::Describe(engine::Fields<Popup_ManageCard>& f) {
    f.Base<Popup>().Name("Popup_ManageCard");
    f.Add("cardFullTroopRef", &Popup_ManageCard::cardFullTroopRef);
    f.Add("cardFullHeroRef", &Popup_ManageCard::cardFullHeroRef);
    f.Add("popupUpgradeRef", &Popup_ManageCard::popupUpgradeRef);
    f.Add("cardContent", &Popup_ManageCard::cardContent);
    f.Add("equipedCards", &Popup_ManageCard::_equipedCards);
    f.Add("cardGroups", &Popup_ManageCard::_cardGroups);
    f.Add("imgDecks", &Popup_ManageCard::_imgDecks);
    f.Add("sprDeckNormal", &Popup_ManageCard::_sprDeckNormal);
    f.Add("sprDeckSelect", &Popup_ManageCard::_sprDeckSelect);
    f.Add("typeInfoRef", &Popup_ManageCard::_typeInfoRef);
    f.Add("scrollTo", &Popup_ManageCard::scrollTo);
    f.Action("OnDeck1_Selected", &Popup_ManageCard::OnDeck1_Selected);
    f.Action("OnDeck2_Selected", &Popup_ManageCard::OnDeck2_Selected);
    f.Action("OnDeck3_Selected", &Popup_ManageCard::OnDeck3_Selected);
    f.Action("OnDeck1_DefSelected", &Popup_ManageCard::OnDeck1_DefSelected);
    f.Action("ShowInfInfo", &Popup_ManageCard::ShowInfInfo);
    f.Action("ShowSkrInfo", &Popup_ManageCard::ShowSkrInfo);
    f.Action("ShowCavInfo", &Popup_ManageCard::ShowCavInfo);
    f.Action("ShowGeneralInfo", &Popup_ManageCard::ShowGeneralInfo);
    f.Action("ShowAdvisorInfo", &Popup_ManageCard::ShowAdvisorInfo);
}

// The object is made first and its component looked up after, so a template without the component
// would leave a stray object; it is destroyed before null is returned. On that path the callback
// is never called.
Popup_ManageCard* Popup_ManageCard::Open(bool isAttackMode, Callback callback) {
    engine::Object* made = engine::Instantiate(kTemplate);
    auto* popup = made ? made->GetComponentInChildren<Popup_ManageCard>(true) : nullptr;
    if (!popup) {
        engine::log::Error("deck", "the card manager '{}' cannot be made", kTemplate);
        if (made) engine::Object::Destroy(made);
        return nullptr;
    }
    popup->Show(isAttackMode, std::move(callback));
    return popup;
}

Popup_ManageCard* Popup_ManageCard::Default() { return _default.Get(); }

void Popup_ManageCard::OnAwake() { _hudDisplayFlag = MainHudDisplayFlag::Bar_Level; }

void Popup_ManageCard::OnStart() {
    _default = engine::Ref<Popup_ManageCard>(this);
    for (auto& slot : _equipedCards) {
        if (!slot) continue;
        // One listener per slot lasts through all deck changes, since the slot object stays and
        // only its data changes; the handler gets the display and reads the card it holds at that
        // moment.
        slot->OnSelected.Add(this, [this](CardDisplay* card) { ShowUpgradePopup(card); });
        if (slot->btnSelect) slot->btnSelect->overrideMessage = slot->CardId();
    }
    // Each group's heading carries the button that explains its kind of
    // card: the list brings the heading into view when the remote reaches it.
    engine::Transform* content = cardContent.Get();
    for (size_t i = 0; content && i < content->ChildCount(); ++i) {
        engine::Transform* heading = content->Child(i);
        engine::Object* info = heading->GetObject()->Find("btnInfo");
        auto* item = info ? info->GetComponent<DpadInput::DpadItem>() : nullptr;
        if (!item) continue;
        engine::Ref<engine::Transform> ref(heading);
        item->onFocusedEvent.AddListener(this, [this, ref] {
            if (scrollTo && ref && engine::Input::AnyKeyDown()) scrollTo->CenterOnItem(ref.Get());
        });
    }
    Popup::OnStart();
}

void Popup_ManageCard::Show(bool isAttackMode, Callback callback) {
    Popup::Show();
    _callback = std::move(callback);
    _isAttackMode = isAttackMode;
    // Only the attack decks have tabs of their own; the defence deck wears the first.
    for (size_t i = 1; i < _imgDecks.size(); ++i)
        if (_imgDecks[i]) _imgDecks[i]->GetObject()->SetActive(isAttackMode);
    if (!_imgDecks.empty() && _imgDecks[0])
        if (auto* label = _imgDecks[0]->GetObject()->GetComponentInChildren<Qirv::Localization::LocalBehaviour>(true))
            label->SetPhraseName(isAttackMode ? "deck.tab_1" : "deck.tab_defence");
    if (isAttackMode)
        OnDeck1_Selected();
    else
        OnDeck1_DefSelected();
    // Started after the deck is loaded, because SelectDeck stops all routines of this pop-up and
    // would end this one too. For the same reason, choosing another deck within the two frames of
    // waiting cancels the focusing.
    StartRoutine(FocusFirstSlot());
}

engine::Routine Popup_ManageCard::FocusFirstSlot() {
    // The remote starts on the deck's first card, not on whichever card was made last.
    co_await engine::NextFrame();
    co_await engine::NextFrame();
    auto* layer = GetObject()->GetComponent<DpadInput::DpadLayer>();
    if (!layer) co_return;
    // Empty slots are only made invisible by ShowSlot and their objects stay active, so the
    // missing data is what rules them out here.
    for (auto& slot : _equipedCards) {
        if (!slot || !slot->Data()) continue;
        if (auto* item = slot->GetObject()->GetComponentInChildren<DpadInput::DpadItem>(false)) {
            layer->FocusItem(item);
            co_return;
        }
    }
    // A deck with no card yet (a town not defended so far) starts on the
    // first card listed, at the top of the list in view.
    for (auto& group : _cardGroups) {
        if (!group) continue;
        if (auto* item = group->GetObject()->GetComponentInChildren<DpadInput::DpadItem>(false)) {
            layer->FocusItem(item);
            co_return;
        }
    }
}

// The tab pictures change only when SelectDeck really loaded another deck; pressing the tab
// already shown does nothing, so cards swapped in but not yet handed back are kept.
void Popup_ManageCard::ChooseDeck(const std::string& deckId, int tab) {
    if (!SelectDeck(deckId)) return;
    for (size_t i = 0; i < _imgDecks.size(); ++i)
        if (_imgDecks[i]) _imgDecks[i]->SetSprite((int(i) == tab ? _sprDeckSelect : _sprDeckNormal).Get());
}

void Popup_ManageCard::OnDeck1_Selected() { ChooseDeck(kDecks[0], 0); }
void Popup_ManageCard::OnDeck2_Selected() { ChooseDeck(kDecks[1], 1); }
void Popup_ManageCard::OnDeck3_Selected() { ChooseDeck(kDecks[2], 2); }
void Popup_ManageCard::OnDeck1_DefSelected() { ChooseDeck(kDefence, 0); }

bool Popup_ManageCard::SelectDeck(const std::string& deckId) {
    engine::log::Info("deck", "Current Deck:{}", deckId);
    if (deckId == _currentDeckId) return false;
    // An equip under way belongs to the deck being left.
    StopAllRoutines();
    // The stopped routine can no longer clear this flag itself; left set, it would block
    // ShowUpgradePopup and EquipCard for the new deck.
    _equipping = false;
    _currentDeckId = deckId;
    LoadCardsFromArmyId(deckId);
    return true;
}

void Popup_ManageCard::LoadCardsFromArmyId(const std::string& armyId) {
    // A deck without a record of its own starts from the first attack deck;
    // only reading it stores nothing.
    std::shared_ptr<ArmyData_Server> army = Player::GetData<ArmyData_Server>(armyId);
    std::vector<std::string> ids = GameUtils::GetCardDeck(army.get());
    // Pads a short deck with empty ids, so that the loops below can index it without a check: a
    // deck of 3 ids becomes 6, the last 3 empty.
    ids.resize(kSlots);
    // Kept for ConvertSlotToCharData, which looks up troop amounts in it. When the deck has no
    // record, the amounts come from the first attack deck, just as the ids do.
    _loadedArmy = army ? army : Player::GetData<ArmyData_Server>("Army.Attack.1");
    for (int i = 0; i < kSlots; ++i) _loadedCards[i] = ids[i];
    // The cards of the deck shown before go: each deck lists its own.
    ClearGroups();
    AllCards.clear();
    LoadEquipCards(ids);
    // Each group is told its own slot's id and leaves that card out, so a card shows either in the
    // slot or in the list.
    for (int g = 0; g < kGroups; ++g) LoadGroupCards(ids[g], g);
}

// Hides by transparency instead of deactivating: the object stays active and can still take the
// Equip trigger, which EquipRoutine fires before it shows a slot that was empty. Raycasts and
// interaction go off too, or an invisible slot could still be tapped.
void Popup_ManageCard::ShowSlot(CardDisplay_Full* slot, bool shown) {
    engine::Object* object = slot->GetObject();
    auto* group = object->GetComponent<engine::CanvasGroup>();
    if (!group) group = object->AddComponent<engine::CanvasGroup>();
    group->SetAlpha(shown ? 1.f : 0.f);
    group->SetBlocksRaycasts(shown);
    group->SetInteractable(shown);
}

void Popup_ManageCard::LoadEquipCards(const std::vector<std::string>& equipIds) {
    for (size_t i = 0; i < _equipedCards.size(); ++i) {
        CardDisplay_Full* slot = _equipedCards[i].Get();
        if (!slot) continue;
        std::string id = i < equipIds.size() ? equipIds[i] : "";
        if (id.empty()) {
            // An empty slot forgets the card of the deck before, so it cannot reach the army.
            slot->SetData(nullptr);
            ShowSlot(slot, false);
        } else {
            ShowSlot(slot, true);
            slot->Setup(id);
        }
        if (slot->btnSelect) slot->btnSelect->overrideMessage = id;
        AllCards[id] = engine::Ref<CardDisplay>(slot);
    }
}

void Popup_ManageCard::ClearGroups() {
    for (auto& group : _cardGroups) {
        if (!group) continue;
        // Destroy takes effect at the end of the frame, so the child count holds still during this
        // loop; LoadGroupCards and GroupCards allow for the dying cards that remain.
        for (size_t i = 0; i < group->ChildCount(); ++i) engine::Object::Destroy(group->Child(i)->GetObject());
    }
}

// Makes one display per id in the group's list, except the equipped one, then orders them. Groups
// 0 to 2 use the troop template, 3 and 4 the hero one; a group without a parent or template is
// passed over.
void Popup_ManageCard::LoadGroupCards(const std::string& equipId, int groupIndex) {
    if (groupIndex < 0 || groupIndex >= kGroups || groupIndex >= int(_cardGroups.size()) || !_cardGroups[groupIndex])
        return;
    const engine::Ref<engine::Template>& tmpl = groupIndex < 3 ? cardFullTroopRef : cardFullHeroRef;
    if (!tmpl) return;
    engine::Object* parent = _cardGroups[groupIndex]->GetObject();
    std::vector<CardDisplay*> made;
    const auto& ids = AllCardIds()[groupIndex];
    for (size_t i = 0; i < ids.size(); ++i) {
        const std::string& id = ids[i];
        if (id == equipId) continue;
        engine::Object* object = engine::Instantiate(tmpl, parent, false);
        auto* card = object ? object->GetComponentInChildren<CardDisplay>(true) : nullptr;
        if (!card) continue;
        card->Setup(id);
        std::string base = tmpl->AssetName();
        // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, so the whole name is
        // kept. The number added next is the card's place in the full id list: with a template
        // named A/Card, the card at place 7 becomes Card-7.
        base = base.substr(base.find_last_of('/') + 1);
        object->SetName(base + "-" + std::to_string(i));
        card->OnSelected.Add(this, [this](CardDisplay* c) { ShowUpgradePopup(c); });
        card->OnFocused.Add(this, [this](CardDisplay* c) {
            // The list follows the remote; a focus that moves on its own (a pop-up closing) leaves it be.
            if (scrollTo && c && engine::Input::AnyKeyDown()) scrollTo->CenterOnItem(c->GetObject()->GetTransform());
        });
        if (card->btnSelect) card->btnSelect->overrideMessage = id;
        AllCards[id] = engine::Ref<CardDisplay>(card);
        made.push_back(card);
    }
    // Owned cards move to the front and both parts keep the order of the id list: levels 0, 3, 0,
    // 5 end up as 3, 5, 0, 0.
    std::stable_partition(made.begin(), made.end(), [](CardDisplay* c) { return c->Level() > 0; });
    // The cards of a deck shown before are still there until the frame ends: place after them.
    int base = int(parent->GetTransform()->ChildCount()) - int(made.size());
    // With 20 dying cards and 19 new ones the parent has 39 children, so base is 20 and the new
    // ones take places 20 to 38.
    for (size_t i = 0; i < made.size(); ++i) made[i]->GetObject()->GetTransform()->SetSiblingIndex(base + int(i));
}

int Popup_ManageCard::GetGroupIndex(CharType charType, CharClass charClass) {
    return CardDisplay::GetGroupIndex(charType, charClass);
}

// ShowUpgradePopup offers an upgrade only below this level: an Epic card at 7 gets the offer, at 8
// it does not.
int Popup_ManageCard::TopLevel(CardRarity rarity) {
    switch (rarity) {
        case CardRarity::Rare:
            return 11;
        case CardRarity::Epic:
            return 8;
        case CardRarity::Legendary:
            return 4;
        default:
            return 13;
    }
}

const std::array<std::vector<std::string>, Popup_ManageCard::kGroups>& Popup_ManageCard::AllCardIds() {
    if (!_idsLoaded) {
        // Set before loading, so a missing list is logged once and stays empty instead of being
        // tried again with each deck. The lists must stand in group order, as their position
        // becomes the index.
        _idsLoaded = true;
        const char* lists[] = {"card_list_inf", "card_list_skr", "card_list_cav", "card_list_gen", "card_list_adv"};
        for (int i = 0; i < kGroups; ++i) LoadCardIds(lists[i], i);
    }
    return _allCardIds;
}

void Popup_ManageCard::LoadCardIds(const std::string& path, int index) {
    if (index < 0 || index >= kGroups) return;
    engine::Ref<engine::TextAsset> text = engine::Resources::Load<engine::TextAsset>(path);
    if (!text) {
        engine::log::Error("deck", "the card list '{}' is missing", path);
        return;
    }
    std::istringstream lines(text->Text());
    std::string id;
    // Ids are appended, so a second call for the same index would list its cards twice; AllCardIds
    // makes just one call per group. Blank lines are passed over, since an empty id stands for an
    // empty slot elsewhere.
    while (std::getline(lines, id, '\n'))
        if (!id.empty()) _allCardIds[index].push_back(id);
}

std::vector<CardDisplay*> Popup_ManageCard::GroupCards(int groupIndex) const {
    std::vector<CardDisplay*> out;
    if (groupIndex < 0 || groupIndex >= int(_cardGroups.size()) || !_cardGroups[groupIndex]) return out;
    engine::Transform* parent = _cardGroups[groupIndex].Get();
    for (size_t i = 0; i < parent->ChildCount(); ++i) {
        engine::Object* child = parent->Child(i)->GetObject();
        if (child->IsDestroying()) continue;
        if (auto* card = child->GetComponentInChildren<CardDisplay>(true)) out.push_back(card);
    }
    return out;
}

CardDisplay_Full* Popup_ManageCard::Slot(int index) const {
    return index >= 0 && index < int(_equipedCards.size()) ? _equipedCards[index].Get() : nullptr;
}

Popup_UpgradeCard* Popup_ManageCard::UpgradePopup() const { return _upgradePopup.Get(); }

// Opens the card pop-up with what the card's state allows. It is refused during an equip, because
// the slot and the listed card are about to trade ids and the answer could then apply to a card
// that has changed.
void Popup_ManageCard::ShowUpgradePopup(CardDisplay* card) {
    if (!card || !card->Data() || !popupUpgradeRef || _equipping) return;
    engine::Object* made = engine::Instantiate(popupUpgradeRef);
    auto* popup = made ? made->GetComponentInChildren<Popup_UpgradeCard>(true) : nullptr;
    if (!popup) {
        engine::log::Error("deck", "the card pop-up cannot be made");
        if (made) engine::Object::Destroy(made);
        return;
    }
    _upgradePopup = engine::Ref<Popup_UpgradeCard>(popup);
    CardDisplayModel* model = card->Data();
    // A card not owned gets the pop-up with no offers and no callback, so nothing comes back from
    // it.
    if (model->level <= 0) {
        popup->ShowWithCardInfo(model->id, false, -1, false, nullptr);
        return;
    }
    int slotIndex = GetGroupIndex(model->charType, model->charClass);
    CardDisplay_Full* slot = Slot(slotIndex);
    std::string equipped = slot ? slot->CardId() : "";
    bool canEquip = equipped != model->id;
    bool canUpgrade = model->level < TopLevel(model->rarity);
    // The answer comes later, when this manager or the card may be gone, so both are held as Refs
    // and tested. CANCEL falls through without effect; that matters because the pop-up sends one
    // after EQUIP as well.
    engine::Ref<Popup_ManageCard> self(this);
    engine::Ref<CardDisplay> target(card);
    popup->ShowWithCardInfo(model->id, canUpgrade, -1, canEquip, [self, target](int answer) {
        if (!self || !target) return;
        if (answer == int(PopupResult::EQUIP)) {
            self->EquipCard(target.Get());
        } else if (answer == int(PopupResult::CONFIRM)) {
            if (auto* full = dynamic_cast<CardDisplay_Full*>(target.Get())) full->ShowUpgradeEffect();
        }
    });
}

void Popup_ManageCard::SetTrigger(engine::Object* object, const char* trigger) {
    if (!object) return;
    if (auto* animator = object->GetComponent<engine::Animator>()) animator->SetTrigger(trigger);
}

void Popup_ManageCard::EquipCard(CardDisplay* card) {
    if (!card || !card->Data() || _equipping) return;
    _equipping = true;
    StartRoutine(EquipRoutine(engine::Ref<CardDisplay>(card)));
}

// Swaps a listed card with its slot in about 0.4 seconds: the groups get Hide, 0.1 seconds later
// the slot gets Equip, and after 0.3 more the ids change places. With A in the slot and B used,
// the slot shows B and B's old display shows A. Each way out must clear _equipping, or the manager
// would accept no further card.
engine::Routine Popup_ManageCard::EquipRoutine(engine::Ref<CardDisplay> card) {
    int slotIndex = GetGroupIndex(card->Data()->charType, card->Data()->charClass);
    engine::Ref<CardDisplay_Full> slot(Slot(slotIndex));
    if (!slot) {
        _equipping = false;
        co_return;
    }
    // Read before the slot is set up anew, which overwrites it; an empty value means that the slot
    // was free.
    std::string previous = slot->CardId();
    if (cardContent) {
        cardContent->SetAnchoredPosition({0, 0});
        if (auto* scroll = cardContent->GetObject()->GetComponentInParent<engine::ScrollRect>()) scroll->StopMovement();
    }
    for (auto& group : _cardGroups)
        if (group) SetTrigger(group->GetObject(), "Hide");
    co_await engine::WaitSeconds(0.1);
    SetTrigger(slot->GetObject(), "Equip");
    co_await engine::WaitSeconds(0.3);
    // Either object may have been destroyed during the waits.
    if (!slot || !card) {
        _equipping = false;
        co_return;
    }
    std::string chosen = card->CardId();
    slot->Setup(chosen);
    ShowSlot(slot.Get(), true);
    if (slot->btnSelect) slot->btnSelect->overrideMessage = chosen;
    AllCards[chosen] = engine::Ref<CardDisplay>(slot.Get());
    // The list went back to its top for the swap. The remote's focus, back
    // from the closed pop-up on the card used or still on a card the list
    // has moved away from, must not be left framing a card out of sight.
    auto* layer = GetObject()->GetComponent<DpadInput::DpadLayer>();
    DpadInput::DpadItem* focused = layer ? layer->CurrentItem() : nullptr;
    // onCard means the focus is on the card being used; inList means it is anywhere under
    // cardContent, found by walking up the parents.
    bool onCard = focused && focused->GetComponentInParent<CardDisplay>() == card.Get();
    bool inList = false;
    for (engine::Transform* t = focused ? focused->GetObject()->GetTransform() : nullptr; t && !inList; t = t->Parent())
        inList = t == cardContent.Get();
    DpadInput::DpadItem* slotItem = slot->GetObject()->GetComponentInChildren<DpadInput::DpadItem>(false);
    if (previous.empty()) {
        AllCards.erase("");
        // The card leaves the list for the slot, and the focus goes along
        // to the slot, in view at the top.
        engine::Object::Destroy(card->GetObject());
        if ((onCard || inList) && slotItem) layer->FocusItem(slotItem);
    } else {
        card->Setup(previous);
        if (card->btnSelect) card->btnSelect->overrideMessage = previous;
        // Both entries now follow the swap: the chosen id leads to the slot, the previous one to
        // the listed display. The list is not ordered again.
        AllCards[previous] = card;
        // On the card used, which now shows the card it replaced, the list
        // brings that card into view; elsewhere in the list the focus goes
        // to the slot just filled.
        if (onCard && scrollTo)
            scrollTo->CenterOnItem(card->GetObject()->GetTransform());
        else if (inList && !onCard && slotItem)
            layer->FocusItem(slotItem);
    }
    _equipping = false;
}

// Turns a slot into an army entry; an empty slot or an index outside the slots gives null, and
// that army field stays empty.
std::shared_ptr<CharData_Server> Popup_ManageCard::ConvertSlotToCharData(int index) const {
    CardDisplay_Full* slot = Slot(index);
    if (!slot || !slot->Data()) return nullptr;
    auto entry = std::make_shared<CharData_Server>();
    slot->Data()->FillCharData(*entry);
    entry->Qty = 1;
    // Opening and closing the manager must not cut the amounts the player
    // set elsewhere: an unchanged slot hands back its stored troop amount.
    const CharData_Server* stored = nullptr;
    if (_loadedArmy) {
        const std::shared_ptr<CharData_Server>* slots[] = {&_loadedArmy->Inf, &_loadedArmy->Skr, &_loadedArmy->Cav,
                                                           &_loadedArmy->Gen, &_loadedArmy->Adv};
        if (index < 5) stored = slots[index]->get();
    }
    // The comparison is with what the slot shows now, not with whether it was touched: if card A
    // came with Qty 40, using B gives 1, and using A again gives 40. The record's own id must
    // match too, so that an amount never passes to another card.
    if (stored && !_loadedCards[index].empty() && slot->CardId() == _loadedCards[index] && stored->Id == entry->Id) {
        entry->Qty = stored->Qty;
        entry->TrainLvl = stored->TrainLvl;
    }
    return entry;
}

std::shared_ptr<ArmyData_Server> Popup_ManageCard::GetArmyDataFromDeck() const {
    auto army = std::make_shared<ArmyData_Server>();
    army->Inf = ConvertSlotToCharData(0);
    army->Skr = ConvertSlotToCharData(1);
    army->Cav = ConvertSlotToCharData(2);
    army->Gen = ConvertSlotToCharData(3);
    army->Adv = ConvertSlotToCharData(4);
    return army;
}

void Popup_ManageCard::Close() {
    if (_closed) return;
    // Set first, so that a second Close, even one made from within Popup::Close or the callback,
    // cannot hand the deck back twice.
    _closed = true;
    Popup::Close();
    if (!_callback) return;
    auto army = GetArmyDataFromDeck();
    // An attack deck goes to the player before the callback runs; a defence deck goes to the
    // callback alone.
    if (_isAttackMode)
        if (Player* player = Player::Default()) player->SetArmySetup(_currentDeckId, army);
    _callback(_currentDeckId, army);
}

void Popup_ManageCard::ShowTypeInfo(const std::string& name) {
    if (!_typeInfoRef) {
        engine::log::Warn("deck", "the troop-type pop-up for '{}' has no template", name);
        return;
    }
    engine::Object* made = engine::Instantiate(_typeInfoRef);
    auto* popup = made ? made->GetComponentInChildren<Popup_TypeInfo>(true) : nullptr;
    if (!popup) {
        engine::log::Error("deck", "the troop-type pop-up cannot be made");
        if (made) engine::Object::Destroy(made);
        return;
    }
    popup->Show(name);
}

void Popup_ManageCard::ShowInfInfo() { ShowTypeInfo("Inf"); }
void Popup_ManageCard::ShowSkrInfo() { ShowTypeInfo("Skr"); }
void Popup_ManageCard::ShowCavInfo() { ShowTypeInfo("Cav"); }
void Popup_ManageCard::ShowGeneralInfo() { ShowTypeInfo("General"); }
void Popup_ManageCard::ShowAdvisorInfo() { ShowTypeInfo("Advisor"); }
