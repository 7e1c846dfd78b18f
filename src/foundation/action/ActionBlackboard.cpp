/*
 * Renders the store as text for reading, using the text each entry captured when written.
 */
#include "foundation/action/ActionBlackboard.h"

namespace Qirv::Action {

std::string ActionBlackboard::DumpToString() const {
    std::string out = "Blackboard: " + _name;
    for (const auto& [key, entry] : _values) out += fmt::format("\n    {{ \"{}\", \"{}\" }}", key, entry.text());
    return out;
}

}  // namespace Qirv::Action
