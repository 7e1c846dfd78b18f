/*
 * Plays one parsed step at a time on the game. Steps that name an object go through Reach, which
 * turns the name into a window point or a reason why a press would not land; the point then goes
 * to the scripted input, and the game finishes that input before the step returns. Waits move the
 * game's clock, and the other steps read or record its state. Faults do not fail a step here: the
 * caller asks NewFault between steps, which keeps the only state, a count of faults already
 * reported.
 */
#include "StepRunner.h"

#include <cstdio>

#include <fmt/format.h>

#include "Commands.h"
#include "GameRun.h"
#include "SceneQuery.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphic.h"
#include "engine/ui/EventSystem.h"

namespace vellmark::dev {

using engine::Object;

namespace {

std::string Describe(const Object* o) { return o ? "'" + SceneQuery::ShortPath(o) + "'" : "nothing"; }

// Must accept each name that IsScriptKey accepts. The key is written only when the answer is true.
bool KeyOf(const std::string& name, engine::Key& key) {
    static const std::pair<const char*, engine::Key> keys[] = {
        {"Up", engine::Key::Up},       {"Down", engine::Key::Down},   {"Left", engine::Key::Left},
        {"Right", engine::Key::Right}, {"Enter", engine::Key::Enter}, {"Escape", engine::Key::Escape},
    };
    for (auto& [n, k] : keys)
        if (name == n) {
            key = k;
            return true;
        }
    return false;
}

}  // namespace

// Sets the point and object only on success, and the error only on failure. Candidates are tried
// in the order FindActive gives them, so a covered first match does not stop a reachable second
// one.
bool StepRunner::Reach(const std::string& name, glm::vec2& at, Object*& object, std::string& error) {
    std::vector<Object*> found = SceneQuery::FindActive(_game.GetWorld(), name);
    if (found.empty()) {
        error = fmt::format("no active object '{}'", name);
        return false;
    }
    engine::EventSystem* events = engine::EventSystem::Current();
    glm::vec2 size = _game.ScreenSize();
    // Of several with that name, the first a press can reach; the reason
    // given is the first one's.
    std::string firstError;
    for (Object* o : found) {
        glm::vec2 centre;
        std::string why;
        if (!engine::EventSystem::ScreenCenter(o, centre)) {
            // An object of the world (a stage on a map) is pressed where the
            // camera shows it; an invisible interface rectangle over it passes
            // presses through, anything visible there covers it.
            engine::Camera* camera = engine::Camera::Main();
            if (!camera || !o->GetTransform()) {
                why = fmt::format("'{}' is neither on a canvas nor in a camera's view", name);
            } else {
                centre = camera->WorldToScreen(o->GetTransform()->Position());
                std::vector<engine::RaycastHit> hits = events->RaycastAll(centre);
                bool inside = centre.x >= 0 && centre.y >= 0 && centre.x < size.x && centre.y < size.y;
                // The right and bottom edges are outside: in a 1280 wide window, x 1279 can be
                // pressed and 1280 cannot. A front hit without a graphic, or with a fully
                // transparent one, does not count as cover.
                if (!inside)
                    why = fmt::format("'{}' is off screen (its centre is at {:.0f},{:.0f})", name, centre.x, centre.y);
                else if (!hits.empty() && hits.front().graphic && hits.front().graphic->GetColor().a > 0)
                    why = fmt::format("'{}' is covered by {} at {:.0f},{:.0f}", name, Describe(hits.front().object),
                                      centre.x, centre.y);
                else {
                    at = centre;
                    object = o;
                    return true;
                }
            }
        } else if (centre.x < 0 || centre.y < 0 || centre.x >= size.x || centre.y >= size.y) {
            why = fmt::format("'{}' is off screen (its centre is at {:.0f},{:.0f})", name, centre.x, centre.y);
        } else if (!events->IsReachable(o, centre)) {
            why = fmt::format("'{}' is covered by {} at {:.0f},{:.0f}", name, Describe(events->ObjectAt(centre)),
                              centre.x, centre.y);
        } else {
            at = centre;
            object = o;
            return true;
        }
        if (firstError.empty()) firstError = why;
    }
    error = firstError;
    return false;
}

// Compares the log's running total with the last one reported: with 2 seen and 5 logged, it
// reports 3 and quotes only the last. The first call also reports faults logged before this runner
// existed, as the count starts at 0. To tie a fault to its step, call it after each step.
std::string StepRunner::NewFault() {
    int count = engine::log::FaultCount();
    if (count <= _faultsSeen) return {};
    int fresh = count - _faultsSeen;
    _faultsSeen = count;
    return fresh == 1 ? "a fault was logged: " + _game.LastFault()
                      : fmt::format("{} faults were logged, the last: {}", fresh, _game.LastFault());
}

bool StepRunner::Run(const Step& step, std::string& error) {
    engine::World& world = _game.GetWorld();
    engine::ScriptedInput& input = engine::Input::Scripted();
    switch (step.kind) {
        case StepKind::Tap:
        case StepKind::Drag: {
            glm::vec2 at;
            Object* o = nullptr;
            // An object that cannot be reached fails the step before any input is given.
            if (!Reach(step.text, at, o, error)) return false;
            if (step.kind == StepKind::Tap)
                input.Tap(at);
            else
                input.Drag(at, {step.dx, step.dy});
            _game.FinishInput();
            return true;
        }
        case StepKind::TapAt:
        case StepKind::DragAt:
            // No hit test is made, so the step succeeds wherever the point lies.
            if (step.kind == StepKind::TapAt)
                input.Tap({step.x, step.y});
            else
                input.Drag({step.x, step.y}, {step.dx, step.dy});
            _game.FinishInput();
            return true;
        case StepKind::Key: {
            engine::Key key;
            // The parser has checked the name already; this catches steps built without it.
            if (!KeyOf(step.text, key)) {
                error = fmt::format("unknown key '{}'", step.text);
                return false;
            }
            input.KeyPress(key, step.seconds);
            _game.FinishInput();
            return true;
        }
        case StepKind::Wait:
            _game.Advance(step.seconds);
            return true;
        case StepKind::WaitFor:
        case StepKind::WaitScene: {
            std::string scene = Commands::All().sceneForType(step.text);
            auto done = [&] {
                // Being active is enough, even off screen or covered, so a tap right after this
                // wait can still fail in Reach.
                if (step.kind == StepKind::WaitFor) return !SceneQuery::FindActive(world, step.text).empty();
                // The pending check matters when a scene is loaded again: the old one, still
                // active under the same name, would otherwise end the wait at once.
                return !world.IsSceneLoadPending() && world.ActiveScene().loaded && world.ActiveScene().name == scene;
            };
            // At 30 frames a second the limit of 600 seconds is 18000 frames. The test comes
            // before each frame, so a wait already met takes no time, and once more after the loop
            // to count the last frame.
            for (int64_t i = 0; i < int64_t(kWaitLimit * 30); ++i) {
                if (done()) return true;
                _game.Frame();
            }
            if (done()) return true;
            error = step.kind == StepKind::WaitFor
                        ? fmt::format("'{}' did not appear within {:.0f} seconds", step.text, kWaitLimit)
                        : fmt::format("scene '{}' did not load within {:.0f} seconds (the scene is '{}')", step.text,
                                      kWaitLimit, world.ActiveScene().name);
            return false;
        }
        case StepKind::ExpectText: {
            // Looks once, without waiting. The text must lie within a single label, with the same
            // case.
            std::vector<std::string> texts = SceneQuery::VisibleTexts(world);
            for (const std::string& t : texts)
                if (t.find(step.text) != std::string::npos) return true;
            std::string shown;
            for (const std::string& t : texts) shown += (shown.empty() ? "\"" : ", \"") + t + "\"";
            error =
                fmt::format("no visible label contains '{}' (shown: {})", step.text, shown.empty() ? "none" : shown);
            return false;
        }
        case StepKind::Shot:
            return _game.Shot(step.text, error);
        case StepKind::Tree:
            std::fputs(SceneQuery::Tree(world).c_str(), stdout);
            return true;
    }
    // Each kind returns from its own case; a new kind without one would end up here and pass as
    // done.
    return true;
}

}  // namespace vellmark::dev
