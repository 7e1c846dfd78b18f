/*
 * Collects the keys, pointers, wheel and text of one frame in a single State and answers the
 * queries from it. Feed only queues events. NewFrame clears the one-frame flags, drops lifted
 * fingers and notes where the pointers stand, then runs the queued and scripted events through
 * Apply. Deltas and gestures come last because they need the final positions. Whatever is fed
 * after NewFrame waits for the next one.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/input/GestureRecognizer.h"
#include "engine/input/ScriptedInput.h"

namespace engine {

namespace {

constexpr size_t kKeyCount = 256;

// pointers and frameStart run in parallel: entry i of one belongs to entry i of the other, so an
// insert or erase must be made in both at the same index.
struct State {
    bool held[kKeyCount] = {};
    bool down[kKeyCount] = {};
    bool up[kKeyCount] = {};
    std::vector<Pointer> pointers;
    std::vector<int64_t> touchOrder;  // fingers in the order they went down
    glm::vec2 wheel{0};
    std::string text;
    std::vector<platform::InputEvent> queue;
    std::vector<glm::vec2> frameStart;  // each pointer's position as the frame began
    bool wantsText = false;
    GestureRecognizer gestures;
    ScriptedInput scripted;
};

State& S() {
    static State state;
    return state;
}

// The result points into the vector, so it is good only until a pointer is added or removed.
Pointer* FindPointer(int64_t id) {
    for (auto& p : S().pointers)
        if (p.id == id) return &p;
    return nullptr;
}

// A pointer first seen this frame has not moved yet: it starts where it appears.
Pointer& Touch(int64_t id, glm::vec2 at) {
    if (Pointer* p = FindPointer(id)) return *p;
    Pointer p;
    p.id = id;
    p.isTouch = true;
    p.position = at;
    S().pointers.push_back(p);
    S().frameStart.push_back(at);
    return S().pointers.back();
}

// The mouse goes in at the front, which shifts the fingers by one; frameStart shifts with them.
// The new pointer needs no id set, as kMouse is the default.
Pointer& Mouse(glm::vec2 at) {
    if (Pointer* p = FindPointer(Pointer::kMouse)) return *p;
    Pointer p;
    p.position = at;
    S().pointers.insert(S().pointers.begin(), p);
    S().frameStart.insert(S().frameStart.begin(), at);
    return S().pointers.front();
}

// The finger that went down first wins, then any other touch, then the mouse; null until some
// pointer has been seen. A lifted finger keeps its place until the next NewFrame, so its release
// is still reported at its own position.
const Pointer* Primary() {
    State& s = S();
    if (!s.touchOrder.empty())
        if (const Pointer* p = FindPointer(s.touchOrder.front())) return p;
    for (auto& p : s.pointers)
        if (p.isTouch) return &p;
    return FindPointer(Pointer::kMouse);
}

// Wraps the code so it can't index past the arrays; codes 256 apart share a slot, as 300 and 44
// do.
size_t Index(Key key) { return size_t(key) % kKeyCount; }

}  // namespace

bool Input::GetKeyDown(Key key) { return S().down[Index(key)]; }
bool Input::GetKey(Key key) { return S().held[Index(key)]; }
bool Input::GetKeyUp(Key key) { return S().up[Index(key)]; }
// Slot 0 is left out of the search, so a key with code 0 does not count.
bool Input::AnyKeyDown() {
    for (size_t i = 1; i < kKeyCount; ++i)
        if (S().down[i]) return true;
    return false;
}

glm::vec2 Input::PointerPosition() {
    const Pointer* p = Primary();
    return p ? p->position : glm::vec2{0};
}
bool Input::GetPointerDown() {
    for (auto& p : S().pointers)
        if (p.pressed) return true;
    return false;
}
bool Input::GetPointer() {
    for (auto& p : S().pointers)
        if (p.held) return true;
    return false;
}
bool Input::GetPointerUp() {
    for (auto& p : S().pointers)
        if (p.released) return true;
    return false;
}

// Includes a finger that lifted this frame, since touchOrder drops it only in the next NewFrame.
int Input::TouchCount() { return int(S().touchOrder.size()); }

// An index out of range gives a shared blank pointer with no flag set, so callers need no null
// check. Its id is kMouse, the default.
const Pointer& Input::GetTouch(int index) {
    static const Pointer none{};
    State& s = S();
    if (index < 0 || size_t(index) >= s.touchOrder.size()) return none;
    const Pointer* p = FindPointer(s.touchOrder[size_t(index)]);
    return p ? *p : none;
}

const std::vector<Pointer>& Input::Pointers() { return S().pointers; }
glm::vec2 Input::WheelDelta() { return S().wheel; }
const std::string& Input::TextTyped() { return S().text; }
bool Input::WantsText() { return S().wantsText; }
void Input::SetWantsText(bool on) { S().wantsText = on; }
GestureRecognizer& Input::Gestures() { return S().gestures; }
ScriptedInput& Input::Scripted() { return S().scripted; }

void Input::Feed(const platform::InputEvent& event) { S().queue.push_back(event); }

// Flags add up over the frame's events: a key that goes down and up between two frames ends with
// down and up both true and held false, so a quick tap is not lost.
void Input::Apply(const platform::InputEvent& e) {
    using T = platform::InputEventType;
    State& s = S();
    switch (e.type) {
        case T::KeyDown:
            if (!s.held[Index(e.key)]) s.down[Index(e.key)] = true;  // never auto-repeated
            s.held[Index(e.key)] = true;
            break;
        case T::KeyUp:
            if (s.held[Index(e.key)]) s.up[Index(e.key)] = true;
            s.held[Index(e.key)] = false;
            break;
        case T::PointerMove:
            Mouse({e.x, e.y}).position = {e.x, e.y};
            break;
        case T::PointerDown:
        case T::PointerUp: {
            // The left button is the pointer; the others have no meaning in the game.
            Pointer& m = Mouse({e.x, e.y});
            // The position is taken before the button is looked at, so the other buttons still
            // move the pointer.
            m.position = {e.x, e.y};
            if (e.button != 1 && e.button != 0) break;
            if (e.type == T::PointerDown) {
                if (!m.held) m.pressed = true;
                m.held = true;
            } else if (m.held) {
                m.released = true;
                m.held = false;
            }
            break;
        }
        case T::TouchDown: {
            Pointer& t = Touch(e.finger, {e.x, e.y});
            t.position = {e.x, e.y};
            if (!t.held) t.pressed = true;
            t.held = true;
            // A finger that lifts and lands again within one frame is still listed; the search
            // keeps it from being entered twice, and it keeps its old place.
            if (std::find(s.touchOrder.begin(), s.touchOrder.end(), e.finger) == s.touchOrder.end())
                s.touchOrder.push_back(e.finger);
            break;
        }
        case T::TouchMove:
            // A move never creates a finger: one that has not gone down is ignored.
            if (Pointer* t = FindPointer(e.finger)) t->position = {e.x, e.y};
            break;
        case T::TouchUp:
            // Only a held finger can be released, so a second TouchUp changes nothing.
            if (Pointer* t = FindPointer(e.finger); t && t->held) {
                t->position = {e.x, e.y};
                t->held = false;
                t->released = true;
            }
            break;
        case T::Wheel:
            // Added up, as several wheel events may arrive in one frame.
            s.wheel += glm::vec2{e.wheelX, e.wheelY};
            break;
        case T::Text:
            s.text += e.text;
            break;
        default:
            break;  // window events are the driver's
    }
}

void Input::NewFrame() {
    State& s = S();
    std::fill(std::begin(s.down), std::end(s.down), false);
    std::fill(std::begin(s.up), std::end(s.up), false);
    s.wheel = {0, 0};
    s.text.clear();
    // A finger that lifted last frame is gone now.
    for (size_t i = s.pointers.size(); i-- > 0;) {
        // Going backwards, an erase shifts only entries already visited. The mouse is not a touch
        // and stays once seen, held or not.
        if (s.pointers[i].isTouch && !s.pointers[i].held) {
            std::erase(s.touchOrder, s.pointers[i].id);
            s.pointers.erase(s.pointers.begin() + long(i));
            s.frameStart.erase(s.frameStart.begin() + long(i));
        }
    }
    // Must come before the events are applied: these positions are what the deltas are measured
    // from.
    for (size_t i = 0; i < s.pointers.size(); ++i) {
        s.pointers[i].pressed = s.pointers[i].released = false;
        s.frameStart[i] = s.pointers[i].position;
    }

    World* world = World::CurrentOrNull();
    std::vector<platform::InputEvent> events = s.scripted.NextFrame(world ? world->RealTime() : 0);
    // The player's events go in front of the scripted ones, so where both move the mouse in one
    // frame, the script's position stands.
    events.insert(events.begin(), std::make_move_iterator(s.queue.begin()), std::make_move_iterator(s.queue.end()));
    s.queue.clear();
    for (auto& e : events) Apply(e);

    // The net movement over all of the frame's events: from (100, 50) through (104, 50) to (110,
    // 52) gives (10, 2).
    for (size_t i = 0; i < s.pointers.size(); ++i) s.pointers[i].delta = s.pointers[i].position - s.frameStart[i];
    s.gestures.Process(s.pointers, s.wheel, PointerPosition());
}

// Listeners added to the gestures are dropped here too and have to be added again.
void Input::Reset() {
    State& s = S();
    std::fill(std::begin(s.held), std::end(s.held), false);
    std::fill(std::begin(s.down), std::end(s.down), false);
    std::fill(std::begin(s.up), std::end(s.up), false);
    s.pointers.clear();
    s.frameStart.clear();
    s.touchOrder.clear();
    s.wheel = {0, 0};
    s.text.clear();
    s.queue.clear();
    s.wantsText = false;
    s.scripted.Clear();
    s.gestures.Reset();
}

}  // namespace engine
