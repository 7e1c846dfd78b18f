#pragma once
// How the player's records reach the HUD's resource counters, which live in
// a higher layer: the HUD installs a registry here, and the profile asks it
// for the counter of a resource id after each change. Without a registry,
// or without a counter for the id, nothing is shown and nothing fails.

#include <string_view>

/// One counter on screen.
class IResourceCounter {
public:
    virtual ~IResourceCounter() = default;
    /// Reads the amount again from the records.
    virtual void RefreshValue() = 0;
    /// Shows this amount.
    virtual void SetValue(int value) = 0;
};

class IResourceCounterRegistry {
public:
    virtual ~IResourceCounterRegistry() = default;
    /// The counter shown for a resource id ("Resource.Gold", "Point.Exp"), or null.
    virtual IResourceCounter* Get(std::string_view resourceId) = 0;
};

class ResourceCounters {
public:
    /// The registry to ask, or null for none; it must outlive its installation.
    static void Install(IResourceCounterRegistry* registry);
    /// The counter of that id, or null.
    static IResourceCounter* Get(std::string_view resourceId);
    static void Refresh(std::string_view resourceId);
    static void SetValue(std::string_view resourceId, int value);
};
