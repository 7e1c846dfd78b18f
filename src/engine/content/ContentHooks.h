#pragma once
// Hooks through which other parts of the engine and the game teach the
// content loader about their own types, without the loader knowing them:
//
// - a text form: a value of a described type written as a plain string or a
//   list where a mapping of its fields is expected ("onClick: Shop.Open(3)")
//   is rewritten into that mapping before it is compiled;
// - a value check: runs on every written value of a type once the plan
//   around it is complete (an action's target and name exist);
// - a string check: runs on every string field (phrase keys under text fields);
// - rectangle components: objects holding one are placed by a rectangle
//   from the moment they are built, so "at:" means the anchored position;
// - files of a format of their own: shipped YAML read by its own reader
//   (the art's slice table), which the content check leaves alone.

#include <functional>
#include <string>
#include <string_view>

#include "engine/content/ContentNode.h"
#include "engine/content/TemplatePlan.h"
#include "engine/core/TypeInfo.h"

namespace engine {

using TypeTest = std::function<bool(const TypeInfo* type)>;
/// Rewrites `written` into the mapping form; false with `error` when it is malformed.
using TextForm = std::function<bool(const ContentNode& written, ContentNode& mapping, std::string& error)>;
/// Reports problems with ContentErrors::Report; `written` is the mapping form.
using ValueCheck = std::function<void(const ContentNode& written, const PlanLookup& plan)>;
/// The reason `value` of `owner.field` is wrong, or "" when it is fine.
using StringCheck = std::function<std::string(const TypeInfo& owner, const FieldInfo& field, std::string_view value)>;

class ContentHooks {
public:
    /// For every type `applies` accepts (one type, or a family such as each action list).
    static void AddTextForm(TypeTest applies, TextForm form);
    static void AddValueCheck(TypeTest applies, ValueCheck check);
    static void AddStringCheck(StringCheck check);
    static void AddRectComponent(const TypeInfo* type);
    /// Shipped files whose path starts with `prefix` ("art/") are not in the object format.
    static void AddOwnFormat(std::string prefix);

    static const TextForm* FindTextForm(const TypeInfo* type);
    static void RunValueChecks(const TypeInfo* type, const ContentNode& written, const PlanLookup& plan);
    static bool HasValueChecks(const TypeInfo* type);
    static void RunStringChecks(const TypeInfo& owner, const FieldInfo& field, const ContentNode& written);
    static bool IsRectComponent(const TypeInfo* type);
    static bool HasOwnFormat(std::string_view path);
};

}  // namespace engine
