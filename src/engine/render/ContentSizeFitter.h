#pragma once
// ContentSizeFitter: resizes its own rectangle to what its content asks
// for (a layout group's children, or a text's or image's own size), on each
// axis separately, each time the interface changes.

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
    /// Resizes now.
    void Fit();

protected:
    void OnEnable() override;

private:
    FitMode _horizontal = FitMode::Unconstrained;
    FitMode _vertical = FitMode::Unconstrained;
};

}  // namespace engine
