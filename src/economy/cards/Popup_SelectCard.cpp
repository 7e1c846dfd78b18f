/*
 * Runs the card picker from opening to answer. ShowSelect makes the pop-up, sets filter and
 * current card and shows it; OnStart then calls OnLoadCards, which lists the player's cards of one
 * group, adds outlines and steers the first focus. Choosing a card sends it to the callback and
 * closes the pop-up, and closing sends a null as well. A callback must therefore expect a card
 * followed by null, or null alone.
 */
#include "economy/cards/Popup_SelectCard.h"

#include <algorithm>
#include <sstream>

#include "data/assets/CardAsset.h"
#include "data/player/Player.h"
#include "data/records/CardProgressData.h"
#include "economy/cards/CardDisplayVariants.h"
#include "economy/cards/EmptyPlaces.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Resources.h"
#include "engine/content/TextAsset.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "foundation/ui/Toast.h"
#include "navigation/DpadItem.h"
#include "navigation/DpadLayer.h"
#include "navigation/RequestFocus.h"
#include "scenes/widgets/ScrollToObject.h"

// ---- Popup_SelectCard ----

void Popup_SelectCard::Describe(engine::Fields<Popup_SelectCard>& f) {
    f.Base<Popup>().Name("Popup_SelectCard");
    f.Add("cardDisplay_MenuEquip", &Popup_SelectCard::_cardDisplay_MenuEquip);
}

void Popup_SelectCard::Show(Callback callback) {
    Popup::Show();
    _callback = std::move(callback);
}

void Popup_SelectCard::OnStart() {
    Popup::OnStart();
    OnLoadCards();
}

void Popup_SelectCard::Close() {
    // The guard makes closing single, so the callback gets its final null once even if Close is
    // called again.
    if (_closed) return;
    _closed = true;
    Popup::Close();
    // Every close answers null, also after a card was chosen.
    if (_callback) _callback(nullptr);
}

// Opens the info-and-use menu on the tapped card itself. The cards made by
// Popup_SelectCard_Conquer are wired to OnSelectedCard instead and are chosen at once, without
// this menu.
void Popup_SelectCard::OnSelected(CardDisplay* cardDisplay) {
    if (!cardDisplay || !_cardDisplay_MenuEquip) return;
    // Any menu still open on another card goes first, so that one menu shows at a time.
    CardDisplay_MenuEquip::Close(nullptr);
    engine::Object* made = engine::Instantiate(_cardDisplay_MenuEquip, cardDisplay->GetObject(), false);
    auto* menu = made ? made->GetComponentInChildren<CardDisplay_MenuEquip>(true) : nullptr;
    if (!menu) return;
    menu->Setup(cardDisplay->CardId());
    // Setup builds the menu's model from the card id alone, so whether the card may be chosen is
    // copied over from the tapped card, and the refresh must follow to show it.
    if (menu->Data() && cardDisplay->Data()) menu->Data()->canSelect = cardDisplay->Data()->canSelect;
    menu->RefreshUI();
    engine::Ref<CardDisplay> chosen(cardDisplay);
    if (menu->btnUse)
        menu->btnUse->onClick.AddListener(menu, [this, chosen, menu] {
            // The card is answered before Close sends its null. The reference yields null if the
            // card has gone in the meantime.
            if (_callback) _callback(chosen.Get());
            Close();
            CardDisplay_MenuEquip::Close(menu);
        });
}

// ---- Popup_SelectCard_Conquer ----

void Popup_SelectCard_Conquer::Describe(engine::Fields<Popup_SelectCard_Conquer>& f) {
    f.Base<Popup_SelectCard>().Name("Popup_SelectCard_Conquer");
    f.Add("cardTroopRef", &Popup_SelectCard_Conquer::_cardTroopRef);
    f.Add("cardHeroRef", &Popup_SelectCard_Conquer::_cardHeroRef);
    f.Add("content", &Popup_SelectCard_Conquer::_content);
    f.Add("charClass", &Popup_SelectCard_Conquer::_charClass);
    f.Add("charType", &Popup_SelectCard_Conquer::_charType);
    f.Add("socketRef", &Popup_SelectCard_Conquer::_socketRef);
    f.Add("socketCount", &Popup_SelectCard_Conquer::_socketCount);
    f.Add("scrollTo", &Popup_SelectCard_Conquer::_scrollTo);
}

