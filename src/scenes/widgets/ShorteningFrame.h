#pragma once
// ShorteningFrame: a window's frame that can stand shorter by a set amount,
// for when the rows along its bottom (a price, the buttons) are hidden and
// would leave an empty band. The frame's top, with its title ribbon and
// close control, keeps its place and its bottom rises. A body inside it can
// be named to rise by a share of the cut, so that what it holds stays as
// well spaced between the two; contents that hang from the top need none.
// A rectangle kept just under the frame, beside it on the window's root (a
// place for passing notices), can be named to rise with the frame's bottom.
// Shortening a shortened frame, or lengthening a full one, changes nothing.

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

class ShorteningFrame : public engine::Component {
public:
    static void Describe(engine::Fields<ShorteningFrame>& f);

    /// Shortens the frame (true) or gives it its full height back (false).
    void SetShortened(bool shortened);
    bool Shortened() const { return _shortened; }

    /// How much shorter the frame stands, in its own units.
    float shortening = 0;
    /// A body that rises with the frame's bottom, and by what share of the
    /// cut (0 leaves it where it stands on screen, 1 lifts it all the way).
    engine::Ref<engine::Transform> body;
    float bodyRise = 0;
    /// A rectangle under the frame, on the frame's own parent, that keeps
    /// its distance from the frame's bottom.
    engine::Ref<engine::Transform> under;

private:
    bool _shortened = false;
};
