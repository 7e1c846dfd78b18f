/*
 * Builds pages of card widgets from text lists of card ids and keeps a side panel in step with the
 * focused card. Show picks a deck id, SelectDeck loads the groups when that id changes, and a
 * widget's OnFocused signal leads to RefreshUpgradePopup, which records the current card and
 * refills the panel. An upgrade is reached through the button or through the hold bar that Update
 * advances each frame, and both end in OnCardUpgraded. Show also hides Left and Right in the
 * shared key input, and Close must give them back.
 */
#include "navigation/tvbox/Popup_ManageCard_TvBox.h"

#include <algorithm>
#include <sstream>

#include "data/catalogue/KEYS.h"
#include "economy/cards/CardDisplay.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Resources.h"
#include "engine/content/TextAsset.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "foundation/tutorial/TutorialGate.h"
#include "navigation/DpadItem.h"
#include "navigation/DpadLayer.h"
#include "navigation/DpadManager.h"
#include "navigation/KeyInput.h"
#include "navigation/tvbox/Popup_UpgradeCard_TvBox.h"
#include "navigation/tvbox/UpgradeHoldBar.h"
#include "scenes/BaseController.h"
#include "scenes/widgets/BottomBar.h"
#include "scenes/widgets/SceneUtilities.h"

namespace {
// The order is the group index that GetGroupIndex returns and that _cardGroups and the tab strip
// use, so an entry moved here puts its cards on another page.
constexpr const char* kCardLists[Popup_ManageCard_TvBox::kGroupCount] = {
    "card_list_inf", "card_list_skr", "card_list_cav", "card_list_gen", "card_list_adv"};

// Takes out a single entry, because the list is shared and may hold the same key twice; erasing
// every match would also drop an entry added elsewhere.
void RemoveOne(std::vector<DpadInput::DpadKey>& keys, DpadInput::DpadKey key) {
    auto it = std::find(keys.begin(), keys.end(), key);
    if (it != keys.end()) keys.erase(it);
}

DpadInput::DpadItem* FocusItemOf(engine::Object* object) {
    return object ? object->GetComponentInChildren<DpadInput::DpadItem>(true) : nullptr;
}

void FocusThroughRoot(DpadInput::DpadItem* item) {
    DpadInput::DpadManager* manager = DpadInput::DpadManager::Instance();
    if (DpadInput::DpadLayer* root = manager ? manager->RootLayer() : nullptr; root && item) root->FocusItem(item);
}
}  // namespace

void Popup_ManageCard_TvBox::Describe(engine::Fields<Popup_ManageCard_TvBox>& f) {
    f.Base<Popup>();
    f.Add("cardFullTroopRef", &Popup_ManageCard_TvBox::cardFullTroopRef);
    f.Add("cardFullHeroRef", &Popup_ManageCard_TvBox::cardFullHeroRef);
    f.Add("popupUpgradeCard", &Popup_ManageCard_TvBox::popupUpgradeCard);
    f.Add("_cardGroups", &Popup_ManageCard_TvBox::_cardGroups);
    f.Add("imgUpgradeBar", &Popup_ManageCard_TvBox::imgUpgradeBar);
    f.Add("bottomBar", &Popup_ManageCard_TvBox::bottomBar);
    f.Add("closeBtn", &Popup_ManageCard_TvBox::closeBtn);
    f.Action("OnDeck1_Selected", &Popup_ManageCard_TvBox::OnDeck1_Selected);
    f.Action("OnDeck1_DefSelected", &Popup_ManageCard_TvBox::OnDeck1_DefSelected);
    f.Action("UpgrageTheCard", &Popup_ManageCard_TvBox::UpgrageTheCard);
    f.Action("Close", &Popup_ManageCard_TvBox::Close);
}

// Troop classes 1, 2 and 3 give groups 0, 1 and 2; a troop of class 0 or 4 falls back to group 0,
// as does a type not tested here. The result stays within 0 to 4, a valid index for arrays of
// kGroupCount.
int Popup_ManageCard_TvBox::GetGroupIndex(CharType type, CharClass charClass) {
    if (type == CharType::Advisor) return 4;
    if (type == CharType::General) return 3;
    if (type != CharType::Troop) return 0;
    const int c = int(charClass);
    return c >= 1 && c <= 3 ? c - 1 : 0;
}

