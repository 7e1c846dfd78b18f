// The main road's scene loads for vellmark-bench: the city, the campaign
// map, a stage's preparation screen and the battle, each reached the way a
// player reaches it (by the remote's keys, on the save of a new player who
// has finished the walkthrough), in a fresh process with a 1280x720 window
// and a data folder of its own. For each arrival it takes two times:
//   load    the frame that builds the scene, which also draws it first;
//   after   the slowest frame of the second that follows, where set-up
//           left to routines (the chapter's map, the battle's armies) lands.
// The road is walked five times (the battle left by retreat for the map,
// and the map by the back key for the city) and the median of each arrival
// is reported.

#include "RoadBench.h"

#include "BenchWindow.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/Game.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/Clock.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Runtime.h"

namespace vellmark::bench {

namespace {

using engine::Key;

constexpr int kLaps = 5;

// One leg of the road: the keys pressed, the scene they lead to and the
// name it is reported under.
struct Leg {
    std::vector<Key> keys;
    const char* scene;
    const char* label;
};

// The campaign from the city's first button, the map's first stage, Fight
// (right of the last swap), the pause window's Retreat (back to the map),
// and the back key to the city.
const std::vector<Leg> kLegs = {
    {{Key::Enter}, "Campaign", "Campaign"},
    {{Key::Enter}, "StageInfo", "StageInfo"},
    {{Key::Right, Key::Enter}, "BattleArena", "BattleArena"},
    {{Key::Escape, Key::Down, Key::Down, Key::Enter}, "Campaign", "Campaign-after-battle"},
    {{Key::Escape}, "City", "City"},
};

// A new player's save past the first-time walkthrough: the game starts on
// Continue, and no step of the walkthrough stands in the road.
constexpr const char* kSave = R"({
  "DefaultPlayer": "{\"Profile.Default\":{\"Name\":\"\",\"Gp\":0,\"Lvl\":1,\"Exp\":0,\"MaxAtkDeck\":1,\"gold\":500,\"diamond\":50},\"Card.Swordsman\":{\"Qty\":8,\"Lvl\":1,\"TrainLvl\":0},\"Card.Bowman\":{\"Qty\":1,\"Lvl\":1,\"TrainLvl\":0},\"Card.Horseman\":{\"Qty\":1,\"Lvl\":1,\"TrainLvl\":0},\"Card.Caldor\":{\"Qty\":1,\"Lvl\":1,\"TrainLvl\":0},\"Card.Vesperin\":{\"Qty\":1,\"Lvl\":1,\"TrainLvl\":0},\"Army.Attack.1\":{\"Inf\":{\"Id\":\"Troop.Inf.Swordsman\",\"Lvl\":1,\"Qty\":8,\"TrainLvl\":0},\"Skr\":{\"Id\":\"Troop.Skr.Bowman\",\"Lvl\":1,\"Qty\":8,\"TrainLvl\":0},\"Cav\":{\"Id\":\"Troop.Cav.Horseman\",\"Lvl\":1,\"Qty\":4,\"TrainLvl\":0},\"Gen\":{\"Id\":\"General.Inf.Caldor\",\"Lvl\":1,\"Qty\":1,\"TrainLvl\":0},\"Adv\":{\"Id\":\"Advisor.None.Vesperin\",\"Lvl\":1,\"Qty\":1,\"TrainLvl\":0}},\"String.Tutorial\":{\"value\":\"Done\"}}",
  "Tutplayed": 1
}
)";

struct Arrival {
    double loadMs = 0, afterMs = 0;
};

class RoadRun {
public:
    explicit RoadRun(engine::Runtime& runtime) : _runtime(runtime), _last(engine::platform::MonotonicSeconds()) {}

    // One frame at the pace of real time; its length in milliseconds.
    double Frame() {
        double start = engine::platform::MonotonicSeconds();
        _runtime.Frame(start - _last, true);
        _last = start;
        double end = engine::platform::MonotonicSeconds();
        double wait = 1.0 / 60 - (end - start);
        if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
        return (end - start) * 1e3;
    }

