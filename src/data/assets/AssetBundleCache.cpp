/*
 * Starts a bundle's one load, through the registered loader component's routine when that is
 * active and otherwise straight from the engine; both ways end in the same callback.
 */
#include "data/assets/AssetBundleCache.h"

namespace {
engine::Ref<engine::Component>& Loader() {
    static engine::Ref<engine::Component> loader;
    return loader;
}
}  // namespace

void AssetBundleCache::SetLoader(engine::Component* loader) { Loader() = engine::Ref<engine::Component>(loader); }

void AssetBundleCache::Load() {
    if (_loaded) return;
    // Set before loading begins, so a call made while the load is still running starts no second
    // one.
    _loaded = true;
    auto keep = [this](engine::AssetBundle* bundle) { _bundle = bundle; };
    engine::Component* loader = Loader().Get();
    if (loader && loader->IsActiveAndEnabled()) {
        loader->StartRoutine(Qirv::Bundle::ABUtils::LoadBundle(_path, keep));
        return;
    }
    engine::AssetBundle::LoadAsync(Folder())->OnCompleted(
        [keep](engine::AssetBundleRequest& request) { keep(request.Bundle()); });
}
