#pragma once
// MovementGraphShadow: the shadow of a flight, a separate object that
// slides in a straight line along the ground from its start to its end
// point over the flight's time, without the lift of the flight's curve.
// Once the flight's object is gone the shadow removes itself.

#include <glm/vec3.hpp>

#include "battle/projectiles/MovementGraph.h"

class MovementGraphShadow : public engine::Component {
public:
    static void Describe(engine::Fields<MovementGraphShadow>& f);

    void Attach(MovementGraph* graph) { _graph = graph; }
    void SetStartPosition(glm::vec3 p) { _startPosition = p; }
    void SetEndPosition(glm::vec3 p) { _endPosition = p; }

protected:
    void Update() override;

private:
    engine::Ref<MovementGraph> _graph;
    glm::vec3 _startPosition{0};
    glm::vec3 _endPosition{0};
};
