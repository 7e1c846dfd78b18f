// vellmark-dev battle: fights test battles with the real driver on the
// simulated clock and prints one JSON line a battle. It stands in for the
// battle HUD: it ends each turn banner at once and links a widget to each
// advisor that completes its activation at once.
//
//   battle FILE [REPEATS [PICTURES]]  each battle of a test-battle JSON file;
//                        with PICTURES, writes PICTURES-<battle>-<moment>.png
//                        of each class's first attack and each advisor's cast
//   battle random COUNT  COUNT random armies, battle i seeded with --seed + i

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <random>
#include <sstream>

#include <fmt/format.h>

#include "BattleFight.h"
#include "Commands.h"
#include "GameRun.h"
#include "battle/BattleResultData.h"
#include "battle/driver/Advisor.h"
#include "battle/driver/AdvisorUI.h"
#include "battle/driver/Battle.h"
#include "battle/driver/BattleTestData.h"
#include "battle/unit/Character.h"
#include "battle/unit/Health.h"
#include "data/army/ArmyData_Battle.h"
#include "data/assets/CardAsset.h"
#include "data/assets/CharacterAsset.h"
#include "data/battle/BattleDataManager.h"
#include "engine/content/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/util/RandomSource.h"

namespace vellmark::dev {
namespace {

// Activate invokes _onActionCompleted inside the call itself, so no frame passes between the
// request and its completion.
class InstantAdvisorWidget : public AdvisorUI {
public:
    void Activate() override { _onActionCompleted.Invoke(); }
};

}  // namespace

// Wraps two armies in a test record, the attacker as Team::Player and the defender as Team::Enemy,
// and passes it to the overload below. The null controller means that overload never calls
// SetController.
Outcome Fight(GameRun& game, const ArmyData_Battle& attacker, const ArmyData_Battle& defender,
              std::shared_ptr<BattleEnvironment> environment, uint64_t seed, const std::string& pictures) {
    auto record = std::make_shared<BattleDataManager>();
    record->SetBattleType(BattleType::Test);
    record->SetDefenderId("Test");
    record->SetLimitRound(0);
    record->SetArmyData(attacker, Team::Player);
    record->SetArmyData(defender, Team::Enemy);
    if (!environment) {
        environment = std::make_shared<BattleEnvironment>();
        environment->_name = "Forest";
    }
    record->SetEnviroment(environment);
    return Fight(game, record, seed, pictures, nullptr);
}

// Runs one battle from seeding to clean-up. The frame loop drives it, and the listeners set here
// report back through `out`: `ended` stops the loop, `result` carries the outcome. If the time
// limit comes first, `ended` stays false and `state` describes where the battle stood.
Outcome Fight(GameRun& game, const std::shared_ptr<BattleDataManager>& record, uint64_t seed,
              const std::string& pictures, IBattleController* controller) {
    Outcome out;
    // Seeded before the battlefield is created, so that numbers drawn from this source during
    // set-up also follow from the seed.
    engine::RandomSource::Default().Seed(seed);
    // FaultCount is a running total; the difference taken at the end gives the faults of this
    // battle alone.
    int faultsBefore = engine::log::FaultCount();
    std::shared_ptr<BattleEnvironment> environment = record->Enviroment();
    if (!environment) {
        environment = std::make_shared<BattleEnvironment>();
        environment->_name = "Forest";
    }

    engine::Object* root = engine::Instantiate("Battle/BattleField");
    Battle* battle = root ? root->GetComponent<Battle>() : nullptr;
    if (!battle) {
        out.fault = "the battle field template has no battle";
        return out;
    }
    if (controller) battle->SetController(controller);
    // Owns the widgets, while the advisors get raw pointers. It must outlive the battle, so it is
    // declared at function level and released after the root is destroyed. Holding them by
    // unique_ptr keeps each address fixed when the vector grows.
    std::vector<std::unique_ptr<InstantAdvisorWidget>> widgets;
    battle->SetBattleNextTurnListener([battle](CharClass, int) { battle->OnGameRoundAnimationFinished(); });
    battle->SetAdvisorLoadedListener([&widgets](Advisor* advisor) {
        widgets.push_back(std::make_unique<InstantAdvisorWidget>());
        advisor->SetAdvisorUI(widgets.back().get());
    });
    battle->SetBattleFinishedListener([&out](const BattleResultData& r) {
        out.ended = true;
        // Copied, because the caller reads the result after the battle object has been destroyed.
        out.result = std::make_shared<BattleResultData>(r);
    });
    engine::Object* view = nullptr;
    if (!pictures.empty()) {
        view = engine::Instantiate("Battle/BattleView");
        auto* ground = view ? view->Find("Ground") : nullptr;
        // An environment named "Forest" is looked up as "Environment.Forest.Default". If the view,
        // its ground or the background is missing, the fight goes on without setting a sprite.
        auto* env = BattleEnvironment::Create("Environment." + environment->_name + ".Default");
        if (ground && env && env->Background())
            ground->GetComponent<engine::SpriteRenderer>()->SetSprite(env->Background());
    }
    // Pictures: 0.8 s into each class's first attack phase and 0.5 s into
    // each advisor cast, once each.
    std::vector<std::string> taken;
    double phaseSince = 0;
    BattlePhase lastPhase = BattlePhase::None;
    // The limit is counted in frames, 30 for each second of kMaxBattleSeconds, so a battle that
    // never ends still leaves the loop.
    int frames = int(kMaxBattleSeconds * 30);
    for (int i = 0; i < frames && !out.ended; ++i) {
        game.Frame();
        if (pictures.empty()) continue;
        BattlePhase phase = battle->GetBattlePhase();
        // The first frame seen in a new phase sets the time to 0, and each further frame in it
        // adds kFrameSeconds.
        phaseSince = phase == lastPhase ? phaseSince + GameRun::kFrameSeconds : 0;
        lastPhase = phase;
        std::string moment;
        if (phase == BattlePhase::Attack && phaseSince >= 0.8)
            moment = battle->AttackingClass() == CharClass::Inf   ? "melee"
                     : battle->AttackingClass() == CharClass::Skr ? "volley"
                                                                  : "charge";
        else if (phase == BattlePhase::AdvisorSkill_Waiting && phaseSince >= 0.5)
            moment = "advisor";
        // A moment stays due on every frame after its delay until the phase changes; `taken`
        // reduces that to one picture. It is marked before the shot, so a failed shot is not tried
        // again on the next frame.
        if (moment.empty() || std::find(taken.begin(), taken.end(), moment) != taken.end()) continue;
        taken.push_back(moment);
        std::string error, file = pictures + "-" + moment + ".png";
        if (!game.Shot(file, error)) std::fprintf(stderr, "%s: %s\n", file.c_str(), error.c_str());
    }
    // Gathered before the clean-up below, since it reads the live battle and its characters.
    if (!out.ended) {
        std::string live;
        for (const std::string& name : battle->LiveProjectileNames()) live += (live.empty() ? "" : ", ") + name;
        out.state = fmt::format(
            "stage {}, phase {}, round {}, turn {}, units {} v {}, hp {} v {}, projectiles [{}], attack timer "
            "{:.2f}/{:.2f}, clock {:.3f}",
            int(battle->GetBattleStage()), int(battle->GetBattlePhase()), battle->Round(), battle->AttackingTurn(),
            battle->GetChars(Team::Player).Count(), battle->GetChars(Team::Enemy).Count(), battle->CurrentPlayerHp(),
            battle->CurrentEnemyHp(), live, battle->TurnAttackTimer().Elapsed(), battle->TurnAttackTimer().Time(),
            battle->DeltaTime());
        // Who is still standing, so that a battle that never ends can be told apart.
        for (Team team : {Team::Player, Team::Enemy}) {
            // Groups the characters by id, and the map's order keeps the listing sorted. Three
            // knights with 40, 25 and 10 hp print as "Troop.Inf.Knight x3 hp 75".
            std::map<std::string, std::pair<int, int>> standing;  // id: count, hp
            for (const engine::Ref<Character>& c : battle->GetChars(team)) {
                if (!c) continue;
                // operator[] creates a missing entry as {0, 0}, and the binding refers to the
                // stored pair, so both additions reach the map.
                auto& [count, hp] = standing[c->CharId()];
                ++count;
                if (Health* h = c->GetHealth()) hp += h->Hp();
            }
            out.state += team == Team::Player ? "; attacker" : "; defender";
            for (const auto& [id, v] : standing) out.state += fmt::format(" {} x{} hp {}", id, v.first, v.second);
        }
    }
    if (view) engine::Object::Destroy(view);
    engine::Object::Destroy(root);
    // One more frame runs after the destruction and before the faults are counted, so a fault
    // logged during the teardown still belongs to this battle.
    game.Frame();
    out.faults = engine::log::FaultCount() - faultsBefore;
    if (out.faults > 0) out.fault = game.LastFault();
    return out;
}

namespace {

// The doubled braces are fmt's escape for a literal brace. Without a result, seed 7 prints
// {"seed": 7, "result": "None"}, which keeps the output at one line a battle.
std::string ResultLine(const Outcome& o, uint64_t seed) {
    if (!o.result) return fmt::format(R"({{"seed": {}, "result": "None"}})", seed);
    const BattleResultData& r = *o.result;
    return fmt::format(
        R"({{"seed": {}, "result": "{}", "turns": {}, "seconds": {:.2f}, "attackerCasualties": {:.4f}, "defenderCasualties": {:.4f}}})",
        seed, r._result == ResultStatus::Win ? "Win" : "Lose", r._battleTurn, r._battleTime, r._casualtiesRateAtk,
        r._casualtiesRateDef);
}

// ---- Random armies ----

// Every character that can stand in an army: the cards, the enemy generals
// a campaign fields and the summons, so that random battles reach them all.
const char* const kInfantry[] = {"Troop.Inf.Swordsman", "Troop.Inf.ArabSpearman", "Troop.Inf.Pikeman",
                                 "Troop.Inf.Knight",    "Troop.Inf.Samurai",      "Troop.Inf.Impaler",
                                 "Troop.Inf.Ninja",     "Troop.Inf.Berserker",    "Troop.Inf.Maiden",
                                 "Summon.Inf.WarDog",   "Summon.Inf.Skeleton",    "Summon.Inf.SpiritWolf"};
const char* const kSkirmishers[] = {"Troop.Skr.Bowman",      "Troop.Skr.Longbowman", "Troop.Skr.Chukonu",
                                    "Troop.Skr.Matchlock",   "Troop.Skr.Bomber",     "Troop.Skr.Hashassin",
                                    "Troop.Skr.JoseonArcher"};
const char* const kCavalry[] = {"Troop.Cav.Horseman", "Troop.Cav.HorseArcher", "Troop.Cav.Chevalier",
                                "Troop.Cav.Templar",  "Troop.Cav.FireCav",     "Troop.Cav.Valkyrie"};
const char* const kGenerals[] = {
    "General.Inf.Caldor", "General.Inf.Tiejun", "General.Inf.Kosuri", "General.Inf.Ostrand", "General.Skr.Fenwold",
    "General.Skr.Orwyn",  "General.Skr.Sorhan", "General.Cav.Maelis", "General.Cav.Sanguor", "General.Cav.Qadrin",
    "Enemy.Inf.Drevik",   "Enemy.Inf.Morishi",  "Enemy.Cav.Dragon",   "Enemy.Inf.Turtle"};
const char* const kAdvisors[] = {"Vesperin", "Tassemo", "Dalmin", "Luomei", "Bragnor"};

// N is deduced from the array, so a list can grow without a change here. uniform_int_distribution
// includes both bounds, hence N - 1.
template <size_t N>
const char* Pick(std::mt19937_64& rng, const char* const (&list)[N]) {
    return list[std::uniform_int_distribution<size_t>(0, N - 1)(rng)];
}

// The class word of an id "<Type>.<Class>.<Name>".
CharClass ClassOf(const std::string& id) {
    // In "Troop.Skr.Bowman" the first dot is at 5, so the three characters from 6 give "Skr". Any
    // word other than Inf or Skr counts as cavalry, so an id of another class must not come
    // through here.
    std::string cls = id.substr(id.find('.') + 1, 3);
    return cls == "Inf" ? CharClass::Inf : cls == "Skr" ? CharClass::Skr : CharClass::Cav;
}

std::shared_ptr<CharData_Battle> Entry(std::string id, int quantity, int level, CharType type, CharClass cls) {
    auto e = std::make_shared<CharData_Battle>();
    e->_charId = std::move(id);
    e->_quantity = quantity;
    e->_level = level;
    e->_trainLevel = 0;
    e->_charType = type;
    e->_charClass = cls;
    return e;
}

// Draws an army from `rng` alone. The draws form one sequence, so adding, removing or reordering
// one, or changing the length of a list, changes the armies that existing seeds give. The standard
// does not fix the algorithms of the distributions, so another standard library may also give
// different armies for the same seed.
ArmyData_Battle RandomArmy(std::mt19937_64& rng) {
    auto chance = [&rng](double p) { return std::bernoulli_distribution(p)(rng); };
    auto level = [&rng] { return std::uniform_int_distribution<int>(1, 10)(rng); };
    auto qty = [&rng] { return std::uniform_int_distribution<int>(1, 12)(rng); };
    std::vector<std::shared_ptr<CharData_Battle>> list;
    if (chance(0.7)) {
        std::string g = Pick(rng, kGenerals);
        list.push_back(Entry(g, 1, level(), CharType::General, ClassOf(g)));
    }
    // The parameter is a reference to keep the array type, from which Pick deduces the length; a
    // pool passed by value would decay to a pointer. A skipped class uses only the draw of its
    // chance.
    auto troop = [&](const auto& pool) {
        if (!chance(0.8)) return;
        std::string id = Pick(rng, pool);
        // Drawn in a statement of its own, which puts it before the level; C++ does not fix the
        // order in which arguments are evaluated.
        int n = qty();
        list.push_back(Entry(id, n, level(), CharType::Troop, ClassOf(id)));
    };
    troop(kInfantry);
    troop(kSkirmishers);
    troop(kCavalry);
    // Keeps an army from having no fighters. No general (0.3) and none of the three troops (0.2
    // each) comes to 0.3 x 0.008 = 0.0024, about one army in 417.
    if (list.empty()) list.push_back(Entry("Troop.Inf.Swordsman", qty(), level(), CharType::Troop, CharClass::Inf));
    // Stays null in about four armies of ten, which then have no advisor.
    std::shared_ptr<CharData_Battle> advisor;
    if (chance(0.6))
        advisor =
            Entry(std::string("Advisor.None.") + Pick(rng, kAdvisors), 1, level(), CharType::Advisor, CharClass::None);
    return ArmyData_Battle(list, advisor);
}

// Totals for the closing line, added up by Report. A battle without a result raises `battles` but
// neither `won` nor `lost`.
struct Tally {
    int battles = 0, won = 0, lost = 0;
} g_tally;

// Prints one result and counts it. `failures` goes up at most once a battle, even if it both ran
// out of time and logged faults. It is independent of the outcome: a battle that was won but
// logged a fault counts as won and as failed.
int Report(const Outcome& o, uint64_t seed, int& failures) {
    std::printf("%s\n", ResultLine(o, seed).c_str());
    ++g_tally.battles;
    if (o.result && o.result->_result == ResultStatus::Win) ++g_tally.won;
    if (o.result && o.result->_result == ResultStatus::Lose) ++g_tally.lost;
    // Flushed before anything goes to stderr, so the result line comes out ahead of the messages
    // about it, even when stdout is a pipe.
    std::fflush(stdout);
    if (!o.ended || o.faults > 0) {
        ++failures;
        if (!o.ended)
            std::fprintf(stderr, "battle with seed %llu did not end (%s)\n", (unsigned long long)seed, o.state.c_str());
        if (o.faults > 0)
            std::fprintf(stderr, "battle with seed %llu logged %d fault(s), the last: %s\n", (unsigned long long)seed,
                         o.faults, o.fault.c_str());
    }
    return 0;
}

// Fights the requested battles in turn and goes on after a failed one, so one run shows every
// failure. It reads args[0] unchecked and relies on being called with at least one argument.
int RunBattle(CommandContext& c) {
    int failures = 0;
    // The loading screen would have opened the card and character bundles.
    CharacterAsset::LoadBundle();
    CardAsset::Cache().Load();
    c.game->Frame();
    if (c.args[0] == "random") {
        int count = 1;
        // atoi gives 0 for text that is not a number, which the check below turns into an error.
        if (c.args.size() > 1) count = std::atoi(c.args[1].c_str());
        if (count <= 0) {
            std::fprintf(stderr, "battle random takes a positive number of battles\n");
            return 1;
        }
        for (int i = 0; i < count; ++i) {
            // With --seed 100 and COUNT 3 the battles use 100, 101 and 102. To repeat the armies
            // and seed of the last one alone, run with --seed 102 and COUNT 1.
            uint64_t seed = c.seed + uint64_t(i);
            // Separate from the engine's random source, so choosing the armies uses up none of the
            // numbers the fight draws.
            std::mt19937_64 rng(seed);
            ArmyData_Battle attacker = RandomArmy(rng);
            ArmyData_Battle defender = RandomArmy(rng);
            Report(Fight(*c.game, attacker, defender, nullptr, seed), seed, failures);
        }
    } else {
        std::ifstream in(c.args[0], std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "%s: cannot be read\n", c.args[0].c_str());
            return 1;
        }
        std::ostringstream all;
        all << in.rdbuf();
        BattleTestData data;
        try {
            // Parsed as a whole before the first fight; an exception here ends the command with no
            // battle fought.
            data.LoadFromData(all.str());
        } catch (const std::exception& e) {
            std::fprintf(stderr, "%s: %s\n", c.args[0].c_str(), e.what());
            return 1;
        }
        // Unlike the count of random battles, a zero, negative or unreadable number is no error
        // here and means one pass.
        int repeats = c.args.size() > 1 ? std::max(1, std::atoi(c.args[1].c_str())) : 1;
        std::string pictures = c.args.size() > 2 ? c.args[2] : std::string();
        // Each pass fights the whole list with one seed, and the next pass adds 1. Two battles,
        // three repeats and --seed 10 make six fights: both with 10, both with 11, then both with
        // 12.
        for (int r = 0; r < repeats; ++r)
            for (size_t i = 0; i < data.Battles.size(); ++i) {
                const auto& info = data.Battles[i];
                if (!info) {
                    // A null entry of the list describes no battle to fight.
                    std::fprintf(stderr, "%s: battle %zu is empty\n", c.args[0].c_str(), i + 1);
                    ++failures;
                    continue;
                }
                ArmyData_Server empty;
                // A side that is null in the file fights as an empty army. The cast lets both arms
                // of the conditional meet at the base type IArmyData.
                ArmyData_Battle attacker(info->Attacker ? static_cast<const IArmyData&>(*info->Attacker) : empty);
                ArmyData_Battle defender(info->Defender ? static_cast<const IArmyData&>(*info->Defender) : empty);
                uint64_t seed = c.seed + uint64_t(r);
                // Battles are numbered from 1: "shot" becomes "shot-2" for the second, and Fight
                // adds the moment, as in "shot-2-volley.png". An empty prefix must stay empty,
                // since that is how Fight knows to take no pictures.
                std::string prefix = pictures.empty() ? pictures : fmt::format("{}-{}", pictures, i + 1);
                Report(Fight(*c.game, attacker, defender, info->Environment, seed, prefix), seed, failures);
            }
    }
    std::printf("%d battle(s): %d won, %d lost, %d failed\n", g_tally.battles, g_tally.won, g_tally.lost, failures);
    // A lost battle is a normal outcome; only battles that did not end, logged faults or were null
    // entries make the exit code 1.
    return failures > 0 ? 1 : 0;
}

// An object at namespace scope, so its constructor hands RunBattle over during static
// initialisation; nothing here calls the function directly.
CommandRegistrar battleCommand({"battle", "battle FILE [REPEATS [PICTURES]] | battle random COUNT",
                                "fights test battles (or COUNT random ones, seeded from --seed) and prints each result",
                                1, 3, RunBattle, false});

}  // namespace
}  // namespace vellmark::dev
