/*
 * Shows up to three attack decks as rows of cards and tells listeners which one was picked. The
 * selector places and reveals the rows by deck count, then gives each row its model, from which
 * the row fills five cards. A click travels from the row through its event to the caller's
 * listener and to the selector's own handler, which closes it. The return key and the close button
 * end the selection without a pick.
 */
#include "modes/army/DeckSelectionUI.h"

#include "data/assets/CharacterAsset.h"
#include "economy/cards/CardDisplayVariants.h"
#include "engine/anim/Animator.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/render/CanvasGroup.h"
#include "foundation/localization/LocalBehaviour.h"
#include "foundation/ui/GameCanvas.h"

namespace {
// The level bar, class badge and training marks of a card face.
void ShowDetails(CardDisplay_Simple* card, bool on) {
    // Each part is optional on a card face, so every one is checked before it is switched.
    if (engine::Image* bar = card->imgLevelBar.Get()) bar->GetObject()->SetActive(on);
    if (engine::Image* badge = card->imgClass.Get()) badge->GetObject()->SetActive(on);
    if (TrainLevelDisplay* train = card->trainLevelDisplay.Get()) train->GetObject()->SetActive(on);
}
}  // namespace

// ---- DeckSumaryUI

void DeckSumaryUI::Describe(engine::Fields<DeckSumaryUI>& f) {
    f.Base<engine::Component>().Name("DeckSumaryUI");
    f.Add("_txtDeckNumber", &DeckSumaryUI::_txtDeckNumber);
    f.Add("_card_Inf", &DeckSumaryUI::_card_Inf);
    f.Add("_card_Skr", &DeckSumaryUI::_card_Skr);
    f.Add("_card_Cav", &DeckSumaryUI::_card_Cav);
    f.Add("_card_Gen", &DeckSumaryUI::_card_Gen);
    f.Add("_card_Adv", &DeckSumaryUI::_card_Adv);
    f.Action("OnClick", &DeckSumaryUI::OnClick);
}

// Keeps its own copy of the model for OnClick to hand out later. A model without an army is valid:
// all five cards then take the empty look.
void DeckSumaryUI::SetDeckArmy(const DeckModel& model) {
    _deckModel = model;
    if (engine::Text* number = _txtDeckNumber.Get()) number->SetText(std::to_string(model._deckNumber));
    const ArmyData_Server* army = model._armyData.get();
    SetCard(_card_Inf.Get(), army ? army->Infantry() : nullptr);
    SetCard(_card_Skr.Get(), army ? army->Skirmisher() : nullptr);
    SetCard(_card_Cav.Get(), army ? army->Cavalry() : nullptr);
    SetCard(_card_Gen.Get(), army ? army->General() : nullptr);
    SetCard(_card_Adv.Get(), army ? army->Advisor() : nullptr);
}

void DeckSumaryUI::SetCard(CardDisplay_Simple* card, const ICharData* entry) {
    if (!card) return;
    // A missing entry and an entry with an empty id both mean an empty slot.
    if (!entry || entry->CharId().empty()) {
        card->Hide();
        // The face of no card: its plate says the slot is empty, no level.
        if (engine::Text* name = card->txtName.Get()) {
            // With a localizing component the plate is given a phrase key; otherwise the text is
            // blanked so that no earlier name remains.
            if (auto* local = name->GetObject()->GetComponent<Qirv::Localization::LocalBehaviour>())
                local->SetPhraseName("chest.slot.empty");
            else
                name->SetText("");
        }
        if (engine::Text* level = card->txtLevel.Get()) level->SetText("");
        ShowDetails(card, false);
        return;
    }
    CharacterAsset* asset = CharacterAsset::LoadCharacter(entry->CharId());
    if (!asset) {
        // Nothing to show in its place: the card keeps the face it had.
        engine::log::Warn("army", "Null asset: {}", entry->CharId());
        return;
    }
    // Rows are reused, so the details that an empty slot switched off have to be switched on
    // again.
    ShowDetails(card, true);
    // The entry names a character, while the card face is set up from the card id found in that
    // character's asset.
    card->Setup(asset->_cardId);
}

void DeckSumaryUI::SetDeckSelectedListener(std::function<void(const DeckModel&)> listener) {
    // An empty function is dropped here, since calling it on a click would throw.
    if (listener) _onDeckSelected.Add(std::move(listener));
}

void DeckSumaryUI::OnClick() {
    // A copy: a listener may destroy the row that holds the model.
    const DeckModel model = _deckModel;
    _onDeckSelected(model);
}

// ---- DeckSelectionUI

void DeckSelectionUI::Describe(engine::Fields<DeckSelectionUI>& f) {
    f.Base<engine::Component>().Name("DeckSelectionUI");
    f.Add("_deckPair1_1", &DeckSelectionUI::_deckPair1_1);
    f.Add("_deckPair2_1", &DeckSelectionUI::_deckPair2_1);
    f.Add("_deckPair2_2", &DeckSelectionUI::_deckPair2_2);
    f.Add("_deckPair3_1", &DeckSelectionUI::_deckPair3_1);
    f.Add("_deckPair3_2", &DeckSelectionUI::_deckPair3_2);
    f.Add("_deckPair3_3", &DeckSelectionUI::_deckPair3_3);
    f.Add("_deck1", &DeckSelectionUI::_deck1);
    f.Add("_deck2", &DeckSelectionUI::_deck2);
    f.Add("_deck3", &DeckSelectionUI::_deck3);
    f.Add("_deckAmount", &DeckSelectionUI::_deckAmount);
    f.Add("_autoDestroy", &DeckSelectionUI::_autoDestroy);
    f.Action("OnClosedButtonClick", &DeckSelectionUI::OnClosedButtonClick);
}

