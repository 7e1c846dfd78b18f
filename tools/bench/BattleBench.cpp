// Battle measures for vellmark-bench:
//   battle_12v12   whole battles of 12 against 12, nothing drawn: simulated
//                  seconds fought per second of processor time (the
//                  real-time multiple);
//   battle_NvN     the logic of one battle frame (30 a second), nothing
//                  drawn, at the 99th percentile and on average, for 45, 150
//                  and 180 a side. 150 fills the formation grid with shipped
//                  cards (60 infantry, 60 skirmishers and 30 cavalry, whose
//                  smallest card takes four cells). 180, the grid's limit,
//                  needs 60 two-cell riders: here the Horseman is fielded as
//                  a two-cell unit, a benchmark-only change of its form that
//                  leaves every rule of the battle as it is;
//   battle_drawn   the same 180 a side drawn in a 1280x720 window (under
//                  Xvfb that is software OpenGL): the whole frame, logic and
//                  drawing, at the 99th percentile and on average.
//   largest battle memory (LargestBattle, run by main.cpp in a fresh
//                  process): the game started as a player starts it, a
//                  campaign battle staged by the rehearsal scene, its
//                  armies made 180 a side before the battle scene reads
//                  them, and half a minute of that battle drawn in the real
//                  battle scene, HUD and all, at 1280x720.
// Frame measures give the wall clock (p99_ms) and this thread's processor
// time (p99_cpu_ms), which a busy machine does not inflate.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <sys/resource.h>

#include "BattleBench.h"
#include "BenchWindow.h"
#include "app/Game.h"
#include "battle/driver/Battle.h"
#include "data/army/ArmyData_Battle.h"
#include "data/assets/CardAsset.h"
#include "data/assets/CharacterAsset.h"
#include "data/battle/BattleDataManager.h"
#include "data/root/DataManagement.h"
#include "engine/content/Instantiate.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Runtime.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kFrame = 1.0 / 30;

void LoadCharacters(engine::Runtime& runtime) {
    CharacterAsset::ObjectBundle().Reset();
    CharacterAsset::CacheBundle().Reset();
    CardAsset::Cache().Reset();
    CharacterAsset::LoadBundle();
    CardAsset::Cache().Load();
    runtime.Frame(kFrame, false);
}

std::unique_ptr<engine::Runtime> Headless(std::string& error) {
    engine::RuntimeOptions o;
    o.headless = true;
    o.silent = true;
    o.seeded = true;
    o.seed = 1;
    auto runtime = engine::Runtime::Create(o, error);
    if (runtime) LoadCharacters(*runtime);
    return runtime;
}

std::unique_ptr<engine::Runtime> Window(std::string& error) {
    auto runtime = vellmark::bench::OpenWindow("Vellmark battle benchmark", error, {}, true);
    if (runtime) LoadCharacters(*runtime);
    return runtime;
}

// The Horseman as a two-cell rider while it lives. Hero models are cached by
// character and level, so the riders come at a level no other measure uses:
// the shipped four-cell Horseman of level 5 stays as it is.
constexpr int kPonyLevel = 6;
class TwoCellHorseman {
public:
    TwoCellHorseman() {
        _asset = CharacterAsset::LoadCharacter("Troop.Cav.Horseman");
        if (!_asset) return;
        _was = _asset->_formUnit;
        _asset->_formUnit = FormUnitEnum::S;
    }
    ~TwoCellHorseman() {
        if (_asset) _asset->_formUnit = _was;
    }
    bool Ready() const { return _asset != nullptr; }

private:
    CharacterAsset* _asset = nullptr;
    FormUnitEnum _was = FormUnitEnum::M;
};

std::shared_ptr<CharData_Battle> Troop(const char* id, CharClass cls, int qty, int level = 5) {
    auto e = std::make_shared<CharData_Battle>();
    e->_charId = id;
    e->_quantity = qty;
    e->_level = level;
    e->_charType = CharType::Troop;
    e->_charClass = cls;
    return e;
}

ArmyData_Battle Army(int inf, int skr, int cav, int cavLevel = 5) {
    return ArmyData_Battle(
        {Troop("Troop.Inf.Swordsman", CharClass::Inf, inf), Troop("Troop.Skr.Bowman", CharClass::Skr, skr),
         Troop("Troop.Cav.Horseman", CharClass::Cav, cav, cavLevel)},
        nullptr);
}

