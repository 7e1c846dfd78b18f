/*
 * Keeps objects across scene loads by marking their topmost parent. DontDestroyObject and FCM drop
 * later copies, while BundleLoader lets the newest take over.
 */
#include "scenes/PersistentObjects.h"

#include "data/assets/AssetBundleCache.h"
#include "engine/core/Object.h"

namespace {
void KeepRoot(engine::Object* object) {
    while (object->Parent()) object = object->Parent();
    engine::Object::DontDestroyOnLoad(object);
}
}  // namespace

void DontDestroyObject::Awake() {
    // The flag outlives the kept object: only Reset lets another one be kept.
    if (_init) {
        engine::Object::Destroy(GetObject());
        return;
    }
    _init = true;
    KeepRoot(GetObject());
}

void FCM::Awake() {
    if (_instance && _instance.Get() != this) {
        engine::Object::Destroy(GetObject());
        return;
    }
    _instance = this;
    KeepRoot(GetObject());
}

void BundleLoader::Start() {
    KeepRoot(GetObject());
    _instance = this;
    AssetBundleCache::SetLoader(this);
}
