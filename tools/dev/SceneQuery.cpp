/*
 * Answers questions about the running game by walking its objects afresh on each call. Name search
 * and the tree dump share one depth-first walk that leaves out inactive and dying branches, while
 * the label list asks the world for its text components and filters them by what is on screen.
 * ScreenRect underlies the visibility test and the tree's numbers, so both speak of the same
 * window pixels. StepRunner builds its taps, waits and text checks on these answers.
 */
#include "SceneQuery.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Canvas.h"
#include "engine/render/RectMask.h"
#include "engine/render/Screen.h"
#include "engine/text/Text.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"

namespace vellmark::dev {

using engine::Object;

namespace {

// Always gives at least one part: "OK" gives one, "Panel/OK" two. At the last part the length
// passed to substr is huge, and substr stops at the end of the string.
std::vector<std::string> Split(const std::string& path) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t slash = path.find('/', start);
        parts.push_back(path.substr(start, slash - start));
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return parts;
}

// Compares from the last part upwards, one parent per part, so "Panel/OK" matches an OK directly
// inside a Panel at any depth. Running out of parents before parts is a mismatch.
bool PathEndsWith(const Object* o, const std::vector<std::string>& parts) {
    for (auto it = parts.rbegin(); it != parts.rend(); ++it) {
        if (!o || o->Name() != *it) return false;
        o = o->Parent();
    }
    return true;
}

template <class Fn>
void Walk(const Object* o, int depth, Fn& fn) {
    // Returning before the children drops the whole branch, so nothing under an inactive or dying
    // object is visited.
    if (!o->ActiveInHierarchy() || o->IsDestroying()) return;
    fn(o, depth);
    for (size_t i = 0; i < o->ChildCount(); ++i) Walk(o->Child(i), depth + 1, fn);
}

template <class Fn>
void WalkWorld(const engine::World& world, Fn fn) {
    for (Object* root : world.Roots()) Walk(root, 0, fn);
}

// Rich-text tags out, so that scripts match what a player reads.
std::string Plain(const std::string& text, bool rich) {
    // Plain text may hold a real '<', so it is left alone. In rich text "<b>Go</b>" becomes "Go",
    // and a '<' with no '>' after it is kept.
    if (!rich) return text;
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '<') {
            size_t close = text.find('>', i);
            if (close != std::string::npos) {
                i = close;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

// A line as a player reads it: a soft hyphen shows, as a hyphen, only at
// the end of a line that breaks there.
std::string AsRead(std::string line, bool broken) {
    static const std::string shy = "\xC2\xAD";
    // The trailing one must be replaced before the loop below erases the others, or the visible
    // hyphen would be lost with them.
    if (broken && line.size() >= shy.size() && line.compare(line.size() - shy.size(), shy.size(), shy) == 0)
        line.replace(line.size() - shy.size(), shy.size(), "-");
    for (size_t at = line.find(shy); at != std::string::npos; at = line.find(shy, at)) line.erase(at, shy.size());
    return line;
}

// A label counts as shown when part of its rectangle is in the window and in the rectangle of each
// enabled mask above it. Edges that only touch do not overlap: in a window 1280 wide, a label
// starting at x 1280 is not shown.
bool Shows(const engine::Text* t) {
    if (!t->IsActiveAndEnabled() || t->GetColor().a <= 0.01f) return false;
    glm::vec4 r;
    if (!SceneQuery::ScreenRect(t->GetObject(), r)) return false;
    auto overlaps = [&](const glm::vec4& a) {
        return r.x < a.x + a.z && r.y < a.y + a.w && r.x + r.z > a.x && r.y + r.w > a.y;
    };
    if (!overlaps({0, 0, float(engine::Screen::Width()), float(engine::Screen::Height())})) return false;
    // A mask above hides what lies outside it (a scrolled-away row).
    for (const Object* o = t->GetObject()->Parent(); o; o = o->Parent()) {
        auto* mask = o->GetComponent<engine::RectMask>();
        glm::vec4 m;
        if (mask && mask->IsActiveAndEnabled() && SceneQuery::ScreenRect(o, m) && !overlaps(m)) return false;
    }
    return true;
}

}  // namespace

std::vector<Object*> SceneQuery::FindActive(const engine::World& world, const std::string& name) {
    std::vector<Object*> exact, byPath;
    std::vector<std::string> parts = Split(name);
    WalkWorld(world, [&](const Object* o, int) {
        if (o->Name() == name)
            exact.push_back(const_cast<Object*>(o));
        else if (parts.size() > 1 && PathEndsWith(o, parts))
            byPath.push_back(const_cast<Object*>(o));
    });
    // One walk fills both lists, and a single exact match discards all the path matches.
    return exact.empty() ? byPath : exact;
}

// Gives the upright box around the four projected corners, so a rotated object gets a box larger
// than itself. Corners spanning 100 to 300 across and 50 to 90 down give {100, 50, 200, 40}. A
// null object gives false, and on false the output is left as it was.
bool SceneQuery::ScreenRect(const Object* object, glm::vec4& out) {
    engine::Canvas* canvas = object ? object->GetComponentInParent<engine::Canvas>() : nullptr;
    engine::Transform* t = object ? object->GetTransform() : nullptr;
    if (!canvas || !t || !t->IsRect()) return false;
    glm::vec3 corners[4];
    t->WorldCorners(corners);
    glm::vec2 lo(1e9f), hi(-1e9f);
    for (const glm::vec3& c : corners) {
        glm::vec2 p = canvas->WorldToScreen(c);
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    out = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    return true;
}

std::vector<std::string> SceneQuery::VisibleTexts(const engine::World& world) {
    std::vector<std::string> texts;
    for (engine::Text* t : world.FindObjectsOfType<engine::Text>()) {
        if (!Shows(t)) continue;
        // What the label shows as laid out: wrapped lines joined, and
        // nothing of what its rectangle cuts off.
        std::string shown;
        size_t lines = t->Lines().size();
        // Lines are joined with a space even after a hyphen, so a word broken at a soft hyphen
        // reads "inter- national" here. Only lines with another after them count as broken.
        for (size_t i = 0; i < lines; ++i) shown += (i ? " " : "") + AsRead(t->LineText(i), i + 1 < lines);
        // With no laid-out lines, the label's own text stands in, tags and soft hyphens removed.
        texts.push_back(lines ? shown : AsRead(Plain(t->GetText(), t->RichTextEnabled()), false));
    }
    return texts;
}

// Labels are printed from their source text and without the visibility test, so a text seen here
// may still fail expect-text.
std::string SceneQuery::Tree(const engine::World& world) {
    std::string out;
    engine::Selectable* focused = engine::Selectable::Focused();
    engine::EventSystem* events = engine::EventSystem::Current();
    Object* selected = events ? events->Selected() : nullptr;
    WalkWorld(world, [&](const Object* o, int depth) {
        out.append(size_t(depth) * 2, ' ');
        out += o->Name();
        glm::vec4 r;
        if (ScreenRect(o, r))
            out +=
                fmt::format(" [{},{},{},{}]", std::lround(r.x), std::lround(r.y), std::lround(r.z), std::lround(r.w));
        if (auto* t = o->GetComponent<engine::Text>())
            out += fmt::format(" \"{}\"", Plain(t->GetText(), t->RichTextEnabled()));
        // Either source of focus marks the object: the focused control or the event system's
        // selection, if there is an event system.
        if ((focused && focused->GetObject() == o) || (selected && selected == o)) out += " (focused)";
        out += '\n';
    });
    return out;
}

// Needs a non-null object. A root has no parent and gives its bare name. FindActive takes the
// result back, but several objects may share it.
std::string SceneQuery::ShortPath(const Object* object) {
    if (!object->Parent()) return object->Name();
    return object->Parent()->Name() + "/" + object->Name();
}

}  // namespace vellmark::dev