// The army of `side` units a side: thirds of each class, 150 and 180 as
// described at the top.
ArmyData_Battle ArmyOf(int side) {
    if (side >= 180) return Army(60, 60, 60, kPonyLevel);
    if (side >= 150) return Army(60, 60, 30);
    return Army(side / 3, side / 3, side - 2 * (side / 3));
}

struct Percentiles {
    double p99 = 0, mean = 0;
};

Percentiles Measure(std::vector<double> ms) {
    Percentiles r;
    if (ms.empty()) return r;
    std::sort(ms.begin(), ms.end());
    double sum = 0;
    for (double v : ms) sum += v;
    r.p99 = ms[size_t(double(ms.size() - 1) * 0.99)];
    r.mean = sum / double(ms.size());
    return r;
}

struct LiveBattle {
    std::shared_ptr<BattleDataManager> record = std::make_shared<BattleDataManager>();
    engine::Object* root = nullptr;
    Battle* battle = nullptr;
    bool finished = false;

    LiveBattle(const ArmyData_Battle& army) {
        record->SetBattleType(BattleType::Test);
        record->SetArmyData(army, Team::Player);
        record->SetArmyData(army, Team::Enemy);
        root = engine::Instantiate("Battle/BattleField");
        battle = root ? root->GetComponent<Battle>() : nullptr;
        if (!battle) return;
        Battle* b = battle;
        battle->SetBattleNextTurnListener([b](CharClass, int) { b->OnGameRoundAnimationFinished(); });
        battle->SetBattleFinishedListener([this](const BattleResultData&) { finished = true; });
    }
    ~LiveBattle() {
        if (root) engine::Object::Destroy(root);
    }
};

void BM_Battle12v12Undrawn(benchmark::State& state) {
    std::string error;
    auto runtime = Headless(error);
    if (!runtime) {
        state.SkipWithError(error.c_str());
        return;
    }
    double simulated = 0, spent = 0;
    for (auto _ : state) {
        LiveBattle live(Army(4, 4, 4));
        if (!live.battle) {
            state.SkipWithError("the battle field template is not shipped");
            return;
        }
        auto t0 = Clock::now();
        int frames = 0;
        while (!live.finished && frames < 30 * 1200) {
            runtime->Frame(kFrame, false);
            ++frames;
        }
        spent += std::chrono::duration<double>(Clock::now() - t0).count();
        simulated += frames * kFrame;
    }
    state.counters["realtime_multiple"] = spent > 0 ? simulated / spent : 0;
    vellmark::bench::Battles().realtimeMultiple = spent > 0 ? simulated / spent : 0;
    state.counters["simulated_s"] = simulated / double(state.iterations());
}

// The first minute of a battle of `side` a side, frame by frame: how long
// each took, in milliseconds. Null when the battle could not be set up.
// On a shared machine the wall clock also counts the time others held the
// processor: the processor time this thread spent on each frame is kept too.
double ThreadMs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) * 1e-6;
}

const char* RunFirstMinute(engine::Runtime& runtime, int side, bool draw, std::vector<double>& frameMs,
                           std::vector<double>& cpuMs) {
    std::optional<TwoCellHorseman> pony;
    if (side >= 180) {
        pony.emplace();
        if (!pony->Ready()) return "the Horseman is not shipped";
    }
    LiveBattle live(ArmyOf(side));
    if (!live.battle) return "the battle field template is not shipped";
    // The first minute of fighting holds the most units.
    for (int frames = 0; !live.finished && frames < 30 * 60; ++frames) {
        auto t0 = Clock::now();
        double c0 = ThreadMs();
        runtime.Frame(kFrame, draw);
        frameMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
        cpuMs.push_back(ThreadMs() - c0);
    }
    return nullptr;
}

void BM_BattleFrameLogic(benchmark::State& state) {
    std::string error;
    auto runtime = Headless(error);
    if (!runtime) {
        state.SkipWithError(error.c_str());
        return;
    }
    int side = int(state.range(0));
    std::vector<double> frameMs, cpuMs;
    for (auto _ : state) {
        if (const char* why = RunFirstMinute(*runtime, side, false, frameMs, cpuMs)) {
            state.SkipWithError(why);
            return;
        }
    }
    Percentiles p = Measure(frameMs);
    state.counters["p99_ms"] = p.p99;
    state.counters["mean_ms"] = p.mean;
    state.counters["p99_cpu_ms"] = Measure(cpuMs).p99;
    state.counters["units_a_side"] = side;
    vellmark::bench::Battles().logicP99Ms[side] = p.p99;
    vellmark::bench::Battles().logicP99CpuMs[side] = Measure(cpuMs).p99;
}

