#pragma once
// BoundingCircle: a round shape of a collider.

#include "foundation/collision/Bounding.h"

namespace Qirv::Collision {

class BoundingCircle : public Bounding {
public:
    static void Describe(engine::Fields<BoundingCircle>& f) {
        f.Base<Bounding>();
        f.Add("radius", &BoundingCircle::_radius);
    }

    float Radius() const { return _radius; }
    void SetRadius(float radius) { _radius = radius; }

private:
    float _radius = 1;
};

}  // namespace Qirv::Collision
