/*
 * Turns enumeration values into their registered member names through one shared template, which
 * searches the engine's list for that type.
 */
#include "data/assets/AssetEnums.h"

namespace {
template <class E>
std::string NameOf(E value) {
    // The first entry with an equal number wins.
    for (const auto& [name, v] : engine::TypeOf<E>()->enumValues)
        if (v == int64_t(value)) return name;
    return "";
}
}  // namespace

std::string RarityName(CardRarity r) { return NameOf(r); }
std::string CharTypeName(CharType t) { return NameOf(t); }
std::string CharClassName(CharClass c) { return NameOf(c); }
std::string TechTypeName(TechType t) { return NameOf(t); }
std::string AnimTriggerName(AnimTrigger t) { return NameOf(t); }
