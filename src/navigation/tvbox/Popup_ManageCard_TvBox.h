#pragma once
// Popup_ManageCard_TvBox: the card screen the main HUD opens. Every card of
// the game stands in one of five groups (infantry, skirmisher, cavalry,
// general, advisor), one per page of a tab strip; Left and Right switch
// groups, the other keys move the focus among the page's cards through the
// scene's root focus layer, and the side panel describes the focused card.
// Holding the confirm key fills the upgrade bar, which raises the focused
// card once full; a tap on a card focuses it, and the panel's Upgrade
// button raises it at once. The screen edits no deck.

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/army/CharEnums.h"
#include "economy/cards/CardDisplay.h"
#include "engine/content/Template.h"
#include "engine/core/Object.h"
#include "engine/render/Image.h"
#include "navigation/tvbox/Popup_UpgradeCard_TvBox.h"
#include "navigation/tvbox/RootFocusHold.h"
#include "scenes/Popup.h"
#include "scenes/hud/HudScreens.h"
#include "scenes/widgets/BottomBar.h"
#include "scenes/widgets/Buttons.h"

class ArmyData_Server;

class Popup_ManageCard_TvBox : public Popup, public IHudCardManager, public IUpgradeCardScreen {
public:
    static void Describe(engine::Fields<Popup_ManageCard_TvBox>& f);

    static constexpr int kGroupCount = 5;
    static constexpr float kBarFull = 400.0f;

    /// The open screen, or null.
    static Popup_ManageCard_TvBox* Default() { return _default.Get(); }

    /// 4 for an advisor, 3 for a general, class minus one for a troop of class 1 to 3, else 0.
    static int GetGroupIndex(CharType type, CharClass charClass);

    using Popup::Show;
    /// Shows the screen on the attack or the defence deck; `callBack` is kept, never called.
    void Show(bool isAttackMode, ArmyChanged callBack) override;
    /// False when `deckId` is the deck shown already; otherwise loads every group.
    bool SelectDeck(const std::string& deckId);
    void OnDeck1_Selected();
    void OnDeck1_DefSelected();
    void LoadCardsFromArmyId(const std::string& armyId);
    /// The card ids of each group, read once from the card lists.
    const std::array<std::vector<std::string>, kGroupCount>& AllCardIds();
    void LoadGroupCards(int groupIndex);
    void CheckFocus(CardDisplay* card, int groupIndex);
    void FocusOnFirstCard();
    /// The upgrade button's action: raises the focused card when the panel allows it.
    void UpgrageTheCard() override;
    void OnCardUpgraded();
    void RefreshUpgradePopup(CardDisplay* card);
    void CheckUpgradeBar();
    void Close() override;

    bool LockNavigation() const { return _lockNavigation; }
    void SetLockNavigation(bool on) { _lockNavigation = on; }
    const std::string& CurrentDeckId() const { return _currentDeckId; }
    bool IsAttackMode() const { return _isAttackMode; }
    CardDisplay* CurrentCard() const { return _curCard.Get(); }
    Popup_UpgradeCard_TvBox* UpgradePanel() const { return popupUpgradeCard.Get(); }
    const std::map<std::string, engine::Ref<CardDisplay>>& AllCards() const { return _allCards; }
    float BarWidth() const;
    int CurrentGroup() const;

    engine::Ref<engine::Template> cardFullTroopRef;
    engine::Ref<engine::Template> cardFullHeroRef;
    engine::Ref<Popup_UpgradeCard_TvBox> popupUpgradeCard;
    std::vector<engine::Ref<engine::Object>> _cardGroups;
    engine::Ref<engine::Image> imgUpgradeBar;
    engine::Ref<BottomBar> bottomBar;
    engine::Ref<engine::Object> closeBtn;

protected:
    void OnAwake() override;
    void OnStart() override;
    void Update() override;

private:
    RootFocusHold _focusHold;
    void FocusFirstOf(int groupIndex);
    void SetBarWidth(float width);

    std::string _currentDeckId;
    bool _isAttackMode = false;
    ArmyChanged _callback;
    std::optional<std::array<std::vector<std::string>, kGroupCount>> _allCardIds;
    std::map<std::string, engine::Ref<CardDisplay>> _allCards;
    bool _lockNavigation = false;
    bool _keysHidden = false;
    engine::Ref<CardDisplay> _curCard;

    static inline engine::Ref<Popup_ManageCard_TvBox> _default;
};
