/*
 * Sorts a layer's items into strips of the layer space and moves the focus among them. Items queue
 * themselves to join or leave, and the layer's update applies the queues, refits the strips,
 * regroups the dirty items and then settles which item is current. Arrow keys walk either inside a
 * strip, by slot, or across strips, by group number, and nearly all focus changes end in
 * FocusItem, which updates the current and previous items, the frame and the events. Group and
 * slot are stored on the items, so they must be rewritten whenever the lists change.
 */
#include "navigation/DpadLayer.h"

#include <algorithm>
#include <cfloat>

#include "engine/core/Object.h"
#include "navigation/DpadIndicator.h"
#include "navigation/DpadItem.h"
#include "navigation/DpadManager.h"
#include "navigation/DpadViewport.h"
#include "navigation/RequestFocus.h"

namespace DpadInput {

using ItemList = std::vector<engine::Ref<DpadItem>>;

namespace {
void ShowIndicator(DpadItem* item) {
    DpadIndicator* indicator = DpadManager::SceneIndicator();
    if (indicator && item) indicator->Show(item);
}

bool Holds(const ItemList& list, const engine::Ref<DpadItem>& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

bool EraseFirst(ItemList& list, const engine::Ref<DpadItem>& item) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

// An item the arrows may land on: inside the layer's bounds, and on an
// object that is shown with the item switched on. A screen that holds the
// items behind it switches them off; a hidden control keeps its item.
bool Reachable(const DpadItem* item) { return item && item->IsActivated() && item->IsActiveAndEnabled(); }

// The square is enough for finding the nearest item and spares the root.
float Distance2(glm::vec2 a, glm::vec2 b) {
    glm::vec2 d = a - b;
    return d.x * d.x + d.y * d.y;
}
}  // namespace

void DpadLayer::Describe(engine::Fields<DpadLayer>& f) {
    f.Base<DpadNode>();
    f.Add("spaceCount", &DpadLayer::_spaceCount);
    f.Add("stripEdges", &DpadLayer::_stripEdges);
    f.Add("centreStripEdges", &DpadLayer::_centreStripEdges);
}

DpadItem* DpadLayer::CurrentItem() const { return _current.Get(); }

// An index out of range, such as the -1 given while strips are refitted, yields a shared empty
// list, so callers can hold the reference and walk it without a check.
const ItemList& DpadLayer::GroupItems(int g) const {
    static const ItemList kNone;
    return g >= 0 && g < int(_gridItems.size()) ? _gridItems[size_t(g)] : kNone;
}

// Joining is put off until the layer's update, so the lists do not change under a walk through
// them. An item already waiting is not queued twice.
void DpadLayer::AddItem(DpadItem* item) {
    engine::Ref<DpadItem> ref(item);
    if (item && !Holds(_pendingAdd, ref)) _pendingAdd.push_back(ref);
}

void DpadLayer::RemoveItem(DpadItem* item) {
    engine::Ref<DpadItem> ref(item);
    if (item && !Holds(_pendingRemove, ref)) _pendingRemove.push_back(ref);
}

// OnEnable makes the same call, so the manager may be handed this layer more than once.
void DpadLayer::OnStart() {
    if (DpadManager* manager = DpadManager::Instance()) manager->AddNode(this);
}

void DpadLayer::OnEnable() {
    if (DpadManager* manager = DpadManager::Instance()) manager->AddNode(this);
}

void DpadLayer::OnDisable() {
    if (DpadManager* manager = DpadManager::Instance()) manager->RemoveNode(this);
}

// Rebuilds the strips and replaces the groups with empty ones. Items that were already grouped
// must be marked dirty afterwards, as RefitStrips does, or they stay out of the new lists.
void DpadLayer::BuildStrips(bool columns) {
    _rects.clear();
    const float w = DpadManager::LayerSize.x, h = DpadManager::LayerSize.y;
    const float span = columns ? w : h;
    // The cuts in world units, inside the space and in order; one given
    // twice makes no empty strip.
    std::vector<float> cuts;
    engine::Transform* t = GetTransform();
    if (HasStripEdges() && t->IsRect()) {
        const engine::Rect r = t->WorldRect();
        const glm::vec2 size = t->Size();
        const float layout = columns ? size.x : size.y;
        if (layout > 0) {
            const float low = columns ? r.x : r.y, across = columns ? r.width : r.height;
            // World units per layout unit. A rectangle 1600 wide in layout and 16 in the world,
            // starting at -8, gives 0.01: a strip edge of 400 falls at -4 and a centre edge of 100
            // at 1.
            const float perUnit = across / layout;
            auto cut = [&](float at) {
                // An edge on or beyond the border of the space is dropped, since it would make a
                // strip of no width or a negative one.
                if (at > -span / 2 && at < span / 2) cuts.push_back(at);
            };
            for (float e : _stripEdges) cut(low + e * perUnit);
            for (float e : _centreStripEdges) cut(low + across / 2 + e * perUnit);
        }
        std::sort(cuts.begin(), cuts.end());
        cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
    }
    if (!cuts.empty()) {
        // The count has to follow the cuts, because MoveGroup takes it as a bound: two cuts make
        // three strips.
        _spaceCount = int(cuts.size()) + 1;
        _gridItems.assign(size_t(_spaceCount), {});
        // With the borders added, each neighbouring pair of cuts bounds one strip. For a span of
        // 20 and cuts at -4 and 1 the list is -10, -4, 1, 10, and the first strip has its middle
        // at -7 and a width of 6.
        cuts.insert(cuts.begin(), -span / 2);
        cuts.push_back(span / 2);
        for (size_t i = 0; i + 1 < cuts.size(); ++i) {
            const float mid = (cuts[i] + cuts[i + 1]) / 2, across = cuts[i + 1] - cuts[i];
            if (columns)
                _rects.push_back({{mid, 0}, {across, h}});
            else
                _rects.push_back({{0, mid}, {w, across}});
        }
        return;
    }
    // At least one strip is made, so a count of zero cannot divide by zero and GetGroup's answer
    // has a list to index. A span of 20 in four parts puts the middles at -7.5, -2.5, 2.5 and 7.5.
    const int n = std::max(_spaceCount, 1);
    _gridItems.assign(size_t(n), {});
    for (int i = 0; i < n; ++i) {
        if (columns)
            _rects.push_back({{-w / 2 + (w / float(n)) * (float(i) + 0.5f), 0}, {w / float(n), h}});
        else
            _rects.push_back({{0, -h / 2 + (h / float(n)) * (float(i) + 0.5f)}, {w, h / float(n)}});
    }
}

// The borders belong to the rectangle, so a point on the edge shared by two strips lies in both,
// and GetGroup settles it for the lower index.
bool DpadLayer::IsRect_Contain_Point(const StripRect& r, glm::vec2 pos) {
    return pos.x >= r.center.x - r.size.x / 2 && pos.x <= r.center.x + r.size.x / 2 &&
           pos.y >= r.center.y - r.size.y / 2 && pos.y <= r.center.y + r.size.y / 2;
}

int DpadLayer::GetGroup(glm::vec2 pos) const {
    for (size_t i = 0; i < _rects.size(); ++i)
        if (IsRect_Contain_Point(_rects[i], pos)) return int(i);
    // A position outside all strips goes to the first group, because the caller uses the result as
    // an index unchecked.
    return 0;
}

void DpadLayer::OnUpdate() {
    DpadItem* current = _current.Get();
    // Read before the regrouping below, which clears the flag.
    const bool currentMoved = current && current->IsDirty();
    // Removals go before additions, so an item that left and came back within one frame ends up in
    // the layer. Refitting comes before regrouping because it marks the items dirty for it.
    Proc_RemoveItem();
    Proc_AddItem();
    RefitStrips();
    RefreshDirty();
    // The frame follows the control it rings; a control that moves under a
    // pop-up leaves it where the pop-up has it.
    if (DpadItem* moved = currentMoved ? _current.Get() : nullptr)
        if (DpadIndicator* indicator = DpadManager::SceneIndicator(); indicator && indicator->Framed() == moved)
            indicator->Show(moved);
    Proc_UpdateCurrent();
    // The focused control hid while this layer holds the keys: the frame
    // and the next press go to a control the player can see.
    if (IsFocus())
        if (DpadItem* shown = ShownInstead(_current.Get())) FocusItem(shown);
}

// Null means that the focus needs no replacement or has none: the item is still shown, is being
// destroyed, or no other item can be reached. A hidden item is not reachable, so the search cannot
// hand it back.
DpadItem* DpadLayer::ShownInstead(DpadItem* item) const {
    if (!item || item->IsActiveAndEnabled() || item->GetObject()->IsDestroying()) return nullptr;
    if (DpadItem* nearest = GetNearest(item, _items)) return nearest;
    return nullptr;
}

// Strip edges are given in the rectangle's layout units, so their world places shift when the
// rectangle moves or is resized. Comparing with the rectangle last fitted avoids a rebuild on
// frames without a change.
void DpadLayer::RefitStrips() {
    engine::Transform* t = GetTransform();
    if (!HasStripEdges() || _gridItems.empty() || !t->IsRect()) return;
    const engine::Rect r = t->WorldRect();
    if (r == _fittedTo) return;
    _fittedTo = r;
    OnMakeGrid();
    for (auto& ref : _items)
        if (DpadItem* item = ref.Get()) {
            // The old group number refers to lists that were just emptied. With -1 nothing is
            // looked up there, and the dirty flag has RefreshDirty place the item anew in the same
            // update.
            item->SetGroup(-1);
            item->SetDirty(true);
        }
}

void DpadLayer::Proc_RemoveItem() {
    if (_pendingRemove.empty()) return;
    std::vector<bool> shrunk(_gridItems.size(), false);
    for (auto& ref : _pendingRemove) {
        EraseFirst(_items, ref);
        DpadItem* item = ref.Get();
        // The stored group is tried first. If the item is already gone, or is not listed where it
        // says, the groups are searched one by one.
        int g = item ? item->Group() : -1;
        if (g >= 0 && g < int(_gridItems.size()) && EraseFirst(_gridItems[size_t(g)], ref)) {
            shrunk[size_t(g)] = true;
            continue;
        }
        for (size_t i = 0; i < _gridItems.size(); ++i)
            if (EraseFirst(_gridItems[i], ref)) {
                shrunk[i] = true;
                break;
            }
    }
    _pendingRemove.clear();
    // The items behind one that left move up a place: their indices follow,
    // or a walk through the group would start from a place that is no more.
    for (size_t g = 0; g < _gridItems.size(); ++g)
        if (shrunk[g])
            for (size_t i = 0; i < _gridItems[g].size(); ++i)
                if (DpadItem* item = _gridItems[g][i].Get()) item->SetSlot(int(i));
}

// An item that vanished while it waited is skipped. The others are marked dirty, which is what
// gets them into a group in RefreshDirty.
void DpadLayer::Proc_AddItem() {
    for (auto& ref : _pendingAdd) {
        DpadItem* item = ref.Get();
        if (!item) continue;
        if (!Holds(_items, ref)) _items.push_back(ref);
        // Collected even when the item is already listed, so an item that is added again can ask
        // for the focus again.
        if (RequestFocus* request = item->GetComponent<RequestFocus>()) _requestFocuses.emplace_back(request);
        item->SetDirty(true);
    }
    _pendingAdd.clear();
}

bool DpadLayer::RefreshDirty() {
    if (_gridItems.empty()) return false;  // a plain layer has no groups
    bool any = false;
    for (auto& ref : _items) {
        DpadItem* item = ref.Get();
        if (!item || !item->IsDirty()) continue;
        int old = item->Group();
        // A new item carries group 0 without being in that list; the erase then finds nothing and
        // does no harm.
        if (old >= 0 && old < int(_gridItems.size())) EraseFirst(_gridItems[size_t(old)], ref);
        int g = GetGroup(item->ManagedPosition());
        _gridItems[size_t(g)].push_back(ref);
        item->SetGroup(g);
        item->SetDirty(false);
        any = true;
    }
    if (!any) return false;
    for (auto& group : _gridItems) {
        // Items gone without leaving have no place to be sorted by.
        std::erase_if(group, [](const engine::Ref<DpadItem>& r) { return !r; });
        OnSortItems(group);
        // Slots are renumbered after sorting because an item that moved shifts its neighbours in
        // both the group it left and the one it joined. MoveInGroup starts from the slot, so a
        // stale one would skip or repeat items.
        for (size_t i = 0; i < group.size(); ++i) group[i]->SetSlot(int(i));
    }
    return true;
}

// Settles on the current item, else the previous one, else the item added last that still exists.
// Pending focus requests may then override that choice.
void DpadLayer::Proc_UpdateCurrent() {
    DpadItem* candidate = _current.Get();
    if (!candidate) candidate = _previous.Get();
    if (!candidate)
        for (auto it = _items.rbegin(); it != _items.rend() && !candidate; ++it) candidate = it->Get();
    if (!_requestFocuses.empty() && candidate) {
        std::erase_if(_requestFocuses, [](const engine::Ref<RequestFocus>& r) { return !r; });
        // The lowest number wins, and the stable sort lets the earlier request win a tie.
        std::stable_sort(_requestFocuses.begin(), _requestFocuses.end(),
                         [](const auto& a, const auto& b) { return a->Priority() < b->Priority(); });
        if (!_requestFocuses.empty()) {
            RequestFocus* best = _requestFocuses.front().Get();
            RequestFocus* held = candidate->GetComponent<RequestFocus>();
            // A candidate with a request of its own gives way only to a strictly lower number: one
            // holding 2 stays against another 2 and yields to a 1.
            if (!held || best->Priority() < held->Priority()) candidate = best->Item();
        }
        // A request counts once. Kept any longer, it would pull the focus back after the player
        // has moved on.
        _requestFocuses.clear();
    }
    // Checked against the current item so that the focus events and an automatic Enter do not run
    // again each frame.
    if (candidate && engine::Ref<DpadItem>(candidate) != _current) FocusItem(candidate);
}

void DpadLayer::FocusItem(DpadItem* item) {
    // An item on its way out (its pop-up closing while a late focus is due)
    // takes no focus: its focus actions would reach objects already going.
    if (!item || item->GetObject()->IsDestroying()) return;
    engine::Ref<DpadItem> ref(item);
    // Focusing the current item again skips the swap, which would otherwise make it its own
    // previous item, but still shows the frame and fires the focus events. The fields change
    // before the old item is told, so a listener that asks for the current item gets the new one.
    if (ref != _current) {
        DpadItem* old = _current.Get();
        _previous = _current;
        _current = ref;
        if (old) old->NotifyFocusState(false);
    }
    ShowIndicator(item);
    item->OnFocus();
    if (item->IsAutoEnter()) item->OnEnter();
    item->onFocusedEvent.Invoke();
    item->NotifyFocusState(true);
}

// Does nothing unless this layer holds the keys and owns the item. A tap on the item already in
// focus is ignored too, so its focus actions do not repeat.
void DpadLayer::FocusTapped(DpadItem* item) {
    if (!IsFocus() || !Reachable(item) || engine::Ref<DpadItem>(item) == _current) return;
    if (item->Layer() != this) return;
    FocusItem(item);
}

// Holds a reference rather than a pointer, because the item may be destroyed during the two frames
// of waiting; FocusItem then receives null and returns.
engine::Routine DpadLayer::DelayFocusItem(engine::Ref<DpadItem> item) {
    co_await engine::EndOfFrame();
    co_await engine::EndOfFrame();
    FocusItem(item.Get());
}

// Returns 1 when the focus moved and 0 at the end of the group, with no wrapping round. From slot
// 1 with slot 2 hidden, a step of +1 lands on slot 3.
int DpadLayer::MoveInGroup(int step) {
    DpadItem* current = _current.Get();
    if (!current) return 0;
    const ItemList& group = GroupItems(current->Group());
    int i = step > 0 ? GetItem_Next(group, current->Slot()) : GetItem_Previous(group, current->Slot());
    if (i < 0) return 0;
    FocusItem(group[size_t(i)].Get());
    return 1;
}

int DpadLayer::MoveGroup(int step) {
    DpadItem* current = _current.Get();
    if (!current) return 0;
    // Groups with nothing reachable are passed over: from group 1, with group 2 empty, a step of
    // +1 reaches group 3. Both limits matter, as a layer without strips has no lists whatever its
    // count says.
    for (int g = current->Group() + step; g >= 0 && g < std::min(_spaceCount, int(_gridItems.size())); g += step) {
        const ItemList& group = _gridItems[size_t(g)];
        if (!HasActivatedItem(group)) continue;
        // The previous item is preferred if it lies in the group entered, so going right and then
        // left comes back to the starting item even when another one is nearer.
        DpadItem* target = CanPrevious(_previous.Get(), group) ? _previous.Get() : GetNearest(current, group);
        FocusItem(target);
        ChangeViewPort(target);
        return 1;
    }
    return 0;
}

int DpadLayer::Proc_MoveNextItem() { return MoveInGroup(+1); }
int DpadLayer::Proc_MovePreviousItem() { return MoveInGroup(-1); }
int DpadLayer::Proc_NextGroup() { return MoveGroup(+1); }
int DpadLayer::Proc_PreviousGroup() { return MoveGroup(-1); }

int DpadLayer::Proc_Enter() {
    DpadItem* current = _current.Get();
    return current && current->OnEnter() ? 1 : 0;
}

int DpadLayer::Proc_Return() {
    DpadItem* current = _current.Get();
    return current && current->OnReturn() ? 1 : 0;
}

bool DpadLayer::CanPrevious(DpadItem* previous, const ItemList& items) {
    return Reachable(previous) && Holds(items, engine::Ref<DpadItem>(previous));
}

// Measures from the managed position, which works for a hidden current item too. On equal
// distances the earlier item in the list is kept, and null comes back when none can be reached.
DpadItem* DpadLayer::GetNearest(DpadItem* current, const ItemList& items) {
    if (!current) return nullptr;
    DpadItem* best = nullptr;
    float min = FLT_MAX;
    for (auto& ref : items) {
        DpadItem* item = ref.Get();
        if (!Reachable(item)) continue;
        float d = Distance2(item->ManagedPosition(), current->ManagedPosition());
        if (d < min) {
            min = d;
            best = item;
        }
    }
    return best;
}

bool DpadLayer::HasActivatedItem(const ItemList& items) {
    return std::any_of(items.begin(), items.end(), [](const engine::Ref<DpadItem>& r) { return Reachable(r.Get()); });
}

int DpadLayer::GetItem_Next(const ItemList& items, int index) {
    // The lower bound lets a negative index start the walk at the first item.
    for (int i = std::max(index + 1, 0); i < int(items.size()); ++i)
        if (Reachable(items[size_t(i)].Get())) return i;
    return -1;
}

int DpadLayer::GetItem_Previous(const ItemList& items, int index) {
    // An index past the end is pulled back to the last item: 7 in a group of three starts the walk
    // at 2.
    for (int i = std::min(index - 1, int(items.size()) - 1); i >= 0; --i)
        if (Reachable(items[size_t(i)].Get())) return i;
    return -1;
}

// Picks the request with the lowest number, list order deciding a tie, and without requests the
// first item that still exists.
DpadItem* DpadLayer::GetFocusableItem(const ItemList& items) {
    std::vector<RequestFocus*> requests;
    for (auto& ref : items)
        if (DpadItem* item = ref.Get())
            if (RequestFocus* r = item->GetComponent<RequestFocus>()) requests.push_back(r);
    std::stable_sort(requests.begin(), requests.end(),
                     [](const RequestFocus* a, const RequestFocus* b) { return a->Priority() < b->Priority(); });
    if (!requests.empty()) return requests.front()->Item();
    for (auto& ref : items)
        if (DpadItem* item = ref.Get()) return item;
    return nullptr;
}

void DpadLayer::ChangeViewPort(DpadItem* item) {
    DpadViewport* viewport = item ? item->Viewport() : nullptr;
    if (!viewport) return;
    // -1 turns the viewport to its next group and 1 to the one before; for other results it stays
    // where it is.
    int side = viewport->Intersect(item->GetTransform());
    if (side == -1)
        viewport->NextGroup();
    else if (side == 1)
        viewport->PrevGroup();
}

// Handles the two keys that mean the same in any direction. The horizontal and vertical layers
// take the arrows themselves and pass the rest down to here.
int DpadLayer::OnKeyPressed(DpadKey key) {
    if (key == DpadKey::Enter) return Proc_Enter();
    if (key == DpadKey::Return) return Proc_Return();
    return kNotConsumed;
}

bool DpadLayer::OnEnter() {
    OnFocus();
    return true;
}

bool DpadLayer::OnReturn() {
    OnDefocus();
    return true;
}

void DpadLayer::OnFocus() {
    DpadNode::OnFocus();
    DpadItem* target = _current.Get();
    if (DpadItem* shown = ShownInstead(target)) target = shown;
    // Reached when the layer has no current item yet, or when that item no longer exists.
    if (!target) target = GetFocusableItem(_items);
    // The focus is delayed through a routine, which is not started while the layer's object is
    // inactive.
    if (target && GetObject()->ActiveInHierarchy()) StartRoutine(DelayFocusItem(target));
}

// The current item loses its focused look but stays current, so OnFocus can return to it when the
// layer gets the keys back.
void DpadLayer::OnDefocus() {
    DpadNode::OnDefocus();
    if (DpadItem* current = _current.Get()) current->OnDefocus();
}

// ---- horizontal and vertical layers

void DpadLayer_Horizontal::Describe(engine::Fields<DpadLayer_Horizontal>& f) {
    f.Base<DpadLayer>();
    f.Add("customColumn", &DpadLayer_Horizontal::_customColumn);
}

void DpadLayer_Horizontal::OnAwake() {
    // Replaces a count set through spaceCount. Strip edges that produce cuts replace it once more
    // in BuildStrips.
    _spaceCount = _customColumn > 0 ? _customColumn : DpadManager::DEFAULT_COLUMS;
    DpadLayer::OnAwake();
}

void DpadLayer_Horizontal::OnMakeGrid() { BuildStrips(true); }

// Orders a column from the bottom up, so slot 0 is the lowest item. The key handler relies on this
// when it maps Up to the next item.
void DpadLayer_Horizontal::OnSortItems(ItemList& items) {
    std::stable_sort(items.begin(), items.end(),
                     [](const auto& a, const auto& b) { return a->ManagedPosition().y < b->ManagedPosition().y; });
}

// Columns are numbered from the left, which makes Right the next group, while Up and Down stay
// within the column.
int DpadLayer_Horizontal::OnKeyPressed(DpadKey key) {
    switch (key) {
        case DpadKey::Up:
            return Proc_MoveNextItem();
        case DpadKey::Down:
            return Proc_MovePreviousItem();
        case DpadKey::Right:
            return Proc_NextGroup();
        case DpadKey::Left:
            return Proc_PreviousGroup();
        default:
            return DpadLayer::OnKeyPressed(key);
    }
}

void DpadLayer_Vertical::Describe(engine::Fields<DpadLayer_Vertical>& f) {
    f.Base<DpadLayer>();
    f.Add("customRow", &DpadLayer_Vertical::_customRow);
}

void DpadLayer_Vertical::OnAwake() {
    _spaceCount = _customRow > 0 ? _customRow : DpadManager::DEFAULT_COLUMS;
    DpadLayer::OnAwake();
}

void DpadLayer_Vertical::OnMakeGrid() { BuildStrips(false); }

// Orders a row from left to right, so Right means the next slot.
void DpadLayer_Vertical::OnSortItems(ItemList& items) {
    std::stable_sort(items.begin(), items.end(),
                     [](const auto& a, const auto& b) { return a->ManagedPosition().x < b->ManagedPosition().x; });
}

// The axes are swapped against the horizontal layer: rows are numbered from the bottom, so Up goes
// to the next group.
int DpadLayer_Vertical::OnKeyPressed(DpadKey key) {
    switch (key) {
        case DpadKey::Up:
            return Proc_NextGroup();
        case DpadKey::Down:
            return Proc_PreviousGroup();
        case DpadKey::Right:
            return Proc_MoveNextItem();
        case DpadKey::Left:
            return Proc_MovePreviousItem();
        default:
            return DpadLayer::OnKeyPressed(key);
    }
}

void DpadLayerRoot_Horizontal::Describe(engine::Fields<DpadLayerRoot_Horizontal>& f) { f.Base<DpadLayer_Horizontal>(); }

void DpadLayerRoot_Horizontal::OnAwake() {
    DpadLayer_Horizontal::OnAwake();
    // The index decides the place on the focus stack, and -1 puts the root beneath layers numbered
    // from zero up.
    _index = -1;
}

void DpadLayerRoot_Vertical::Describe(engine::Fields<DpadLayerRoot_Vertical>& f) { f.Base<DpadLayer_Vertical>(); }

void DpadLayerRoot_Vertical::OnAwake() {
    DpadLayer_Vertical::OnAwake();
    _index = -1;
}

}  // namespace DpadInput
