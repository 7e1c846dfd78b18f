#include "navigation/RequestFocus.h"

#include "engine/core/Object.h"
#include "navigation/DpadItem.h"

namespace DpadInput {

void RequestFocus::Describe(engine::Fields<RequestFocus>& f) {
    f.Base<engine::Component>();
    f.Add("priority", &RequestFocus::_priority);
}

DpadItem* RequestFocus::Item() const { return _item.Get(); }

void RequestFocus::Start() { _item = GetComponent<DpadItem>(); }

}  // namespace DpadInput
