#pragma once
// ContentCheck: loads every shipped YAML file with the real loader and
// reports each mistake as "file:line: message" naming the offending name:
// unknown types, fields, enum values, actions, object paths, and assets
// (images, sounds, templates) that are not shipped. Other checks, such as
// phrase keys, plug in through ContentHooks; YAML files of a format of
// their own are registered there and left to their readers. The developer tool prints the
// report and exits with its status.

#include <string>
#include <vector>

namespace engine {

/// What one check found: every message once, and how many files it read.
struct ContentReport {
    std::vector<std::string> messages;  // in file order, each once
    int filesChecked = 0;
    bool Ok() const { return messages.empty(); }
    int ExitStatus() const { return Ok() ? 0 : 1; }
};

class ContentCheck {
public:
    /// Checks the mounted content.
    static ContentReport Run();
};

}  // namespace engine
