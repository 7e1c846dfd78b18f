// vellmark-dev battle-memory [BATTLES]: fights the first stage of the map
// again and again through the real screens, as a player would by pointer
// (the stage's preparation screen, the battle, its result, back to the
// map), and prints the resident memory after every ten battles, so that a
// leak shows as a line that keeps climbing. It needs a save past the
// walkthrough whose army wins the first stage (the city journey's save
// does): run it on a copy, with --data-dir. 100 battles unless told.

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include <unistd.h>

#include "Commands.h"
#include "GameRun.h"
#include "PlayScript.h"
#include "StepRunner.h"

namespace vellmark::dev {
namespace {

// Resident memory in MiB, from the kernel's page counts.
double ResidentMiB() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    if (!(statm >> size >> resident)) return 0;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

constexpr const char* kToMap =
    "wait-for btnContinue\n"
    "tap btnContinue\n"
    "wait-scene City\n"
    "wait 1\n"
    "tap btnCampaign\n"
    "wait-scene Campaign\n"
    "wait 2\n";

constexpr const char* kOneBattle =
    "tap Stage 1\n"
    "wait-scene StageInfo\n"
    "wait 2\n"
    "tap btnFight\n"
    "wait-scene BattleArena\n"
    "wait-for btnReturn\n"
    "wait 3\n"
    "tap btnReturn\n"
    "wait-scene Campaign\n"
    "wait 2\n";

bool RunSteps(StepRunner& runner, const char* script, const char* what, int battle) {
    ParseResult parsed = ParsePlayScript(script);
    for (const Step& step : parsed.steps) {
        std::string error;
        bool ok = runner.Run(step, error);
        std::string fault = runner.NewFault();
        if (!ok || !fault.empty()) {
            std::fprintf(stderr, "battle-memory: %s %d, at '%s': %s\n", what, battle, step.source.c_str(),
                         ok ? fault.c_str() : error.c_str());
            return false;
        }
    }
    return true;
}

int BattleMemory(CommandContext& c) {
    int battles = 100;
    if (!c.args.empty()) {
        char* end = nullptr;
        long n = std::strtol(c.args[0].c_str(), &end, 10);
        if (!end || *end || n < 1 || n > 100000) {
            std::fprintf(stderr, "battle-memory takes a number of battles\n");
            return 2;
        }
        battles = int(n);
    }
    StepRunner runner(*c.game);
    if (!RunSteps(runner, kToMap, "before battle", 1)) return 1;
    std::printf("battles  resident MiB\n");
    std::printf("%7d  %8.1f\n", 0, ResidentMiB());
    for (int i = 1; i <= battles; ++i) {
        if (!RunSteps(runner, kOneBattle, "battle", i)) return 1;
        if (i % 10 == 0 || i == battles) {
            std::printf("%7d  %8.1f\n", i, ResidentMiB());
            std::fflush(stdout);
        }
    }
    return 0;
}

const CommandRegistrar kBattleMemory{{"battle-memory", "battle-memory [BATTLES]",
                                      "fights the first stage again and again through the real screens and "
                                      "prints the resident memory every ten battles",
                                      0, 1, BattleMemory, true}};

}  // namespace
}  // namespace vellmark::dev
