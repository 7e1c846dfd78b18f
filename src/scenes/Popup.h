#pragma once
// Popup: the base of every modal window. A pop-up is made from its
// template, given its data, then shown: it goes on top of the scene's
// pop-up stack (PopupNode) and, unless its HUD flag is None, chooses which
// HUD widgets show while it is the topmost pop-up that cares. The close
// control ("butClose"), the dimmed backdrop and the back key all end in the
// virtual Close, which takes the pop-up off the stack, hands the HUD to the
// next pop-up down that cares (or to the scene's normal set) and destroys
// the pop-up at the end of the frame, so work after Close (a result
// callback) still runs. The close controls act only when the tutorial's
// button gate lets them (each carries a TriggerButton).
//
// Subclasses override the hooks: OnAwake when made (set the flag, take
// components), OnStart before the first frame (call the base first: it
// wires the close controls), OnBackPressed, Show and Close.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/TypeInfo.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "scenes/hud/MainHudDisplayFlag.h"

class Popup : public engine::Component {
public:
    static void Describe(engine::Fields<Popup>& f);

    /// Raised with each pop-up as its Close begins.
    static engine::Event<Popup*>& OnClosingPopup();

    virtual void Show();
    virtual void Close();
    /// The back key reached this pop-up (it is the topmost one).
    void BackPressed() { OnBackPressed(); }

    MainHudDisplayFlag HudFlag() const { return _hudDisplayFlag; }
    void SetHudFlag(MainHudDisplayFlag flag) { _hudDisplayFlag = flag; }

    /// The topmost open pop-up of the running scene, or null.
    static Popup* Top();
    /// Whether the topmost pop-up's class is exactly `type` (a subclass does not count).
    static bool HasTop(const engine::TypeInfo* type);
    template <class T>
    static bool HasTop() {
        return engine::IsExactly<T>(Top());
    }
    /// The lowest open pop-up whose class is exactly `type`, drawn in front
    /// of the others (the stack order stays); null when none is open.
    static Popup* MovetoTopAndGet(const engine::TypeInfo* type);
    template <class T>
    static T* MovetoTopAndGet() {
        return static_cast<T*>(MovetoTopAndGet(engine::TypeOf<T>()));
    }

    engine::Text* TitleText() const { return txtTitle.Get(); }
    engine::Button* CloseButton() const { return butClose.Get(); }
    engine::Button* Backdrop() const { return blackNode.Get(); }

protected:
    virtual void OnAwake() {}
    virtual void OnStart();
    virtual void OnBackPressed() { Close(); }

    void Awake() override { OnAwake(); }
    void Start() override { OnStart(); }

    engine::Ref<engine::Text> txtTitle;
    engine::Ref<engine::Button> butClose;
    engine::Ref<engine::Button> blackNode;
    MainHudDisplayFlag _hudDisplayFlag = MainHudDisplayFlag::None;

private:
    void WireClose(engine::Button* button, const char* what);
};
