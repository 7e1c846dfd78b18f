#include "Monkey.h"

#include <cstdio>

#include <fmt/format.h>

#include "GameRun.h"
#include "SceneQuery.h"
#include "StepRunner.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/util/Random.h"

namespace vellmark::dev {

using engine::Object;

namespace {

// What a player could put a finger on: enabled controls and anything that
// handles the pointer itself, reachable at its centre.
std::vector<Object*> Targets(engine::World& world) {
    std::vector<Object*> out;
    engine::EventSystem* events = engine::EventSystem::Current();
    auto consider = [&](Object* o) {
        glm::vec2 at;
        if (std::find(out.begin(), out.end(), o) != out.end()) return;
        if (engine::EventSystem::ScreenCenter(o, at) && events->IsReachable(o, at)) out.push_back(o);
    };
    for (engine::Selectable* s : world.FindObjectsOfType<engine::Selectable>())
        if (s->IsActiveAndEnabled() && s->IsInteractable()) consider(s->GetObject());
    for (engine::Component* c : world.FindObjectsOfType<engine::Component>())
        if (c->IsActiveAndEnabled() &&
            (dynamic_cast<engine::IPointerClickHandler*>(c) || dynamic_cast<engine::IPointerDownHandler*>(c)))
            consider(c->GetObject());
    return out;
}

}  // namespace

int Monkey::Run(int steps) {
    engine::Random random;
    random.Seed(_seed, 7);
    StepRunner runner(_game);
    engine::ScriptedInput& input = engine::Input::Scripted();
    glm::vec2 size = _game.ScreenSize();
    static const char* const keys[] = {"Up", "Down", "Left", "Right", "Enter", "Escape"};
    for (int i = 0; i < steps; ++i) {
        std::vector<Object*> targets = Targets(_game.GetWorld());
        int roll = random.Range(0, 100);
        std::string line;
        std::string error;
        bool ok = true;
        if (roll < 70 && !targets.empty()) {
            Object* o = targets[size_t(random.Range(0, int(targets.size())))];
            Step step;
            step.line = i + 1;
            step.text = SceneQuery::ShortPath(o);
            bool drags = o->GetComponent<engine::Slider>() || o->GetComponentInParent<engine::ScrollRect>();
            if (drags && random.Range(0, 2) == 0) {
                step.kind = StepKind::Drag;
                step.dx = float(random.Range(-300, 301));
                step.dy = float(random.Range(-300, 301));
                line = fmt::format("drag {} {} {}", step.text, step.dx, step.dy);
            } else {
                step.kind = StepKind::Tap;
                line = "tap " + step.text;
            }
            ok = runner.Run(step, error);
        } else if (roll < 85) {
            glm::vec2 at(random.Range(0.f, size.x - 1), random.Range(0.f, size.y - 1));
            if (random.Range(0, 2) == 0) {
                line = fmt::format("# tap at {:.0f},{:.0f}", at.x, at.y);
                input.Tap(at);
            } else {
                glm::vec2 by(random.Range(-400.f, 400.f), random.Range(-400.f, 400.f));
                line = fmt::format("# drag from {:.0f},{:.0f} by {:.0f},{:.0f}", at.x, at.y, by.x, by.y);
                input.Drag(at, by);
            }
            _game.FinishInput();
        } else {
            Step step;
            step.kind = StepKind::Key;
            step.text = keys[random.Range(0, 6)];
            line = "key " + step.text;
            ok = runner.Run(step, error);
        }
        _log.push_back(line);
        std::string fault = runner.NewFault();
        if (!ok || !fault.empty()) {
            std::fprintf(stderr, "monkey: seed %llu, step %d (%s): %s\n", (unsigned long long)_seed, i + 1,
                         line.c_str(), fault.empty() ? error.c_str() : fault.c_str());
            std::fprintf(stderr, "monkey: the steps so far, to replay with --seed %llu:\n", (unsigned long long)_seed);
            for (const std::string& l : _log) std::fprintf(stderr, "%s\n", l.c_str());
            return 1;
        }
    }
    std::printf("monkey: %d steps with seed %llu, no fault\n", steps, (unsigned long long)_seed);
    return 0;
}

}  // namespace vellmark::dev
