/*
 * Plays a clip by binding its curves to live fields, moving a clock and writing values, and
 * delivers named actions to components. Bind resolves paths and field names once, so Advance and
 * Apply work from ready lists. Advance moves the time and reports events but writes no pose; Apply
 * writes the pose for that time and moves nothing, so an owner calls both. SendAction stands apart
 * from the player: it finds an action by name on an object's components and converts its text
 * argument.
 */
#include "engine/anim/ClipPlayer.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace engine {

// The old bindings are dropped and the clock reset before the null check, so binding nothing
// leaves an empty player of length 0. A curve whose object, component or field is not found is
// logged and skipped while the rest still play. Bindings and events keep pointers into the clip's
// own lists, which is why those must not change while bound.
void ClipPlayer::Bind(Object* root, const AnimationClip* clip) {
    _clip = clip;
    _root = root;
    _bindings.clear();
    _events.clear();
    _length = clip ? clip->Length() : 0;
    loop = clip && clip->loop;
    Restart(0);
    if (!clip || !root) return;
    for (const ClipCurve& c : clip->curves) {
        Object* target = c.path.empty() ? root : root->Find(c.path);
        if (!target) {
            log::Warn("anim", "{}: no object '{}' under '{}'", clip->AssetName(), c.path, root->Name());
            continue;
        }
        Binding b;
        b.curve = &c;
        if (c.DrivesActive()) {
            b.object = target;
            _bindings.push_back(std::move(b));
            continue;
        }
        Component* comp = FindComponentByTypeName(target, c.component.empty() ? "Transform" : c.component);
        if (!comp) {
            log::Warn("anim", "{}: '{}' has no {}", clip->AssetName(), target->Name(), c.component);
            continue;
        }
        b.field = AnimatedField(comp, c.field);
        if (!b.field.Bound()) {
            log::Warn("anim", "{}: {}", clip->AssetName(), b.field.Error());
            continue;
        }
        _bindings.push_back(std::move(b));
    }
    for (const ClipEvent& e : clip->events) _events.push_back(&e);
    // A stable sort keeps events with equal times in the order the clip lists them.
    std::stable_sort(_events.begin(), _events.end(),
                     [](const ClipEvent* a, const ClipEvent* b) { return a->time < b->time; });
}

void ClipPlayer::Restart(double time) {
    _time = std::max(0.0, time);
    _fresh = true;
}

void ClipPlayer::SetLoop(bool on) {
    // Drops the passes already played. With length 2 and time 5 the time becomes 1, so the pass
    // plays on to its end; left at 5, it would count as finished at once.
    if (loop && !on && _length > 0) _time = std::fmod(_time, _length);
    loop = on;
}

// At exactly the end, a looping clip gives 0 and shows its first pose, while one that does not
// loop holds its last.
double ClipPlayer::LocalTime() const {
    if (_length <= 0) return 0;
    if (!loop) return std::min(_time, _length);
    return std::fmod(_time, _length);
}

int ClipPlayer::Advance(double seconds, const EventSink& onEvent) {
    if (seconds < 0) seconds = 0;
    double from = _time;
    double to = _time + seconds;
    bool inclusive = _fresh;
    _fresh = false;
    // The span excludes its start and includes its end, so steps that follow on from each other
    // report an event once. With an event at 0.5, a step from 0 to 0.5 reports it and the step
    // from 0.5 to 1 does not. After Restart the start counts too, or an event at time 0 would
    // never fire.
    auto crossed = [&](double t) { return (t > from || (inclusive && t == from)) && t <= to; };

    // Clips of no length come here even when looping, since the code below divides by the length.
    if (!loop || _length <= 0) {
        double end = std::max(0.0, _length);
        // Play stops at the end, but a Restart beyond the end is not pulled back.
        to = std::min(to, std::max(end, from));
        for (const ClipEvent* e : _events)
            if (crossed(std::clamp(double(e->time), 0.0, end)) && onEvent) onEvent(*e);
        _time = to;
        // The end is reported once: a later step starts at the end and is no longer fresh, so it
        // returns 0.
        bool reached = to >= end && (from < end || inclusive);
        return reached ? 1 : 0;
    }

    double first = std::floor(from / _length);
    double last = std::floor(to / _length);
    if (!_events.empty()) {
        // Goes through the events once per pass touched. With length 2, a step from 1.5 to 4.5
        // covers passes 0 to 2: an event at 0.5 falls at 0.5, 2.5 and 4.5, so it fires twice, and
        // two ends of a pass are returned.
        for (double pass = first; pass <= last; ++pass) {
            double base = pass * _length;
            for (const ClipEvent* e : _events) {
                double t = base + std::clamp(double(e->time), 0.0, _length);
                if (crossed(t) && onEvent) onEvent(*e);
            }
        }
    }
    _time = to;
    return int(last - first);
}

