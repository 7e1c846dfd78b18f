#pragma once
// LayoutElement: overrides what an object asks of the layout group above
// it (minimum, preferred and flexible sizes; a negative value leaves the
// computed one), or takes it out of the layout altogether (ignoreLayout).

#include "engine/core/Component.h"

namespace engine {

class LayoutElement : public Component {
public:
    static void Describe(Fields<LayoutElement>& f);

    bool IgnoreLayout() const { return _ignoreLayout; }
    void SetIgnoreLayout(bool on);
    glm::vec2 MinSize() const { return {_minWidth, _minHeight}; }
    glm::vec2 PreferredSize() const { return {_preferredWidth, _preferredHeight}; }
    glm::vec2 FlexibleSize() const { return {_flexibleWidth, _flexibleHeight}; }
    void SetPreferredSize(glm::vec2 size);
    void SetFlexibleSize(glm::vec2 size);

private:
    bool _ignoreLayout = false;
    float _minWidth = -1, _minHeight = -1;
    float _preferredWidth = -1, _preferredHeight = -1;
    float _flexibleWidth = -1, _flexibleHeight = -1;
};

}  // namespace engine
