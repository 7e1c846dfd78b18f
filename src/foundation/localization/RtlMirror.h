#pragma once
// RtlMirror: a row of pieces that reads the other way in a right-to-left
// language, such as a caption beside its number. While Persian is shown,
// each direct child stands reflected about an upright line (this object's
// centre, or `axis` units to the right of it where art on one side takes
// room of its own): its anchors, pivot and horizontal place, the left or
// right alignment of its text, the way a piece turned in the plane points,
// the side a grid fills its rows from and the end a level bar fills from.
// A row that lays its pieces out itself (a horizontal layout on this
// object) runs them from the other end instead.
// It follows language changes and puts the row back for a left-to-right
// language.

#include "engine/core/Component.h"

namespace Qirv::Localization {

class RtlMirror : public engine::Component {
public:
    static void Describe(engine::Fields<RtlMirror>& f) {
        f.Base<engine::Component>().Name("RtlMirror");
        f.Add("axis", &RtlMirror::axis);
    }

    /// Where the line stands, from the centre, in this object's units.
    float axis = 0;

    /// Whether the children stand reflected now.
    bool Mirrored() const { return _mirrored; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Follow();
    void Reflect();

    bool _mirrored = false;
};

}  // namespace Qirv::Localization
