/*
 * Loads the preload list and spreads its work: Awake makes the Immediately rows in one go, and
 * Update takes one remaining row per call until none are left.
 */
#include "scenes/ObjectLoader.h"

#include "engine/content/Instantiate.h"
#include "engine/content/Resources.h"
#include "engine/core/World.h"

void DescribeEnum(engine::EnumFields<ObjectAsset::LoadMode>& e) {
    e("Sequentialy", ObjectAsset::LoadMode::Sequentialy)("Immediately", ObjectAsset::LoadMode::Immediately);
}

void ObjectAsset::ObjectData::Describe(engine::Fields<ObjectData>& f) {
    f.Add("_mode", &ObjectData::_mode);
    f.Add("_prefab", &ObjectData::_prefab);
}

void ObjectAsset::Describe(engine::Fields<ObjectAsset>& f) {
    f.Base<engine::Asset>();
    f.Add("_objs", &ObjectAsset::_objs);
}

void ObjectLoader::Describe(engine::Fields<ObjectLoader>& f) { f.Base<engine::Component>(); }

void ObjectLoader::Awake() {
    _objAsset = engine::Resources::Load<ObjectAsset>(ObjectAsset::kAssetName);
    // Copies the rows, so the queue can shrink without touching the asset; with no asset it stays
    // empty.
    if (_objAsset) _objs.insert(_objs.end(), _objAsset->Objects().begin(), _objAsset->Objects().end());
    _beginLoad = float(engine::World::Current().RealTime());
    std::vector<ObjectAsset::ObjectData> later;
    for (auto& row : _objs) {
        if (row._mode == ObjectAsset::LoadMode::Immediately) {
            if (row._prefab) engine::Instantiate(row._prefab);
        } else {
            later.push_back(row);
        }
    }
    _objs = std::move(later);
}

void ObjectLoader::Update() {
    // With three queued rows, three updates work them off and the fourth disables the loader.
    if (_objs.empty()) {
        SetEnabled(false);
        return;
    }
    ObjectAsset::ObjectData row = _objs.front();
    _objs.erase(_objs.begin());
    // A row without a prefab makes nothing but still uses up its update.
    if (row._prefab) engine::Instantiate(row._prefab);
}
