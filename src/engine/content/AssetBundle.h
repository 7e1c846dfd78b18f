#pragma once
// AssetBundle: a named group of assets, the shipped files under one folder
// of the content ("bundles/chapter1"). Loading one is asynchronous in form:
// the request completes by the next frame, when every asset of the folder
// has been loaded; bundles stay cached for the run, so asking again gives
// the same request, already done.
//
//   auto* req = AssetBundle::LoadAsync("bundles/chapter1");
//   co_await WaitUntil([req] { return req->IsDone(); });
//   Ref<Sprite> map = req->Bundle()->LoadAsset<Sprite>("map");

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Resources.h"
#include "engine/core/Event.h"

namespace engine {

class AssetBundle;

/// A bundle being loaded; owned by the bundle cache.
class AssetBundleRequest : public Handle {
public:
    bool IsDone() const { return _done; }
    /// 0 until the bundle is loaded, then 1.
    float Progress() const { return _done ? 1.f : 0.f; }
    /// The bundle once done; null when no such bundle is shipped.
    AssetBundle* Bundle() const { return _bundle.get(); }
    /// Raised once, when done (at once for a listener added after that).
    void OnCompleted(std::function<void(AssetBundleRequest&)> fn);

private:
    friend class AssetBundle;
    void Complete();

    std::string _name;
    bool _done = false;
    std::unique_ptr<AssetBundle> _bundle;
    Event<AssetBundleRequest&> _completed;
};

class AssetBundle {
public:
    /// Starts loading the bundle `name` (a content folder); done by the next
    /// frame of the current world, or at once when no world runs.
    static AssetBundleRequest* LoadAsync(std::string_view name);
    /// The bundle `name`, loaded now if it was not yet (tools that check
    /// content, not the game's screens, which never wait); null when no such
    /// bundle is shipped.
    static AssetBundle* LoadNow(std::string_view name);
    /// Forgets every bundle (tests).
    static void UnloadAll();
    /// `listener` runs each time every bundle is forgotten, so that whoever
    /// keeps a bundle it was handed can let go of it first. The id given
    /// back takes the listener off again.
    static int OnUnloadAll(std::function<void()> listener);
    static void RemoveUnloadListener(int id);

    const std::string& Name() const { return _name; }
    /// The asset called `name` (inside the bundle's folder, or by its full name).
    Asset* LoadAsset(const TypeInfo* type, std::string_view name) const;
    template <class T>
    Ref<T> LoadAsset(std::string_view name) const {
        return Ref<T>(dynamic_cast<T*>(LoadAsset(TypeOf<T>(), name)));
    }
    /// Every asset of the bundle that is a T, in content order.
    template <class T>
    std::vector<Ref<T>> LoadAllAssets() const {
        std::vector<Ref<T>> out;
        for (const Ref<Asset>& a : _assets)
            if (T* t = dynamic_cast<T*>(a.Get())) out.emplace_back(t);
        return out;
    }

private:
    friend class AssetBundleRequest;
    std::string _name;
    std::vector<Ref<Asset>> _assets;
};

}  // namespace engine
