#pragma once
// CardWheel: the television-box wheel of the player's cards of one class
// and type, shown when the stage-info card bar lists all cards. The remote's
// confirm on a focused card selects it. The cards themselves are screens of
// a later layer: their templates carry a component implementing IWheelCard.

#include <functional>
#include <string>
#include <vector>

#include "data/assets/AssetEnums.h"
#include "engine/content/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "navigation/DpadDock.h"

/// A card display as the wheel uses it.
class IWheelCard {
public:
    virtual ~IWheelCard() = default;
    /// Shows the player's card of that id.
    virtual void Setup(const std::string& cardId) = 0;
    virtual void RefreshUI() = 0;
    /// Called with the card when it is selected.
    virtual void AddSelectedListener(std::function<void(IWheelCard*)> listener) = 0;
    /// Selects it as its select button would.
    virtual void Select() = 0;
};

class CardWheel : public engine::Component {
public:
    static void Describe(engine::Fields<CardWheel>& f);

    void SetUp(CharClass charClass, CharType charType, std::function<void(IWheelCard*)> callback);
    void SetFilter(CharClass charClass, CharType charType);
    /// The card ids the wheel would show for its filter, in shipped order.
    std::vector<std::string> CardIds() const;
    DpadInput::DpadDock* DpadDock() const { return _dpadDock.Get(); }
    void SetDpadDock(DpadInput::DpadDock* dock) { _dpadDock = engine::Ref<DpadInput::DpadDock>(dock); }

    engine::Ref<engine::Template> _cardTroopRef, _cardHeroRef;
    engine::Ref<engine::Transform> _anchor;

private:
    void LoadCards();
    void OnSelectedCard(IWheelCard* card);
    void OnItemSelected(engine::Ref<engine::Object> item);

    engine::Ref<DpadInput::DpadDock> _dpadDock;
    CharClass _charClass = CharClass::None;
    CharType _charType = CharType::Troop;
    std::function<void(IWheelCard*)> _callback;
};
