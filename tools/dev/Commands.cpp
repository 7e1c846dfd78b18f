/*
 * Keeps one process-wide command list with unique names, searched in order.
 */
#include "Commands.h"

namespace vellmark::dev {

Commands& Commands::All() {
    // Built on first use, so registrars may run in any static initialisation order.
    static Commands commands;
    return commands;
}

void Commands::Add(Command command) {
    for (Command& c : _commands)
        if (c.name == command.name) {
            c = std::move(command);
            return;
        }
    _commands.push_back(std::move(command));
}

// The result points into the vector, so a later Add can invalidate it.
const Command* Commands::Find(const std::string& name) const {
    for (const Command& c : _commands)
        if (c.name == name) return &c;
    return nullptr;
}

}  // namespace vellmark::dev
