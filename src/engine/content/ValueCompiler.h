#pragma once
// ValueCompiler: turns a written value (a ContentNode) into a setter for a
// described type, checking it against the field tables as it goes. Every
// mistake is reported with its file and line and yields a null setter, so
// a bad value is left at its default rather than half written.
//
//   scalars, enums by name (flags also by number), [x, y] vectors,
//   "#RRGGBB" / "#RRGGBBAA" / [r, g, b, a] colours, lists, ordered maps,
//   structs as mappings of their fields, shared records ({type: Class, ...}
//   or null), references to assets by resource name and to objects or
//   components by path from the template root.

#include <string_view>
#include <vector>

#include "engine/content/ContentNode.h"
#include "engine/content/TemplatePlan.h"

namespace engine {

/// What the value being compiled may use, and where its deferred checks go.
struct CompileScope {
    bool objectReferences = true;  // false in data assets: there are no objects
    std::vector<PlanCheck>* checks = nullptr;
};

class ValueCompiler {
public:
    static ValueSetter Compile(const ContentNode& written, const TypeInfo* type, CompileScope& scope);
    /// A setter for the fields of `type` written as the mapping `written`,
    /// skipping the keys in `skip`. The setter takes a pointer to a `type`.
    static ValueSetter CompileFields(const ContentNode& written, const TypeInfo* type, CompileScope& scope,
                                     const std::vector<std::string_view>& skip = {});
    /// A setter for one field of `owner` named `name` (the field found up
    /// the base chain), or null with an error. Fills `declaring`/`field`.
    static ValueSetter CompileField(const ContentNode& written, const TypeInfo* owner, std::string_view name,
                                    const ContentNode& keyAt, CompileScope& scope, const TypeInfo*& declaring,
                                    const FieldInfo*& field);
    /// Compiles a value made anew where it is written (a list item, a map
    /// value): a struct must then give every field its type requires.
    static ValueSetter CompileWhole(const ContentNode& written, const TypeInfo* type, CompileScope& scope);
    /// Reports each required field of `type` that the mapping leaves out.
    static bool CheckRequired(const ContentNode& written, const TypeInfo* type);
    /// The field `name` of `type` or a base, with the type that declares it.
    static bool FindField(const TypeInfo* type, std::string_view name, const TypeInfo*& declaring,
                          const FieldInfo*& field);
    /// Reads a number written as a scalar.
    static bool ReadNumber(const ContentNode& n, double& out);
    /// Reads a sequence of minCount to maxCount numbers into `out`.
    static bool ReadNumbers(const ContentNode& n, size_t minCount, size_t maxCount, float* out);
};

}  // namespace engine
