#pragma once
// AssetBundleCache: one shipped bundle ("card", "character", "campaign"...),
// loaded once on demand and looked up by asset name afterwards. A bundle
// named "card" is the content folder "bundles/card". Loaded turns true when
// the load starts; callers that must wait test Bundle() for null. A bundle
// that cannot be loaded stays null for the run: there is no second try.

#include <string>

#include "engine/content/AssetBundle.h"

class AssetBundleCache {
public:
    explicit AssetBundleCache(std::string path) : _path(std::move(path)) {}

    engine::AssetBundle* Bundle() const { return _bundle; }
    bool Loaded() const { return _loaded; }
    void SetLoaded(bool loaded) { _loaded = loaded; }
    const std::string& Path() const { return _path; }
    /// The content folder the bundle is read from.
    std::string Folder() const { return "bundles/" + _path; }

    /// Starts the load the first time; later calls do nothing.
    void Load();
    /// Forgets the bundle, as when the engine's bundles are unloaded (tests).
    void Reset() {
        _bundle = nullptr;
        _loaded = false;
    }

    /// The asset of that name and type in the bundle; null when the bundle
    /// is not there (yet) or holds no such asset.
    template <class T>
    engine::Ref<T> Find(const std::string& name) const {
        return _bundle ? _bundle->LoadAsset<T>(name) : engine::Ref<T>();
    }

private:
    engine::AssetBundle* _bundle = nullptr;
    std::string _path;
    bool _loaded = false;
};