void Popup_ManageCard_TvBox::OnAwake() {
    Popup::OnAwake();
    _hudDisplayFlag = MainHudDisplayFlag::Bar_Gold;
}

void Popup_ManageCard_TvBox::OnStart() {
    _default = this;
    Popup::OnStart();
    // A tab chosen by pointer takes the focus to its group, as the keys do.
    if (bottomBar) bottomBar->ListenOnLerpToPage([this](int index) { FocusFirstOf(index); });
}

void Popup_ManageCard_TvBox::Show(bool isAttackMode, ArmyChanged callBack) {
    Popup::Show();
    _focusHold.Hold(GetObject());
    _isAttackMode = isAttackMode;
    _callback = std::move(callBack);
    _default = this;
    SelectDeck(isAttackMode ? KEYS::ARMY.ATK_1 : KEYS::ARMY.DEF);
    // Update reads these two keys itself to switch tabs, so they are hidden from other users of
    // the input. _keysHidden makes a second Show without a Close add nothing, so that the single
    // removal of each key in Close still balances.
    if (auto* input = DpadInput::KeyInput::Instance(); input && !_keysHidden) {
        input->disableKeys.push_back(DpadInput::DpadKey::Left);
        input->disableKeys.push_back(DpadInput::DpadKey::Right);
        _keysHidden = true;
    }
}

bool Popup_ManageCard_TvBox::SelectDeck(const std::string& deckId) {
    engine::log::Info("tvcards", "Current Deck:{}", deckId);
    if (deckId == _currentDeckId) return false;
    _currentDeckId = deckId;
    for (int g = 0; g < kGroupCount; ++g) LoadGroupCards(g);
    FocusOnFirstCard();
    return true;
}

void Popup_ManageCard_TvBox::OnDeck1_Selected() { SelectDeck(KEYS::ARMY.ATK_1); }
void Popup_ManageCard_TvBox::OnDeck1_DefSelected() { SelectDeck(KEYS::ARMY.DEF); }

void Popup_ManageCard_TvBox::LoadCardsFromArmyId(const std::string& armyId) {
    (void)armyId;
    for (int g = 0; g < kGroupCount; ++g) LoadGroupCards(g);
    FocusOnFirstCard();
}

const std::array<std::vector<std::string>, Popup_ManageCard_TvBox::kGroupCount>& Popup_ManageCard_TvBox::AllCardIds() {
    if (!_allCardIds) {
        // The optional is filled before any list is read, so a missing list is logged once and its
        // group stays empty on later calls instead of being looked up again.
        _allCardIds.emplace();
        for (int g = 0; g < kGroupCount; ++g) {
            engine::Ref<engine::TextAsset> text = engine::Resources::Load<engine::TextAsset>(kCardLists[g]);
            if (!text) {
                engine::log::Error("tvcards", "the card list '{}' is missing", kCardLists[g]);
                continue;
            }
            std::istringstream lines(text->Text());
            std::string id;
            while (std::getline(lines, id, '\n')) {
                // Lists saved with Windows line ends keep a '\r' after the split on '\n': "abc\r"
                // becomes "abc" here, and without this the extra character would follow the id
                // into every lookup.
                if (!id.empty() && id.back() == '\r') id.pop_back();
                // A blank line (the file's last one, say) names no card.
                if (!id.empty()) (*_allCardIds)[size_t(g)].push_back(id);
            }
        }
    }
    return *_allCardIds;
}

