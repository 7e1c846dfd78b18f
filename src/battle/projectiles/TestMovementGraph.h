#pragma once
// TestMovementGraph: a bench object for trying a flight in a scene: it
// names a start, an end and a shadow object, a time and a graph. It does
// nothing by itself; the graph on the same object does the flying.

#include "battle/projectiles/MovementGraph.h"
#include "engine/core/Object.h"

class TestMovementGraph : public engine::Component {
public:
    static void Describe(engine::Fields<TestMovementGraph>& f) {
        f.Base<engine::Component>();
        f.Add("start", &TestMovementGraph::_start);
        f.Add("end", &TestMovementGraph::_end);
        f.Add("shadow", &TestMovementGraph::_shadow);
        f.Add("time", &TestMovementGraph::_time);
        f.Add("graph", &TestMovementGraph::_graph);
    }

private:
    engine::Ref<engine::Object> _start;
    engine::Ref<engine::Object> _end;
    engine::Ref<engine::Object> _shadow;
    float _time = 1;
    float _tick = 0;
    engine::Ref<MovementGraph> _graph;
};
