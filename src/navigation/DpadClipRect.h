#pragma once
// DpadClipRect: keeps the arrows on what can be seen inside a rectangle.
// Each frame it switches off the focus items under it whose centre lies
// outside its own rectangle and switches them on again once they are back
// inside, so the pages of a pager that are out of view keep their controls
// out of reach until their page is turned to. A focus item that was
// switched off elsewhere stays as it is.

#include <vector>

#include "engine/core/Component.h"

namespace DpadInput {

class DpadItem;

class DpadClipRect : public engine::Component {
public:
    static void Describe(engine::Fields<DpadClipRect>& f);

protected:
    void LateUpdate() override;

private:
    std::vector<engine::Ref<DpadItem>> _held;
};

}  // namespace DpadInput
