#pragma once
// SceneAsset: a scene file compiled into the build plans of its root
// objects. Loading the scene builds them into the world; the asset stays
// cached, so loading the same scene again reads no file.

#include <vector>

#include "engine/content/TemplatePlan.h"
#include "engine/core/Asset.h"

namespace engine {

class SceneAsset : public Asset {
public:
    static void Describe(Fields<SceneAsset>& f) { f.Base<Asset>().Name("SceneAsset"); }

    const std::vector<PlanObject>& Roots() const { return _roots; }
    void SetRoots(std::vector<PlanObject> roots) { _roots = std::move(roots); }

private:
    std::vector<PlanObject> _roots;
};

}  // namespace engine
