/*
 * Places the shadow by the share of the flight's time that has passed, read from the graph on each
 * update.
 */
#include "battle/projectiles/MovementGraphShadow.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"

void MovementGraphShadow::Describe(engine::Fields<MovementGraphShadow>& f) { f.Base<engine::Component>(); }

void MovementGraphShadow::Update() {
    MovementGraph* graph = _graph.Get();
    if (!graph) {
        engine::Object::Destroy(GetObject());
        return;
    }
    // A flight without a life time counts as arrived.
    float u = graph->LifeTime() > 0 ? graph->Tick() / graph->LifeTime() : 1.0f;
    GetTransform()->SetPosition(_startPosition + u * (_endPosition - _startPosition));
}