void Popup_ManageCard_TvBox::LoadGroupCards(int groupIndex) {
    if (groupIndex < 0 || groupIndex >= kGroupCount) return;
    const engine::Ref<engine::Template>& tmpl = groupIndex < 3 ? cardFullTroopRef : cardFullHeroRef;
    engine::Object* container =
        size_t(groupIndex) < _cardGroups.size() ? _cardGroups[size_t(groupIndex)].Get() : nullptr;
    if (!tmpl || !container) return;

    std::vector<CardDisplay*> made;
    const std::vector<std::string>& ids = AllCardIds()[size_t(groupIndex)];
    for (size_t i = 0; i < ids.size(); ++i) {
        engine::Object* object = engine::Instantiate(tmpl.Get(), container);
        if (!object) continue;
        auto* widget = object->GetComponent<CardDisplay>();
        if (!widget) {
            engine::Object::Destroy(object);
            continue;
        }
        const std::string& path = tmpl->AssetName();
        // The name joins the last part of the template's path to the card's place in the list:
        // "ui/CardTroop" at index 2 gives "CardTroop-2". A path without a slash is kept whole,
        // because npos + 1 wraps to 0. The index is taken before the sort below.
        object->SetName(path.substr(path.find_last_of('/') + 1) + "-" + std::to_string(i));
        widget->Setup(ids[i]);
        widget->OnFocused.Add(this, [this](CardDisplay* card) { RefreshUpgradePopup(card); });
        if (widget->btnSelect) widget->btnSelect->overrideMessage = ids[i];
        made.push_back(widget);
        _allCards[ids[i]] = widget;
    }
    // Owned cards first; among equals the list's own order.
    std::stable_sort(made.begin(), made.end(), [](CardDisplay* a, CardDisplay* b) {
        // A card whose data is missing counts as locked. With A locked, B owned, C locked and D
        // owned the result is B, D, A, C. Two owned cards compare as equal, which keeps the
        // ordering strict as stable_sort requires.
        const bool ua = a->Data() && a->Data()->Unlocked();
        const bool ub = b->Data() && b->Data()->Unlocked();
        return ua && !ub;
    });
    for (CardDisplay* widget : made) {
        engine::Object* object = widget->GetObject();
        object->GetTransform()->SetParent(container->GetTransform(), false);
        if (DpadInput::DpadItem* item = FocusItemOf(object)) {
            // The listener holds a Ref and tests it, so a widget that is gone when the event fires
            // is skipped.
            engine::Ref<CardDisplay> ref = widget;
            item->onFocusedEvent.AddListener(widget, [this, ref, groupIndex] {
                if (ref) CheckFocus(ref.Get(), groupIndex);
            });
            // A tap on a card gives it the focus, as the remote would.
            if (widget->btnSelect) {
                engine::Ref<DpadInput::DpadItem> itemRef = item;
                widget->btnSelect->OnButtonClicked.AddListener(widget, [itemRef] { FocusThroughRoot(itemRef.Get()); });
            }
        }
    }
}

void Popup_ManageCard_TvBox::CheckFocus(CardDisplay* card, int groupIndex) {
    (void)card;
    (void)groupIndex;
}

void Popup_ManageCard_TvBox::FocusFirstOf(int groupIndex) {
    DpadInput::DpadManager* manager = DpadInput::DpadManager::Instance();
    DpadInput::DpadLayer* root = manager ? manager->RootLayer() : nullptr;
    engine::Object* container =
        groupIndex >= 0 && size_t(groupIndex) < _cardGroups.size() ? _cardGroups[size_t(groupIndex)].Get() : nullptr;
    // An empty group has nothing to focus; the focus stays where it is.
    if (!root || !container || container->ChildCount() == 0) return;
    if (DpadInput::DpadItem* item = FocusItemOf(container->Child(0))) root->FocusItem(item);
}

void Popup_ManageCard_TvBox::FocusOnFirstCard() { FocusFirstOf(0); }

void Popup_ManageCard_TvBox::UpgrageTheCard() {
    if (popupUpgradeCard && popupUpgradeCard->CanUpgrade()) OnCardUpgraded();
}

