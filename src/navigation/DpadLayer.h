#pragma once
// DpadLayer: a page of focus items and a node of the focus stack. It cuts
// the layer space (34 x 26 world units around the origin) into equal
// strips, its groups, files each item into the strip holding its managed
// position, orders each strip, and moves the focus with the arrows: along
// the strip with one pair, to the neighbouring strip with the other, never
// wrapping. Enter and Return go to the focused item. Items join and leave
// through queues applied in the layer's own frame step, where moved items
// are regrouped. When the focused item's control hides while the layer
// holds the keys, or before it takes them back, the focus moves to the
// shown item nearest it. A focus request with the lowest priority picks the item
// focused first.
//
// A layer on a rectangle (a canvas) may instead be given the cuts between
// its strips (stripEdges), in that rectangle's own layout units from its
// bottom edge for rows or its left edge for columns: the strips then run
// from cut to cut, as unequal as the screen's rows are, one more than the
// cuts, and the count set for the layer gives way to them. They follow the
// rectangle as it is laid out and resized, so they stay between the same
// controls on a narrow screen as on a wide one. Cuts between controls that
// keep to the rectangle's middle, rather than to its edge, are given apart
// (centreStripEdges), in layout units from the centre, negative to the left
// or below; the two kinds of cut make one set of strips, so a screen whose
// side panel keeps to an edge and whose main controls keep to the middle
// walks alike at every width.
//
// The plain layer builds no strips; the horizontal and vertical layers do.
// Each scene has one root layer at the bottom of the focus stack; other
// layers (pop-ups, panels) push themselves when they start or are enabled
// and pop themselves when disabled.

#include <utility>  // Routine.h uses std::exchange
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "navigation/DpadNode.h"

namespace DpadInput {

class DpadItem;
class RequestFocus;

class DpadLayer : public DpadNode {
public:
    static void Describe(engine::Fields<DpadLayer>& f);

    /// A strip of the layer space.
    struct StripRect {
        glm::vec2 center{0};
        glm::vec2 size{0};
    };

    void AddItem(DpadItem* item);
    void RemoveItem(DpadItem* item);
    void FocusItem(DpadItem* item);
    /// The player tapped `item`'s control: while this layer holds the keys
    /// the focus moves there, so that the control chosen by the pointer is
    /// the one marked and the keys go on from it. A layer without the keys
    /// shows no focus and keeps its own.
    void FocusTapped(DpadItem* item);
    /// Focuses `item` after two ends of frame.
    engine::Routine DelayFocusItem(engine::Ref<DpadItem> item);
    void MakeGrid() { OnMakeGrid(); }

    int Proc_MoveNextItem();
    int Proc_MovePreviousItem();
    int Proc_NextGroup();
    int Proc_PreviousGroup();
    int Proc_Enter();
    int Proc_Return();

    int GetGroup(glm::vec2 pos) const;
    static bool IsRect_Contain_Point(const StripRect& rect, glm::vec2 pos);
    static bool CanPrevious(DpadItem* previous, const std::vector<engine::Ref<DpadItem>>& items);
    static DpadItem* GetNearest(DpadItem* current, const std::vector<engine::Ref<DpadItem>>& items);
    static bool HasActivatedItem(const std::vector<engine::Ref<DpadItem>>& items);
    static int GetItem_Next(const std::vector<engine::Ref<DpadItem>>& items, int index);
    static int GetItem_Previous(const std::vector<engine::Ref<DpadItem>>& items, int index);
    static DpadItem* GetFocusableItem(const std::vector<engine::Ref<DpadItem>>& items);
    static void ChangeViewPort(DpadItem* item);

    bool OnEnter() override;
    bool OnReturn() override;
    void OnFocus() override;
    void OnDefocus() override;
    int OnKeyPressed(DpadKey key) override;

    DpadItem* CurrentItem() const;
    int SpaceCount() const { return _spaceCount; }
    const std::vector<engine::Ref<DpadItem>>& Items() const { return _items; }
    const std::vector<StripRect>& Rects() const { return _rects; }
    /// The items of group `g` in order; empty for a group that does not exist.
    const std::vector<engine::Ref<DpadItem>>& GroupItems(int g) const;

protected:
    virtual void OnMakeGrid() {}
    virtual void OnSortItems(std::vector<engine::Ref<DpadItem>>&) {}

    void OnAwake() override { MakeGrid(); }
    void OnStart() override;
    void OnUpdate() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Builds `n` strips side by side (columns) or one above the other (rows).
    void BuildStrips(bool columns);

    int _spaceCount = 5;
    std::vector<float> _stripEdges;
    std::vector<float> _centreStripEdges;
    engine::Rect _fittedTo;
    std::vector<engine::Ref<DpadItem>> _items;
    std::vector<StripRect> _rects;
    std::vector<std::vector<engine::Ref<DpadItem>>> _gridItems;
    engine::Ref<DpadItem> _previous;
    engine::Ref<DpadItem> _current;
    std::vector<engine::Ref<DpadItem>> _pendingAdd;
    std::vector<engine::Ref<DpadItem>> _pendingRemove;
    std::vector<engine::Ref<RequestFocus>> _requestFocuses;

private:
    bool HasStripEdges() const { return !_stripEdges.empty() || !_centreStripEdges.empty(); }
    /// Cuts the strips again, and regroups every item, when the rectangle
    /// the strip edges are measured on has moved or changed size.
    void RefitStrips();
    void Proc_RemoveItem();
    void Proc_AddItem();
    bool RefreshDirty();
    void Proc_UpdateCurrent();
    /// For an item that has been hidden, the shown item of this layer
    /// nearest to it; null while the item is shown or when none is.
    DpadItem* ShownInstead(DpadItem* item) const;
    int MoveInGroup(int step);
    int MoveGroup(int step);
};

/// Strips side by side: Left and Right change the group, Up and Down move in it.
class DpadLayer_Horizontal : public DpadLayer {
public:
    static void Describe(engine::Fields<DpadLayer_Horizontal>& f);
    int OnKeyPressed(DpadKey key) override;

protected:
    void OnAwake() override;
    void OnMakeGrid() override;
    void OnSortItems(std::vector<engine::Ref<DpadItem>>& items) override;
    int _customColumn = 0;
};

/// Strips one above the other: Up and Down change the group, Left and Right move in it.
class DpadLayer_Vertical : public DpadLayer {
public:
    static void Describe(engine::Fields<DpadLayer_Vertical>& f);
    int OnKeyPressed(DpadKey key) override;

protected:
    void OnAwake() override;
    void OnMakeGrid() override;
    void OnSortItems(std::vector<engine::Ref<DpadItem>>& items) override;
    int _customRow = 0;
};

/// The scene's root layer: its index is always -1, below every other node.
class DpadLayerRoot_Horizontal : public DpadLayer_Horizontal, public ILayerRoot {
public:
    static void Describe(engine::Fields<DpadLayerRoot_Horizontal>& f);
    int Index() const override { return _index; }
    void SetNodeIndex(int) override {}

protected:
    void OnAwake() override;
};

class DpadLayerRoot_Vertical : public DpadLayer_Vertical, public ILayerRoot {
public:
    static void Describe(engine::Fields<DpadLayerRoot_Vertical>& f);
    int Index() const override { return _index; }
    void SetNodeIndex(int) override {}

protected:
    void OnAwake() override;
};

}  // namespace DpadInput
