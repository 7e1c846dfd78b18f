#include "navigation/RequestFocus.h"

#include "engine/core/Object.h"
#include "navigation/DpadItem.h"

namespace DpadInput {

void RequestFocus::Describe(engine::Fields<RequestFocus>& f) {
    f.Base<engine::Component>();
    f.Add("priority", &RequestFocus::_priority);
}

DpadItem* RequestFocus::Item() const {
    // A request added beside an item made this frame is read when the item
    // joins its layer, which may come before this component's own start.
    if (DpadItem* item = _item.Get()) return item;
    return GetObject()->GetComponent<DpadItem>();
}

void RequestFocus::Start() { _item = GetComponent<DpadItem>(); }

}  // namespace DpadInput
