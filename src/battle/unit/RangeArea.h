#pragma once
// RangeArea: a rectangular search for a target in front of a unit, trying
// a list of rectangle sizes in turn until one holds somebody. The nearest
// unit inside the first rectangle that holds any is the target.

#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"

class Character;

class RangeArea : public engine::Component {
public:
    static void Describe(engine::Fields<RangeArea>& f);

    Character* FindTarget(float enemyOffsetX, const std::vector<Character*>& chars);
    static bool IsCollide(float circleX, float circleY, float circleRadius, float rectLeft, float rectRight,
                          float rectBottom, float rectTop);
    /// The unit nearest to the area's own position in x and y; the first of equals; null for none.
    Character* GetMinNearestChar(const std::vector<Character*>& chars) const;

    int Index() const { return _index; }
    int NextIndex() const { return idx; }
    glm::vec3 CenterPoint() const { return _center; }

private:
    glm::vec2 _offset{0};
    int _index = 0;
    std::vector<glm::vec2> _ranges;
    glm::vec3 _center{0};
    glm::vec2 _range{0};
    float _left = 0, _right = 0, _bottom = 0, _top = 0;
    float _enemyOffsetX = 0;
    int idx = 0;
};
