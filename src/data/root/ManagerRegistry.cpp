/*
 * Keeps one factory for each slot in a static array built on first use, so Register works however
 * early it is called. The slot's number is the array index and must stay below SlotCount.
 */
#include "data/root/ManagerRegistry.h"

#include <array>

namespace {
std::array<ManagerRegistry::Factory, ManagerRegistry::SlotCount>& Factories() {
    static std::array<ManagerRegistry::Factory, ManagerRegistry::SlotCount> factories;
    return factories;
}
}  // namespace

void ManagerRegistry::Register(ManagerSlot slot, Factory factory) { Factories()[size_t(slot)] = std::move(factory); }

std::shared_ptr<IManager> ManagerRegistry::Make(ManagerSlot slot) {
    const Factory& f = Factories()[size_t(slot)];
    return f ? f() : nullptr;
}

void ManagerRegistry::Clear() {
    for (auto& f : Factories()) f = nullptr;
}
