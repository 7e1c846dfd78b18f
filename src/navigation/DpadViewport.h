#pragma once
// Viewports keep a scroll view scrolled so that the item a layer has just
// focused in another group can be seen: an item before the visible part
// scrolls the view one viewport towards the start, one after it one
// viewport towards the end. A viewport measures itself once, when it starts.

#include <array>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {
class ScrollRect;
}  // namespace engine

namespace DpadInput {

class DpadViewport : public engine::Component {
public:
    static void Describe(engine::Fields<DpadViewport>& f);

    /// -1 when the item lies before the visible part, 1 after it, 0 inside.
    virtual int Intersect(const engine::Transform* rtItem);
    virtual void NextGroup() {}
    virtual void PrevGroup() {}

    glm::vec2 ViewPortSize() const { return _viewPortSize; }

protected:
    void Start() override;
    /// The content's size in its own units.
    glm::vec2 ContentSize() const;

    engine::Ref<engine::ScrollRect> _scrollRect;
    engine::Ref<engine::Transform> _content;
    engine::Rect _viewPortRect;
    glm::vec2 _viewPortSize{0};
    std::array<glm::vec3, 4> _corners{};
    std::array<glm::vec3, 4> _itemCorners{};
};

class DpadViewport_Horizontal : public DpadViewport {
public:
    static void Describe(engine::Fields<DpadViewport_Horizontal>& f);
    int Intersect(const engine::Transform* rtItem) override;
    void NextGroup() override;
    void PrevGroup() override;
    /// The lowest and highest x of `points`.
    static void GetMinMaxX(const std::array<glm::vec3, 4>& points, float& min, float& max);

protected:
    void Start() override;

private:
    float _minX = 3.4028235e38f;
    float _maxX = -3.4028235e38f;
};

class DpadViewport_Vertical : public DpadViewport {
public:
    static void Describe(engine::Fields<DpadViewport_Vertical>& f);
    int Intersect(const engine::Transform* rtItem) override;
    void NextGroup() override;
    void PrevGroup() override;
    static void GetMinMaxY(const std::array<glm::vec3, 4>& points, float& min, float& max);

protected:
    void Start() override;

private:
    float _minY = 3.4028235e38f;
    float _maxY = -3.4028235e38f;
};

}  // namespace DpadInput
