#pragma once
// Popup_ManageCard: the touch deck editor. It shows one army deck: the five
// equipped cards (infantry, skirmisher, cavalry, general, advisor) above
// five scrolling groups listing every card of the game, owned cards first.
// Tapping a card opens the card pop-up: for information only (not owned),
// with the upgrade offer (below its rarity's top level) and with the use
// button (not the card equipped in its slot). Using a card swaps it into
// its slot. On closing, the deck goes as an army to the opener and, for an
// attack deck, into the player's records under the deck shown.
//
// A slot still holding the card it was loaded with keeps its stored troop
// amount; a card put in gives one.
//
// Each deck loaded replaces the cards of the one before: the groups are
// emptied and a slot the new deck leaves empty forgets its old card, so it
// cannot reach the army.

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/army/ArmyData_Server.h"
#include "data/army/CharData_Server.h"
#include "data/army/CharEnums.h"
#include "economy/cards/CardDisplayVariants.h"
#include "engine/content/Template.h"
#include "engine/core/Routine.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "scenes/Popup.h"
#include "scenes/widgets/ScrollToObject.h"

class Popup_UpgradeCard;

class Popup_ManageCard : public Popup {
public:
    static void Describe(engine::Fields<Popup_ManageCard>& f);

    static constexpr const char* kTemplate = "Deck/Popup_ManageCard";
    static constexpr int kSlots = 6;
    static constexpr int kGroups = 5;
    using Callback = std::function<void(const std::string& deckId, std::shared_ptr<ArmyData_Server> army)>;

    /// Opens the manager from its template; null when it cannot be made.
    static Popup_ManageCard* Open(bool isAttackMode, Callback callback);
    /// The manager that started last.
    static Popup_ManageCard* Default();

    void Show(bool isAttackMode, Callback callback);
    using Popup::Show;
    void OnDeck1_Selected();
    void OnDeck2_Selected();
    void OnDeck3_Selected();
    void OnDeck1_DefSelected();
    /// False when the deck is the one shown; otherwise loads it.
    bool SelectDeck(const std::string& deckId);

    void LoadCardsFromArmyId(const std::string& armyId);
    void LoadEquipCards(const std::vector<std::string>& equipIds);
    void LoadGroupCards(const std::string& equipId, int groupIndex);
    static int GetGroupIndex(CharType charType, CharClass charClass);
    /// The top level of a rarity: Common 13, Rare 11, Epic 8, Legendary 4; 13 for any other.
    static int TopLevel(CardRarity rarity);
    const std::array<std::vector<std::string>, kGroups>& AllCardIds();
    void LoadCardIds(const std::string& path, int index);

    void ShowUpgradePopup(CardDisplay* card);
    void EquipCard(CardDisplay* card);
    std::shared_ptr<ArmyData_Server> GetArmyDataFromDeck() const;
    std::shared_ptr<CharData_Server> ConvertSlotToCharData(int index) const;
    void Close() override;

    void ShowInfInfo();
    void ShowSkrInfo();
    void ShowCavInfo();
    void ShowGeneralInfo();
    void ShowAdvisorInfo();

    const std::string& CurrentDeckId() const { return _currentDeckId; }
    bool IsAttackMode() const { return _isAttackMode; }
    /// Every card display made, the equipped ones included, by card id.
    std::map<std::string, engine::Ref<CardDisplay>> AllCards;
    /// The cards listed in a group, in their order.
    std::vector<CardDisplay*> GroupCards(int groupIndex) const;
    CardDisplay_Full* Slot(int index) const;
    /// The card pop-up opened last, while it is open.
    Popup_UpgradeCard* UpgradePopup() const;
    /// Whether an equip is under way.
    bool Equipping() const { return _equipping; }

    engine::Ref<engine::Template> cardFullTroopRef;
    engine::Ref<engine::Template> cardFullHeroRef;
    engine::Ref<engine::Template> popupUpgradeRef;
    engine::Ref<engine::Transform> cardContent;
    std::vector<engine::Ref<CardDisplay_Full>> _equipedCards;
    std::vector<engine::Ref<engine::Transform>> _cardGroups;
    std::vector<engine::Ref<engine::Image>> _imgDecks;
    engine::Ref<engine::Sprite> _sprDeckNormal;
    engine::Ref<engine::Sprite> _sprDeckSelect;
    engine::Ref<engine::Template> _typeInfoRef;
    /// Brings the focused card of a group into view.
    engine::Ref<ScrollToObject> scrollTo;

protected:
    void OnAwake() override;
    void OnStart() override;

private:
    void ChooseDeck(const std::string& deckId, int tab);
    void ClearGroups();
    void ShowSlot(CardDisplay_Full* slot, bool shown);
    void ShowTypeInfo(const std::string& name);
    engine::Routine EquipRoutine(engine::Ref<CardDisplay> card);
    engine::Routine FocusFirstSlot();
    static void SetTrigger(engine::Object* object, const char* trigger);

    std::string _currentDeckId;
    /// The record the shown deck was loaded from, and the card each slot
    /// showed then: a slot still showing that card keeps its stored amount.
    std::shared_ptr<ArmyData_Server> _loadedArmy;
    std::array<std::string, kSlots> _loadedCards;
    bool _isAttackMode = false;
    Callback _callback;
    std::array<std::vector<std::string>, kGroups> _allCardIds;
    bool _idsLoaded = false;
    bool _closed = false;
    bool _equipping = false;
    engine::Ref<Popup_UpgradeCard> _upgradePopup;
    static inline engine::Ref<Popup_ManageCard> _default;
};
