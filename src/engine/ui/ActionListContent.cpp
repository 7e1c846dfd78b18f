/*
 * Teaches the content loader the short way of writing action lists and checks the names in them
 * while content is loaded. ShortForm rewrites a text or a list of texts into the mapping that
 * ActionList describes, using CallNode for each call and ActionCall::Parse for the splitting.
 * Check reads that same mapping and looks its targets, components and actions up in the plan.
 * Arguments are not checked here; ActionCall::Call judges them when the action runs.
 */
#include "engine/ui/ActionListContent.h"

#include <fmt/format.h>

#include "engine/content/ContentErrors.h"
#include "engine/content/ContentHooks.h"
#include "engine/ui/ActionList.h"

namespace engine {

namespace {

// Every ActionList<...> instantiation shares the "calls" list of ActionCall.
bool IsActionList(const TypeInfo* type) {
    // The name has to begin with "ActionList", which also covers names such as "ActionList<Bool>".
    // The test of the element type then turns away an unrelated struct whose name merely starts
    // the same way.
    if (!type || type->kind != Kind::Struct || type->name.rfind("ActionList", 0) != 0) return false;
    const FieldInfo* calls = type->FindField("calls");
    return calls && calls->type && calls->type->element == TypeOf<ActionCall>();
}

bool CallNode(const ContentNode& written, ContentNode& out, std::string& error) {
    if (!written.IsScalar()) {
        if (written.IsMapping()) {  // the long form, field by field
            out = written;
            return true;
        }
        error = "an action is written as Component.Action or Component.Action(argument)";
        return false;
    }
    ActionCall::Parsed p;
    if (!ActionCall::Parse(written.text, p, error)) return false;
    // "Shop.Open(3)" becomes target ".", component "Shop", action "Open", argument "3" and
    // hasArgument "true". The keys must match the names in ActionCall::Describe. Parts that were
    // not written are left out, so those fields keep their defaults.
    out = ContentNode::Mapping(written);
    out.Add("target", ContentNode::Scalar(p.objectPath.empty() ? "." : p.objectPath, written));
    if (!p.component.empty()) out.Add("component", ContentNode::Scalar(p.component, written));
    out.Add("action", ContentNode::Scalar(p.action, written));
    if (p.hasArgument) {
        ContentNode arg = ContentNode::Scalar(p.argument, written);
        arg.quoted = true;  // always text: the call converts it for the action
        out.Add("argument", arg);
        out.Add("hasArgument", ContentNode::Scalar("true", written));
    }
    return true;
}

bool ShortForm(const ContentNode& written, ContentNode& mapping, std::string& error) {
    ContentNode calls = ContentNode::Sequence(written);
    if (written.IsScalar()) {
        ContentNode one;
        if (!CallNode(written, one, error)) return false;
        calls.items.push_back(std::move(one));
    } else if (written.IsSequence()) {
        // Items may mix the text form and the long form. One bad item fails the whole list, and
        // `mapping` is then left untouched.
        for (const ContentNode& item : written.items) {
            ContentNode one;
            if (!CallNode(item, one, error)) return false;
            calls.items.push_back(std::move(one));
        }
    } else {
        error = "actions are written as a call or a list of calls";
        return false;
    }
    mapping = ContentNode::Mapping(written);
    mapping.Add("calls", std::move(calls));
    return true;
}

bool HasAction(const TypeInfo* type, const std::string& action) { return type && type->FindAction(action); }

void Check(const ContentNode& written, const PlanLookup& plan) {
    const ContentNode* calls = written.Get("calls");
    if (!calls || !calls->IsSequence()) return;
    for (const ContentNode& call : calls->items) {
        if (!call.IsMapping()) continue;
        const ContentNode* target = call.Get("target");
        const ContentNode* component = call.Get("component");
        const ContentNode* action = call.Get("action");
        if (!action || !action->IsScalar()) continue;
        // A missing target means the root, the same "." that CallNode writes for an empty path.
        std::string path = target && target->IsScalar() ? target->text : ".";
        bool checkable = true;
        const PlanObject* o = plan.Find(path, checkable);
        if (!checkable || !o) continue;  // the reference itself reports a missing object
        std::string comp = component && component->IsScalar() ? component->text : "";
        if (comp == "Object") {
            // These two names mirror the ones ActionCall::Call handles itself; a new action on
            // Object has to be added in both places.
            if (action->text != "SetActive" && action->text != "Destroy")
                ContentErrors::Report(*action, fmt::format("Object has no action '{}'", action->text));
            continue;
        }
        if (!comp.empty()) {
            const TypeInfo* type = FindType(comp);
            if (!type) {
                ContentErrors::Report(component ? *component : call, fmt::format("unknown component type '{}'", comp));
            } else if (!o->FindComponentOfKind(type)) {
                ContentErrors::Report(
                    call, fmt::format("{} has no {}", path == "." ? std::string("the root") : "'" + path + "'", comp));
            } else if (!HasAction(o->FindComponentOfKind(type)->type, action->text)) {
                // The action is sought on the type of the component found, not on the type named,
                // so an action that only a subclass has is accepted.
                ContentErrors::Report(*action, fmt::format("{} has no action '{}'", comp, action->text));
            }
            continue;
        }
        // With no component named, one component having the action is enough, as Call will search
        // them all.
        bool found = false;
        for (const PlanComponent& c : o->components) found = found || HasAction(c.type, action->text);
        if (!found)
            ContentErrors::Report(*action,
                                  fmt::format("nothing on {} has an action '{}'",
                                              path == "." ? std::string("the root") : "'" + path + "'", action->text));
    }
}

}  // namespace

void RegisterActionListContent() {
    static bool done = false;
    // Later calls do nothing, so the hooks are not added twice.
    if (done) return;
    done = true;
    ContentHooks::AddTextForm(IsActionList, ShortForm);
    ContentHooks::AddValueCheck(IsActionList, Check);
}

}  // namespace engine
