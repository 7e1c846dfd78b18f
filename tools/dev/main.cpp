// vellmark-dev: runs the real game without a window on a simulated clock,
// for play scripts, the content check, random input and the commands that
// higher layers add.

#include <cstdio>
#include <string>

#include <CLI/CLI.hpp>

#include "Commands.h"
#include "GameRun.h"
#include "engine/core/Log.h"

// Exits with 2 for a bad size, an unknown command or a wrong number of arguments, 1 when the game
// cannot start or a fault was logged, and otherwise with the command's own status.
int main(int argc, char** argv) {
    using namespace vellmark::dev;
    Commands& commands = Commands::All();
    // Must come before the help text is built and before Find, as both read this list.
    AddBuiltinCommands(commands);

    std::string help = "Commands:";
    // Pads the usage to 16 columns: 12 characters get 4 spaces, and 16 or more get a single one.
    for (const Command& c : commands.List())
        help += "\n  " + c.usage + std::string(c.usage.size() < 16 ? 16 - c.usage.size() : 1, ' ') + c.help;
    CLI::App cli{"vellmark-dev: the game without a window, on a simulated clock of 30 frames a second."};
    cli.footer(help);
    RunOptions options;
    std::string size = "1280x720", dataDir, contentDir, scene;
    std::vector<std::string> words;
    cli.add_option("--data-dir", dataDir,
                   "the save and settings folder (default: a temporary folder, removed at exit)");
    cli.add_option("--seed", options.seed, "seed of the random streams")->capture_default_str();
    cli.add_option("--size", size, "picture size in pixels, WxH")->capture_default_str();
    cli.add_option("--scene", scene, "the scene to start on (default: the game's first)");
    cli.add_option("--content", contentDir, "the content folder (default: beside the program, or $VELLMARK_CONTENT)");
    cli.add_option("command", words, "COMMAND [ARGS...]")->required();
    // Options may also follow the command's words.
    cli.positionals_at_end(false);
    CLI11_PARSE(cli, argc, argv);

    if (std::sscanf(size.c_str(), "%dx%d", &options.width, &options.height) != 2 || options.width < 64 ||
        options.height < 64 || options.width > 8192 || options.height > 8192) {
        std::fprintf(stderr, "vellmark-dev: --size takes WxH, for example 1280x720\n");
        return 2;
    }
    const Command* command = commands.Find(words[0]);
    // The command's own name is not counted. The word list cannot be empty here, since the option
    // is required.
    int given = int(words.size()) - 1;
    if (!command || given < command->minArgs || given > command->maxArgs) {
        std::fprintf(stderr, "vellmark-dev: %s\n%s\n",
                     command ? ("usage: " + command->usage).c_str() : ("no command '" + words[0] + "'").c_str(),
                     help.c_str());
        return 2;
    }
    options.dataDir = dataDir;
    options.contentDir = contentDir;
    options.scene = scene;
    // The command decides whether the game starts, so it has to be found before GameRun::Start.
    options.startGame = command->startsGame;

    // Declared outside the block so that it outlives the game, which is released at the block's
    // end; faults logged while it shuts down are then counted below.
    int status = 0;
    {
        std::string error;
        auto game = GameRun::Start(options, error);
        if (!game) {
            std::fprintf(stderr, "vellmark-dev: %s\n", error.c_str());
            return 1;
        }
        CommandContext context;
        context.args.assign(words.begin() + 1, words.end());
        // A borrowed pointer, valid only while the command runs.
        context.game = game.get();
        context.seed = options.seed;
        status = command->run(context);
    }
    // Faults turn only a success into a failure; a command's own non-zero status is kept.
    if (status == 0 && engine::log::FaultCount() > 0) {
        std::fprintf(stderr, "vellmark-dev: %d fault(s) were logged (see above)\n", engine::log::FaultCount());
        status = 1;
    }
    return status;
}
