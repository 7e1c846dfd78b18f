/*
 * Keeps a table with one container position per page and moves the container between those
 * positions. Drags arrive through its own handlers, or from a list inside a page through
 * BeginOwnDrag and EndOwnDrag. Ending a drag picks a page and passes it to the tab strip instead
 * of moving anything itself; LerpToPage sets the target that Update then approaches.
 * SetPagePositions has to fill the table first, since SetPage and LerpToPage do nothing while it
 * is empty.
 */
#include "scenes/widgets/ScrollSnapRect.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "foundation/ui/GameCanvas.h"
#include "scenes/widgets/BottomBar.h"

void ScrollSnapRect::Describe(engine::Fields<ScrollSnapRect>& f) {
    f.Base<engine::Component>().Name("ScrollSnapRect");
    f.Add("startingPage", &ScrollSnapRect::startingPage);
    f.Add("fastSwipeThresholdTime", &ScrollSnapRect::fastSwipeThresholdTime);
    f.Add("fastSwipeThresholdDistance", &ScrollSnapRect::fastSwipeThresholdDistance);
    f.Add("decelerationRate", &ScrollSnapRect::decelerationRate);
    f.Add("bottomBar", &ScrollSnapRect::bottomBar);
    f.Add("normalSize", &ScrollSnapRect::normalSize);
    f.Action("NextScreen", &ScrollSnapRect::NextScreen);
    f.Action("PreviousScreen", &ScrollSnapRect::PreviousScreen);
}

void ScrollSnapRect::Awake() {
    _scrollRectComponent = engine::Ref<engine::ScrollRect>(GetComponent<engine::ScrollRect>());
    _scrollRectRect = engine::Ref<engine::Transform>(GetTransform());
    if (_scrollRectComponent) container = _scrollRectComponent->content;
    // Pages are counted once, here; children added to the container later are not included.
    _pageCount = container ? int(container->ChildCount()) : 0;
    bool h = _scrollRectComponent && _scrollRectComponent->horizontal;
    bool v = _scrollRectComponent && _scrollRectComponent->vertical;
    // Exactly one axis should be enabled on the scroll view; both or neither falls back to
    // horizontal.
    if (h != v) {
        _horizontal = h;
    } else {
        engine::log::Warn("pager", "Confusing setting of horizontal/vertical direction. Default set to horizontal.");
        _horizontal = true;
    }
    _lerping = false;
}

void ScrollSnapRect::Start() {
    // The table must exist before SetPage can place the starting page.
    SetPagePositions();
    SetPage(startingPage);
}

BottomBar* ScrollSnapRect::Bar() const { return bottomBar ? bottomBar->GetComponent<BottomBar>() : nullptr; }

bool ScrollSnapRect::RunsFromTheRight() const {
    const BottomBar* bar = Bar();
    return _horizontal && bar && bar->Mirrored();
}

glm::vec2 ScrollSnapRect::ContainerPosition() const { return container ? container->AnchoredPosition() : glm::vec2(0); }

void ScrollSnapRect::SetContainerPosition(glm::vec2 p) {
    if (container) container->SetAnchoredPosition(p);
}

// Reads the scroll view's velocity, not the glide flag. ScrollController asks this before letting
// a list take a drag.
bool ScrollSnapRect::moving() const { return _scrollRectComponent && _scrollRectComponent->Velocity() != glm::vec2(0); }

void ScrollSnapRect::SetPagePositions() {
    if (!container) return;
    if (!normalSize)
        if (auto* canvas = Qirv::UI::GameCanvas::Default()) container->SetSize(canvas->GetTransform()->Size());
    // The container's size at this point is taken as the size of one page, so it must be read
    // before the container is stretched to hold them all.
    glm::vec2 size = container->Size();
    int width = int(size.x), height = int(size.y);
    if (_horizontal) {
        // The upper limit for a quick swipe is half a page horizontally, but a full page
        // vertically.
        _fastSwipeThresholdMaxLimit = width / 2;
        container->SetSize({float(_pageCount * width), 0});
        if (BottomBar* bar = Bar()) bar->barWitdh = float(width);
    } else {
        _fastSwipeThresholdMaxLimit = height;
        container->SetSize({0, float(_pageCount * height)});
    }
    glm::vec2 whole = container->Size();
    int containerWidth = int(whole.x), containerHeight = int(whole.y);
    // Under a strip that runs from the right the pages do too: the first at
    // the right end, each next one to the left of the one before.
    const float side = RunsFromTheRight() ? -1.f : 1.f;
    SetContainerPosition({side * float(containerWidth / 2), float(containerHeight / 2)});
    _pagePositions.clear();
    for (int i = 0; i < _pageCount; ++i) {
        engine::Transform* page = container->Child(size_t(i));
        page->SetSize({float(width), page->Size().y});
        // Three pages 1000 wide make a container of 3000, with pages at -1000, 0 and 1000; from
        // the right they sit at 1000, 0 and -1000. Vertical pages run from the top down.
        glm::vec2 at = _horizontal ? glm::vec2(side * (width / 2.0f - containerWidth / 2.0f + float(i * width)), 0)
                                   : glm::vec2(0, containerHeight / 2.0f - height / 2.0f - float(i * height));
        page->SetAnchoredPosition(at);
        // The container moves opposite to the page it reveals: a page at -1000 needs the container
        // at 1000.
        _pagePositions.push_back(-at);
    }
}

