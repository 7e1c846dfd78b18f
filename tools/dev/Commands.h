#pragma once
// The developer tool's commands by name. The tool's own (play, check,
// monkey) are added at start; layers above the engine add theirs (a battle
// runner, say) with a CommandRegistrar in a source file of the tool, so the
// tool needs no edit to learn them.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vellmark::dev {

class GameRun;

/// What a command gets: its words after the command name, and the game
/// already running (or null for a command that asks for none).
struct CommandContext {
    std::vector<std::string> args;
    GameRun* game = nullptr;
    uint64_t seed = 1;
};

struct Command {
    std::string name;
    std::string usage;  // "play SCRIPT", for the help
    std::string help;
    int minArgs = 0;
    int maxArgs = 0;
    /// The exit status.
    std::function<int(CommandContext&)> run;
    /// False for a command that reads content but plays no scene.
    bool startsGame = true;
};

class Commands {
public:
    /// The process's commands.
    static Commands& All();
    /// Adds (or replaces) a command.
    void Add(Command command);
    const Command* Find(const std::string& name) const;
    const std::vector<Command>& List() const { return _commands; }

    /// Maps a scene-type name (as play scripts write it) to the scene that
    /// loads it; the default takes them to be the same. Higher layers
    /// replace it when their names differ.
    std::function<std::string(const std::string&)> sceneForType = [](const std::string& n) { return n; };

private:
    std::vector<Command> _commands;
};

/// Adds a command when the program starts.
struct CommandRegistrar {
    explicit CommandRegistrar(Command command) { Commands::All().Add(std::move(command)); }
};

/// The tool's own commands.
void AddBuiltinCommands(Commands& commands);

}  // namespace vellmark::dev
