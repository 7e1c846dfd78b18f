#pragma once

#include "engine/core/Object.h"
#include "engine/core/Transform.h"

class TransformCustom {
public:
    /// Destroys the object of every child (gone at the end of the frame);
    /// the transform's own object stays.
    static engine::Transform& DestroyChildren(engine::Transform& transform) {
        for (size_t i = 0, n = transform.ChildCount(); i < n; ++i)
            if (engine::Transform* child = transform.Child(i)) engine::Object::Destroy(child->GetObject());
        return transform;
    }
};
