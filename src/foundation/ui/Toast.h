#pragma once
// Toast: the stack of short one-line messages in white, red or green. A new
// message appears at the bottom of the stack and pushes the older ones up a
// place; each removes itself when its animation has played out, and the
// stack goes when its last message has gone. The stack is made from its
// template on demand, under the default canvas; the newest stack wins.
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

    void DoShow(const std::string& message, engine::Color color, const std::vector<std::string>& args);
    void MoveUp();
    static void PlayTweenMove(engine::Object* go);
    void OnSMBExit(engine::Animator& animator);

    const std::vector<engine::Ref<engine::Object>>& Children() const { return _children; }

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
    static inline engine::Ref<Toast> _instance;
    /// Where the template puts the stack.
    engine::Transform::RectPlace _home;
    engine::Ref<engine::Object> _messageRef;
    std::vector<engine::Ref<engine::Object>> _children;  // oldest first
};

}  // namespace Qirv::Toast
