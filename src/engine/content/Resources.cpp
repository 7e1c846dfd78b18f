/*
 * Maps names without extension to loaded assets. Mount reads the list of shipped files, loaders
 * are registered per type and extension, and Load looks in the cache before trying the loaders
 * whose file is shipped. All of it shares one state object, which owns the cached assets, so the
 * pointers handed out last only as long as their cache entry. Nothing here takes a lock.
 */
#include "engine/content/Resources.h"

#include <fstream>
#include <unordered_map>
#include <unordered_set>

#include "engine/content/AssetBundle.h"
#include "engine/core/Log.h"

namespace engine {

namespace detail {
// Registers the loaders for the kinds of file the content layer itself reads.
void RegisterContentLoaders();
}  // namespace detail

namespace {

struct LoaderEntry {
    const TypeInfo* type;
    std::string extension;
    AssetLoader load;
};

struct Cached {
    std::unique_ptr<Asset> asset;
    std::string file;  // the shipped file it came from ("" for code-made)
};

struct State {
    std::string contentDir;
    std::vector<std::string> index;  // in file order
    std::unordered_set<std::string> shipped;
    std::vector<LoaderEntry> loaders;
    // One name can hold several assets, for example one made from NAME.json and another from
    // NAME.yaml.
    std::unordered_map<std::string, std::vector<Cached>> cache;
    bool builtIns = false;
};

State& state() {
    static State s;
    return s;
}

void EnsureBuiltIns() {
    State& s = state();
    if (s.builtIns) return;
    // Set before registering, because the registration calls RegisterLoader, which comes back
    // here; setting it afterwards would recurse without end.
    s.builtIns = true;
    detail::RegisterContentLoaders();
}

bool Fits(const TypeInfo* type, Asset* asset) {
    // A null type accepts any asset.
    return asset && (!type || (type->fromHandle && type->fromHandle(asset)));
}

// Loaders that make `type` (or a subtype) come first, then the general ones
// that may make it (a data-asset loader registered for Asset).
std::vector<const LoaderEntry*> Candidates(const TypeInfo* type) {
    // These point into the loader list, so they hold only until another loader is registered.
    std::vector<const LoaderEntry*> exact, general;
    for (const LoaderEntry& l : state().loaders) {
        if (l.type->IsA(type))
            exact.push_back(&l);
        else if (type->IsA(l.type))
            general.push_back(&l);
    }
    // Asking for TextAsset tries .json, .txt and .csv first, then .yaml, whose loader is
    // registered for the base class Asset.
    exact.insert(exact.end(), general.begin(), general.end());
    return exact;
}

}  // namespace

// Used for names and for full relative paths. Two dots in a row are refused anywhere, so "a..b"
// fails as well as "../a".
bool Resources::IsSafeName(std::string_view name) {
    if (name.empty() || name.front() == '/') return false;
    if (name.find("..") != std::string_view::npos) return false;
    if (name.find('\\') != std::string_view::npos) return false;
    if (name.find('\0') != std::string_view::npos) return false;
    return true;
}

bool Resources::Mount(const std::string& contentDir) {
    EnsureBuiltIns();
    std::ifstream in(contentDir + "/content.index");
    if (!in) {
        log::Error("resources", "no content.index in '{}'", contentDir);
        // Nothing has been changed yet, so an earlier mount stays in force.
        return false;
    }
    // Read into a fresh index, then swap it in.
    std::vector<std::string> index;
    std::unordered_set<std::string> shipped;
    std::string line;
    while (std::getline(in, line)) {
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
        if (line.empty() || line.front() == '#') continue;
        if (!IsSafeName(line)) {
            log::Warn("resources", "content.index: '{}' is not a shipped name; skipped", line);
            continue;
        }
        // A line listed twice is kept once, at its first position.
        if (shipped.insert(line).second) index.push_back(line);
    }
    // Only the folder and the file lists are replaced; cached assets stay until Reset.
    State& s = state();
    s.contentDir = contentDir;
    s.index = std::move(index);
    s.shipped = std::move(shipped);
    return true;
}

const std::string& Resources::ContentDir() { return state().contentDir; }

bool Resources::Exists(std::string_view relativePath) {
    return IsSafeName(relativePath) && state().shipped.count(std::string(relativePath)) != 0;
}

// Gives an empty string for a file that the index doesn't list, even if it is on disk.
std::string Resources::PathOf(std::string_view relativePath) {
    if (!Exists(relativePath)) return {};
    return state().contentDir + "/" + std::string(relativePath);
}

std::vector<std::string> Resources::List(std::string_view prefix) {
    std::vector<std::string> out;
    for (const std::string& p : state().index)
        if (std::string_view(p).substr(0, prefix.size()) == prefix) out.push_back(p);
    return out;
}

void Resources::RegisterLoader(const TypeInfo* type, std::string extension, AssetLoader loader) {
    EnsureBuiltIns();
    state().loaders.push_back({type, std::move(extension), std::move(loader)});
}

// Tries the loaders in the same order as Load, so it names the file Load would pick when nothing
// is cached.
std::string Resources::FindFile(const TypeInfo* type, std::string_view name) {
    EnsureBuiltIns();
    if (!IsSafeName(name) || !type) return {};
    for (const LoaderEntry* l : Candidates(type)) {
        std::string path = std::string(name) + l->extension;
        if (Exists(path)) return path;
    }
    return {};
}

std::vector<const TypeInfo*> Resources::LoaderTypes(std::string_view extension) {
    EnsureBuiltIns();
    std::vector<const TypeInfo*> out;
    for (const LoaderEntry& l : state().loaders)
        if (l.extension == extension) out.push_back(l.type);
    return out;
}

Asset* Resources::Load(const TypeInfo* type, std::string_view name) {
    EnsureBuiltIns();
    if (!type) return nullptr;
    if (!IsSafeName(name)) {
        log::Error("resources", "'{}' is not a resource name", name);
        return nullptr;
    }
    State& s = state();
    std::string key(name);
    // Any cached asset of a fitting type answers the request, whichever file it came from, so
    // code-made assets are found without a shipped file.
    if (auto it = s.cache.find(key); it != s.cache.end())
        for (auto& c : it->second)
            if (Fits(type, c.asset.get())) return c.asset.get();
    for (const LoaderEntry* l : Candidates(type)) {
        std::string rel = key + l->extension;
        // The index decides, not the disk, and a missing file simply moves on to the next loader.
        if (!Exists(rel)) continue;
        // Another type's loader may already have made this file's asset.
        if (auto it = s.cache.find(key); it != s.cache.end())
            for (auto& c : it->second)
                if (c.file == rel && Fits(l->type, c.asset.get())) {
                    log::Error("resources", "'{}' is not a {}", key, type->name);
                    return nullptr;
                }
        std::unique_ptr<Asset> made;
        Guarded("loading " + rel, [&] { made = l->load(s.contentDir + "/" + rel, key); });
        // A failed load ends the search instead of trying the next extension. Nothing is cached,
        // so the next request reads the file again.
        if (!made) return nullptr;
        made->SetAssetName(key);
        Asset* raw = made.get();
        // Stored even when it turns out not to fit. If a TextAsset is requested and only NAME.yaml
        // exists, its asset is kept for callers wanting its real type, and a repeated wrong
        // request stops at the check above without reading the file again.
        s.cache[key].push_back({std::move(made), rel});
        if (Fits(type, raw)) return raw;
        log::Error("resources", "'{}' is not a {}", key, type->name);
        return nullptr;
    }
    // No shipped file matches; this is the one outcome after the name check that logs nothing, so
    // callers report it themselves if it matters.
    return nullptr;
}

Asset* Resources::Add(std::unique_ptr<Asset> asset, std::string name) {
    if (!asset) return nullptr;
    asset->SetAssetName(name);
    auto& list = state().cache[name];
    // Replaces only assets of exactly the same class; others under this name stay. The replaced
    // asset is destroyed here, so earlier pointers to it must no longer be used.
    for (auto it = list.begin(); it != list.end();)
        if (typeid(*it->asset) == typeid(*asset))
            it = list.erase(it);
        else
            ++it;
    Asset* raw = asset.get();
    // Goes in front so that Load, which takes the first fit, prefers it to an asset read from a
    // file.
    list.insert(list.begin(), Cached{std::move(asset), {}});
    return raw;
}

// Destroys every cached asset, so no pointer from Load or Add may be used afterwards. The loaders
// and the builtIns flag stay, so a later Mount doesn't register them twice.
void Resources::Reset() {
    AssetBundle::UnloadAll();
    State& s = state();
    s.cache.clear();
    s.index.clear();
    s.shipped.clear();
    s.contentDir.clear();
}

}  // namespace engine
