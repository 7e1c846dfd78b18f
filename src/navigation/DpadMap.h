#pragma once
// DpadMap: an item that, once focused, takes Left and Right for itself and
// walks a list of marked positions, moving and sizing the focus indicator
// onto each. Down goes to the layer below; Up is announced, and on a screen
// with no use of its own for it (`passUp`) goes on below as well, so the
// arrows reach the controls above the map. Enter picks the current
// position. It keeps its place across focus changes. The campaign form
// wraps round at both ends and only sizes the indicator (the stage
// navigation moves the view instead).

#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/ui/ActionList.h"
#include "navigation/DpadItem.h"

namespace DpadInput {

class DpadIndicator;

/// A marked position on a map, with the size the indicator takes there.
/// The indicator's rectangle stands centred on the position, or `offset`
/// world units from it where what the element marks is drawn lopsided.
class DpadMapElement : public engine::Component {
public:
    static void Describe(engine::Fields<DpadMapElement>& f);
    glm::vec2 Position() const;
    glm::vec2 Size() const { return _size; }
    glm::vec2 Offset() const { return _offset; }
    /// The world position of the indicator's centre.
    glm::vec3 MarkCentre() const;

private:
    glm::vec2 _size{1, 1};
    glm::vec2 _offset{0, 0};
};

class DpadMap : public DpadItem {
public:
    static void Describe(engine::Fields<DpadMap>& f);

    using ItemEvent = engine::ActionList<engine::Ref<engine::Object>>;
    /// Raised with an element index; code adds listeners with AddListener.
    using KeyEvent = engine::ActionList<int>;

    int CurrentIndex() const { return _currentIndex; }
    void SetCurrentIndex(int index) { _currentIndex = index; }
    std::vector<engine::Ref<DpadMapElement>>& DpadMapElements() { return _elements; }
    void SetDpadMapElements(std::vector<engine::Ref<DpadMapElement>> elements) { _elements = std::move(elements); }
    ItemEvent& OnItemChanged() { return _onItemChanged; }
    ItemEvent& OnItemSelected() { return _onItemSelected; }
    DpadMapElement* Current() const { return _current.Get(); }
    bool IsAutoEnter() const override { return true; }

    /// Drops the elements whose objects are gone, keeping the order.
    void CleanUp();
    /// Makes the element at `index` (clamped) current; the index used, -1 for an empty map.
    virtual int SetIndex(int index);

    void OnFocus() override;
    bool OnEnter() override;
    bool OnReturn() override;
    int OnKeyPressed(DpadKey key) override;

    KeyEvent OnLeftKeyTap;
    KeyEvent OnRighKeyTap;
    KeyEvent OnUpKeyTap;
    /// Whether Up, once announced, goes on to the layer below.
    bool passUp = false;

protected:
    ItemEvent _onItemSelected;
    ItemEvent _onItemChanged;
    std::vector<engine::Ref<DpadMapElement>> _elements;
    int _currentIndex = 0;
    engine::Ref<DpadMapElement> _current;
    engine::Ref<DpadIndicator> _indicator;
};

class DpadMap_Campaign : public DpadMap {
public:
    static void Describe(engine::Fields<DpadMap_Campaign>& f);
    /// Wraps round at both ends and sizes the indicator without moving it.
    int SetIndex(int index) override;
};

}  // namespace DpadInput
