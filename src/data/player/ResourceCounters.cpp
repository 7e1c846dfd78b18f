/*
 * Keeps a single registry pointer, which it does not own, and routes both Refresh and SetValue
 * through Get, whose null answer covers a missing registry and a missing counter alike.
 */
#include "data/player/ResourceCounters.h"

namespace {
IResourceCounterRegistry*& Installed() {
    static IResourceCounterRegistry* registry = nullptr;
    return registry;
}
}  // namespace

void ResourceCounters::Install(IResourceCounterRegistry* registry) { Installed() = registry; }

IResourceCounter* ResourceCounters::Get(std::string_view resourceId) {
    return Installed() ? Installed()->Get(resourceId) : nullptr;
}

void ResourceCounters::Refresh(std::string_view resourceId) {
    if (IResourceCounter* c = Get(resourceId)) c->RefreshValue();
}

void ResourceCounters::SetValue(std::string_view resourceId, int value) {
    if (IResourceCounter* c = Get(resourceId)) c->SetValue(value);
}
