#pragma once
// PopupNode: the scene's stack of open pop-ups, and the object they are
// placed under (so the last shown is drawn on top). One per scene that shows
// pop-ups; the node that woke last is the default, and it reads as absent
// once its scene is gone. A new scene's node starts empty.
//
// The HUD follows the stack: showing a pop-up whose flag is not None applies
// its flag; closing one applies the flag of the topmost remaining pop-up
// that has one, or the scene's normal set when none has. Something shown
// beside the stack (a side panel) can hold a flag of its own: the HUD shows
// it while the pop-up that was on top when the hold began (or none) is on
// top again, so a window opened over the panel and closed hands the HUD
// back with the panel's widgets in it.
//
// Something that follows the player over every screen (a passing notice)
// finds its place by a tag: a pop-up may hold a rectangle of its own with
// that tag, and while it is the topmost pop-up that rectangle is the place;
// otherwise the scene's own rectangle is. StackChanged tells such followers
// when the topmost pop-up may have changed.

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "scenes/hud/MainHudDisplayFlag.h"

class Popup;

class PopupNode : public engine::Component {
public:
    static void Describe(engine::Fields<PopupNode>& f);

    static PopupNode* Default() { return _instance.Get(); }

    void Show(Popup* popup);
    void Close(Popup* popup);
    /// The HUD shows the scene's normal set (nothing without a HUD).
    static void ShowNormalHUD();
    /// Applies the flag of the topmost pop-up that has one, else the normal
    /// set, with the flags held where the stack now stands.
    void RefreshHUD();
    /// Adds `flag` to the HUD now and to each hand-back that lands where
    /// the stack is now, until released or `owner` is gone. One hold an
    /// owner: holding again replaces it.
    void HoldHudFlag(const engine::Component* owner, MainHudDisplayFlag flag);
    void ReleaseHudFlag(const engine::Component* owner);

    Popup* Top() const;
    /// The open pop-ups, bottom first (empty when none is open).
    std::vector<Popup*> PopupList() const;
    int Count() const;

    /// Raised after a pop-up goes on the stack or comes off it.
    static engine::Event<>& StackChanged();
    /// The active rectangle tagged `tag` that names a place on the screen
    /// now: the topmost open pop-up's own, which stands directly on the
    /// pop-up's root (a root spans the screen as a canvas does); else the
    /// first one outside every pop-up, the scene's; null when neither is.
    static engine::Object* TaggedSpot(std::string_view tag);

protected:
    void Awake() override;

private:
    void Compact();

    /// The held flags that count while `top` is on top again.
    MainHudDisplayFlag HeldFlags() const;

    struct Hold {
        engine::Ref<const engine::Component> owner;
        MainHudDisplayFlag flag;
        /// The pop-up on top when the hold began; absent for none.
        engine::Ref<Popup> under;
    };

    std::vector<engine::Ref<Popup>> _popups;
    std::vector<Hold> _holds;
    static inline engine::Ref<PopupNode> _instance;
};
