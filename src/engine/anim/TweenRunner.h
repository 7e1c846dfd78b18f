#pragma once
// TweenRunner: steps every running tween once a frame, after the routines
// and before LateUpdate. One lives on a hidden object of the current world,
// made on first use and kept across scene loads; it goes with its world.

#include <memory>
#include <vector>

#include "engine/anim/TweenState.h"
#include "engine/core/Component.h"

namespace engine {

class TweenRunner : public Component {
public:
    static void Describe(Fields<TweenRunner>& f) { f.Base<Component>().Name("TweenRunner"); }

    /// The current world's runner, made when there is none.
    static TweenRunner& Get();
    /// The current world's runner, or null when no tween has run in it.
    static TweenRunner* Find();

    void Add(std::shared_ptr<TweenState> tween);
    /// Running tweens, in the order they were made.
    const std::vector<std::shared_ptr<TweenState>>& Tweens() const { return _tweens; }
    /// Steps every tween by this frame's time.
    void Tick();

protected:
    void Awake() override;

private:
    std::vector<std::shared_ptr<TweenState>> _tweens;
};

}  // namespace engine
