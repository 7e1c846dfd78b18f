#pragma once
// CardBattle: an army card of the pre-battle and battle card bars: the
// card with plus, minus and change buttons. Plus and minus step the amount
// by the units that fill four places (4, 2 or 1 by the character's size);
// the card tip opens from the card itself.

#include <functional>
#include <string>

#include "economy/cards/CardDisplay.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"

class CardBattle : public CardDisplay {
public:
    static void Describe(engine::Fields<CardBattle>& f);

    using AmountChanged = std::function<void(CardBattle*, int oldAmount, int newAmount)>;
    using RequestChange = std::function<void(CardBattle*)>;
    using CardChanged = std::function<void(const std::string& oldCharId, int oldAmount, CardBattle*)>;
    using ShowAll = std::function<void(engine::Object*, CardBattle*)>;

    static constexpr int SIZE_CHANGE = 4;

    void Setup(const ICharData& charData, Team team) override;
    using CardDisplay::Setup;

    void SetAmountChangedListener(AmountChanged listener);
    void SetCardShowAllListener(ShowAll listener);
    void SetCardChangedListener(CardChanged listener);
    /// Taken only when more than 1.5 s of real time passed since the last one taken.
    void SetCardRequestChangeListener(RequestChange listener);

    void OnPlusClick();
    void OnMinusClick();
    void OnChangeClick();
    void ShowCardInfo();
    void OnRequestShowAll();
    void NotifyCardChanged(const std::string& oldCharId, int oldAmount);
    void RefreshTroopCount();
    void SetOverSize(bool isOverSize);

    CardWheel* cardWheel() const { return _cardWheel.Get(); }
    int CharSize() const { return _charSize; }
    int AddingQuantity() const { return _addingQuantity; }
    int Amount() const { return _amount; }
    int BattleLevel() const { return _level; }

    engine::Event<CardBattle*, int, int> _onAmountChanged;
    engine::Event<CardBattle*> _onCardRequestChange;
    engine::Event<const std::string&, int, CardBattle*> _onCardChanged;
    engine::Event<engine::Object*, CardBattle*> _onCardShowAll;
    engine::Ref<Qirv::Tutorial::TriggerButton> btnChange;
    engine::Ref<Qirv::Tutorial::TriggerButton> btnPlus;
    engine::Ref<Qirv::Tutorial::TriggerButton> btnMinus;
    engine::Ref<engine::Button> btnSelf;
    engine::Ref<engine::Transform> cardAnchor;

protected:
    void OnStart() override;

    engine::Ref<CardWheel> _cardWheel;
    int _charSize = 0;
    int _amount = 0;
    int _addingQuantity = 0;
    int _level = 0;
    double _lastTimeRequestChange = -1e9;
};
