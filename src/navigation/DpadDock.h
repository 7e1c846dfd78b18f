#pragma once
// DpadDock: a pile of child objects (the container's children) that opens
// as a list. Entering it shows the pile fanned out by `itemOffset` and
// takes Up and Down for itself, moving through the entries with wrapping;
// Enter picks the current entry and closes it; Return closes it; Left and
// Right go to the layer below, which moves the focus away (and the dock
// leaves the stack). The pile is hidden whenever the dock is closed.

#include <vector>

#include <glm/vec2.hpp>

#include "engine/ui/ActionList.h"
#include "navigation/DpadItem.h"

namespace DpadInput {

class DpadDock : public DpadRectItem {
public:
    static void Describe(engine::Fields<DpadDock>& f);

    using ItemEvent = engine::ActionList<engine::Ref<engine::Object>>;

    engine::ActionList<>& OnFocused() { return _onFocused; }
    ItemEvent& OnItemChanged() { return _onItemChanged; }
    ItemEvent& OnItemSelected() { return _onItemSelected; }
    bool IsAutoEnter() const override { return _autoEnter; }

    /// Lays the entries out from the dock, the last exactly on it, and makes the last current.
    void SortCards();
    int CurrentIndex() const { return _curIndex; }
    const std::vector<engine::Ref<engine::Object>>& Children() const { return _children; }

    void OnFocus() override;
    void OnDefocus() override;
    bool OnEnter() override;
    bool OnReturn() override;
    int OnKeyPressed(DpadKey key) override;

protected:
    void OnStart() override;

private:
    void ShowContainer(bool shown);
    int Step(int step);

    engine::Ref<engine::Object> _container;
    bool _autoEnter = false;
    glm::vec2 _itemOffset{1, 1};
    engine::ActionList<> _onFocused;
    engine::ActionList<> _onDefocused;
    ItemEvent _onItemSelected;
    ItemEvent _onItemChanged;
    std::vector<engine::Ref<engine::Object>> _children;
    int _curIndex = 0;
};

}  // namespace DpadInput
