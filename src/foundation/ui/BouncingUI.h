#pragma once
// BouncingUI: the press-and-bounce look of a control. A press shrinks it to
// minScale; a release grows it past maxScale and lets it settle back to 1,
// changing the scale by one a second. Every release calls clickCallBack,
// wherever the pointer was let go.

#include <functional>

#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"

namespace Qirv::UI {

class BouncingUI : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    static void Describe(engine::Fields<BouncingUI>& f);

    float minScale = 0.95f;
    float maxScale = 1.04f;
    float curScale = 1;
    bool clicked = false;
    bool bouncedOut = false;
    std::function<void(BouncingUI&)> clickCallBack;

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    /// One step of the scale by `dt` seconds (the frame's game time).
    void Step(float dt);

protected:
    void Update() override;
};

}  // namespace Qirv::UI
