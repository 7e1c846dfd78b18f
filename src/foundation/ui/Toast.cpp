#include "foundation/ui/Toast.h"

#include <algorithm>

#include "engine/content/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/CanvasGroup.h"
#include "engine/text/Text.h"
#include "foundation/text/TweenAnimationMove.h"
#include "foundation/ui/GameCanvas.h"
#include "foundation/ui/ToastSMB.h"
#include "foundation/ui/UiHooks.h"

namespace Qirv::Toast {

void Toast::Describe(engine::Fields<Toast>& f) {
    f.Base<engine::Component>().Name("Toast");
    f.Add("messageRef", &Toast::_messageRef).Required();
    f.Add("tag", &Toast::tag);
    f.Add("giveWay", &Toast::giveWay);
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
    // Newest first: the newest of the older messages goes to the first slot
    // above the new one, the next to the second, and so on. Those already
    // giving way hold no slot.
    int slot = 0;
    for (auto it = _children.rbegin(); it != _children.rend(); ++it) {
        engine::Object* go = it->Get();
        if (!go || IsLeaving(go)) continue;
        if (Fits(++slot))
            PlayTweenMove(go);
        else
            Leave(go);
    }
}

bool Toast::IsLeaving(const engine::Object* message) const {
    return std::any_of(_leaving.begin(), _leaving.end(), [&](const auto& m) { return m && m.Get() == message; });
}

bool Toast::Fits(int slot) const {
    // Measured on the hidden pattern, which stands where a new message does
    // and at its full size: its sliding part, and the step its marker sets.
    engine::Object* pattern = _messageRef.Get();
    auto* move = pattern ? pattern->GetComponentInChildren<TweenAnimationMove>(true) : nullptr;
    engine::Transform* marker = move ? move->target.Get() : nullptr;
    if (!marker) return true;
    const engine::Transform* self = GetTransform();
    const engine::Transform* part = move->GetTransform();
    const glm::vec2 step =
        glm::vec2(self->InverseTransformPoint(marker->Position()) - self->InverseTransformPoint(part->Position()));
    const engine::Rect room = self->LocalRect();
    constexpr float kSlack = 0.5f;  // rounding of rooms laid out to fit exactly
    glm::vec3 corners[4];
    part->WorldCorners(corners);
    for (const glm::vec3& corner : corners) {
        const glm::vec2 p = glm::vec2(self->InverseTransformPoint(corner)) + step * float(slot);
        if (p.x < room.x - kSlack || p.y < room.y - kSlack || p.x > room.x + room.width + kSlack ||
            p.y > room.y + room.height + kSlack)
            return false;
    }
    return true;
}

void Toast::Leave(engine::Object* message) {
    _leaving.emplace_back(message);
    auto* move = message->GetComponentInChildren<TweenAnimationMove>(true);
    if (!move) return;
    move->Kill();
    StartRoutine(FadeAway(engine::Ref<engine::Object>(move->GetObject())));
}

engine::Routine Toast::FadeAway(engine::Ref<engine::Object> part) {
    // The message's own animation drives the alpha of its root, so the
    // fade is on the part that slides, which multiplies with it.
    engine::CanvasGroup* group = part->GetComponent<engine::CanvasGroup>();
    if (!group) group = part->AddComponent<engine::CanvasGroup>();
    group->SetBlocksRaycasts(false);
    engine::Ref<engine::CanvasGroup> fading(group);
    constexpr float kSmallest = 0.8f;
    float t = 0;
    while (t < 1) {
        t = giveWay > 0 ? std::min(1.f, t + float(engine::World::Current().DeltaTime()) / giveWay) : 1.f;
        if (!part || !fading) co_return;
        fading->SetAlpha(1 - t);
        part->GetTransform()->SetLocalScale(glm::vec3(1 - (1 - kSmallest) * t));
        if (t < 1) co_await engine::NextFrame();
    }
    // Gone from sight; the message itself still leaves when its animation ends.
    part->SetActive(false);
}

void Toast::PlayTweenMove(engine::Object* go) {
    if (!go) return;
    // A message still sliding from the last newer one goes on from where it
    // stands to a step above where it was going; replayed, it would start
    // again from where that slide began and end a step short, over the
    // message below it.
    if (auto* move = go->GetComponentInChildren<TweenAnimationMove>(true); move && move->SlideOn()) return;
    UI::UiHooks::replayTween(go);
}

void Toast::OnSMBExit(engine::Animator& animator) {
    engine::Object* message = animator.GetObject();
    std::erase_if(_children, [&](const engine::Ref<engine::Object>& c) { return !c || c.Get() == message; });
    std::erase_if(_leaving, [&](const engine::Ref<engine::Object>& c) { return !c || c.Get() == message; });
    engine::Object::Destroy(message);
    if (_children.empty()) engine::Object::Destroy(GetObject());
}

}  // namespace Qirv::Toast
