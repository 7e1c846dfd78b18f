#pragma once
// ScrollSnapRect: a pager over a scroll view whose content's children are
// pages laid side by side (or one above the other). It snaps to whole
// pages: when a drag ends it asks the tab strip to select the page to go
// to (the next or previous one after a quick swipe, else the nearest), and
// the strip tells it to glide there. Under a strip that runs from the
// right (a right-to-left language) the pages run from the right as well,
// so the next page comes on from the left.

#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ScrollRect.h"

class BottomBar;

class ScrollSnapRect : public engine::Component,
                       public engine::IBeginDragHandler,
                       public engine::IDragHandler,
                       public engine::IEndDragHandler {
public:
    static void Describe(engine::Fields<ScrollSnapRect>& f);

    int pageCount() const { return _pageCount; }
    int currentPage() const { return _currentPage; }
    bool dragging() const { return _dragging; }
    bool moving() const;
    bool Lerping() const { return _lerping; }
    bool Horizontal() const { return _horizontal; }
    const std::vector<glm::vec2>& PagePositions() const { return _pagePositions; }

    void SetPagePositions();
    void SetPage(int index);
    void LerpToPage(int index);
    void NextScreen();
    void PreviousScreen();
    int GetNearestPage() const;
    void RefreshScroll() { _dragging = false; }
    engine::ScrollRect* Scroll() const { return _scrollRectComponent.Get(); }
    engine::Transform* Container() const { return container.Get(); }

    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;
    /// Drag bookkeeping shared with a list inside a page that hands drags on.
    void BeginOwnDrag();
    void EndOwnDrag();

    int startingPage = 0;
    float fastSwipeThresholdTime = 0.3f;
    int fastSwipeThresholdDistance = 100;
    float decelerationRate = 10;
    engine::Ref<engine::Object> bottomBar;
    engine::Ref<engine::Transform> container;
    bool normalSize = false;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    BottomBar* Bar() const;
    /// Whether the pages run from the right, under a mirrored tab strip.
    bool RunsFromTheRight() const;
    glm::vec2 ContainerPosition() const;
    void SetContainerPosition(glm::vec2 p);

    int _fastSwipeThresholdMaxLimit = 0;
    engine::Ref<engine::ScrollRect> _scrollRectComponent;
    engine::Ref<engine::Transform> _scrollRectRect;
    bool _horizontal = true;
    int _pageCount = 0;
    int _currentPage = 0;
    bool _lerping = false;
    glm::vec2 _lerpTo{0};
    std::vector<glm::vec2> _pagePositions;
    bool _dragging = false;
    float _timeStamp = 0;
    glm::vec2 _startPosition{0};
};
