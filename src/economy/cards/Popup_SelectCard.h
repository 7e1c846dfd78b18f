#pragma once
// The card pickers. Popup_SelectCard is the base: it answers its caller
// with the chosen card and, whenever it closes, with null (listeners
// ignore null); it can open a small equip menu on a card.
// Popup_SelectCard_Conquer lists the player's owned cards of one class and
// type to swap the card of one army slot.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "data/army/CharEnums.h"
#include "economy/cards/CardDisplay.h"
#include "engine/content/Template.h"
#include "scenes/Popup.h"

class CardAsset;
class ScrollToObject;

class Popup_SelectCard : public Popup {
public:
    static void Describe(engine::Fields<Popup_SelectCard>& f);

    using Callback = std::function<void(CardDisplay*)>;

    void Show(Callback callback);
    using Popup::Show;
    void Close() override;
    /// Opens the equip menu on the card.
    void OnSelected(CardDisplay* cardDisplay);

    engine::Ref<engine::Template> _cardDisplay_MenuEquip;

protected:
    void OnStart() override;
    virtual void OnLoadCards() {}

    Callback _callback;
    bool _closed = false;
};

class Popup_SelectCard_Conquer : public Popup_SelectCard {
public:
    static void Describe(engine::Fields<Popup_SelectCard_Conquer>& f);

    static constexpr const char* kTemplate = "Cards/Popup_SelectCard_Conquer";
    /// Opens the picker for a slot of that class and type; the remote's
    /// focus starts on `currentCharId` (the card now in the slot) when it
    /// is listed, else on the first card in reading order.
    static Popup_SelectCard_Conquer* ShowSelect(CharClass charClass, CharType charType, Callback listener,
                                                const std::string& currentCharId = {});
    void SetFilter(CharClass charClass, CharType charType);
    void SetCurrent(const std::string& charId) { _currentCharId = charId; }
    /// The card that the remote's focus is asked to start on; null when none is listed.
    CardDisplay* FirstFocusCard() const;

    void AddCard(CardAsset* cardAsset, bool used);
    void OnSelectedCard(CardDisplay* cardDisplay);
    /// The five card lists (infantry, skirmishers, cavalry, generals, advisors), read on first use.
    const std::array<std::vector<std::string>, 5>& AllCardIds();
    void LoadCardIds(const std::string& path, int index);
    /// The cards listed, in the order they are read (from the right in Persian).
    std::vector<CardDisplay*> ListedCards() const;

    engine::Ref<engine::Template> _cardTroopRef;
    engine::Ref<engine::Template> _cardHeroRef;
    engine::Ref<engine::Transform> _content;
    // An empty place in the row: the row shows at least _socketCount
    // places, the cards first.
    engine::Ref<engine::Template> _socketRef;
    int _socketCount = 0;
    // Brings the remote's card into sight when the row is longer than the view.
    engine::Ref<ScrollToObject> _scrollTo;

protected:
    void OnLoadCards() override;
    /// Brings the card that the remote's focus starts on into sight.
    engine::Routine ShowFocusedCard();

    CharClass _charClass = CharClass::None;
    CharType _charType = CharType::Troop;
    std::string _currentCharId;
    std::array<std::vector<std::string>, 5> _allCardIds;
    bool _idsLoaded = false;
};
