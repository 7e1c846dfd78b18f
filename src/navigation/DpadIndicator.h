#pragma once
// DpadIndicator: the frame drawn around the focused item, one per scene.
// Layers show it on every item they focus and again when that item moves;
// docks and maps move it between their entries and switch its arrows.
// Once the first-time walkthrough has been played it hides itself for
// good; focus handling goes on unseen. While the item it frames is shrunk
// to nothing (a button that has yet to grow in, say) the frame folds away
// with it, so it never rings an empty place.
//
// It marks whatever holds the keys, which is always the topmost thing on
// the screen: a pop-up put on the canvas after it, a panel on a canvas of
// its own, the tutorial's overlay. So the frame sorts on a canvas of its
// own above all of them, and under the cover of a scene change only.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "navigation/DpadKey.h"

namespace engine {
class Transform;
}

namespace DpadInput {

class DpadItem;

class DpadIndicator : public engine::Component {
public:
    static void Describe(engine::Fields<DpadIndicator>& f);

    /// The stored preference that marks the walkthrough as played.
    static constexpr const char* kTutorialPlayedKey = "Tutplayed";
    /// The frame's own canvas order: above the tutorial's overlay (900),
    /// under the scene change's cover (1000).
    static constexpr int kSortingOrder = 950;

    engine::Transform* RectTransform();
    /// Frames `item`: its size and its place on the screen.
    void Show(DpadItem* item);
    /// The item the frame was last shown on, if it is still there.
    DpadItem* Framed() const;
    /// Shows the arrow pairs of `mode`.
    void SetSelectionMode(DirectionMode mode);
    /// Sizes the frame to `size` world units.
    void SetWorldSize(glm::vec2 size);
    /// Places the frame over a world position.
    void SetWorldPosition(glm::vec3 position);

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Ref<engine::Object> _vertical;
    engine::Ref<engine::Object> _horizontal;
    engine::Ref<engine::Transform> _rectTran;
    engine::Ref<DpadItem> _framed;
    glm::vec3 _restScale{1, 1, 1};
    bool _folded = false;
};

}  // namespace DpadInput
