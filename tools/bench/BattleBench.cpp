// Battle measures for vellmark-bench, with nothing drawn:
//   battle_12v12   whole battles of 12 against 12: simulated seconds fought
//                  per second of processor time (the real-time multiple);
//   battle_NvN     the logic of one battle frame (30 a second) at the 99th
//                  percentile and on average, for 45 and for 150 a side
//                  (150 fills the formation grid with the shipped cards:
//                  60 infantry, 60 skirmishers and 30 cavalry).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "battle/driver/Battle.h"
#include "data/army/ArmyData_Battle.h"
#include "data/assets/CardAsset.h"
#include "data/assets/CharacterAsset.h"
#include "data/battle/BattleDataManager.h"
#include "engine/content/Instantiate.h"
#include "engine/core/Object.h"
#include "engine/runtime/Runtime.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kFrame = 1.0 / 30;

std::unique_ptr<engine::Runtime> Headless(std::string& error) {
    engine::RuntimeOptions o;
    o.headless = true;
    o.silent = true;
    o.seeded = true;
    o.seed = 1;
    auto runtime = engine::Runtime::Create(o, error);
    if (runtime) {
        CharacterAsset::ObjectBundle().Reset();
        CharacterAsset::CacheBundle().Reset();
        CardAsset::Cache().Reset();
        CharacterAsset::LoadBundle();
        CardAsset::Cache().Load();
        runtime->Frame(kFrame, false);
    }
    return runtime;
}

std::shared_ptr<CharData_Battle> Troop(const char* id, CharClass cls, int qty) {
    auto e = std::make_shared<CharData_Battle>();
    e->_charId = id;
    e->_quantity = qty;
    e->_level = 5;
    e->_charType = CharType::Troop;
    e->_charClass = cls;
    return e;
}

ArmyData_Battle Army(int inf, int skr, int cav) {
    return ArmyData_Battle(
        {Troop("Troop.Inf.Swordsman", CharClass::Inf, inf), Troop("Troop.Skr.Bowman", CharClass::Skr, skr),
         Troop("Troop.Cav.Horseman", CharClass::Cav, cav)},
        nullptr);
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
    state.counters["simulated_s"] = simulated / double(state.iterations());
}

void BM_BattleFrameLogic(benchmark::State& state) {
    std::string error;
    auto runtime = Headless(error);
    if (!runtime) {
        state.SkipWithError(error.c_str());
        return;
    }
    int side = int(state.range(0));
    ArmyData_Battle army = side >= 150 ? Army(60, 60, 30) : Army(side / 3, side / 3, side - 2 * (side / 3));
    std::vector<double> frameMs;
    for (auto _ : state) {
        LiveBattle live(army);
        if (!live.battle) {
            state.SkipWithError("the battle field template is not shipped");
            return;
        }
        // The first minute of fighting holds the most units.
        for (int frames = 0; !live.finished && frames < 30 * 60; ++frames) {
            auto t0 = Clock::now();
            runtime->Frame(kFrame, false);
            frameMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
        }
    }
    std::sort(frameMs.begin(), frameMs.end());
    double sum = 0;
    for (double v : frameMs) sum += v;
    state.counters["p99_ms"] = frameMs.empty() ? 0 : frameMs[size_t(double(frameMs.size() - 1) * 0.99)];
    state.counters["mean_ms"] = frameMs.empty() ? 0 : sum / double(frameMs.size());
    state.counters["units_a_side"] = side >= 150 ? 150 : side;
}

}  // namespace

BENCHMARK(BM_Battle12v12Undrawn)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_BattleFrameLogic)->Arg(45)->Arg(150)->Unit(benchmark::kMillisecond)->Iterations(1);
