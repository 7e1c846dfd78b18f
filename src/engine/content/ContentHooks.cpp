/*
 * Keeps one process-wide set of callbacks, types and path prefixes, which the Add functions fill
 * and the lookups walk in registration order. A text form is chosen by first match, while every
 * value check that applies and every string check runs.
 */
#include "engine/content/ContentHooks.h"

#include <vector>

#include "engine/content/ContentErrors.h"

namespace engine {
namespace {

struct Hooks {
    std::vector<std::pair<TypeTest, TextForm>> textForms;
    std::vector<std::pair<TypeTest, ValueCheck>> valueChecks;
    std::vector<StringCheck> stringChecks;
    std::vector<const TypeInfo*> rectTypes;
    std::vector<std::string> ownFormats;
};

// Built on first use, so a static initialiser in another source file can register a hook whatever
// order those run in.
Hooks& hooks() {
    static Hooks h;
    return h;
}

}  // namespace

void ContentHooks::AddTextForm(TypeTest applies, TextForm form) {
    hooks().textForms.emplace_back(std::move(applies), std::move(form));
}

void ContentHooks::AddValueCheck(TypeTest applies, ValueCheck check) {
    hooks().valueChecks.emplace_back(std::move(applies), std::move(check));
}

void ContentHooks::AddStringCheck(StringCheck check) { hooks().stringChecks.push_back(std::move(check)); }

void ContentHooks::AddRectComponent(const TypeInfo* type) { hooks().rectTypes.push_back(type); }

void ContentHooks::AddOwnFormat(std::string prefix) { hooks().ownFormats.push_back(std::move(prefix)); }

// A plain prefix test: "art/" covers "art/a.yaml" but not "start/a.yaml", and a path shorter than
// the prefix never matches.
bool ContentHooks::HasOwnFormat(std::string_view path) {
    for (const std::string& prefix : hooks().ownFormats)
        if (path.substr(0, prefix.size()) == prefix) return true;
    return false;
}

// The result points into the list, so it must not be kept across a later AddTextForm, which may
// move the entries.
const TextForm* ContentHooks::FindTextForm(const TypeInfo* type) {
    for (auto& [applies, form] : hooks().textForms)
        if (applies(type)) return &form;
    return nullptr;
}

bool ContentHooks::HasValueChecks(const TypeInfo* type) {
    for (auto& [applies, check] : hooks().valueChecks)
        if (applies(type)) return true;
    return false;
}

void ContentHooks::RunValueChecks(const TypeInfo* type, const ContentNode& written, const PlanLookup& plan) {
    for (auto& [applies, check] : hooks().valueChecks)
        if (applies(type)) check(written, plan);
}

void ContentHooks::RunStringChecks(const TypeInfo& owner, const FieldInfo& field, const ContentNode& written) {
    for (auto& check : hooks().stringChecks) {
        // Checks don't stop at the first complaint, so one value can be reported several times.
        std::string why = check(owner, field, written.text);
        if (!why.empty()) ContentErrors::Report(written, why);
    }
}

bool ContentHooks::IsRectComponent(const TypeInfo* type) {
    for (const TypeInfo* r : hooks().rectTypes)
        if (type->IsA(r)) return true;
    return false;
}

}  // namespace engine