// Maps a zero-based index to its row; the deck numbers shown to the player start at one. Gives
// null for an index out of range or an unset row.
DeckSumaryUI* DeckSelectionUI::Deck(int index) const {
    switch (index) {
        case 0:
            return _deck1.Get();
        case 1:
            return _deck2.Get();
        case 2:
            return _deck3.Get();
        default:
            return nullptr;
    }
}

// Lays out the rows for the number of decks, then fills them in order. With more than three decks
// only the first three are shown.
void DeckSelectionUI::SetArmyDatas(std::vector<DeckModel> decks) {
    ShowDeckPair(int(decks.size()));
    for (size_t i = 0; i < decks.size() && i < 3; ++i)
        if (DeckSumaryUI* row = Deck(int(i))) row->SetDeckArmy(decks[i]);
    // Without a deck that holds anyone all three rows show; each stands for
    // its own attack deck, empty, so that picking one edits that deck.
    if (decks.empty())
        for (int i = 0; i < 3; ++i)
            if (DeckSumaryUI* row = Deck(i)) {
                DeckModel empty;
                empty._deckNumber = i + 1;
                empty._armyKey = "Army.Attack." + std::to_string(i + 1);
                row->SetDeckArmy(empty);
            }
}

// Each count has its own set of markers: _deckPair2_1 is the place of the first row when two are
// shown. Zero, three and more decks share the three-row layout.
void DeckSelectionUI::ShowDeckPair(int count) {
    auto place = [](DeckSumaryUI* row, engine::Transform* at) {
        if (!row) return;
        row->GetObject()->SetActive(true);
        // A row without a marker is still shown, at the position it already has.
        if (at) row->GetTransform()->SetPosition(at->Position());
    };
    auto hide = [](DeckSumaryUI* row) {
        if (row) row->GetObject()->SetActive(false);
    };
    if (count == 1) {
        place(_deck1.Get(), _deckPair1_1.Get());
        hide(_deck2.Get());
        hide(_deck3.Get());
    } else if (count == 2) {
        place(_deck1.Get(), _deckPair2_1.Get());
        place(_deck2.Get(), _deckPair2_2.Get());
        hide(_deck3.Get());
    } else {
        place(_deck1.Get(), _deckPair3_1.Get());
        place(_deck2.Get(), _deckPair3_2.Get());
        place(_deck3.Get(), _deckPair3_3.Get());
    }
    // The pop-up animations are staggered: with three decks they start after 0, 0.2 and 0.4
    // seconds.
    StartRoutine(PopupAfter(_deck1, 0));
    if (count >= 2) StartRoutine(PopupAfter(_deck2, 0.2f));
    if (count > 2) StartRoutine(PopupAfter(_deck3, 0.4f));
}

// Takes a reference instead of a pointer because the row may be destroyed during the wait; it is
// looked up again afterwards. A zero delay skips the wait entirely.
engine::Routine DeckSelectionUI::PopupAfter(engine::Ref<DeckSumaryUI> deck, float delay) {
    if (delay > 0) co_await engine::WaitSeconds(delay);
    if (DeckSumaryUI* row = deck.Get())
        if (auto* animator = row->GetComponent<engine::Animator>()) animator->SetTrigger("Popup");
}

// Adds the caller's listener to every row first and the closing handler second, so the choice is
// registered to be reported before the selector goes away. An empty listener is ignored by the
// rows, but picking a deck still closes the selector.
void DeckSelectionUI::SetDeckSelectedListener(std::function<void(const DeckModel&)> listener) {
    for (int i = 0; i < 3; ++i)
        if (DeckSumaryUI* row = Deck(i)) row->SetDeckSelectedListener(listener);
    for (int i = 0; i < 3; ++i)
        if (DeckSumaryUI* row = Deck(i))
            row->_onDeckSelected.Add(GetObject(), [this](const DeckModel& m) { OnDeckSelected(m); });
}

void DeckSelectionUI::OnDeckSelected(const DeckModel&) {
    // Destroying suits a selector made for one use; otherwise the object is only hidden and can be
    // shown again.
    if (_autoDestroy)
        engine::Object::Destroy(GetObject());
    else
        GetObject()->SetActive(false);
}

void DeckSelectionUI::Start() { _keys.Join(this); }

// Pairs with the Join in Start, so that key presses are not sent to a destroyed selector.
void DeckSelectionUI::OnDestroy() { _keys.Leave(); }

// Returns true when the key was used here. Other keys, and any key while the selector is hidden,
// are left alone.
bool DeckSelectionUI::OnKeyPressed(DpadInput::DpadKey key) {
    if (key != DpadInput::DpadKey::Return || !GetObject()->ActiveInHierarchy()) return false;
    // A tip over the rows goes first, as it does over any screen.
    if (!Qirv::UI::GameCanvas::CloseTip()) OnClosedButtonClick();
    return true;
}

// Closing without a pick only hides the object, whatever _autoDestroy says.
void DeckSelectionUI::OnClosedButtonClick() {
    GetObject()->SetActive(false);
    // The rows are also made transparent, so after the object is shown again they stay unseen
    // until something raises their alpha.
    for (int i = 0; i < 3; ++i)
        if (DeckSumaryUI* row = Deck(i))
            if (auto* group = row->GetComponent<engine::CanvasGroup>()) group->SetAlpha(0);
}
