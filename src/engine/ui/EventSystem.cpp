/*
 * Turns each frame's pointer states into handler calls on interface objects. Process runs from the
 * world's BeforeUpdate hook, matches each pointer to a Tracked record by id and passes both to
 * ProcessPointer, which hit-tests once, updates hover and then handles press, drag, release and
 * wheel in that order. RaycastAll supplies the hit, FindHandler climbs from it to the object that
 * handles an event, and Execute calls the handlers there. The Tracked record carries the press,
 * drag and click targets between frames, so a release is judged against what was pressed earlier.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <unordered_set>

#include <glm/geometric.hpp>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Graphic.h"
#include "engine/render/Screen.h"

namespace engine {

namespace {

Ref<EventSystem> g_current;

template <class I>
bool HasHandler(const Object* o) {
    // A disabled handler does not count, so FindHandler goes on to the parent.
    for (auto& c : o->Components())
        if (c->IsActiveAndEnabled() && dynamic_cast<I*>(c.get())) return true;
    return false;
}

/// The first object from `start` up that handles I.
template <class I>
Object* FindHandler(Object* start) {
    for (Object* o = start; o; o = o->Parent())
        if (!o->IsDestroying() && HasHandler<I>(o)) return o;
    return nullptr;
}

/// Calls `fn` on every enabled I of `target`; a throwing handler is a fault
/// and the others still run.
template <class I, class F>
void Execute(Object* target, F&& fn) {
    if (!target || target->IsDestroying()) return;
    // Gathered as Refs first, since a handler may add, remove or destroy components while it runs
    // and upset a walk over the live list.
    std::vector<Ref<Component>> handlers;
    for (auto& c : target->Components())
        if (c->IsActiveAndEnabled() && dynamic_cast<I*>(c.get())) handlers.emplace_back(c.get());
    for (auto& h : handlers) {
        Component* c = h.Get();
        if (!c || !c->IsActiveAndEnabled()) continue;  // an earlier handler turned it off
        Guarded("pointer handler", [&] { fn(*dynamic_cast<I*>(c)); });
    }
}

}  // namespace

void EventSystem::Describe(Fields<EventSystem>& f) {
    f.Base<Component>().Name("EventSystem").ExecutionOrder(-1000);
    f.Add("dragThreshold", &EventSystem::dragThreshold);
}

EventSystem* EventSystem::Current() {
    // Tries the cached one, then one already in the world, and creates one only when both fail;
    // without a world the result is null.
    if (EventSystem* es = g_current.Get(); es && !es->GetObject()->IsDestroying()) return es;
    World* world = World::CurrentOrNull();
    if (!world) return nullptr;
    if (EventSystem* es = world->FindObjectOfType<EventSystem>(true)) {
        g_current = es;
        return es;
    }
    Object* o = world->CreateObject("EventSystem");
    Object::DontDestroyOnLoad(o);
    g_current = o->AddComponent<EventSystem>();
    return g_current.Get();
}

void EventSystem::Awake() {
    World& world = World::Current();
    _frameHook = world.BeforeUpdate.Add(this, [this] { Process(); });
}

void EventSystem::OnDestroy() {
    if (World* world = World::CurrentOrNull()) world->BeforeUpdate.Remove(_frameHook);
}

namespace {

// The active graphics that have a canvas above them (or on their own object),
// in depth-first order. Only those can be hit, and a world full of sprites
// holds few canvases: subtrees that lead to none are not walked.
std::vector<Graphic*> GraphicsUnderCanvases(const World& world) {
    std::unordered_set<const Object*> leads;          // canvas objects and their ancestors
    std::vector<std::pair<int, const Object*>> tops;  // the roots among them, by their order
    // Each canvas adds itself and its ancestors, stopping at the first one already present, so
    // shared ancestors are climbed once and a root enters tops once.
    for (Canvas* c : Canvas::All())
        for (const Object* o = c->GetObject(); o; o = o->Parent()) {
            if (!leads.insert(o).second) break;  // its ancestors are in already
            if (!o->Parent() && !o->IsDestroying()) tops.emplace_back(world.RootOrder(o), o);
        }
    // Roots are visited in the world's order, as drawing takes them; the
    // others (all the figures of a battle) are not visited at all.
    std::sort(tops.begin(), tops.end());
    std::vector<Graphic*> out;
    auto walk = [&](auto& self, const Object* o) -> void {
        if (!o->ActiveInHierarchy() || !leads.count(o)) return;
        // The call below takes in the whole subtree, nested canvases included, so walking further
        // would list their graphics twice.
        if (o->GetComponent<Canvas>()) {
            o->GetComponentsInChildren(out);
            return;
        }
        for (size_t i = 0; i < o->ChildCount(); ++i) self(self, o->Child(i));
    };
    for (const auto& [order, root] : tops)
        if (order >= 0) walk(walk, root);
    return out;
}

}  // namespace

std::vector<RaycastHit> EventSystem::RaycastAll(glm::vec2 screen) const {
    struct Candidate {
        RaycastHit hit;
        int layer, order;
        size_t drawIndex;
    };
    std::vector<Candidate> found;
    World* world = World::CurrentOrNull();
    if (!world) return {};
    // Depth-first order is draw order: later graphics are drawn on top.
    std::vector<Graphic*> graphics = GraphicsUnderCanvases(*world);
    for (size_t i = 0; i < graphics.size(); ++i) {
        Graphic* g = graphics[i];
        if (!g->IsActiveAndEnabled() || !g->RaycastTarget()) continue;
        Object* o = g->GetObject();
        if (o->IsDestroying()) continue;
        Canvas* canvas = g->GetCanvas();
        if (!canvas || !canvas->IsActiveAndEnabled()) continue;
        if (!CanvasGroup::AllowsRaycast(o)) continue;
        if (!g->HitTest(canvas->ScreenToWorld(screen))) continue;
        found.push_back({{g, canvas, o}, canvas->SortingLayer(), canvas->SortingOrder(), i});
    }
    // Layer decides first, then order, then draw index, each descending: layer 1 with order 0
    // comes before layer 0 with order 99, and on equal terms the graphic drawn later wins.
    std::stable_sort(found.begin(), found.end(), [](const Candidate& a, const Candidate& b) {
        if (a.layer != b.layer) return a.layer > b.layer;
        if (a.order != b.order) return a.order > b.order;
        return a.drawIndex > b.drawIndex;
    });
    std::vector<RaycastHit> hits;
    hits.reserve(found.size());
    for (auto& c : found) hits.push_back(c.hit);
    return hits;
}

Object* EventSystem::ObjectAt(glm::vec2 screen) const {
    auto hits = RaycastAll(screen);
    return hits.empty() ? nullptr : hits.front().object;
}

bool EventSystem::IsReachable(const Object* object, glm::vec2 screen) const {
    if (!object || !object->ActiveInHierarchy()) return false;
    if (screen.x < 0 || screen.y < 0 || screen.x >= float(Screen::Width()) || screen.y >= float(Screen::Height()))
        return false;
    Object* top = ObjectAt(screen);
    // A descendant counts, so a label lying on top of a button does not make the button
    // unreachable.
    return top && (top == object || top->IsChildOf(object));
}

bool EventSystem::ScreenCenter(const Object* object, glm::vec2& out) {
    if (!object) return false;
    Canvas* canvas = object->GetComponentInParent<Canvas>();
    Transform* t = object->GetTransform();
    if (!canvas || !t) return false;
    glm::vec3 corners[4];
    t->WorldCorners(corners);
    // Corners 0 and 2 are taken as diagonal opposites, so halfway between them is the centre, also
    // for a rotated rectangle.
    out = canvas->WorldToScreen((corners[0] + corners[2]) * 0.5f);
    return true;
}

void EventSystem::SetSelected(Object* object) {
    Object* old = _selected.Get();
    if (old == object) return;
    // Stored before the handlers run, so that Selected() already gives the new object inside
    // OnDeselect, and a repeated call with it returns at once.
    _selected = object;
    if (old) Execute<IDeselectHandler>(old, [](IDeselectHandler& h) { h.OnDeselect(); });
    if (object) Execute<ISelectHandler>(object, [](ISelectHandler& h) { h.OnSelect(); });
}

void EventSystem::Process() {
    Input::NewFrame();
    const auto& pointers = Input::Pointers();
    // Records still unseen after the loop belong to pointers that Input no longer lists.
    for (auto& t : _pointers) t.seen = false;
    for (const Pointer& p : pointers) {
        auto it = std::find_if(_pointers.begin(), _pointers.end(),
                               [&](const Tracked& t) { return t.data.pointerId == p.id; });
        if (it == _pointers.end()) {
            _pointers.emplace_back();
            it = _pointers.end() - 1;
            it->data.pointerId = p.id;
        }
        it->seen = true;
        Tracked& t = *it;
        ProcessPointer(t, p);
    }
    // A finger that lifted leaves whatever it was over.
    for (auto& t : _pointers)
        if (!t.seen) UpdateHover(t, nullptr);
    // Erased only after UpdateHover, which still needs the record for the exit calls.
    std::erase_if(_pointers, [](const Tracked& t) { return !t.seen; });
}

void EventSystem::UpdateHover(Tracked& t, Object* hit) {
    // Hover covers the hit and all its ancestors, so moving from a button's label to the button's
    // own background sends the label an exit but nothing to the button or its parents.
    std::vector<Object*> chain;
    for (Object* o = hit; o; o = o->Parent()) chain.push_back(o);
    PointerEventData& e = t.data;
    // Leave what is no longer under the pointer, innermost first.
    for (auto& r : t.hovered) {
        Object* o = r.Get();
        if (o && std::find(chain.begin(), chain.end(), o) == chain.end())
            Execute<IPointerExitHandler>(o, [&](IPointerExitHandler& h) { h.OnPointerExit(e); });
    }
    std::vector<Ref<Object>> now;
    for (Object* o : chain) now.emplace_back(o);
    // Enter what is new, outermost first.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        Object* o = *it;
        bool was = std::any_of(t.hovered.begin(), t.hovered.end(), [&](const Ref<Object>& r) { return r.Get() == o; });
        if (!was) Execute<IPointerEnterHandler>(o, [&](IPointerEnterHandler& h) { h.OnPointerEnter(e); });
    }
    t.hovered = std::move(now);
    e.pointerEnter = hit;
}

void EventSystem::ProcessPointer(Tracked& t, const Pointer& p) {
    PointerEventData& e = t.data;
    e.position = p.position;
    e.delta = p.delta;
    e.scrollDelta = {0, 0};
    e.used = false;
    Object* hit = ObjectAt(p.position);
    UpdateHover(t, hit);

    if (p.pressed) {
        e.pressPosition = p.position;
        e.pressRaycast = hit;
        e.dragging = false;
        // Both targets are found before OnPointerDown runs, so what that handler changes in the
        // hierarchy does not alter the choice.
        Object* press = FindHandler<IPointerDownHandler>(hit);
        Object* click = FindHandler<IPointerClickHandler>(hit);
        if (press) Execute<IPointerDownHandler>(press, [&](IPointerDownHandler& h) { h.OnPointerDown(e); });
        // With no down handler the click object counts as pressed, so it is the one sent the up
        // event.
        e.pointerPress = press ? press : click;
        t.clickTarget = click;
        e.pointerDrag = FindHandler<IDragHandler>(hit);
        // Passes null when nothing under the press takes selection, which deselects the old
        // object.
        SetSelected(FindHandler<ISelectHandler>(hit));
    }

    // Dragging starts once the pointer has gone far enough, and from then
    // on the press is no longer a click.
    if (p.held || p.released) {
        Object* drag = e.pointerDrag.Get();
        // Measured from the press position, not per frame: with the threshold at 10, a move of (6,
        // 8) is exactly 10 long and starts a drag, while (5, 5), about 7, does not. Without a drag
        // handler this is skipped, and the click stays possible however far the pointer strays in
        // between.
        if (drag && !e.dragging && glm::length(p.position - e.pressPosition) >= dragThreshold) {
            e.dragging = true;
            Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(e); });
            Object* press = e.pointerPress.Get();
            // A different object that held the press gets its up event now, and clearing
            // pointerPress keeps the release from sending a second one. When press and drag are
            // the same object, its up waits for the release.
            if (press && press != drag) {
                Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
                e.pointerPress = nullptr;
            }
            t.clickTarget = nullptr;
        }
        if (e.dragging && p.delta != glm::vec2{0}) {
            if (Object* d = e.pointerDrag.Get()) Execute<IDragHandler>(d, [&](IDragHandler& h) { h.OnDrag(e); });
        }
    }

    if (p.released) {
        if (Object* press = e.pointerPress.Get())
            Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
        Object* click = t.clickTarget.Get();
        // Looked up again from the current hit, so pressing a button's label and releasing on its
        // background is a click, while releasing off the button is not.
        if (click && FindHandler<IPointerClickHandler>(hit) == click)
            Execute<IPointerClickHandler>(click, [&](IPointerClickHandler& h) { h.OnPointerClick(e); });
        if (e.dragging)
            if (Object* d = e.pointerDrag.Get())
                Execute<IEndDragHandler>(d, [&](IEndDragHandler& h) { h.OnEndDrag(e); });
        // Reset after OnEndDrag, so its handlers can still read dragging and pointerDrag.
        e.dragging = false;
        e.pointerPress = nullptr;
        e.pointerDrag = nullptr;
        t.clickTarget = nullptr;
    }

    // WheelDelta() names no pointer, so touches skip it and do not send the same scroll again.
    if (!p.isTouch) {
        glm::vec2 wheel = Input::WheelDelta();
        if (wheel != glm::vec2{0}) {
            e.scrollDelta = wheel;
            if (Object* s = FindHandler<IScrollHandler>(hit))
                Execute<IScrollHandler>(s, [&](IScrollHandler& h) { h.OnScroll(e); });
        }
    }
}

}  // namespace engine
