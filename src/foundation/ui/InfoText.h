#pragma once
// InfoText: a short localized text that floats up over the default canvas
// at a given place and then goes away by itself.

#include <string>

#include <glm/vec2.hpp>

#include "engine/core/TypeInfo.h"

namespace engine {
class Object;
}

namespace Qirv::UI {

class InfoText {
public:
    static engine::Object* ShowMessage(const std::string& phrase, glm::vec2 offset);
    static engine::Object* ShowWarning(const std::string& phrase, glm::vec2 offset);
    /// The text object made (null when it cannot be made).
    static engine::Object* Show(const std::string& phrase, glm::vec2 offset, engine::Color color);

    static constexpr const char* kTemplate = "Prefabs/Foundation/InfoText";
};

}  // namespace Qirv::UI
