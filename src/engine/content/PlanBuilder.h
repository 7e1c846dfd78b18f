#pragma once
// PlanBuilder: makes objects from build plans. It creates every object of
// the tree unbuilt, adds the components, then runs the field writes (so a
// reference to a later sibling finds it), and only then finishes building,
// so Awake and OnEnable see every field already set.

#include <vector>

#include "engine/content/TemplatePlan.h"

namespace engine {

class PlanBuilder {
public:
    /// Builds `plan` under `parent` (a root when null). With
    /// `worldPositionStays` the plan's placement is taken as world placement.
    static Object* Build(World& world, const PlanObject& plan, Object* parent, bool worldPositionStays);
    /// Builds a scene's roots together, so references between them resolve.
    static std::vector<Object*> BuildRoots(World& world, const std::vector<PlanObject>& roots);

private:
    struct Made {
        const PlanObject* plan;
        Object* object;
        std::vector<Component*> components;  // beside plan->components
    };
    static Object* Create(World& world, const PlanObject& plan, Object* parent, bool parentIsRect,
                          std::vector<Made>& made);
    static void ApplyWrites(World& world, const std::vector<Made>& made);
};

}  // namespace engine
