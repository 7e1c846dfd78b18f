#pragma once
// Focus items that work a control: a button (Enter clicks it; one marked as
// chosen by a tap brings the focus along while its layer holds the keys), a slide-view
// child of a map (Enter selects it), a toggle (Enter re-announces its value).

#include "engine/ui/ActionList.h"
#include "navigation/DpadItem.h"

namespace engine {
class Button;
class Toggle;
}  // namespace engine

namespace DpadInput {

class DpadItem_Button : public DpadRectItem {
public:
    static void Describe(engine::Fields<DpadItem_Button>& f);
    bool OnEnter() override;
    void OnFocus() override;

    engine::ActionList<> onFocused;
    /// A control that a tap marks as chosen (an army's slot, a card of a
    /// picker's row) takes the remote's focus along with the tap, so that
    /// the pointer's mark and the remote's never stand on two controls and
    /// the keys go on from the one tapped. Other controls leave the focus
    /// where the remote put it.
    bool followTaps = false;

protected:
    void OnAwake() override;

private:
    void FollowTap();

    engine::Ref<engine::Button> _button;
};

/// Enter selects the object's slide-view child (a campaign stage node), as a
/// tap would. The child is found by its type name, so this layer needs no
/// knowledge of the map widgets beyond their "DoSelect" action.
class DpadItem_SlideViewChild : public DpadItem {
public:
    static constexpr const char* kViewType = "Qirv.UI.SlideViewChild";
    static void Describe(engine::Fields<DpadItem_SlideViewChild>& f);
    bool OnEnter() override;

protected:
    void OnAwake() override;

private:
    engine::Ref<engine::Component> _view;
};

class DpadItem_ToggleButton : public DpadRectItem {
public:
    static void Describe(engine::Fields<DpadItem_ToggleButton>& f);
    bool OnEnter() override;

protected:
    void OnAwake() override;

private:
    engine::Ref<engine::Toggle> _togglebutton;
};

}  // namespace DpadInput
