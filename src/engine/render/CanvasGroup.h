#pragma once
// CanvasGroup: fades a subtree of the interface (alpha multiplies down the
// tree), and can make it ignore the pointer (blocksRaycasts off) or refuse
// interaction (interactable off) without hiding it.

#include "engine/core/Component.h"

namespace engine {

class CanvasGroup : public Component {
public:
    static void Describe(Fields<CanvasGroup>& f);
    float Alpha() const { return _alpha; }
    void SetAlpha(float a);
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool on) { _blocksRaycasts = on; }
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool on) { _interactable = on; }
    /// A group that ignores the groups above it.
    bool IgnoreParentGroups() const { return _ignoreParentGroups; }

    /// Walks up from `object`: false when some group above blocks the pointer.
    static bool AllowsRaycast(const class Object* object);
    static bool AllowsInteraction(const class Object* object);

private:
    float _alpha = 1;
    bool _blocksRaycasts = true;
    bool _interactable = true;
    bool _ignoreParentGroups = false;
};

}  // namespace engine
