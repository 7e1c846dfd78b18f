/*
 * Steps a current index through a list of elements, with the virtual SetIndex as the single place
 * where an index becomes a current element, an indicator change and a change event. OnFocus
 * fetches the indicator and applies the kept index again; Left and Right pass a neighbouring index
 * and store what SetIndex returns. DpadMap_Campaign replaces SetIndex alone and inherits the key
 * handling.
 */
#include "navigation/DpadMap.h"

#include "engine/core/Object.h"
#include "navigation/DpadIndicator.h"
#include "navigation/DpadInputUtils.h"
#include "navigation/DpadManager.h"

namespace DpadInput {

void DpadMapElement::Describe(engine::Fields<DpadMapElement>& f) {
    f.Base<engine::Component>();
    f.Add("size", &DpadMapElement::_size);
    f.Add("offset", &DpadMapElement::_offset);
}

glm::vec2 DpadMapElement::Position() const {
    glm::vec3 p = GetTransform()->Position();
    return {p.x, p.y};
}

// The offset is added along the world axes, so turning or scaling the element's object does not
// alter it, and the depth stays the element's own.
glm::vec3 DpadMapElement::MarkCentre() const { return GetTransform()->Position() + glm::vec3(_offset, 0); }

void DpadMap::Describe(engine::Fields<DpadMap>& f) {
    f.Base<DpadItem>();
    f.Add("onItemSelected", &DpadMap::_onItemSelected);
    f.Add("onItemChanged", &DpadMap::_onItemChanged);
    f.Add("elements", &DpadMap::_elements);
    f.Add("currentIndex", &DpadMap::_currentIndex);
    f.Add("OnLeftKeyTap", &DpadMap::OnLeftKeyTap);
    f.Add("OnRighKeyTap", &DpadMap::OnRighKeyTap);
    f.Add("OnUpKeyTap", &DpadMap::OnUpKeyTap);
    f.Add("passUp", &DpadMap::passUp);
}

void DpadMap::CleanUp() {
    // The current index is left alone; the next SetIndex brings it back into range if the list has
    // become shorter.
    std::erase_if(_elements, [](const engine::Ref<DpadMapElement>& e) { return !e; });
}

int DpadMap::SetIndex(int index) {
    const int count = int(_elements.size());
    if (index < 0) index = 0;
    if (index >= count) index = count - 1;
    // With three elements, 3 has become 2 and -1 has become 0. An empty list turns 0 into -1,
    // which must return here before the list is indexed.
    if (count == 0) return index;
    _current = _elements[size_t(index)];
    DpadMapElement* element = _current.Get();
    if (!element) return index;  // an element gone: nothing to show
    if (DpadIndicator* indicator = _indicator.Get()) {
        engine::Transform* frame = indicator->RectTransform();
        frame->SetSizeDelta(DpadInputUtils::WorldToSpaceSize(frame, element->Size()));
        glm::vec2 at = DpadInputUtils::WorldToSpace(frame, element->MarkCentre());
        frame->SetLocalPosition({at.x, at.y, 0});
    }
    // Raised even when the clamp keeps the same element, as when Right is pressed on the last one,
    // and without an indicator too.
    _onItemChanged.Invoke(engine::Ref<engine::Object>(element->GetObject()));
    return index;
}

void DpadMap::OnFocus() {
    DpadItem::OnFocus();
    // Must come before SetIndex, which places the indicator held here.
    if (DpadManager* manager = DpadManager::Instance()) _indicator = manager->Indicator();
    _currentIndex = SetIndex(_currentIndex);
}

bool DpadMap::OnEnter() {
    // Focus() calls this right after OnFocus, since the map enters automatically, and the manager
    // calls it again once the map is on top; the second push is ignored.
    if (DpadManager* manager = DpadManager::Instance()) manager->AddNode(this);
    if (DpadIndicator* indicator = _indicator.Get()) indicator->SetSelectionMode(DirectionMode::Horizontal);
    return false;
}

bool DpadMap::OnReturn() {
    if (DpadIndicator* indicator = _indicator.Get()) indicator->SetSelectionMode(DirectionMode::None);
    if (DpadManager* manager = DpadManager::Instance()) manager->RemoveNode(this);
    return false;
}

int DpadMap::OnKeyPressed(DpadKey key) {
    switch (key) {
        case DpadKey::Up:
            OnUpKeyTap.Invoke(_currentIndex);
            return passUp ? kPassDown : kNotConsumed;
        case DpadKey::Right:
            _currentIndex = SetIndex(_currentIndex + 1);
            OnRighKeyTap.Invoke(_currentIndex);
            // Not consumed still keeps the key from the layer below, since only kPassDown hands it
            // on.
            return kNotConsumed;
        case DpadKey::Left:
            _currentIndex = SetIndex(_currentIndex - 1);
            OnLeftKeyTap.Invoke(_currentIndex);
            return kNotConsumed;
        case DpadKey::Down:
            // If the layer below consumes the key, the manager queues this map's removal from the
            // stack.
            return kPassDown;
        case DpadKey::Enter: {
            DpadMapElement* element = _current.Get();
            // With no current element there is nothing to pick, so Enter is offered to the layer
            // below.
            if (!element) return kPassDown;
            _onItemSelected.Invoke(engine::Ref<engine::Object>(element->GetObject()));
            return kConsumed;
        }
        case DpadKey::Return:
            OnReturn();
            return kNotConsumed;
    }
    return kNotConsumed;
}

void DpadMap_Campaign::Describe(engine::Fields<DpadMap_Campaign>& f) { f.Base<DpadMap>(); }

int DpadMap_Campaign::SetIndex(int index) {
    const int count = int(_elements.size());
    if (index < 0) index = count - 1;
    if (index >= count) index = 0;
    // With three elements, 3 has wrapped to 0 and -1 to 2. An empty list returns 0 or -1 without
    // being indexed.
    if (count == 0) return index;
    _current = _elements[size_t(index)];
    DpadMapElement* element = _current.Get();
    if (!element) return index;
    if (DpadIndicator* indicator = _indicator.Get()) indicator->SetWorldSize(element->Size());
    _onItemChanged.Invoke(engine::Ref<engine::Object>(element->GetObject()));
    return index;
}

}  // namespace DpadInput
