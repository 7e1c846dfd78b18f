/*
 * Routes each drag either to the list's own scroll view or to the pager found above it. Beginning
 * a drag turns the list's vertical scrolling off; a steep enough movement turns it on again, and
 * from then on that flag sends the drag and its end to the list. Otherwise the pager's container
 * is moved directly.
 */
#include "scenes/widgets/ScrollController.h"

#include <cmath>

#include "scenes/widgets/ScrollSnapRect.h"

void ScrollController::Describe(engine::Fields<ScrollController>& f) {
    f.Base<engine::Component>().Name("ScrollController");
    f.Add("container", &ScrollController::container);
}

void ScrollController::Start() {
    engine::Object* o = GetObject();
    // The search starts at this object and climbs at most 30 levels; the nearest pager wins.
    for (int i = 0; o && i < 30; ++i, o = o->Parent())
        if (auto* pager = o->GetComponent<ScrollSnapRect>()) {
            _scrollSnapRect = engine::Ref<ScrollSnapRect>(pager);
            return;
        }
}

engine::ScrollRect* ScrollController::List() const {
    return container ? container->GetComponent<engine::ScrollRect>() : nullptr;
}

void ScrollController::OnBeginDrag(engine::PointerEventData& e) {
    _draging = false;
    engine::ScrollRect* list = List();
    if (list) list->vertical = false;
    if (ScrollSnapRect* pager = Pager()) pager->RefreshScroll();
    if (list) list->OnBeginDrag(e);
}

void ScrollController::OnDrag(engine::PointerEventData& e) {
    _delta = e.delta;
    engine::ScrollRect* list = List();
    ScrollSnapRect* pager = Pager();
    // A movement of (3, -8) goes to the list, while a tie such as (5, 5) goes to the pager. Once
    // the pager has begun its drag, dragging() keeps the list from taking over midway.
    if (!_draging && std::abs(_delta.y) > std::abs(_delta.x) && (!pager || (!pager->moving() && !pager->dragging()))) {
        if (list) list->vertical = true;
        _draging = true;
    }
    if (list && list->vertical) {
        list->OnDrag(e);
        return;
    }
    if (!pager || !pager->Container()) return;
    // This must precede the move below, because it records the container's starting position.
    if (!pager->dragging()) pager->BeginOwnDrag();
    glm::vec2 p = pager->Container()->AnchoredPosition();
    pager->Container()->SetAnchoredPosition({p.x + _delta.x, p.y});
}

void ScrollController::OnEndDrag(engine::PointerEventData& e) {
    engine::ScrollRect* list = List();
    if (list && list->vertical)
        list->OnEndDrag(e);
    else if (ScrollSnapRect* pager = Pager())
        pager->EndOwnDrag();
}