void Popup_ManageCard_TvBox::OnCardUpgraded() {
    // The tutorial gate is asked first; a refusal returns before the upgrade is made or the bar
    // emptied.
    if (!Qirv::Tutorial::TutorialGate::TriggerButtonTouch("btnUpgrade")) return;
    if (popupUpgradeCard) popupUpgradeCard->UpgradeCard();
    SetBarWidth(0);
    // The widget is set up again before the panel is refilled, because RefreshUpgradePopup decides
    // from card->Data() whether another level is possible and would otherwise see the old one. The
    // refill also works out afresh whether the panel allows an upgrade, which UpgradeCard had
    // switched off.
    if (CardDisplay* card = _curCard.Get()) {
        card->Setup(card->CardId());
        RefreshUpgradePopup(card);
    }
    if (closeBtn) closeBtn->SetActive(true);
    if (BackButtonCheck* back = BackButtonCheck::Instance()) back->EnableBackBtn();
}

void Popup_ManageCard_TvBox::RefreshUpgradePopup(CardDisplay* card) {
    _curCard = card;
    if (!card || !popupUpgradeCard) return;
    const CardDisplayModel* model = card->Data();
    // Covers only ownership and the level cap: if the cap were 10, level 9 would pass and level 10
    // would not. Gold and card counts are left to the panel. The -1 tells it to keep the card's
    // own level.
    const bool canUpgrade =
        model && model->Unlocked() && model->level < Popup_UpgradeCard_TvBox::MaxLevel(model->rarity);
    popupUpgradeCard->ShowWithCardInfo(card->CardId(), canUpgrade, -1, false, nullptr);
}

// The image's width is itself the hold progress, full at kBarFull; there is no separate counter,
// so anything that resizes the image also changes the progress.
float Popup_ManageCard_TvBox::BarWidth() const {
    return imgUpgradeBar ? imgUpgradeBar->GetObject()->GetTransform()->SizeDelta().x : 0.0f;
}

void Popup_ManageCard_TvBox::SetBarWidth(float width) {
    if (!imgUpgradeBar) return;
    engine::Transform* t = imgUpgradeBar->GetObject()->GetTransform();
    t->SetSizeDelta({width, t->SizeDelta().y});
}

int Popup_ManageCard_TvBox::CurrentGroup() const { return bottomBar ? bottomBar->CurrentIndex : 0; }

void Popup_ManageCard_TvBox::CheckUpgradeBar() {
    if (!popupUpgradeCard || !popupUpgradeCard->CanUpgrade()) return;
    // Each frame derives a new width from the old one, the key state and the frame time. Reaching
    // 400 triggers the upgrade, whose SetBarWidth(0) makes the next level need a new hold.
    const float width =
        UpgradeHoldBar::Step(BarWidth(), UpgradeHoldBar::ConfirmHeld(), float(engine::World::Current().DeltaTime()));
    SetBarWidth(width);
    if (width >= kBarFull) OnCardUpgraded();
}

void Popup_ManageCard_TvBox::Update() {
    DpadInput::KeyInput* input = DpadInput::KeyInput::Instance();
    // The lock stops only the tab switching; CheckUpgradeBar below still runs. If both keys read
    // as pressed, Left wins.
    if (!_lockNavigation && input && bottomBar) {
        int step = 0;
        if (input->OnReadKey_Left())
            step = -1;
        else if (input->OnReadKey_Right())
            step = 1;
        if (step != 0) {
            // Left and Right go to the tab beside this one on screen, also
            // while the strip runs from the right.
            bottomBar->TabSelected(bottomBar->CurrentIndex + bottomBar->StepOnScreen(step));
            // CurrentIndex is read again after TabSelected, so the focus follows the tab the strip
            // settled on.
            FocusFirstOf(bottomBar->CurrentIndex);
        }
    }
    CheckUpgradeBar();
}

void Popup_ManageCard_TvBox::Close() {
    // The keys are given back only if Show hid them, so an extra Close cannot remove entries that
    // others put in the list.
    if (auto* input = DpadInput::KeyInput::Instance(); input && _keysHidden) {
        RemoveOne(input->disableKeys, DpadInput::DpadKey::Left);
        RemoveOne(input->disableKeys, DpadInput::DpadKey::Right);
    }
    _keysHidden = false;
    if (BaseController* controller = BaseController::Controller()) controller->ShowMainPopup();
    _focusHold.Release();
    Popup::Close();
}
