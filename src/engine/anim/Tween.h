#pragma once
// Tween: a handle to a value moving over time, made by the factories below
// and set up by chaining:
//
//   Tween::Scale(panel, glm::vec3(1), 0.3f).From(0.8f).SetEase(Ease::OutBack).SetId("popup");
//   Tween::Fade(group, 0, 0.2f).OnComplete([this] { Close(); });
//   Tween::Kill("popup");
//
// Tweens start at once and run after the frame's routines (TweenRunner),
// on scaled time unless SetUpdate(true). A tween whose target is destroyed
// ends silently; one whose handle is dropped plays on. Every call on an
// empty or finished handle, and every lookup of an id nobody uses, is
// harmless. Ids are a text or an object; an object also matches the
// targets of its own tweens.

#include <functional>
#include <memory>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/anim/TweenState.h"
#include "engine/core/TypeInfo.h"

namespace engine {

class Component;
class Sequence;
class Transform;

class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenState> state) : _state(std::move(state)) {}

    // ---- making tweens
    static Tween Move(Transform* target, glm::vec3 to, float duration);
    static Tween LocalMove(Transform* target, glm::vec3 to, float duration);
    /// The anchored position of an interface rectangle.
    static Tween AnchoredMove(Transform* target, glm::vec2 to, float duration);
    static Tween Scale(Transform* target, glm::vec3 to, float duration);
    static Tween Scale(Transform* target, float to, float duration) { return Scale(target, glm::vec3(to), duration); }
    /// Local rotation in degrees, each axis straight from start to end.
    static Tween Rotate(Transform* target, glm::vec3 toDegrees, float duration);
    /// The alpha of anything with an `alpha` number or a `color` field
    /// (a canvas group, an image, a text).
    static Tween Fade(Component* target, float to, float duration);
    /// The `color` field of a graphic (or any component that has one).
    static Tween ToColor(Component* target, Color to, float duration);
    /// A number from `from` to `to` written through `set`.
    static Tween Value(float from, float to, float duration, std::function<void(float)> set);
    static Sequence NewSequence();

    // ---- by id
    /// Ends every tween with this id (or target); with `complete` they jump
    /// to their end first. Returns how many.
    static int Kill(const std::string& id, bool complete = false);
    static int Kill(const Handle* idOrTarget, bool complete = false);
    /// Spelled out so that a quoted id never reads as the flag of the member Kill.
    static int Kill(const char* id, bool complete = false) { return Kill(std::string(id), complete); }
    /// Jumps every tween with this id to its end (callbacks run). Returns how many.
    static int Complete(const std::string& id);
    static int Complete(const Handle* idOrTarget);
    static bool IsTweening(const std::string& id);
    static bool IsTweening(const Handle* idOrTarget);
    /// Running tweens (not the children of sequences).
    static int Count();

    // ---- settings (chainable)
    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    /// `count` passes (-1: for ever), each from the start or back and forth.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    /// The end value is added to the start value.
    Tween& SetRelative(bool relative = true);
    /// Plays from the given end value to the current one.
    Tween& From();
    /// Sets the value now and plays from it to the end value.
    Tween& From(float value);
    Tween& SetId(std::string id);
    Tween& SetId(const Handle* object);
    /// The tween ends silently once `object` is destroyed.
    Tween& SetTarget(const Handle* object);
    /// Runs on real time, ignoring the time scale (menus while the game is paused).
    Tween& SetUpdate(bool unscaledTime);
    Tween& OnComplete(std::function<void()> fn);

    // ---- control
    void Kill(bool complete = false);
    void Complete();
    bool IsActive() const { return _state && _state->Alive(); }
    bool IsComplete() const { return _state && _state->complete; }
    float Duration(bool includeLoops = true) const;
    float Elapsed() const { return _state ? float(_state->elapsed) : 0; }

    const std::shared_ptr<TweenState>& State() const { return _state; }

protected:
    std::shared_ptr<TweenState> _state;
    // Start and end values for the From forms, kept by the factories.
    std::function<void(float)> _fromFloat;
};

}  // namespace engine
