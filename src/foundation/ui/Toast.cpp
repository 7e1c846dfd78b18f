#include "foundation/ui/Toast.h"

#include <algorithm>

#include "engine/content/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/text/Text.h"
#include "foundation/ui/GameCanvas.h"
#include "foundation/ui/ToastSMB.h"
#include "foundation/ui/UiHooks.h"

namespace Qirv::Toast {

void Toast::Describe(engine::Fields<Toast>& f) {
    f.Base<engine::Component>().Name("Toast");
    f.Add("messageRef", &Toast::_messageRef).Required();
    f.Add("tag", &Toast::tag);
}

void Toast::Message(const std::string& message, const std::vector<std::string>& args, std::string_view place) {
    Show(message, kWhite, args, place);
}
void Toast::Warning(const std::string& message, const std::vector<std::string>& args, std::string_view place) {
    Show(message, kRed, args, place);
}
void Toast::Noti(const std::string& message, const std::vector<std::string>& args, std::string_view place) {
    Show(message, kGreen, args, place);
}

Toast* Toast::Instance() {
    Toast* t = _instance.Get();
    return t && !t->GetObject()->IsDestroying() ? t : nullptr;
}

void Toast::Follow(std::string_view place) {
    const std::string_view wanted = place.empty() ? std::string_view(tag) : place;
    engine::Object* spot = nullptr;
    if (!wanted.empty() && UI::UiHooks::taggedPlace) spot = UI::UiHooks::taggedPlace(wanted);
    GetTransform()->SetPlace(spot ? spot->GetTransform()->Place() : _home);
}

void Toast::Show(const std::string& message, engine::Color color, const std::vector<std::string>& args,
                 std::string_view place) {
    Toast* stack = Instance();
    if (!stack) {
        // The stack stands where its template places it on the default
        // canvas: the template is laid out in canvas units, so it keeps its
        // local placement (its spot as a loose object is in world units,
        // which would put it far off the screen).
        UI::GameCanvas* canvas = UI::GameCanvas::Default();
        engine::Object* made = engine::Instantiate(std::string_view(kTemplate), canvas ? canvas->GetObject() : nullptr);
        if (!made) return;
        stack = made->GetComponent<Toast>();
        if (!stack) {
            engine::log::Error("toast", "the template '{}' has no Toast", kTemplate);
            engine::Object::Destroy(made);
            return;
        }
    }
    stack->Follow(place);
    stack->DoShow(message, color, args);
}

void Toast::Awake() {
    _instance = engine::Ref<Toast>(this);
    _home = GetTransform()->Place();
    if (engine::Object* ref = _messageRef.Get()) ref->SetActive(false);
}

void Toast::OnDestroy() {
    if (_instance.Get() == this) _instance = {};
}

void Toast::DoShow(const std::string& message, engine::Color color, const std::vector<std::string>& args) {
    engine::Object* ref = _messageRef.Get();
    if (!ref) return;
    engine::Object* copy = engine::Instantiate(ref, GetObject(), false);
    if (!copy) return;
    copy->SetActive(true);
    UI::UiHooks::setPhrase(copy, message, args);
    if (auto* text = copy->GetComponentInChildren<engine::Text>()) text->SetColor(color);
    if (auto* animator = copy->GetComponentInChildren<engine::Animator>())
        if (auto* smb = animator->GetBehaviour<ToastSMB>()) smb->onSMBExit.Add(this, &Toast::OnSMBExit);
    MoveUp();
    _children.emplace_back(copy);
}

void Toast::MoveUp() {
    for (auto& child : _children)
        if (engine::Object* go = child.Get()) PlayTweenMove(go);
}

void Toast::PlayTweenMove(engine::Object* go) {
    if (go) UI::UiHooks::replayTween(go);
}

void Toast::OnSMBExit(engine::Animator& animator) {
    engine::Object* message = animator.GetObject();
    std::erase_if(_children, [&](const engine::Ref<engine::Object>& c) { return !c || c.Get() == message; });
    engine::Object::Destroy(message);
    if (_children.empty()) engine::Object::Destroy(GetObject());
}

}  // namespace Qirv::Toast
