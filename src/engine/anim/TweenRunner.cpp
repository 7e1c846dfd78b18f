#include "engine/anim/TweenRunner.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace engine {

namespace {
// The runner of the world that made it; it reads as absent once that world
// has destroyed its objects, and the next world makes its own.
Ref<TweenRunner> g_runner;
}  // namespace

TweenRunner* TweenRunner::Find() { return g_runner.Get(); }

TweenRunner& TweenRunner::Get() {
    if (TweenRunner* r = g_runner.Get()) return *r;
    Object* holder = World::Current().CreateObject("TweenRunner");
    Object::DontDestroyOnLoad(holder);
    TweenRunner* runner = holder->AddComponent<TweenRunner>();
    g_runner = runner;
    return *runner;
}

void TweenRunner::Awake() {
    World::Current().AfterRoutines.Add(this, [this] { Tick(); });
}

void TweenRunner::Add(std::shared_ptr<TweenState> tween) { _tweens.push_back(std::move(tween)); }

void TweenRunner::Tick() {
    World& world = World::Current();
    // Callbacks may make or kill tweens: step a copy, and tweens made now start next frame.
    auto running = _tweens;
    for (auto& t : running) {
        if (!t->Alive() || t->inSequence) continue;
        if (t->TargetGone()) {
            t->killed = true;
            continue;
        }
        double dt = t->unscaled ? world.UnscaledDeltaTime() : world.DeltaTime();
        t->Goto(t->elapsed + dt);
    }
    std::erase_if(_tweens, [](const std::shared_ptr<TweenState>& t) { return !t->Alive() || t->inSequence; });
}

}  // namespace engine
