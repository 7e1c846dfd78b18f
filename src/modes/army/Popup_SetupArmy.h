#pragma once
// Popup_SetupArmy: edits one stored army. Its five slots (infantry,
// skirmisher, cavalry, general, advisor) show the army's cards; selecting a
// slot lists the player's unlocked cards of that kind, and a card's small
// menu equips it into the slot. Nothing is stored here: on closing, a
// changed army goes to the listener, which stores it. A slot whose card was
// not changed hands back its stored entry as it was, troop count and all.

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/army/ArmyData_Server.h"
#include "data/army/CharEnums.h"
#include "data/economy/CardDisplayModel.h"
#include "engine/content/Template.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/render/Image.h"
#include "foundation/tutorial/TriggerButton.h"
#include "scenes/Popup.h"
#include "scenes/hud/HudScreens.h"
#include "scenes/widgets/ScrollToObject.h"

class CardDisplay;
#include "economy/cards/CardDisplayVariants.h"
class DataManagement;
class DatabaseManager;
namespace Qirv::Localization {
class LocalText;
}
class Player;

class PopupSetupArmy_TroopSlot : public engine::Component {
public:
    static void Describe(engine::Fields<PopupSetupArmy_TroopSlot>& f);

    /// An empty id empties the slot; otherwise it shows that card of the player's.
    void SetCardId(const std::string& cardId);
    bool Selected() const { return _selected; }
    void SetSelected(bool value);
    void SetTrigger(const char* trigger);

    CharClass charClass = CharClass::None;
    CharType charType = CharType::Troop;
    engine::Ref<engine::Image> imgTroop;
    engine::Ref<engine::Image> imgTroopMask;
    engine::Ref<engine::Image> imgTroopShadow;
    engine::Ref<Qirv::Localization::LocalText> txtLevel;
    engine::Ref<Qirv::Tutorial::TriggerButton> btnSelect;
    std::shared_ptr<CardDisplayModel> Data;
    std::vector<std::string> cardList;

protected:
    void Awake() override;

private:
    bool _selected = false;
};

class Popup_SetupArmy : public Popup, public IHudArmySetup {
public:
    static void Describe(engine::Fields<Popup_SetupArmy>& f);

    static constexpr int kSlots = 5;
    using ResultListener = std::function<void(const std::string& armyKey, std::shared_ptr<ArmyData_Server> army)>;

    void SetSetupResult(SetupResult listener) override;
    void Show(const std::string& armyKey, bool isDefensive) override;
    using Popup::Show;
    /// Reloads the stored army into the slots; true.
    bool ShowArmy(const std::string& armyKey, bool animated);
    void OnTroopSlotClick(PopupSetupArmy_TroopSlot* slot);
    void SelectCard(CardDisplay* card);
    void OnConfirmSetupClick();
    void Close() override;

    /// The army the slots now hold.
    std::shared_ptr<ArmyData_Server> GetArmyDataFromDeck() const;
    std::shared_ptr<CharData_Server> ConvertSlotToCharData(int index) const;

    const std::string& ArmyKey() const { return _armyKey; }
    bool IsDefensive() const { return _isDefensive; }
    PopupSetupArmy_TroopSlot* Slot(int index) const;
    PopupSetupArmy_TroopSlot* CurrentSlot() const { return _currentSlot.Get(); }
    CardDisplay_Simple* EquipedCard() const { return _equipedCard.Get(); }

    engine::Event<const std::string&, std::shared_ptr<ArmyData_Server>> _onResult;
    engine::Ref<engine::Template> simpleCardTroopRef;
    engine::Ref<engine::Template> simpleCardHeroRef;
    engine::Ref<engine::Template> menuCardRef;
    // An empty place in the card list: the list shows at least
    // socketCount places, the cards first, so a short list reads as a row
    // still to be filled rather than as bare parchment.
    engine::Ref<engine::Template> socketRef;
    int socketCount = 0;
    /// The gap between the cards of a row longer than socketCount places,
    /// wider than a short row's so that the list's edge cuts a card in two:
    /// the part in sight says the row goes on. 0 keeps the short row's gap.
    float longRowSpacing = 0;
    engine::Ref<engine::Transform> gridTransform;
    /// Scrolls the card list so that the card the remote moves to is in sight.
    engine::Ref<ScrollToObject> scrollTo;
    std::vector<engine::Ref<PopupSetupArmy_TroopSlot>> slots;

protected:
    void OnAwake() override;

private:
    void LoadCarList();
    void SetupSlot(int index, const ICharData* entry);
    void ClearGrid();
    engine::Routine ShowSlotAnimated(int index);

    engine::Ref<PopupSetupArmy_TroopSlot> _currentSlot;
    engine::Ref<CardDisplay_Simple> _equipedCard;
    DataManagement* _dataManagement = nullptr;
    std::shared_ptr<DatabaseManager> _databaseMan;
    Player* _player = nullptr;
    std::string _armyKey;
    std::shared_ptr<ArmyData_Server> _armyData;
    /// The card each slot showed when the army was loaded ("" for none).
    std::array<std::string, kSlots> _openedCards;
    bool _isDefensive = false;
    bool _slotsWired = false;
    /// The row's gap as the template set it, taken before a long row widens it.
    float _shortRowSpacing = -1;
};
