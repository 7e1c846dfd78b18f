#pragma once
// TriggerButton: sits beside a button and asks the tutorial gate before
// the button acts. Screens bind what the button does to OnButtonClicked
// instead of the button's own click. A press that the gate refuses still
// looks like a press and still closes an open tip, but nothing else happens.
// The tip closes first, so a tip that the button's action opens stays open.

#include <string>

#include "engine/core/Component.h"
#include "engine/ui/ActionList.h"

namespace Qirv::Tutorial {

class TriggerButton : public engine::Component {
public:
    static void Describe(engine::Fields<TriggerButton>& f);

    /// The message the button sends; "" sends the object's name.
    std::string overrideMessage;
    engine::ActionList<> OnButtonClicked;

    void CheckClick();
    void TurnoffInfo();

protected:
    void Awake() override;
};

}  // namespace Qirv::Tutorial
