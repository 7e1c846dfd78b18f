/*
 * Holds the references and small state behind scene controls and hands user actions on to
 * listeners. ValueSelection has a single callback, and assigning it replaces the former one.
 * GroupControl and BubblePopupUI add each listener to an event despite the Set in the method
 * names, so registering twice does not replace the first.
 */
#pragma once
// Small controls that scenes bind: a switch of an object or component, a
// value picker, a group attack control, a buy bubble, a hint bubble and two
// icon holders.

#include <functional>
#include <string>
#include <vector>

#include "data/assets/AssetEnums.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "scenes/widgets/TextDisplays.h"

// Puts one target into one fixed state per trigger; switching both on and off takes two of these
// or a change of _action.
class ActiveToggle : public engine::Component {
public:
    enum class Type { GameObject = 0, Component = 1 };
    enum class Action { Active = 0, Deactive = 1 };
    static void Describe(engine::Fields<ActiveToggle>& f);
    void OnTrigger();

    Type _type = Type::GameObject;
    Action _action = Action::Active;
    // Only the target that matches _type is used; the other may stay unset.
    engine::Ref<engine::Object> _targetObject;
    engine::Ref<engine::Component> _targetComponent;
};
void DescribeEnum(engine::EnumFields<ActiveToggle::Type>& e);
void DescribeEnum(engine::EnumFields<ActiveToggle::Action>& e);

/// Steps through a list of values, optionally round in a circle.
class ValueSelection : public engine::Component {
public:
    static void Describe(engine::Fields<ValueSelection>& f);
    int curIndex() const { return _curIndex; }
    void SetCurIndex(int index);
    bool SetValue(const std::string& value);
    void GoNext();
    void GoBack();

    std::vector<std::string> values;
    // When set, a step past either end comes out at the other; otherwise it stops at the end.
    bool goCircle = false;
    // Called after the index is stored, so curIndex already gives the new one inside the callback.
    std::function<void(int, const std::string&)> OnIndexChanged;

private:
    int _curIndex = 0;
};

// Reports an attack click together with the team and group last set, so both belong in place
// before the button can be pressed.
class GroupControl : public engine::Component {
public:
    static void Describe(engine::Fields<GroupControl>& f);
    void SetText(const std::string& text);
    void SetTeam(Team team) { _team = team; }
    void SetGroup(int group) { _group = group; }
    void SetGroupAttackListener(std::function<void(Team, int)> listener) { _onGroupAttack.Add(std::move(listener)); }
    void OnAttackClick() { _onGroupAttack.Invoke(_team, _group); }

    engine::Ref<engine::Text> _text;

private:
    engine::Event<Team, int> _onGroupAttack;
    // Until SetTeam and SetGroup are called, a click reports Team::Player and group 0.
    Team _team = Team::Player;
    int _group = 0;
};

// Hides itself on a buy click and has no method to show itself again; that is left to its owner.
class BubblePopupUI : public engine::Component {
public:
    static void Describe(engine::Fields<BubblePopupUI>& f);
    const std::string& CharId() const { return _charId; }
    void SetCharId(std::string id) { _charId = std::move(id); }
    void SetOnBuyCharListener(std::function<void(const std::string&)> l) { _onBuyChar.Add(std::move(l)); }
    void OnBuyClick();

private:
    // The id arrives by reference, so a listener that keeps it beyond the call must copy it.
    engine::Event<const std::string&> _onBuyChar;
    std::string _charId;
};

/// A hint bubble, hidden until shown.
class HintUI : public engine::Component {
public:
    static void Describe(engine::Fields<HintUI>& f);
    void SetText(const std::string& text);
    void Show();
    void Hide();
    void ShowHint();
    void HideHint();
    // Hides without testing the flag; on a hidden bubble this changes nothing.
    void OnPopupClick() { HideHint(); }
    void OnHintClick();
    bool Showed() const { return _showed; }

    engine::Ref<engine::Text> _text;

protected:
    void Awake() override { HideHint(); }

private:
    // Written only by ShowHint and HideHint, next to the object's active state.
    bool _showed = false;
};

// Holds the parts of a character icon for other code to fill; it does nothing with them itself.
class CharIconUI : public engine::Component {
public:
    static void Describe(engine::Fields<CharIconUI>& f);

    std::string _charId;
    engine::Ref<engine::Image> _imgIcon;
    engine::Ref<TextUIText> _txtQuantity, _txtLevel;
};

class ItemStarsUI : public engine::Component {
public:
    static void Describe(engine::Fields<ItemStarsUI>& f);

    std::vector<engine::Ref<engine::Object>> _starsUIs;
};
