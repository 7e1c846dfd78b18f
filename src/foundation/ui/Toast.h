#pragma once
// Toast: the stack of short one-line messages in white, red or green. A new
// message appears at the bottom of the stack and pushes the older ones up a
// place; each removes itself when its animation has played out, and the
// stack goes when its last message has gone. The stack is made from its
// template on demand, under the default canvas; the newest stack wins.

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/TypeInfo.h"

namespace Qirv::Toast {

class Toast : public engine::Component {
public:
    static void Describe(engine::Fields<Toast>& f);

    static void Message(const std::string& message, const std::vector<std::string>& args = {});
    static void Warning(const std::string& message, const std::vector<std::string>& args = {});
    static void Noti(const std::string& message, const std::vector<std::string>& args = {});
    static void Show(const std::string& message, engine::Color color, const std::vector<std::string>& args);

    /// The live stack, or null.
    static Toast* Instance();
    /// Moves the live stack, if there is one, to `at` in canvas units from
    /// the anchor its template gives it: a screen whose own key text stands
    /// where notices do shows its notice elsewhere. The stack stays there
    /// until its last message has gone; the next one is made where the
    /// template puts it.
    static void MoveStack(glm::vec2 at);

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
    engine::Ref<engine::Object> _messageRef;
    std::vector<engine::Ref<engine::Object>> _children;  // oldest first
};

}  // namespace Qirv::Toast
