#pragma once
// Action bindings: what a control does when it fires, written in content
// as calls of described actions ("onClick: Banner.Dismiss",
// "onClick: [Shop.Open(3), Sound.Play(click)]") and added in code as
// listeners. A control owns its ActionLists as plain fields; the calls'
// targets are checked references, so a call whose object has gone is
// reported and skipped rather than followed.
//
// The content loader fills `calls` like any other described struct. For the
// short text form it hands each string to ActionCall::Parse and resolves
// the returned object path (empty: the template root) into `target`.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"

namespace engine {

/// One bound call: a described action on a component of an object, with
/// an optional argument in its text form.
struct ActionCall {
    static void Describe(Fields<ActionCall>& f);

    Ref<Object> target;
    /// The component's registered type name ("Banner"); a base type's name
    /// matches its subclasses. Empty: the first component with the action.
    /// "Object" names the object itself (SetActive, Destroy).
    std::string component;
    std::string action;
    /// Converted to the action's parameter when it is called: a number, true
    /// or false, text, an asset name, or an object path below the target.
    /// Empty for an action without a parameter, or to pass the event's value.
    std::string argument;
    bool hasArgument = false;

    /// The text form split up, before the loader resolves the object path.
    struct Parsed {
        std::string objectPath;  // "" for the root the loader resolves against
        std::string component;
        std::string action;
        std::string argument;
        bool hasArgument = false;
    };
    /// Reads "[Path/To/Object:]Component.Action[(argument)]". False with a
    /// reason when the text is not of that form.
    static bool Parse(std::string_view text, Parsed& out, std::string& error);

    /// Calls the action now, passing `value` when the call has no argument
    /// of its own and the action takes one. False (with `error` set) when
    /// the target, component or action cannot be found or the argument does
    /// not fit; nothing is called then.
    bool Call(const ActionArg& value, std::string& error) const;

    bool operator==(const ActionCall&) const = default;
};

namespace detail {
/// Calls each bound action in order, logging the ones that fail as faults.
void InvokeCalls(const std::vector<ActionCall>& calls, const ActionArg& value);

template <class A>
ActionArg ToActionArg(const A& a) {
    if constexpr (std::is_same_v<A, bool>)
        return a;
    else if constexpr (std::is_integral_v<A> || std::is_enum_v<A>)
        return int64_t(a);
    else if constexpr (std::is_floating_point_v<A>)
        return double(a);
    else if constexpr (std::is_convertible_v<A, std::string>)
        return std::string(a);
    else
        return std::monostate{};  // vectors and other values reach code listeners only
}

/// A short name for the value an action list passes, for its type's name.
template <class A>
std::string ActionValueName() {
    if constexpr (std::is_same_v<A, bool>)
        return "Bool";
    else if constexpr (std::is_integral_v<A>)
        return "Int";
    else if constexpr (std::is_floating_point_v<A>)
        return "Float";
    else if constexpr (std::is_same_v<A, std::string>)
        return "String";
    else if constexpr (std::is_same_v<A, glm::vec2>)
        return "Vector2";
    else
        return TypeOf<A>()->name;
}
}  // namespace detail

/// A control's event: the calls bound in content, then the listeners added
/// in code, each time it is raised. With one argument (a toggle's state, a
/// slider's value) a bound action without an argument of its own receives it.
template <class... Args>
class ActionList {
public:
    static_assert(sizeof...(Args) <= 1, "an action list passes at most one value");

    static void Describe(Fields<ActionList>& f) {
        f.Name(TypeName());
        f.Add("calls", &ActionList::calls);
    }

    std::vector<ActionCall> calls;

    ListenerId AddListener(std::function<void(Args...)> fn) { return _listeners.Add(std::move(fn)); }
    /// A listener dropped when `owner` is destroyed.
    ListenerId AddListener(const Handle* owner, std::function<void(Args...)> fn) {
        return _listeners.Add(owner, std::move(fn));
    }
    void RemoveListener(ListenerId id) { _listeners.Remove(id); }
    /// Removes the code listeners; the bound calls stay.
    void RemoveAllListeners() { _listeners.Clear(); }
    int ListenerCount() const { return _listeners.Count(); }

    void Invoke(Args... args) {
        if constexpr (sizeof...(Args) == 1)
            detail::InvokeCalls(calls, detail::ToActionArg(args...));
        else
            detail::InvokeCalls(calls, std::monostate{});
        _listeners.Invoke(args...);
    }

    // Copies carry the bound calls only: code listeners belong to the original.
    ActionList() = default;
    ActionList(const ActionList& o) : calls(o.calls) {}
    ActionList& operator=(const ActionList& o) {
        calls = o.calls;
        return *this;
    }
    bool operator==(const ActionList& o) const { return calls == o.calls; }

private:
    static std::string TypeName();
    Event<Args...> _listeners;
};

template <class... Args>
std::string ActionList<Args...>::TypeName() {
    if constexpr (sizeof...(Args) == 0)
        return "ActionList";
    else
        return "ActionList<" + (detail::ActionValueName<std::decay_t<Args>>() + ...) + ">";
}

}  // namespace engine