void ClipPlayer::Apply(float weight) const {
    if (weight <= 0) return;
    float local = float(LocalTime());
    // Only components whose values moved are told, so a still pose costs no redraw.
    // A clip moves few components: they are gathered without allocating.
    constexpr size_t kInline = 16;
    Component* inlineChanged[kInline];
    size_t inlineCount = 0;
    std::vector<Component*> moreChanged;
    // Lists a component once however many of its fields moved.
    auto note = [&](Component* c) {
        if (std::find(inlineChanged, inlineChanged + inlineCount, c) != inlineChanged + inlineCount) return;
        if (std::find(moreChanged.begin(), moreChanged.end(), c) != moreChanged.end()) return;
        if (inlineCount < kInline)
            inlineChanged[inlineCount++] = c;
        else
            moreChanged.push_back(c);
    };
    for (const Binding& b : _bindings) {
        float v = b.curve->Evaluate(local);
        // Bind sets object only for curves that drive the active flag, so an unset one means a
        // field binding.
        if (b.object.IsUnset()) {
            if (!b.field.Bound()) continue;
            bool moved = false;
            if (weight >= 1 || !b.field.Continuous()) {
                if (weight >= 0.5f) moved = b.field.Set(v);
            } else {
                float now = b.field.Get();
                // Blends from the value now in the field: 10 towards 20 at weight 0.25 gives 12.5.
                // Applying again without rewriting the field would move it further, so the pose to
                // blend from must be written first.
                moved = b.field.Set(now + (v - now) * weight);
            }
            if (moved) note(b.field.Target());
        } else if (Object* o = b.object.Get()) {
            if (weight >= 0.5f) o->SetActive(v > 0.5f);
        }
    }
    // Components are told after all values are written, so none reacts to a half-written pose.
    for (size_t i = 0; i < inlineCount; ++i) inlineChanged[i]->OnFieldsWritten();
    for (Component* c : moreChanged) c->OnFieldsWritten();
    // moreChanged fills only once the inline array is full, so this count covers both.
    if (inlineCount > 0)
        if (World* w = World::CurrentOrNull()) w->MarkVisualChange();
}

namespace {

// Empty text gives 0 for numbers. False is returned when no number can be read or it is out of
// range; kinds not listed get a null handle.
bool ParseArg(Kind kind, std::string_view text, ActionArg& out) {
    switch (kind) {
        case Kind::None:
            out = std::monostate{};
            return true;
        case Kind::String:
            out = std::string(text);
            return true;
        case Kind::Bool:
            out = text == "true" || text == "1";
            return true;
        case Kind::Int: {
            int64_t v = 0;
            if (!text.empty() && std::from_chars(text.data(), text.data() + text.size(), v).ec != std::errc{})
                return false;
            out = v;
            return true;
        }
        case Kind::Float: {
            double v = 0;
            if (!text.empty() && std::from_chars(text.data(), text.data() + text.size(), v).ec != std::errc{})
                return false;
            out = v;
            return true;
        }
        default:
            out = static_cast<Handle*>(nullptr);
            return true;
    }
}

}  // namespace

int SendAction(Object* object, std::string_view action, std::string_view argument) {
    if (!object) return 0;
    int received = 0;
    // Components may be added or destroyed by a handler: walk a checked copy.
    std::vector<Ref<Component>> comps;
    for (auto& c : object->Components()) comps.emplace_back(c.get());
    for (auto& ref : comps) {
        Component* c = ref.Get();
        if (!c) continue;
        const TypeInfo* type = c->Type();
        if (!type || !type->fromHandle) continue;
        // Searches from the component's own type up through its bases, so the most derived
        // declaration of the action is the one called, once per component.
        for (const TypeInfo* t = type; t; t = t->base) {
            auto it = std::find_if(t->actions.begin(), t->actions.end(),
                                   [&](const ActionInfo& a) { return a.name == action; });
            if (it == t->actions.end()) continue;
            // Counted before the argument is converted, so a component with an unreadable argument
            // still counts as having received the action.
            ++received;
            ActionArg arg;
            if (!ParseArg(it->argKind, argument, arg)) {
                log::Error("anim", "event {} on '{}': '{}' is not a {}", action, object->Name(), argument,
                           it->argKind == Kind::Int ? "whole number" : "number");
                break;
            }
            // The action expects a pointer to the type that declares it, which may be a base of
            // the component's own type.
            void* self = type->ToDeclaring(type->fromHandle(c), t);
            Guarded(action, [&] { it->call(self, arg); });
            break;
        }
    }
    return received;
}

}  // namespace engine
