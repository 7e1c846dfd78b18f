/*
 * Loads every asset under a content folder as one bundle and caches the request by name. LoadAsync
 * creates the request and has Complete run before the world's next update, or at once without a
 * world; LoadNow calls Complete directly. UnloadAll tells its listeners first, then drops the
 * requests and the bundles they own.
 */
#include "engine/content/AssetBundle.h"

#include <unordered_map>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// Owns the requests through pointers, so the addresses handed out stay valid as the map grows,
// until UnloadAll.
std::unordered_map<std::string, std::unique_ptr<AssetBundleRequest>>& requests() {
    static std::unordered_map<std::string, std::unique_ptr<AssetBundleRequest>> r;
    return r;
}

std::vector<std::pair<int, std::function<void()>>>& unloadListeners() {
    static std::vector<std::pair<int, std::function<void()>>> listeners;
    return listeners;
}

// The dot must come after the last slash: "a/b.ogg" gives ".ogg", while "a.b/c" gives nothing.
std::string_view Extension(std::string_view path) {
    size_t slash = path.rfind('/');
    size_t dot = path.rfind('.');
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) return {};
    return path.substr(dot);
}

}  // namespace

void AssetBundleRequest::OnCompleted(std::function<void(AssetBundleRequest&)> fn) {
    if (_done)
        fn(*this);
    else
        _completed.Add(std::move(fn));
}

void AssetBundleRequest::Complete() {
    // LoadNow may have finished the request before the frame listener gets here.
    if (_done) return;
    std::vector<std::string> files = Resources::List(_name + "/");
    if (files.empty()) {
        log::Error("bundles", "no bundle '{}'", _name);
    } else {
        // Loaded into a fresh bundle, handed over once complete.
        auto bundle = std::make_unique<AssetBundle>();
        bundle->_name = _name;
        for (const std::string& file : files) {
            std::string_view ext = Extension(file);
            std::string name = file.substr(0, file.size() - ext.size());
            for (const TypeInfo* type : Resources::LoaderTypes(ext))
                if (Asset* a = Resources::Load(type, name)) {
                    // Files that differ only in extension share a name, as tune.wav and tune.ogg
                    // do, and can yield the same asset twice; it is kept once.
                    bool known = false;
                    for (auto& have : bundle->_assets) known |= have.Get() == a;
                    if (!known) bundle->_assets.emplace_back(a);
                }
        }
        _bundle = std::move(bundle);
    }
    // Set before the listeners run, so they see a finished request. A missing bundle is done too,
    // with a null Bundle.
    _done = true;
    _completed.Invoke(*this);
    _completed.Clear();
}

AssetBundleRequest* AssetBundle::LoadAsync(std::string_view name) {
    std::string key(name);
    while (!key.empty() && key.back() == '/') key.pop_back();
    auto& all = requests();
    if (auto it = all.find(key); it != all.end()) return it->second.get();
    auto request = std::make_unique<AssetBundleRequest>();
    request->_name = key;
    AssetBundleRequest* raw = request.get();
    // Stored before the name is checked, so a bad name is cached as done and logged once.
    all.emplace(key, std::move(request));
    if (!Resources::IsSafeName(key)) {
        log::Error("bundles", "'{}' is not a bundle name", key);
        raw->_done = true;
        return raw;
    }
    if (World* world = World::CurrentOrNull()) {
        // Finishes at the start of the next frame; the listener goes with
        // the request when the cache is emptied first.
        auto id = std::make_shared<ListenerId>();
        *id = world->BeforeUpdate.Add(raw, [raw, world, id] {
            raw->Complete();
            // The id is held in shared storage because Add returns it only after this function has
            // been built.
            world->BeforeUpdate.Remove(*id);
        });
    } else {
        raw->Complete();
    }
    return raw;
}

AssetBundle* AssetBundle::LoadNow(std::string_view name) {
    AssetBundleRequest* request = LoadAsync(name);
    if (!request->IsDone()) request->Complete();
    return request->Bundle();
}

void AssetBundle::UnloadAll() {
    // A copy: a listener may take itself off.
    const auto listeners = unloadListeners();
    // Runs while the bundles still exist, so listeners can let go of them.
    for (const auto& entry : listeners) entry.second();
    requests().clear();
}

int AssetBundle::OnUnloadAll(std::function<void()> listener) {
    static int next = 0;
    if (!listener) return 0;
    // Ids start at 1, leaving 0 to mean that nothing was registered.
    unloadListeners().emplace_back(++next, std::move(listener));
    return next;
}

void AssetBundle::RemoveUnloadListener(int id) {
    std::erase_if(unloadListeners(), [id](const auto& entry) { return entry.first == id; });
}

Asset* AssetBundle::LoadAsset(const TypeInfo* type, std::string_view name) const {
    std::string full(name);
    // In bundle "bundles/chapter1", "map" becomes "bundles/chapter1/map"; a name that already has
    // the prefix is left as it is. An asset of that name but another type is passed over.
    if (full.rfind(_name + "/", 0) != 0) full = _name + "/" + full;
    for (const Ref<Asset>& a : _assets)
        if (Asset* asset = a.Get())
            if (asset->AssetName() == full && type->fromHandle && type->fromHandle(asset)) return asset;
    return nullptr;
}

}  // namespace engine