void BM_BattleDrawn(benchmark::State& state) {
    std::string error;
    auto runtime = Window(error);
    if (!runtime) {
        state.SkipWithError(("no window (run under xvfb-run): " + error).c_str());
        return;
    }
    engine::Object* view = engine::Instantiate("Battle/BattleView");
    if (!view) {
        state.SkipWithError("the battle view template is not shipped");
        return;
    }
    int side = int(state.range(0));
    std::vector<double> frameMs, cpuMs;
    for (auto _ : state) {
        if (const char* why = RunFirstMinute(*runtime, side, true, frameMs, cpuMs)) {
            state.SkipWithError(why);
            break;
        }
    }
    engine::Object::Destroy(view);
    Percentiles p = Measure(frameMs);
    state.counters["p99_ms"] = p.p99;
    state.counters["mean_ms"] = p.mean;
    state.counters["p99_cpu_ms"] = Measure(cpuMs).p99;
    state.counters["units_a_side"] = side;
    vellmark::bench::Battles().drawnP99Ms = p.p99;
    vellmark::bench::Battles().drawnP99CpuMs = Measure(cpuMs).p99;
    // What the last frame drew and in how many batches, so a reader sees the battle was there.
    state.counters["drawn"] = runtime->GetRenderer().GetStats().drawables;
    state.counters["batches"] = runtime->GetRenderer().GetStats().submits;
}

}  // namespace

namespace vellmark::bench {

BattleFigures& Battles() {
    static BattleFigures figures;
    return figures;
}

int LargestBattle() {
    RegisterTypes();
    // The rehearsal starts a new game when there is no save: in a folder of its own.
    std::string folder = (std::filesystem::temp_directory_path() / "vellmark-battle-XXXXXX").string();
    if (!mkdtemp(folder.data())) return std::fprintf(stderr, "no data folder\n"), 1;
    struct Cleanup {
        std::string path;
        ~Cleanup() {
            std::error_code ec;
            std::filesystem::remove_all(path, ec);
        }
    } cleanup{folder};
    std::string error;
    std::unique_ptr<engine::Runtime> runtime =
        vellmark::bench::OpenWindow("Vellmark battle benchmark", error, folder, true);
    if (!runtime) return std::fprintf(stderr, "%s\n", error.c_str()), 1;
    StartGame(*runtime, "BattleRehearsalEasy");
    std::optional<TwoCellHorseman> pony;
    bool handedOver = false;
    int fought = 0, player = 0, enemy = 0;
    // Set-up, then half a minute of fighting once the field holds units.
    for (int frame = 0; frame < 30 * 60 && fought < 30 * 30; ++frame) {
        runtime->Frame(kFrame, true);
        DataManagement* root = DataManagement::Instance();
        BattleDataManager* record = root ? root->GetBattleDataManager().get() : nullptr;
        // The rehearsal fills the record and asks for the battle scene in
        // one frame; the scene is built later, so its armies can be swapped
        // in between.
        if (!handedOver && record && !record->StageId().empty()) {
            pony.emplace();
            if (!pony->Ready()) return std::fprintf(stderr, "the Horseman is not shipped\n"), 1;
            record->SetArmyData(ArmyOf(180), Team::Player);
            record->SetArmyData(ArmyOf(180), Team::Enemy);
            handedOver = true;
        }
        Battle* battle = Battle::Instance();
        if (handedOver && battle && runtime->GetWorld().ActiveScene().name.find("BattleArena") != std::string::npos) {
            player = std::max(player, battle->GetChars(Team::Player).Count());
            enemy = std::max(enemy, battle->GetChars(Team::Enemy).Count());
            if (player > 0) ++fought;
        }
    }
    if (player == 0) return std::fprintf(stderr, "the battle did not start\n"), 1;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%.3f %d %d\n", double(usage.ru_maxrss) / 1024, player, enemy);
    return 0;
}

}  // namespace vellmark::bench

BENCHMARK(BM_Battle12v12Undrawn)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_BattleFrameLogic)->Arg(45)->Arg(150)->Arg(180)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_BattleDrawn)->Arg(180)->Unit(benchmark::kMillisecond)->Iterations(1);
