#pragma once
// AssetBundleCache: one shipped bundle ("card", "character", "campaign"...),
// loaded once on demand and looked up by asset name afterwards. A bundle
// named "card" is the content folder "bundles/card". Loaded turns true when
// the load starts; callers that must wait test Bundle() for null. A bundle
// that cannot be loaded stays null for the run: there is no second try.
//
// The load is a bundle-loading routine run on the run's bundle loader (the
// persistent object that names itself with SetLoader as it starts). Where
// no loader runs (the content tools, a test of one screen) the bundle is
// asked of the engine directly, which hands it over just the same.

#include <string>

#include "engine/content/AssetBundle.h"
#include "engine/core/Component.h"
#include "foundation/download/ABUtils.h"

class AssetBundleCache {
public:
    /// A cache forgets its bundle when the engine forgets every bundle, so
    /// it never hands out one that is gone and loads it afresh when asked.
    explicit AssetBundleCache(std::string path)
        : _path(std::move(path)), _unloadListener(engine::AssetBundle::OnUnloadAll([this] { Reset(); })) {}
    ~AssetBundleCache() { engine::AssetBundle::RemoveUnloadListener(_unloadListener); }
    AssetBundleCache(const AssetBundleCache&) = delete;
    AssetBundleCache& operator=(const AssetBundleCache&) = delete;

    engine::AssetBundle* Bundle() const { return _bundle; }
    bool Loaded() const { return _loaded; }
    void SetLoaded(bool loaded) { _loaded = loaded; }
    const std::string& Path() const { return _path; }
    /// The content folder the bundle is read from.
    std::string Folder() const { return Qirv::Bundle::ABUtils::GetAssetPath(_path); }

    /// Starts the load the first time; later calls do nothing.
    void Load();
    /// The component whose routines load the bundles from now on (null: none).
    static void SetLoader(engine::Component* loader);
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
    int _unloadListener = 0;
};
