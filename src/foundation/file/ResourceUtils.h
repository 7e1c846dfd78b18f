#pragma once

#include <string_view>

#include "engine/content/Resources.h"

class ResourceUtils {
public:
    /// The resource of type T at the path, or an empty reference.
    template <class T>
    static engine::Ref<T> Load(std::string_view path) {
        return engine::Resources::Load<T>(path);
    }
};
