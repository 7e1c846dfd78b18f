/*
 * Joins a window to the pop-up stack: Show and Close pass the work to the scene's PopupNode when
 * there is one, and otherwise do a reduced version themselves. The close button and backdrop are
 * wired at start and call the virtual Close, so a subclass's override runs for them too. The
 * static lookups ask the same node and find nothing without one.
 */
#include "scenes/Popup.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "foundation/tutorial/TriggerButton.h"
#include "foundation/ui/GameCanvas.h"
#include "scenes/HudDisplay.h"
#include "scenes/PopupNode.h"
#include "scenes/PopupResult.h"

void DescribeEnum(engine::EnumFields<PopupResult>& e) {
    e("CONFIRM", PopupResult::CONFIRM)("EQUIP", PopupResult::EQUIP)("CANCEL", PopupResult::CANCEL);
}

void Popup::Describe(engine::Fields<Popup>& f) {
    f.Base<engine::Component>();
    f.Add("txtTitle", &Popup::txtTitle);
    f.Add("butClose", &Popup::butClose);
    f.Add("blackNode", &Popup::blackNode);
    f.Add("_hudDisplayFlag", &Popup::_hudDisplayFlag);
    f.Action("Show", &Popup::Show);
    f.Action("Close", &Popup::Close);
}

engine::Event<Popup*>& Popup::OnClosingPopup() {
    static engine::Event<Popup*> event;
    return event;
}

void Popup::OnStart() {
    WireClose(butClose.Get(), "butClose");
    WireClose(blackNode.Get(), "blackNode");
}

void Popup::WireClose(engine::Button* button, const char* what) {
    if (!button) return;
    // The listener goes on the gate and not on the button, so the gate decides whether a click
    // reaches Close.
    auto* gate = button->GetComponent<Qirv::Tutorial::TriggerButton>();
    if (!gate) {
        engine::log::Error("popup", "{}: its {} has no tutorial gate and cannot close it", GetObject()->Path(), what);
        return;
    }
    gate->OnButtonClicked.AddListener(this, [this] { Close(); });
}

void Popup::Show() {
    // A tip belongs to what was on screen before the window: it goes.
    Qirv::UI::GameCanvas::CloseTip();
    if (PopupNode* node = PopupNode::Default()) {
        node->Show(this);
        return;
    }
    // A scene without a pop-up node still shows the pop-up, on its canvas,
    // outside any stack.
    engine::log::Error("popup", "{}: this scene has no pop-up node", GetObject()->Path());
    if (auto* canvas = Qirv::UI::GameCanvas::Default()) GetObject()->SetParent(canvas->GetObject(), false);
}

void Popup::Close() {
    // Raised first, while the pop-up is still on the stack and its object not yet marked for
    // destruction.
    if (OnClosingPopup().HasListeners()) OnClosingPopup().Invoke(this);
    if (PopupNode* node = PopupNode::Default()) {
        node->Close(this);
        return;
    }
    // Without a node there is no stack to consult, so the HUD goes straight back to its normal
    // set.
    PopupNode::ShowNormalHUD();
    engine::Object::Destroy(GetObject());
}

Popup* Popup::Top() {
    PopupNode* node = PopupNode::Default();
    return node ? node->Top() : nullptr;
}

bool Popup::HasTop(const engine::TypeInfo* type) {
    Popup* top = Top();
    return top && type && top->Type() == type;
}

Popup* Popup::MovetoTopAndGet(const engine::TypeInfo* type) {
    if (!type) return nullptr;
    PopupNode* node = PopupNode::Default();
    if (!node) return nullptr;
    // The list runs from the bottom up, so of two open pop-ups of one class the lower is found.
    for (Popup* popup : node->PopupList()) {
        if (popup->Type() != type) continue;
        engine::Object* object = popup->GetObject();
        // The last sibling draws in front: among four children that is index 3.
        if (engine::Object* parent = object->Parent()) object->SetSiblingIndex(int(parent->ChildCount()) - 1);
        return popup;
    }
    return nullptr;
}
