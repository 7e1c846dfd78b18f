#pragma once
// RequestFocus: placed beside an item to ask its layer to focus it first.
// Among the requests of a layer's items, the lowest priority wins.

#include "engine/core/Component.h"

namespace DpadInput {

class DpadItem;

class RequestFocus : public engine::Component {
public:
    static void Describe(engine::Fields<RequestFocus>& f);
    int Priority() const { return _priority; }
    void SetPriority(int priority) { _priority = priority; }
    /// The item beside it; null when there is none.
    DpadItem* Item() const;

protected:
    void Start() override;

private:
    int _priority = 0;
    engine::Ref<DpadItem> _item;
};

}  // namespace DpadInput
