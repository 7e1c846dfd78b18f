#pragma once
// PopupNode: the scene's stack of open pop-ups, and the object they are
// placed under (so the last shown is drawn on top). One per scene that shows
// pop-ups; the node that woke last is the default, and it reads as absent
// once its scene is gone. A new scene's node starts empty.
//
// The HUD follows the stack: showing a pop-up whose flag is not None applies
// its flag; closing one applies the flag of the topmost remaining pop-up
// that has one, or the scene's normal set when none has.

#include <vector>

#include "engine/core/Component.h"

class Popup;

class PopupNode : public engine::Component {
public:
    static void Describe(engine::Fields<PopupNode>& f);

    static PopupNode* Default() { return _instance.Get(); }

    void Show(Popup* popup);
    void Close(Popup* popup);
    /// The HUD shows the scene's normal set (nothing without a HUD).
    static void ShowNormalHUD();
    /// Applies the flag of the topmost pop-up that has one, else the normal set.
    void RefreshHUD();

    Popup* Top() const;
    /// The open pop-ups, bottom first (empty when none is open).
    std::vector<Popup*> PopupList() const;
    int Count() const;

protected:
    void Awake() override;

private:
    void Compact();

    std::vector<engine::Ref<Popup>> _popups;
    static inline engine::Ref<PopupNode> _instance;
};