    void Idle(double seconds) {
        double until = engine::platform::MonotonicSeconds() + seconds;
        while (engine::platform::MonotonicSeconds() < until) Frame();
    }

    // Presses the keys in turn, a little apart; the scene the last one
    // leads to is still to load when this returns (the cover closes first).
    void Keys(const std::vector<Key>& keys) {
        bool first = true;
        for (Key k : keys) {
            if (!first) Idle(0.3);
            first = false;
            engine::Input::Scripted().KeyPress(k, 0.1);
            while (engine::Input::Scripted().Busy()) Frame();
        }
    }

    // Runs frames until a scene whose file is named so is built, then a second
    // more; false after ten seconds without it.
    bool Arrive(const std::string& scene, Arrival& out) {
        engine::World& world = _runtime.GetWorld();
        double until = engine::platform::MonotonicSeconds() + 10;
        while (engine::platform::MonotonicSeconds() < until) {
            int before = world.ActiveScene().id;
            double ms = Frame();
            if (world.ActiveScene().id != before && world.ActiveScene().loaded &&
                world.ActiveScene().name.find(scene) != std::string::npos) {
                out.loadMs = ms;
                double settle = engine::platform::MonotonicSeconds() + 1;
                out.afterMs = 0;
                while (engine::platform::MonotonicSeconds() < settle) out.afterMs = std::max(out.afterMs, Frame());
                return true;
            }
        }
        std::fprintf(stderr, "the road did not reach %s (the scene is '%s')\n", scene.c_str(),
                     world.ActiveScene().name.c_str());
        return false;
    }

private:
    engine::Runtime& _runtime;
    double _last;
};

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? -1 : v[v.size() / 2];
}

}  // namespace

int WalkRoad() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vellmark-road-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return std::fprintf(stderr, "no data folder\n"), 1;
    const std::filesystem::path dataDir = pattern;
    if (FILE* f = std::fopen((dataDir / "preferences.json").c_str(), "w")) {
        std::fputs(kSave, f);
        std::fclose(f);
    }
    int status = 0;
    {
        std::string error;
        std::unique_ptr<engine::Runtime> runtime = OpenWindow("Vellmark benchmark", error, dataDir);
        if (!runtime) return std::fprintf(stderr, "%s\n", error.c_str()), 1;
        StartGame(*runtime, FirstScene());
        RoadRun road(*runtime);
        road.Idle(2);
        std::map<std::string, std::vector<double>> load, after;
        // Continue, then round the road.
        road.Keys({Key::Enter});
        Arrival a;
        if (!road.Arrive("City", a)) status = 1;
        for (int lap = 0; lap < kLaps && status == 0; ++lap) {
            for (const Leg& leg : kLegs) {
                road.Idle(1.0);
                road.Keys(leg.keys);
                if (!road.Arrive(leg.scene, a)) {
                    status = 1;
                    break;
                }
                load[leg.label].push_back(a.loadMs);
                after[leg.label].push_back(a.afterMs);
            }
        }
        if (status == 0)
            for (const Leg& leg : kLegs)
                std::printf("%s %.3f %.3f\n", leg.label, Median(load[leg.label]), Median(after[leg.label]));
    }
    std::error_code ec;
    std::filesystem::remove_all(dataDir, ec);
    return status;
}

bool MeasureRoad(std::vector<SceneLoad>& out) {
    std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    FILE* child = ::popen(("'" + self + "' --road 2>/dev/null").c_str(), "r");
    if (!child) return false;
    char name[64];
    double load = -1, after = -1;
    while (std::fscanf(child, "%63s %lf %lf", name, &load, &after) == 3) out.push_back({name, load, after});
    return ::pclose(child) == 0 && out.size() == kLegs.size();
}

}  // namespace vellmark::bench