// On failure it returns null and never calls the listener. A template that loads but lacks the
// component is destroyed again, so no stray object stays in the scene.
Popup_SelectCard_Conquer* Popup_SelectCard_Conquer::ShowSelect(CharClass charClass, CharType charType,
                                                               Callback listener, const std::string& currentCharId) {
    engine::Object* made = engine::Instantiate(kTemplate);
    auto* popup = made ? made->GetComponentInChildren<Popup_SelectCard_Conquer>(true) : nullptr;
    if (!popup) {
        engine::log::Error("cards", "the card picker '{}' cannot be made", kTemplate);
        if (made) engine::Object::Destroy(made);
        return nullptr;
    }
    // Filter and current card must be set before the pop-up starts, because OnLoadCards reads
    // both.
    popup->SetFilter(charClass, charType);
    popup->SetCurrent(currentCharId);
    popup->Show(std::move(listener));
    return popup;
}

void Popup_SelectCard_Conquer::SetFilter(CharClass charClass, CharType charType) {
    _charClass = charClass;
    _charType = charType;
}

// Reads one id per line. Carriage returns are cut off and blank lines skipped, so files with
// Windows line ends give the same ids. A missing file is logged and leaves that group empty.
void Popup_SelectCard_Conquer::LoadCardIds(const std::string& path, int index) {
    if (index < 0 || index >= int(_allCardIds.size())) return;
    engine::Ref<engine::TextAsset> text = engine::Resources::Load<engine::TextAsset>(path);
    if (!text) {
        engine::log::Error("cards", "the card list '{}' is missing", path);
        return;
    }
    std::istringstream lines(text->Text());
    std::string id;
    while (std::getline(lines, id, '\n')) {
        if (!id.empty() && id.back() == '\r') id.pop_back();
        if (!id.empty()) _allCardIds[index].push_back(id);
    }
}

const std::array<std::vector<std::string>, 5>& Popup_SelectCard_Conquer::AllCardIds() {
    if (!_idsLoaded) {
        // Set before loading, so a missing list is reported once and not tried again on each call.
        _idsLoaded = true;
        // The order here is the group order: OnLoadCards indexes the result with GetGroupIndex, so
        // the two must change together.
        const char* lists[] = {"card_list_inf", "card_list_skr", "card_list_cav", "card_list_gen", "card_list_adv"};
        for (int i = 0; i < 5; ++i) LoadCardIds(lists[i], i);
    }
    return _allCardIds;
}

void Popup_SelectCard_Conquer::OnLoadCards() {
    int group = CardDisplay::GetGroupIndex(_charType, _charClass);
    for (const std::string& id : AllCardIds()[group]) {
        CardAsset* asset = CardAsset::Load(id);
        if (!asset) continue;
        auto progress = Player::GetData<CardProgressData>(asset->CardId);
        // Only cards the player owns are listed: a card with no record, or one at level 0, is left
        // out.
        if (progress && progress->Lvl > 0) AddCard(asset, false);
    }
    // A new player owns one or two cards of a class: outlines fill the rest
    // of the row, after the cards in reading order.
    engine::Object* row = _content ? _content->GetObject() : GetObject();
    // Counts the cards really in the row, not the ids, as an id may fail to give a card. Two cards
    // and a _socketCount of 5 give three outlines. In a right-to-left row the outlines go to the
    // front of the children, which is the end in reading order.
    FillEmptyPlaces(row, _socketRef, int(ListedCards().size()), _socketCount, RowReadsFromRight());
    // Left alone, the layer would start on the card that joined last, at
    // the far end of the row: the card in the slot, or the first one read,
    // asks for the focus instead.
    if (CardDisplay* first = FirstFocusCard())
        if (auto* item = first->GetObject()->GetComponentInChildren<DpadInput::DpadItem>(true))
            if (!item->GetComponent<DpadInput::RequestFocus>())
                item->GetObject()->AddComponent<DpadInput::RequestFocus>();
    StartRoutine(ShowFocusedCard());
}

