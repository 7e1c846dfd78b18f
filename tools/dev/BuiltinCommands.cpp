// The developer tool's own commands: play, check and monkey.

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

#include "Commands.h"
#include "GameRun.h"
#include "Monkey.h"
#include "PlayScript.h"
#include "StepRunner.h"
#include "app/Game.h"
#include "engine/content/ContentCheck.h"

namespace vellmark::dev {
namespace {

// Parses the whole script before any step runs, so a syntax error on the last line stops it with
// nothing played. The first step that fails, or that leaves a fault behind, ends the run with
// status 1.
int Play(CommandContext& c) {
    const std::string& file = c.args[0];
    std::string text;
    if (file == "-") {
        std::ostringstream all;
        all << std::cin.rdbuf();
        text = all.str();
    } else {
        // Binary mode hands the parser the file's bytes unchanged, line endings included.
        std::ifstream in(file, std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "%s: cannot be read\n", file.c_str());
            return 1;
        }
        std::ostringstream all;
        all << in.rdbuf();
        text = all.str();
    }
    std::string name = file == "-" ? "<stdin>" : file;
    ParseResult parsed = ParsePlayScript(text);
    if (!parsed.error.empty()) {
        // The parser says "line N: ..."; messages name the script first.
        std::string message = parsed.error;
        if (message.rfind("line ", 0) == 0) message = message.substr(5);
        std::fprintf(stderr, "%s:%s\n", name.c_str(), message.c_str());
        return 1;
    }
    StepRunner runner(*c.game);
    // Asked before the first step, so that a startup fault is not blamed on that step.
    if (std::string fault = runner.NewFault(); !fault.empty()) {
        std::fprintf(stderr, "%s: the game logged a fault while starting: %s\n", name.c_str(), fault.c_str());
        return 1;
    }
    for (const Step& step : parsed.steps) {
        std::string error;
        bool ok = runner.Run(step, error);
        // Asked after each step even when it succeeded, since a step can do its work and still
        // make the game log a fault. If both happen, the step's own error is the one printed.
        std::string fault = runner.NewFault();
        if (!ok || !fault.empty()) {
            std::fprintf(stderr, "%s:%d: %s (%s)\n", name.c_str(), step.line, ok ? fault.c_str() : error.c_str(),
                         step.source.c_str());
            return 1;
        }
    }
    return 0;
}

int Check(CommandContext&) {
    engine::ContentReport report = engine::ContentCheck::Run();
    // Game messages join the engine's report before printing, so the list and the problem count
    // cover both.
    for (std::string& m : vellmark::CheckGameContent()) report.messages.push_back(std::move(m));
    for (const std::string& m : report.messages) std::printf("%s\n", m.c_str());
    std::printf("check: %d file(s), %zu problem(s)\n", report.filesChecked, report.messages.size());
    return report.ExitStatus();
}

int RunMonkey(CommandContext& c) {
    char* end = nullptr;
    long steps = std::strtol(c.args[0].c_str(), &end, 10);
    // A leftover character rejects input such as "12x"; zero steps is accepted. Bad usage returns
    // 2, where a failed script returns 1.
    if (!end || *end || steps < 0) {
        std::fprintf(stderr, "monkey takes a number of steps\n");
        return 2;
    }
    return Monkey(*c.game, c.seed).Run(int(steps));
}

}  // namespace

// The two numbers after each description are the fewest and most arguments. Play and RunMonkey
// read args[0] unchecked, so their minimum must stay 1.
void AddBuiltinCommands(Commands& commands) {
    commands.Add(
        {"play", "play SCRIPT", "runs a play script's steps, one a line ('-' reads standard input)", 1, 1, Play, true});
    commands.Add(
        {"check", "check", "loads all content with the real loader and reports each mistake", 0, 0, Check, false});
    commands.Add({"monkey", "monkey STEPS", "random taps, drags and keys; prints the seed and steps at a fault", 1, 1,
                  RunMonkey, true});
}

}  // namespace vellmark::dev
