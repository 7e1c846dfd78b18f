/*
 * Runs a pile of objects as a list that is walked with the arrow keys. Entering registers the dock
 * with the manager, lays the entries out anew and shows them; each step then moves the current
 * index, raises that entry and moves the indicator onto it. Choosing or returning takes the dock
 * off the manager again, and losing focus hides the pile.
 */
#include "navigation/DpadDock.h"

#include "engine/core/Object.h"
#include "navigation/DpadIndicator.h"
#include "navigation/DpadInputUtils.h"
#include "navigation/DpadManager.h"

namespace DpadInput {

void DpadDock::Describe(engine::Fields<DpadDock>& f) {
    f.Base<DpadRectItem>();
    f.Add("container", &DpadDock::_container);
    f.Add("autoEnter", &DpadDock::_autoEnter);
    f.Add("itemOffset", &DpadDock::_itemOffset);
    f.Add("onFocused", &DpadDock::_onFocused);
    f.Add("onDefocused", &DpadDock::_onDefocused);
    f.Add("onItemSelected", &DpadDock::_onItemSelected);
    f.Add("onItemChanged", &DpadDock::_onItemChanged);
}

void DpadDock::SortCards() {
    _children.clear();
    engine::Object* container = _container.Get();
    const int n = container ? int(container->ChildCount()) : 0;
    // The last child becomes current; an empty or unset container gives -1, which the Enter key
    // checks for.
    _curIndex = n - 1;
    // On an overlay canvas the offset is used as it is; elsewhere it is divided by the pixels per
    // unit to suit world positions.
    glm::vec2 offset = _isOverlay ? _itemOffset : _itemOffset / _pixelPerUnit;
    glm::vec3 origin = GetTransform()->Position();
    for (int i = 0; i < n; ++i) {
        engine::Object* child = container->Child(size_t(i));
        // The steps count down to zero: with three children they are 2, 1 and 0, so the first lies
        // two offsets away and the last on the dock itself.
        float steps = float(n - 1 - i);
        child->GetTransform()->SetPosition({origin.x + steps * offset.x, origin.y + steps * offset.y, origin.z});
        _children.emplace_back(child);
    }
}

void DpadDock::ShowContainer(bool shown) {
    if (engine::Object* container = _container.Get()) container->SetActive(shown);
}

void DpadDock::OnStart() {
    DpadRectItem::OnStart();
    SortCards();
    ShowContainer(false);
}

void DpadDock::OnFocus() {
    DpadRectItem::OnFocus();
    _onFocused.Invoke();
}

void DpadDock::OnDefocus() {
    DpadRectItem::OnDefocus();
    _onDefocused.Invoke();
    ShowContainer(false);
}

bool DpadDock::OnEnter() {
    if (DpadManager* manager = DpadManager::Instance()) manager->AddNode(this);
    if (DpadIndicator* indicator = DpadManager::SceneIndicator()) indicator->SetSelectionMode(DirectionMode::Vertical);
    SortCards();
    ShowContainer(true);
    return true;
}

bool DpadDock::OnReturn() {
    if (DpadIndicator* indicator = DpadManager::SceneIndicator()) indicator->SetSelectionMode(DirectionMode::None);
    if (DpadManager* manager = DpadManager::Instance()) manager->RemoveNode(this);
    return true;
}

int DpadDock::Step(int step) {
    // Entries destroyed while the dock is open drop out of the walk.
    std::erase_if(_children, [](const engine::Ref<engine::Object>& c) { return !c || c->IsDestroying(); });
    // The count is taken after the clean-up, so the wrapping below works with the entries that are
    // left.
    const int n = int(_children.size());
    if (n == 0) return kNotConsumed;
    int index = _curIndex + step;
    // Wraps at both ends: with four entries, Up from 0 goes to 3 and Down from 3 goes to 0.
    if (index < 0) index = n - 1;
    if (index >= n) index = 0;
    _curIndex = index;
    engine::Object* entry = _children[size_t(index)].Get();
    // This reorders the container's children but not _children, so the walk keeps its order while
    // the dock is open. The next SortCards reads the new order and starts from the entry raised
    // last.
    entry->GetTransform()->SetAsLastSibling();
    if (DpadIndicator* indicator = DpadManager::SceneIndicator()) {
        engine::Transform* frame = indicator->GetTransform();
        // The indicator is placed by local position, so the entry's world position is first
        // converted into the indicator's space.
        glm::vec2 at = DpadInputUtils::WorldToSpace(frame, entry->GetTransform()->Position());
        frame->SetLocalPosition({at.x, at.y, 0});
    }
    _onItemChanged.Invoke(engine::Ref<engine::Object>(entry));
    return kConsumed;
}

int DpadDock::OnKeyPressed(DpadKey key) {
    switch (key) {
        case DpadKey::Up:
            return Step(-1);
        case DpadKey::Down:
            return Step(+1);
        case DpadKey::Left:
        case DpadKey::Right:
            return kPassDown;
        case DpadKey::Enter: {
            // The dock leaves the manager before the choice is announced, so listeners run with it
            // already removed.
            if (DpadManager* manager = DpadManager::Instance()) manager->RemoveNode(this);
            engine::Object* entry =
                _curIndex >= 0 && _curIndex < int(_children.size()) ? _children[size_t(_curIndex)].Get() : nullptr;
            // An empty pile (or a current entry gone) closes without a choice.
            if (entry && !entry->IsDestroying()) _onItemSelected.Invoke(engine::Ref<engine::Object>(entry));
            return kConsumed;
        }
        case DpadKey::Return:
            return OnReturn() ? kConsumed : kNotConsumed;
    }
    return kNotConsumed;
}

}  // namespace DpadInput