// The current card is matched by character id, not card id. If it is not listed, the first card in
// reading order is taken; an empty row gives null.
CardDisplay* Popup_SelectCard_Conquer::FirstFocusCard() const {
    const std::vector<CardDisplay*> listed = ListedCards();
    if (listed.empty()) return nullptr;
    if (!_currentCharId.empty())
        for (CardDisplay* card : listed)
            if (card->CharId() == _currentCharId) return card;
    return listed.front();
}

engine::Routine Popup_SelectCard_Conquer::ShowFocusedCard() {
    // The card that the focus starts on may stand past the view's end (the
    // card in the slot, far down a long row): Enter would pick a card the
    // player never saw. The layer takes in its items over the next frames.
    co_await engine::NextFrame();
    co_await engine::NextFrame();
    auto* layer = GetObject()->GetComponent<DpadInput::DpadLayer>();
    DpadInput::DpadItem* item = layer ? layer->CurrentItem() : nullptr;
    ScrollToObject* scroll = _scrollTo.Get();
    if (!item || !scroll || !_content) co_return;
    // The focused item may sit deeper inside the card, so its owning card is looked up through the
    // parents. If the focus is on something else, nothing scrolls.
    for (CardDisplay* card : ListedCards())
        if (item->GetObject()->GetComponentInParent<CardDisplay>() == card) {
            scroll->CenterOnItem(card->GetObject()->GetTransform());
            co_return;
        }
}

void Popup_SelectCard_Conquer::AddCard(CardAsset* cardAsset, bool used) {
    if (!cardAsset) return;
    // Troops have their own template; any other type uses the hero one. A missing template drops
    // the card without a message.
    const auto& tmpl = cardAsset->CharType() == CharType::Troop ? _cardTroopRef : _cardHeroRef;
    if (!tmpl) return;
    engine::Object* parent = _content ? _content->GetObject() : GetObject();
    engine::Object* made = engine::Instantiate(tmpl, parent, false);
    auto* card = made ? made->GetComponentInChildren<CardDisplay>(true) : nullptr;
    if (!card) return;
    // Placed as soon as it is made, since ListedCards relies on the sibling order: in a
    // right-to-left row the newest card goes to the front.
    PlaceInReadingOrder(made);
    card->Setup(cardAsset->CardId);
    // The flag belongs to the model, which exists only after Setup, and is drawn by the refresh
    // that follows.
    if (card->Data()) card->Data()->canSelect = !used;
    card->RefreshUI();
    card->OnSelected.Add(this, [this](CardDisplay* chosen) { OnSelectedCard(chosen); });
    card->OnFocused.Add(this, [this](CardDisplay* focused) {
        // The row follows the remote; a focus that moves on its own leaves it be.
        if (ScrollToObject* scroll = _scrollTo.Get(); scroll && focused && engine::Input::AnyKeyDown())
            scroll->CenterOnItem(focused->GetObject()->GetTransform());
    });
}

void Popup_SelectCard_Conquer::OnSelectedCard(CardDisplay* cardDisplay) {
    if (!cardDisplay) return;
    // A card that cannot be chosen only brings up a message; the picker stays open for another
    // choice.
    if (cardDisplay->Data() && !cardDisplay->Data()->canSelect) {
        Qirv::Toast::Toast::Message("battle_conquer.troop_used");
        return;
    }
    // Must come before Close, whose null would otherwise reach the callback ahead of the chosen
    // card.
    if (_callback) _callback(cardDisplay);
    Close();
}

// Returns the cards in reading order, worked out from the row on each call. Children without a
// CardDisplay are passed over, and inactive cards are included.
std::vector<CardDisplay*> Popup_SelectCard_Conquer::ListedCards() const {
    std::vector<CardDisplay*> out;
    engine::Transform* parent = _content ? _content.Get() : GetObject()->GetTransform();
    for (size_t i = 0; i < parent->ChildCount(); ++i) {
        engine::Object* child = parent->Child(i)->GetObject();
        // A child being destroyed may still hang in the row; counting it would cost an outline or
        // give the focus to a vanishing card.
        if (child->IsDestroying()) continue;
        if (auto* card = child->GetComponentInChildren<CardDisplay>(true)) out.push_back(card);
    }
    // Right to left, the first card read is the last child: children C, B, A come back as A, B, C.
    if (RowReadsFromRight()) std::reverse(out.begin(), out.end());
    return out;
}
