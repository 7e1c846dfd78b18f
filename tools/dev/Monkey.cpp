#include "Monkey.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include <fmt/format.h>

#include "GameRun.h"
#include "SceneQuery.h"
#include "StepRunner.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/runtime/Application.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/util/Random.h"
#include "foundation/tutorial/TriggerButton.h"
#include "foundation/tutorial/TutorialGate.h"
#include "scenes/Popup.h"
#include "scenes/PopupNode.h"

namespace vellmark::dev {

using engine::Object;

namespace {

// What a player could put a finger on: enabled controls and anything that
// handles the pointer itself, reachable at its centre.
std::vector<Object*> Targets(engine::World& world) {
    std::vector<Object*> out;
    engine::EventSystem* events = engine::EventSystem::Current();
    if (!events) return out;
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

// While the walkthrough waits for one control, back and every other
// control are refused by design: that control is then the way out. It is
// the reachable control that sends the awaited message, or null.
Object* AwaitedControl(engine::World& world, const std::vector<Object*>& targets, std::string& message) {
    using Qirv::Tutorial::TutorialGate;
    message = TutorialGate::Overlay() ? TutorialGate::WaitingMessage() : std::string();
    if (message.empty()) return nullptr;
    for (Qirv::Tutorial::TriggerButton* t : world.FindObjectsOfType<Qirv::Tutorial::TriggerButton>()) {
        const std::string& sends = t->overrideMessage.empty() ? t->GetObject()->Name() : t->overrideMessage;
        if (sends == message && t->IsActiveAndEnabled() &&
            std::find(targets.begin(), targets.end(), t->GetObject()) != targets.end())
            return t->GetObject();
    }
    return nullptr;
}

// The lines printed at a failure; the whole script goes to a file.
constexpr size_t kShownSteps = 40;

}  // namespace

std::string Monkey::Screen(GameRun& game) {
    engine::World& world = game.GetWorld();
    std::string out = world.ActiveScene().name;
    if (world.IsSceneLoadPending()) out += " (leaving)";
    if (PopupNode* node = PopupNode::Default())
        for (Popup* p : node->PopupList())
            if (p && p->GetObject()) out += " > " + p->GetObject()->Name();
    return out;
}

std::string Monkey::ScriptFile() const { return fmt::format("monkey-seed-{}.play", (unsigned long long)_seed); }

void Monkey::Add(const std::string& line) {
    _log.push_back(line);
    // Written as it goes, so that a crash leaves the steps that led to it.
    if (_script) {
        std::fputs(line.c_str(), _script);
        std::fputc('\n', _script);
        std::fflush(_script);
    }
}

void Monkey::Note(const std::string& line) {
    Add(line);
    std::string now = Screen(_game);
    if (now != _screen) {
        _screen = now;
        Add("# on " + now);
    }
}

bool Monkey::BackWalk(StepRunner& runner, const std::string& from, std::string& why) {
    Add(fmt::format("# no change for {} steps: back must lead somewhere", kStuckSteps));
    std::string message;
    std::vector<Object*> targets = Targets(_game.GetWorld());
    if (Object* awaited = AwaitedControl(_game.GetWorld(), targets, message)) {
        // The walkthrough holds the screen until its control is pressed.
        Step tap;
        tap.kind = StepKind::Tap;
        tap.text = SceneQuery::ShortPath(awaited);
        std::string error;
        if (!runner.Run(tap, error)) {
            why = "the walkthrough's control could not be pressed: " + error;
            return false;
        }
        Note("tap " + tap.text + "  # the walkthrough waits for it");
        return true;
    }
    if (!message.empty() && !targets.empty() && ++_holds < kWalkthroughHolds) {
        // Awaited through a screen's own code (the card manager's hold to
        // upgrade, say): the way there may take several presses, so the
        // screen counts as open while a player still has controls to press,
        // though not for ever: a pop-up whose every control the walkthrough
        // holds back strands the player just the same.
        Add(fmt::format("# the walkthrough holds this screen until '{}'", message));
        return true;
    }
    if (!message.empty() && !targets.empty()) {
        why = fmt::format("the walkthrough waits for '{}', and {} steps on this screen never reached it", message,
                          kStuckSteps * kWalkthroughHolds);
        return false;
    }
    if (!message.empty()) {
        why = fmt::format("the walkthrough waits for '{}', and no control a player can reach is left", message);
        return false;
    }
    for (int i = 0; i < kBackPresses; ++i) {
        Step key;
        key.kind = StepKind::Key;
        key.text = "Escape";
        std::string error;
        runner.Run(key, error);
        Note("key Escape");
        _game.Advance(0.5);
        Note("wait 0.5");
        if (Screen(_game) != from) return true;
    }
    why = fmt::format("no way out: {} steps on one screen and {} back presses changed nothing", kStuckSteps,
                      kBackPresses);
    return false;
}

int Monkey::Fail(int step, const std::string& line, const std::string& why) {
    auto seed = (unsigned long long)_seed;
    std::fprintf(stderr, "monkey: seed %llu, step %d (%s): %s\n", seed, step, line.c_str(), why.c_str());
    std::fprintf(stderr, "monkey: on %s\n", Screen(_game).c_str());
    std::string file = ScriptFile();
    size_t from = _log.size() > kShownSteps ? _log.size() - kShownSteps : 0;
    std::fprintf(stderr, "monkey: the last steps, to replay with --seed %llu (all of them are in %s):\n", seed,
                 file.c_str());
    for (size_t i = from; i < _log.size(); ++i) std::fprintf(stderr, "%s\n", _log[i].c_str());
    return 1;
}

int Monkey::Run(int steps) {
    // Errors are not faults (an ad with no fill is logged as one), so they
    // fail nothing; the distinct ones are counted for the summary.
    std::map<std::string, int> errors;
    int sink = engine::log::AddSink([&errors](engine::LogLevel level, std::string_view tag, std::string_view text) {
        if (level == engine::LogLevel::Error) ++errors[std::string(tag) + ": " + std::string(text)];
    });
    _script = std::fopen(ScriptFile().c_str(), "wb");
    if (_script)
        std::fprintf(_script, "# The monkey's steps with --seed %llu, from the data folder it started with.\n",
                     (unsigned long long)_seed);
    int status = Walk(steps);
    engine::log::RemoveSink(sink);
    if (_script) {
        std::fclose(_script);
        _script = nullptr;
        // Kept only when the run failed.
        if (status == 0) std::remove(ScriptFile().c_str());
    }
    if (!errors.empty()) {
        std::printf("monkey: errors logged (not faults), by count:\n");
        for (const auto& [text, count] : errors) std::printf("%6d  %s\n", count, text.c_str());
    }
    return status;
}

int Monkey::Walk(int steps) {
    engine::Random random;
    random.Seed(_seed, 7);
    StepRunner runner(_game);
    glm::vec2 size = _game.ScreenSize();
    static const char* const keys[] = {"Up", "Down", "Left", "Right", "Enter", "Escape"};
    _screen = Screen(_game);
    const std::string home = _game.GetWorld().ActiveScene().name;
    Add("# on " + _screen);
    if (std::string fault = runner.NewFault(); !fault.empty()) return Fail(0, "start", fault);
    int sameFor = 0;
    int quits = 0;
    for (int i = 0; i < steps; ++i) {
        std::vector<Object*> targets = Targets(_game.GetWorld());
        int roll = random.Range(0, 100);
        Step step;
        std::string line;
        if (roll < 65 && !targets.empty()) {
            Object* o = targets[size_t(random.Range(0, int(targets.size())))];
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
        } else if (roll < 78) {
            step.x = float(random.Range(0, int(size.x)));
            step.y = float(random.Range(0, int(size.y)));
            if (random.Range(0, 2) == 0) {
                step.kind = StepKind::TapAt;
                line = fmt::format("tap-at {} {}", step.x, step.y);
            } else {
                step.kind = StepKind::DragAt;
                step.dx = float(random.Range(-400, 401));
                step.dy = float(random.Range(-400, 401));
                line = fmt::format("drag-at {} {} {} {}", step.x, step.y, step.dx, step.dy);
            }
        } else if (roll < 95) {
            step.kind = StepKind::Key;
            step.text = keys[random.Range(0, 6)];
            line = "key " + step.text;
        } else {
            step.kind = StepKind::Wait;
            step.seconds = random.Range(1, 9) * 0.5;
            line = fmt::format("wait {}", step.seconds);
        }
        std::string before = _screen;
        std::string error;
        bool ok = runner.Run(step, error);
        Note(line);
        std::string fault = runner.NewFault();
        if (!ok || !fault.empty()) return Fail(i + 1, line, fault.empty() ? error : fault);
        if (engine::Application::QuitRequested()) {
            // The player confirmed leaving the game. Without a window
            // nothing ends the run, so play on, as a replay would.
            engine::Application::ClearQuitRequest();
            Add("# the player quit the game here");
            ++quits;
        }
        sameFor = _screen == before ? sameFor + 1 : 0;
        if (sameFor == 0) _holds = 0;
        // The scene the run began on is home, with nowhere further back
        // to go (the game's own home, the city, asks before it quits).
        if (sameFor >= kStuckSteps && _screen == home) {
            sameFor = 0;
        } else if (sameFor >= kStuckSteps) {
            std::string from = _screen;
            std::string why;
            if (!BackWalk(runner, from, why)) return Fail(i + 1, line, why);
            if (std::string f = runner.NewFault(); !f.empty()) return Fail(i + 1, "key Escape", f);
            sameFor = 0;
        }
    }
    std::printf("monkey: %d steps with seed %llu, no fault (ended on %s; the player quit %d time(s))\n", steps,
                (unsigned long long)_seed, _screen.c_str(), quits);
    return 0;
}

}  // namespace vellmark::dev
