/*
 * Splits the text form of an action into its parts, and carries out bound calls when a control
 * fires. InvokeCalls takes the calls in order and hands each to ActionCall::Call, which finds the
 * target, then a component, then an action by name. The action's parameter comes from the written
 * argument through ConvertArgument, or else from the event's value through PassValue. Failures
 * travel back as false with a message, and InvokeCalls is where they are logged.
 */
#include "engine/ui/ActionList.h"

#include <cctype>
#include <cstdlib>

#include "engine/content/Resources.h"
#include "engine/core/Log.h"

namespace engine {

// Call looks at `argument` only when `hasArgument` is true, so a call written field by field needs
// both. Parse sets the two together.
void ActionCall::Describe(Fields<ActionCall>& f) {
    f.Name("ActionCall");
    f.Add("target", &ActionCall::target);
    f.Add("component", &ActionCall::component);
    f.Add("action", &ActionCall::action).Required();
    f.Add("argument", &ActionCall::argument);
    f.Add("hasArgument", &ActionCall::hasArgument);
}

namespace {

// The result is a view into the caller's text and lives no longer than that text. The casts matter
// because isspace is undefined for negative char values.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

bool IsName(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) return false;
    return true;
}

// The whole text must be a number: for an integer, "12" passes, while "3.5" stops at the dot and
// is refused. Empty text is refused first, because the end pointer would then stand at the
// terminator and look like success.
bool ParseNumber(const std::string& text, bool wantInt, ActionArg& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    if (wantInt) {
        long long v = std::strtoll(text.c_str(), &end, 10);
        if (*end) return false;
        out = int64_t(v);
    } else {
        double v = std::strtod(text.c_str(), &end);
        if (*end) return false;
        out = v;
    }
    return true;
}

// The argument text turned into what the action takes.
bool ConvertArgument(const ActionInfo& a, const ActionCall& call, ActionArg& out, std::string& error) {
    const std::string& text = call.argument;
    switch (a.argKind) {
        case Kind::None:
            // `out` stays empty, and an argument written for an action that takes none is ignored.
            return true;
        case Kind::Bool:
            if (text == "true" || text == "1")
                out = true;
            else if (text == "false" || text == "0")
                out = false;
            else
                break;
            return true;
        case Kind::Int:
            if (ParseNumber(text, true, out)) return true;
            break;
        case Kind::Float:
            if (ParseNumber(text, false, out)) return true;
            break;
        case Kind::String:
            out = text;
            return true;
        case Kind::Ref: {
            // An asset type is looked up by name; any other type, or none given, means an object
            // path below the call's target.
            const TypeInfo* want = a.argType;
            if (want && want->isAsset) {
                // Asset names come from content and are looked up in the
                // shipped index, never used as paths.
                Asset* asset = Resources::Load(want, text);
                if (!asset) {
                    error = fmt::format("no {} called '{}'", want->name, text);
                    return false;
                }
                out = static_cast<Handle*>(asset);
                return true;
            }
            Object* target = call.target.Get();
            Object* found = target ? target->Find(text) : nullptr;
            if (!found) {
                error = fmt::format("no object '{}' below '{}'", text, target ? target->Path() : "?");
                return false;
            }
            Handle* h = found;
            // When the object found is not itself of the wanted type, its first component that is
            // of that type stands in for it. An action wanting a component can so be given just
            // the path of the object holding it.
            if (want && want->fromHandle && !want->fromHandle(h)) {
                h = nullptr;
                for (auto& c : found->Components())
                    if (want->fromHandle(c.get())) {
                        h = c.get();
                        break;
                    }
                if (!h) {
                    error = fmt::format("'{}' has no {}", text, want->name);
                    return false;
                }
            }
            out = h;
            return true;
        }
        default:
            break;
    }
    error = fmt::format("'{}' does not fit the argument of {}", text, a.name);
    return false;
}

// The event's own value, when the kinds agree (a float slider feeding an
// int action is converted, as a developer would expect).
bool PassValue(const ActionInfo& a, const ActionArg& value, ActionArg& out) {
    // An action without a parameter accepts any event and drops its value, so a slider can trigger
    // a plain action.
    if (a.argKind == Kind::None) return true;
    if (std::holds_alternative<std::monostate>(value)) return false;
    switch (a.argKind) {
        case Kind::Bool:
            return std::holds_alternative<bool>(value) && (out = value, true);
        case Kind::Int:
        case Kind::Float:
            // Either number type is let through exactly as held; no conversion happens in this
            // function.
            return (std::holds_alternative<int64_t>(value) || std::holds_alternative<double>(value)) &&
                   (out = value, true);
        case Kind::String:
            return std::holds_alternative<std::string>(value) && (out = value, true);
        default:
            return false;
    }
}

}  // namespace

