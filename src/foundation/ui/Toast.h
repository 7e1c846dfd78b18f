#pragma once
// Toast: the stack of short one-line messages in white, red or green. A new
// message appears at the bottom of the stack and pushes the older ones up a
// place; each removes itself when its animation has played out, and the
// stack goes when its last message has gone. The stack is made from its
// template on demand, under the default canvas; the newest stack wins.
//
// The stack's rectangle is its room: the newest message stands where the
// template puts it and each older one a slide higher, as long as it stays
// inside. One that the next slide would take out of the room gives way
// instead: it stands still, fades and shrinks, so that no message ever
// climbs over what the screen shows around its place. A room one message
// high thus shows the newest alone, the older fading under it.
//
// A screen whose own key text stands where the stack does keeps a place of
// its own for it: an empty rectangle tagged with the stack's `tag`, which
// the screens' layer finds (the topmost window's, else the scene's). Each
// message puts the stack, with any older messages, in the place that holds
// as it is shown, or back where the template puts it when none does. A
// message may name another tag, for a place a screen keeps for that one
// message alone.

#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeInfo.h"

namespace Qirv::Toast {

class Toast : public engine::Component {
public:
    static void Describe(engine::Fields<Toast>& f);

    /// Each shows `message` with `args`; `place` names the tag of the
    /// rectangle it stands in, the stack's own tag when empty.
    static void Message(const std::string& message, const std::vector<std::string>& args = {},
                        std::string_view place = {});
    static void Warning(const std::string& message, const std::vector<std::string>& args = {},
                        std::string_view place = {});
    static void Noti(const std::string& message, const std::vector<std::string>& args = {},
                     std::string_view place = {});
    static void Show(const std::string& message, engine::Color color, const std::vector<std::string>& args,
                     std::string_view place = {});

    /// The live stack, or null.
    static Toast* Instance();
    /// Puts the stack in the rectangle tagged `place` (its own tag when
    /// empty) that holds now, or where its template put it.
    void Follow(std::string_view place = {});

    /// The tag of the rectangles that screens keep for the stack.
    std::string tag;
    /// How long an older message takes to give way, in seconds.
    float giveWay = 0.2f;

    void DoShow(const std::string& message, engine::Color color, const std::vector<std::string>& args);
    void MoveUp();
    static void PlayTweenMove(engine::Object* go);
    void OnSMBExit(engine::Animator& animator);

    const std::vector<engine::Ref<engine::Object>>& Children() const { return _children; }
    /// Whether `message` has given way to newer ones and is fading out.
    bool IsLeaving(const engine::Object* message) const;
    /// Whether a message `slot` slides above the newest still lies inside
    /// the stack's rectangle (always, for messages that never slide).
    bool Fits(int slot) const;

    static constexpr const char* kTemplate = "Prefabs/Foundation/Toast";
    static constexpr engine::Color kWhite{1, 1, 1, 1};
    // A warning's red is a light coral: pure red is too dark to read on the
    // plate's dark ink.
    static constexpr engine::Color kRed{1, 0.65f, 0.55f, 1};
    static constexpr engine::Color kGreen{0, 1, 0, 1};

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    /// Stops `message` where it stands and fades and shrinks what it slides.
    void Leave(engine::Object* message);
    engine::Routine FadeAway(engine::Ref<engine::Object> part);

    static inline engine::Ref<Toast> _instance;
    /// Where the template puts the stack.
    engine::Transform::RectPlace _home;
    engine::Ref<engine::Object> _messageRef;
    std::vector<engine::Ref<engine::Object>> _children;  // oldest first
    std::vector<engine::Ref<engine::Object>> _leaving;   // those giving way
};

}  // namespace Qirv::Toast
