#pragma once
// A service that lives for the whole run: the first component of its kind
// keeps its scene tree across scene loads, and any later copy (a scene that
// carries one too) removes itself.

#include "engine/core/Handle.h"
#include "engine/core/Object.h"

namespace engine {

/// Makes `self` the one live `T` unless `live` already holds another, in
/// which case `self`'s object is destroyed and the answer is false.
template <class T>
bool ClaimPersistent(Ref<T>& live, T* self) {
    if (live && live.Get() != self) {
        Object::Destroy(self->GetObject());
        return false;
    }
    live = self;
    Object* root = self->GetObject();
    while (root->Parent()) root = root->Parent();
    Object::DontDestroyOnLoad(root);
    return true;
}

}  // namespace engine
