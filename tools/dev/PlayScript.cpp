/*
 * Turns script text into steps, one line at a time: the comment is cut off, the first word picks
 * the kind of step, and the rest is checked against what that kind takes. Nothing runs here;
 * StepRunner acts on the steps later. The first bad line ends the parse with an error, and the
 * steps read before it stay in the result, so a caller must look at the error before using them.
 */
#include "PlayScript.h"

#include <cmath>
#include <cstdlib>
#include <sstream>

namespace vellmark::dev {
namespace {

// Carriage returns go too, so a script with CRLF line ends reads the same. A string of blanks
// alone comes back empty.
std::string Trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return {};
    size_t b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}

// Takes a word only if strtod uses it up to its end: "1.5" passes, "1.5s" stops at the s and
// fails. The output may be written even when the answer is false.
bool ParseNumber(const std::string& word, double& out) {
    if (word.empty()) return false;
    char* end = nullptr;
    out = std::strtod(word.c_str(), &end);
    // "inf" and "nan" read as numbers too, but no step can wait or move that far.
    return end && *end == '\0' && std::isfinite(out);
}

}  // namespace

// KeyOf in StepRunner.cpp holds the same six names; one added only here would parse and then fail
// when its step runs.
bool IsScriptKey(const std::string& name) {
    for (const char* k : {"Up", "Down", "Left", "Right", "Enter", "Escape"})
        if (name == k) return true;
    return false;
}

ParseResult ParsePlayScript(const std::string& text) {
    ParseResult result;
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    // Captures by reference, so it reports the line being parsed at the time of the call, with its
    // comment still on it.
    auto fail = [&](const std::string& why) {
        result.error = "line " + std::to_string(lineNo) + ": " + why + " (" + Trim(raw) + ")";
    };
    while (std::getline(in, raw)) {
        ++lineNo;
        std::string line = raw;
        // Cut before any word is read, so no name, text or file in a script can hold a '#'.
        if (size_t hash = line.find('#'); hash != std::string::npos) line = line.substr(0, hash);
        line = Trim(line);
        if (line.empty()) continue;
        size_t sp = line.find_first_of(" \t");
        std::string verb = line.substr(0, sp);
        std::string rest = sp == std::string::npos ? "" : Trim(line.substr(sp + 1));
        Step step;
        step.line = lineNo;
        step.source = line;
        std::istringstream words(rest);
        std::vector<std::string> w;
        for (std::string x; words >> x;) w.push_back(x);
        if (verb == "tap" || verb == "wait-for" || verb == "wait-scene" || verb == "expect-text" || verb == "shot") {
            if (rest.empty()) {
                fail(verb + " needs a " + (verb == "shot" ? "file" : verb == "expect-text" ? "text" : "name"));
                return result;
            }
            step.kind = verb == "tap"          ? StepKind::Tap
                        : verb == "wait-for"   ? StepKind::WaitFor
                        : verb == "wait-scene" ? StepKind::WaitScene
                        : verb == "shot"       ? StepKind::Shot
                                               : StepKind::ExpectText;
            // Kept whole, inner spaces included, so names and expected texts need no quotes.
            step.text = rest;
        } else if (verb == "key") {
            if (w.empty() || w.size() > 2 || !IsScriptKey(w[0])) {
                fail("key takes Up, Down, Left, Right, Enter or Escape and an optional hold in seconds");
                return result;
            }
            step.kind = StepKind::Key;
            step.text = w[0];
            // With no second word the hold stays at 0.
            if (w.size() == 2 && (!ParseNumber(w[1], step.seconds) || step.seconds < 0)) {
                fail("the hold must be a number of seconds");
                return result;
            }
        } else if (verb == "drag") {
            double dx = 0, dy = 0;
            if (w.size() < 3 || !ParseNumber(w[w.size() - 2], dx) || !ParseNumber(w.back(), dy)) {
                fail("drag takes a name and two pixel distances");
                return result;
            }
            step.kind = StepKind::Drag;
            // The name may hold spaces: everything before the two numbers.
            size_t cut = rest.size();
            // Each pass steps back over one number, to the blank before it. For "Big Map 10 -20"
            // the cut goes from 14 to 10, then to 7, which leaves "Big Map".
            for (int i = 0; i < 2; ++i) {
                cut = rest.find_last_not_of(" \t", cut - 1);
                cut = rest.find_last_of(" \t", cut);
            }
            step.text = Trim(rest.substr(0, cut));
            step.dx = float(dx);
            step.dy = float(dy);
        } else if (verb == "tap-at" || verb == "drag-at") {
            // A bare window point, wherever it lands (the monkey's random presses).
            size_t want = verb == "tap-at" ? 2 : 4;
            // The last two stay 0 for tap-at, so its step gets a dx and dy of 0.
            double n[4] = {0, 0, 0, 0};
            bool ok = w.size() == want;
            for (size_t i = 0; ok && i < want; ++i) ok = ParseNumber(w[i], n[i]);
            if (!ok) {
                fail(verb == "tap-at" ? "tap-at takes a point X Y in pixels"
                                      : "drag-at takes a point X Y and two pixel distances");
                return result;
            }
            step.kind = verb == "tap-at" ? StepKind::TapAt : StepKind::DragAt;
            step.x = float(n[0]);
            step.y = float(n[1]);
            step.dx = float(n[2]);
            step.dy = float(n[3]);
        } else if (verb == "wait") {
            if (w.size() != 1 || !ParseNumber(w[0], step.seconds) || step.seconds < 0) {
                fail("wait takes a number of seconds");
                return result;
            }
            step.kind = StepKind::Wait;
        } else if (verb == "tree") {
            step.kind = StepKind::Tree;
        } else {
            fail("unknown step '" + verb + "'");
            return result;
        }
        result.steps.push_back(std::move(step));
    }
    return result;
}

}  // namespace vellmark::dev
