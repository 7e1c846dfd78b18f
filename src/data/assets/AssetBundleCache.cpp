#include "data/assets/AssetBundleCache.h"

void AssetBundleCache::Load() {
    if (_loaded) return;
    _loaded = true;
    engine::AssetBundle::LoadAsync(Folder())->OnCompleted(
        [this](engine::AssetBundleRequest& request) { _bundle = request.Bundle(); });
}
