#pragma once
// SceneQuery: what the developer tool reads of the running game's objects,
// as a player sees them: objects found by name or by the tail of their path,
// their rectangles in window pixels, the labels on screen, and the tree of
// active objects. It holds nothing; every call looks at the world as it is.

#include <string>
#include <vector>

#include <glm/vec4.hpp>

namespace engine {
class Object;
class World;
}  // namespace engine

namespace vellmark::dev {

class SceneQuery {
public:
    /// Active objects called `name`, or whose path ends with `PARENT/NAME`
    /// (an exact name, slashes and all, is tried first), in tree order.
    static std::vector<engine::Object*> FindActive(const engine::World& world, const std::string& name);
    /// The rectangle an interface object covers in window pixels [x, y, w, h]
    /// from the top-left; false when it is not under a canvas.
    static bool ScreenRect(const engine::Object* object, glm::vec4& out);
    /// The shown text of every visible label (tags removed).
    static std::vector<std::string> VisibleTexts(const engine::World& world);
    /// The active objects, one a line: indent, name, [x,y,w,h], "text", (focused).
    static std::string Tree(const engine::World& world);
    /// The tail of an object's path that play scripts can name it by:
    /// its parent's name and its own.
    static std::string ShortPath(const engine::Object* object);
};

}  // namespace vellmark::dev
