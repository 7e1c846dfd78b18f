#pragma once
// Toggle: an on/off control (a check box, a tab, a radio button). A click
// flips it; the graphic that marks "on" is shown only while it is on; in a
// group, turning it on turns the group's others off. onValueChanged tells
// of every change with the new state.

#include "engine/ui/ActionList.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

class Toggle : public Selectable, public IPointerClickHandler {
public:
    static void Describe(Fields<Toggle>& f);

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool on);
    /// Sets the state without raising onValueChanged (restoring a setting).
    void SetIsOnWithoutNotify(bool on);
    ToggleGroup* Group() const { return _group.Get(); }
    void SetGroup(ToggleGroup* group);

    ActionList<bool> onValueChanged;
    /// Shown while on.
    Ref<Graphic> graphic;

    void OnPointerClick(PointerEventData& e) override;
    /// What a click does: flips it, unless its group keeps it on.
    void Click();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Set(bool on, bool notify);
    void ShowGraphic();

    bool _isOn = false;
    Ref<ToggleGroup> _group;
};

}  // namespace engine
