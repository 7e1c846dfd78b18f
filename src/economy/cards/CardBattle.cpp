/*
 * Adds an editable troop amount to the plain card. Setup takes the amount and the step from the
 * army's data and the character's asset; the plus and minus handlers then change _amount, tell the
 * listeners and call RefreshTroopCount, which copies it to the model, the text and the minus
 * button. _amount is the master value and the model's troopCount follows it. Nothing here caps the
 * amount: the owner of the bar does that through SetOverSize, which disables plus.
 */
#include "economy/cards/CardBattle.h"

#include <algorithm>

#include "data/assets/CardAttributes.h"
#include "data/assets/CharacterAsset.h"
#include "engine/core/World.h"
#include "foundation/ui/GameCanvas.h"

namespace {

// These strings become object names and the start of the tutorial messages, so changing one
// changes what the tutorial hears.
const char* ClassName(CharClass c) {
    switch (c) {
        case CharClass::Inf:
            return "Inf";
        case CharClass::Skr:
            return "Skr";
        case CharClass::Cav:
            return "Cav";
        default:
            return "None";
    }
}

engine::Button* ButtonOf(Qirv::Tutorial::TriggerButton* trigger) {
    return trigger ? trigger->GetObject()->GetComponent<engine::Button>() : nullptr;
}

}  // namespace

void CardBattle::Describe(engine::Fields<CardBattle>& f) {
    f.Base<CardDisplay>().Name("CardBattle");
    f.Add("btnChange", &CardBattle::btnChange);
    f.Add("btnPlus", &CardBattle::btnPlus);
    f.Add("btnMinus", &CardBattle::btnMinus);
    f.Add("btnSelf", &CardBattle::btnSelf);
    f.Add("cardAnchor", &CardBattle::cardAnchor);
    f.Add("cardWheel", &CardBattle::_cardWheel);
    f.Action("OnPlusClick", &CardBattle::OnPlusClick);
    f.Action("OnMinusClick", &CardBattle::OnMinusClick);
    f.Action("OnChangeClick", &CardBattle::OnChangeClick);
    f.Action("ShowCardInfo", &CardBattle::ShowCardInfo);
}

void CardBattle::OnStart() {
    CardDisplay::OnStart();
    if (btnSelf) btnSelf->onClick.AddListener(this, [this] { ShowCardInfo(); });
    if (btnPlus) btnPlus->OnButtonClicked.AddListener(this, [this] { OnPlusClick(); });
    if (btnMinus) btnMinus->OnButtonClicked.AddListener(this, [this] { OnMinusClick(); });
    if (btnChange) btnChange->OnButtonClicked.AddListener(this, [this] { OnChangeClick(); });
    // Announced once at start, and only by a card with a wheel; a listener must be added before
    // then to hear it.
    if (_cardWheel) _onCardShowAll.Invoke(GetObject(), this);
}

void CardBattle::Setup(const ICharData& charData, Team team) {
    CardDisplay::Setup(charData, team);
    if (!_data) return;
    if (btnChange) btnChange->GetObject()->SetName(std::string("btnChange") + ClassName(_data->charClass));
    // The army's own level, taken from charData because the base Setup may have put the player's
    // progress level into the model. The card tip uses this one.
    _level = charData.Level();
    CharacterAsset* asset = CharacterAsset::LoadCharacter(_data->charId);
    if (!asset) return;
    _charSize = int(asset->_charSize);
    if (_charSize <= 0) _charSize = 1;
    // Whole-number division: size 1 gives a step of 4, size 2 gives 2, sizes 3 and 4 give 1. The
    // size is raised to at least 1 above, so this cannot divide by zero.
    _addingQuantity = SIZE_CHANGE / _charSize;
    if (_data->charClass != CharClass::None) {
        GetObject()->SetName(ClassName(_data->charClass));
        // The tutorial waits for these names.
        if (btnPlus) btnPlus->overrideMessage = GetObject()->Name() + ".Plus";
        if (btnMinus) btnMinus->overrideMessage = GetObject()->Name() + ".Minus";
    }
    _amount = _data->troopCount;
    RefreshTroopCount();
}

// Adds to the event and replaces nothing: two calls leave both listeners active.
void CardBattle::SetAmountChangedListener(AmountChanged listener) {
    if (listener) _onAmountChanged.Add(std::move(listener));
}

void CardBattle::SetCardShowAllListener(ShowAll listener) {
    if (listener) _onCardShowAll.Add(std::move(listener));
}

void CardBattle::SetCardChangedListener(CardChanged listener) {
    if (listener) _onCardChanged.Add(std::move(listener));
}

void CardBattle::SetCardRequestChangeListener(RequestChange listener) {
    // The limit applies to registering, not to clicking: OnChangeClick always invokes what is
    // registered. The starting time of -1e9 lets the first call through.
    double now = engine::Time::realtimeSinceStartup();
    if (now - _lastTimeRequestChange <= 1.5) return;
    _lastTimeRequestChange = now;
    if (listener) _onCardRequestChange.Add(std::move(listener));
}

void CardBattle::OnPlusClick() {
    int old = _amount;
    _amount += _addingQuantity;
    // Listeners run before RefreshTroopCount, so during the call Amount() is already new while
    // TroopCount() and the text are still old.
    _onAmountChanged.Invoke(this, old, _amount);
    RefreshTroopCount();
}

void CardBattle::OnMinusClick() {
    if (_amount <= 0) return;
    int old = _amount;
    // Never below none: an odd amount left by the army steps down to 0.
    _amount = std::max(0, _amount - _addingQuantity);
    _onAmountChanged.Invoke(this, old, _amount);
    RefreshTroopCount();
}

void CardBattle::OnChangeClick() { _onCardRequestChange.Invoke(this); }

void CardBattle::OnRequestShowAll() { _onCardShowAll.Invoke(GetObject(), this); }

void CardBattle::NotifyCardChanged(const std::string& oldCharId, int oldAmount) {
    _onCardChanged.Invoke(oldCharId, oldAmount, this);
}

void CardBattle::RefreshTroopCount() {
    if (_data) _data->troopCount = _amount;
    if (txtNumber) txtNumber->SetText(std::to_string(_amount));
    if (auto* minus = ButtonOf(btnMinus.Get())) minus->SetInteractable(_amount > 0);
}

void CardBattle::SetOverSize(bool isOverSize) {
    if (auto* plus = ButtonOf(btnPlus.Get())) plus->SetInteractable(!isOverSize);
}

void CardBattle::ShowCardInfo() {
    if (!_data) return;
    // A unit with no card of its own (an enemy general) has its values
    // filed under its character id.
    const std::string& key = _data->id.empty() ? _data->charId : _data->id;
    // Loading the attributes first keeps a tip from opening for a key that has no values.
    if (key.empty() || !CardAtributeAsset::Load(key)) return;
    auto* canvas = Qirv::UI::GameCanvas::Default();
    if (!canvas) return;
    glm::vec3 at = cardAnchor ? cardAnchor->Position() : GetObject()->GetTransform()->Position();
    canvas->ShowCardInfo(at, key, int(_team), _level);
}
