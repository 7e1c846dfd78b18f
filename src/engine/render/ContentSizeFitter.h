#pragma once
// ContentSizeFitter: resizes its own rectangle to what its content asks
// for (a layout group's children, or a text's or image's own size), on each
// axis separately, each time the interface changes. Set to grow no smaller
// than its parent, a scrolled row shorter than its view spans the view, so
// the row's alignment places a short row inside it while a long one runs
// past the view's end from its padding.

#include "engine/core/Component.h"

namespace engine {

enum class FitMode { Unconstrained, MinSize, PreferredSize };
void DescribeEnum(EnumFields<FitMode>& e);

class ContentSizeFitter : public Component {
public:
    static void Describe(Fields<ContentSizeFitter>& f);
    FitMode HorizontalFit() const { return _horizontal; }
    FitMode VerticalFit() const { return _vertical; }
    void SetFit(FitMode horizontal, FitMode vertical);
    bool AtLeastParent() const { return _atLeastParent; }
    /// On a fitted axis, never smaller than the parent's rectangle.
    void SetAtLeastParent(bool on);
    /// Resizes now.
    void Fit();

protected:
    void OnEnable() override;

private:
    FitMode _horizontal = FitMode::Unconstrained;
    FitMode _vertical = FitMode::Unconstrained;
    bool _atLeastParent = false;
};

}  // namespace engine
