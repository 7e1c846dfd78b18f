#pragma once
// ScrollController: sits on a vertical list inside a pager's page and
// decides, drag by drag, who moves: a mostly vertical drag that starts
// while the pager is at rest scrolls the list; any other drag pages the
// pager.

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ScrollRect.h"

class ScrollSnapRect;

class ScrollController : public engine::Component,
                         public engine::IBeginDragHandler,
                         public engine::IDragHandler,
                         public engine::IEndDragHandler {
public:
    static void Describe(engine::Fields<ScrollController>& f);

    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;
    ScrollSnapRect* Pager() const { return _scrollSnapRect.Get(); }

    engine::Ref<engine::Object> container;

protected:
    void Start() override;

private:
    engine::ScrollRect* List() const;

    engine::Ref<ScrollSnapRect> _scrollSnapRect;
    bool _draging = false;
    glm::vec2 _delta{0};
};
