#pragma once
// Template: a reusable object description loaded from content (a button's
// look, a dialog's frame, a unit's rig). It holds the compiled build plan,
// with whatever it extends and nests already merged in; instantiating it
// creates the objects anew each time. Owned by Resources for the run.

#include "engine/content/TemplatePlan.h"
#include "engine/core/Asset.h"

namespace engine {

class Template : public Asset {
public:
    static void Describe(Fields<Template>& f) { f.Base<Asset>().Name("Template"); }

    const PlanObject& Plan() const { return _plan; }
    void SetPlan(PlanObject plan) { _plan = std::move(plan); }

private:
    PlanObject _plan;
};

}  // namespace engine