// Jumps without a glide. Out-of-range indexes are clamped: with three pages, -1 becomes 0 and 3
// becomes 2.
void ScrollSnapRect::SetPage(int index) {
    if (_pagePositions.empty()) return;
    index = std::clamp(index, 0, _pageCount - 1);
    SetContainerPosition(_pagePositions[size_t(index)]);
    _currentPage = index;
}

void ScrollSnapRect::LerpToPage(int index) {
    if (_pagePositions.empty()) return;
    index = std::clamp(index, 0, std::min(_pageCount, int(_pagePositions.size())) - 1);
    _lerpTo = _pagePositions[size_t(index)];
    _lerping = true;
    // The target counts as current at once, so next and previous are reckoned from it even during
    // the glide.
    _currentPage = index;
}

void ScrollSnapRect::Update() {
    if (!_lerping) return;
    // Each frame covers a share of what is left, so the glide slows as it nears its target: a rate
    // of 10 and a frame of 0.02 s cover a fifth. The clamp stops a long frame from overshooting.
    float t = std::clamp(decelerationRate * float(engine::Time::deltaTime()), 0.0f, 1.0f);
    glm::vec2 p = ContainerPosition();
    p += (_lerpTo - p) * t;
    SetContainerPosition(p);
    glm::vec2 left = _lerpTo - p;
    // The easing only creeps closer, so within about 0.45 units (0.2 squared) it snaps to the
    // target and ends the glide.
    if (left.x * left.x + left.y * left.y < 0.2f) {
        SetContainerPosition(_lerpTo);
        _lerping = false;
        if (_scrollRectComponent) _scrollRectComponent->StopMovement();
    }
}

void ScrollSnapRect::NextScreen() {
    if (BottomBar* bar = Bar()) bar->TabSelected(_currentPage + 1);
}

void ScrollSnapRect::PreviousScreen() {
    if (BottomBar* bar = Bar()) bar->TabSelected(_currentPage - 1);
}

int ScrollSnapRect::GetNearestPage() const {
    glm::vec2 p = ContainerPosition();
    int nearest = _currentPage;
    float best = 0;
    for (size_t i = 0; i < _pagePositions.size(); ++i) {
        glm::vec2 d = _pagePositions[i] - p;
        float distance = d.x * d.x + d.y * d.y;
        // Squared distances are enough for comparing. On a tie the lower index stays, and an empty
        // table yields the current page.
        if (i == 0 || distance < best) {
            best = distance;
            nearest = int(i);
        }
    }
    return nearest;
}

// The drag opens with the first movement, not here, so its start time and position are taken in
// OnDrag.
void ScrollSnapRect::OnBeginDrag(engine::PointerEventData&) { _dragging = false; }

void ScrollSnapRect::BeginOwnDrag() {
    _dragging = true;
    _timeStamp = float(engine::World::Current().RealTime());
    _startPosition = ContainerPosition();
    // Without this, Update would keep pulling the container towards the old target during the
    // drag.
    _lerping = false;
}

void ScrollSnapRect::OnDrag(engine::PointerEventData&) {
    if (!_dragging) BeginOwnDrag();
}

void ScrollSnapRect::OnEndDrag(engine::PointerEventData&) { EndOwnDrag(); }

void ScrollSnapRect::EndOwnDrag() {
    glm::vec2 p = ContainerPosition();
    // Positive means forward: a container dragged from x 1000 to 850 gives 150, and vertically an
    // upward move is positive.
    float delta = _horizontal ? _startPosition.x - p.x : p.y - _startPosition.y;
    // Pages that run from the right come on from the left: a swipe to the right.
    if (RunsFromTheRight()) delta = -delta;
    float elapsed = float(engine::World::Current().RealTime()) - _timeStamp;
    BottomBar* bar = Bar();
    float distance = std::abs(delta);
    // With the default thresholds and pages 1000 wide, 150 units in 0.2 s turn one page, since 150
    // lies between 100 and 500. A slower, shorter or longer drag goes to the nearest page.
    if (elapsed < fastSwipeThresholdTime && float(fastSwipeThresholdDistance) < distance &&
        distance < float(_fastSwipeThresholdMaxLimit)) {
        if (bar) bar->TabSelected(delta > 0 ? _currentPage + 1 : _currentPage - 1);
    } else if (bar) {
        bar->TabSelected(GetNearestPage());
    }
    // Cleared last, so dragging() is still true while the tab strip handles the selection.
    _dragging = false;
}