// "Menu/Panel: Shop.Open(3)" gives the path "Menu/Panel", component "Shop", action "Open" and
// argument "3". On failure `out` may be partly filled, so it is of use only after true.
bool ActionCall::Parse(std::string_view text, Parsed& out, std::string& error) {
    out = {};
    std::string_view s = Trim(text);
    if (size_t colon = s.find(':'); colon != std::string_view::npos) {
        out.objectPath = std::string(Trim(s.substr(0, colon)));
        s = Trim(s.substr(colon + 1));
        if (out.objectPath.empty()) {
            error = fmt::format("'{}': an empty object path before ':'", text);
            return false;
        }
    }
    if (size_t open = s.find('('); open != std::string_view::npos) {
        if (s.back() != ')') {
            error = fmt::format("'{}': the argument is not closed with ')'", text);
            return false;
        }
        // The length leaves out the name and both brackets: for "Open(3)", 7 - 4 - 2 = 1. Empty
        // brackets still count as an argument, an empty one, unlike no brackets at all.
        std::string_view arg = Trim(s.substr(open + 1, s.size() - open - 2));
        // One matching pair of quotes comes off after trimming, so spaces inside the quotes
        // survive. The size test keeps a lone quote from being taken as both ends of a pair.
        if (arg.size() >= 2 && (arg.front() == '"' || arg.front() == '\'') && arg.back() == arg.front())
            arg = arg.substr(1, arg.size() - 2);
        out.argument = std::string(arg);
        out.hasArgument = true;
        s = Trim(s.substr(0, open));
    }
    // Without a dot the whole text is the action and the component stays empty. With several, the
    // component part still holds a dot and IsName refuses it.
    size_t dot = s.rfind('.');
    std::string_view comp = dot == std::string_view::npos ? std::string_view{} : s.substr(0, dot);
    std::string_view act = dot == std::string_view::npos ? s : s.substr(dot + 1);
    if (!IsName(act) || (dot != std::string_view::npos && !IsName(comp))) {
        error = fmt::format("'{}' is not of the form Component.Action or Component.Action(argument)", text);
        return false;
    }
    out.component = std::string(comp);
    out.action = std::string(act);
    return true;
}

bool ActionCall::Call(const ActionArg& value, std::string& error) const {
    Object* object = target.Get();
    if (!object) {
        error = fmt::format("{}.{}: the target {}", component, action, target.IsUnset() ? "is not set" : "is gone");
        return false;
    }
    // The object's own actions are handled by hand and leave before the component search. Here
    // SetActive takes only "true" or "false" as text, not the "1" and "0" that ConvertArgument
    // also accepts.
    if (component == "Object") {
        if (action == "SetActive" && hasArgument && (argument == "true" || argument == "false")) {
            object->SetActive(argument == "true");
            return true;
        }
        if (action == "SetActive" && !hasArgument && std::holds_alternative<bool>(value)) {
            object->SetActive(std::get<bool>(value));
            return true;
        }
        if (action == "Destroy" && !hasArgument) {
            Object::Destroy(object);
            return true;
        }
        error = fmt::format("Object has no action {}{}", action, hasArgument ? "(" + argument + ")" : "");
        return false;
    }
    const TypeInfo* wanted = component.empty() ? nullptr : FindType(component);
    if (!component.empty() && !wanted) {
        error = fmt::format("no component type '{}'", component);
        return false;
    }
    for (auto& c : object->Components()) {
        const TypeInfo* type = c->Type();
        if (!type || !type->fromHandle || c->GetObject()->IsDestroying()) continue;
        if (wanted && !type->IsA(wanted)) continue;
        // The search goes from the component's own type up through its bases, so a subclass's
        // action wins over a base's action of the same name.
        for (const TypeInfo* t = type; t; t = t->base) {
            for (const ActionInfo& a : t->actions) {
                if (a.name != action) continue;
                ActionArg arg;
                if (hasArgument) {
                    // The first action with the right name settles the call: if its argument does
                    // not fit, no later component is tried.
                    if (!ConvertArgument(a, *this, arg, error)) return false;
                } else if (!PassValue(a, value, arg)) {
                    error = fmt::format("{}.{} needs an argument", t->name, action);
                    return false;
                }
                // The action belongs to type `t`, which may be a base of the component's type. The
                // call takes a bare void*, so the pointer has to be brought to `t` beforehand.
                void* self = type->ToDeclaring(type->fromHandle(c.get()), t);
                a.call(self, arg);
                // Leaving at once runs the action on one component only, and keeps the loop from
                // going on over a component list the action may have changed.
                return true;
            }
        }
    }
    error = fmt::format("'{}' has no {}{}{}", object->Path(), component, component.empty() ? "" : ".", action);
    return false;
}

namespace detail {
void InvokeCalls(const std::vector<ActionCall>& calls, const ActionArg& value) {
    // Copied: a call may change the list it came from (a control reloaded).
    std::vector<ActionCall> pending = calls;
    for (const ActionCall& call : pending) {
        std::string error;
        // The try block is inside the loop, so a call that throws is logged and the ones after it
        // still run.
        try {
            if (!call.Call(value, error)) log::Fault("action", error);
        } catch (...) {
            log::Fault(fmt::format("action {}.{}", call.component, call.action), std::current_exception());
        }
    }
}
}  // namespace detail

}  // namespace engine
