#pragma once
// A play script: the developer tool's list of steps, one a line, that drive
// the real game as a player would. `#` starts a comment; blank lines are
// skipped. Parsing checks every step's words before anything runs, so a
// misspelt step fails at once with its line number.

#include <optional>
#include <string>
#include <vector>

namespace vellmark::dev {

enum class StepKind { Tap, Key, Drag, TapAt, DragAt, Wait, WaitFor, WaitScene, ExpectText, Shot, Tree };

struct Step {
    int line = 0;
    StepKind kind = StepKind::Wait;
    std::string text;      // the name, key, text or file
    double seconds = 0;    // key hold, wait
    float dx = 0, dy = 0;  // drag
    float x = 0, y = 0;    // tap-at, drag-at: a window point in pixels
    std::string source;    // the line as written, for messages
};

struct ParseResult {
    std::vector<Step> steps;
    std::string error;  // "line N: ..." when the script is malformed
};

ParseResult ParsePlayScript(const std::string& text);

/// The names `key` accepts.
bool IsScriptKey(const std::string& name);

}  // namespace vellmark::dev
