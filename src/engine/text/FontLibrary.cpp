/*
 * Turns font file names into a cached fallback chain: the index finds paths, paths become loaded
 * faces, and faces plus the current atlas become a chain. All of it lives in one shared state
 * filled on demand. A change of device drops the atlas and chains, and a new folder drops the
 * index and chains; faces survive both.
 */
#include "engine/text/FontLibrary.h"

#include <map>
#include <optional>

#include "engine/core/Log.h"
#include "engine/platform/Font.h"
#include "engine/platform/FontIndex.h"
#include "engine/platform/GlyphAtlas.h"
#include "engine/render/RenderDevice.h"

namespace engine::FontLibrary {
namespace {

struct State {
    std::vector<std::string> folders;
    std::unique_ptr<platform::FontIndex> index;
    std::map<std::string, std::shared_ptr<platform::FontFace>> faces;
    std::unique_ptr<platform::GlyphAtlas> atlas;
    platform::Renderer* atlasRenderer = nullptr;
    std::map<std::string, std::unique_ptr<platform::Font>> chains;
    uint64_t generation = 1;
    bool hooked = false;
};

State& S() {
    static State s;
    return s;
}

void DropAtlas() {
    State& s = S();
    // Chains are built on the atlas, so they go first.
    s.chains.clear();
    s.atlas.reset();
    s.atlasRenderer = nullptr;
    ++s.generation;
}

platform::FontIndex& Index() {
    State& s = S();
    if (!s.index) {
        std::vector<std::string> folders = s.folders;
        for (auto& f : platform::FontIndex::DefaultFolders()) folders.push_back(f);
        s.index = std::make_unique<platform::FontIndex>(folders);
    }
    return *s.index;
}

std::shared_ptr<platform::FontFace> Face(const std::string& path) {
    State& s = S();
    auto it = s.faces.find(path);
    if (it != s.faces.end()) return it->second;
    std::string error;
    auto face = platform::FontFace::Load(path, error);
    if (!face) log::Error("text", "cannot open font {}: {}", path, error);
    // A failed load is stored as null too, so a broken file is reported once and not opened again.
    s.faces[path] = face;
    return face;
}

}  // namespace

void AddFolder(std::string folder) {
    State& s = S();
    s.folders.push_back(std::move(folder));
    s.index.reset();
    s.chains.clear();
    ++s.generation;
}

// Also moves when AddFolder clears the chains, since pointers from Chain() end there as well.
uint64_t Generation() { return S().generation; }

platform::Font* Chain(const std::vector<std::string>& files) {
    State& s = S();
    // Hooked before the device check, so a first call without a device still registers, and does
    // so once.
    if (!s.hooked) {
        s.hooked = true;
        RenderDevice::OnChange([] { DropAtlas(); });
    }
    platform::Renderer* r = RenderDevice::Current();
    if (!r) return nullptr;
    if (s.atlasRenderer != r) {
        DropAtlas();
        s.atlas = std::make_unique<platform::GlyphAtlas>(*r);
        s.atlasRenderer = r;
    }
    std::string key;
    // Order counts in the key, since it decides which face is tried first: A, B and B, A are two
    // chains.
    for (auto& f : files) key += f + "\n";
    auto it = s.chains.find(key);
    if (it != s.chains.end()) return it->second.get();

    std::vector<std::string> paths;
    for (auto& f : files) {
        if (auto p = Index().Find(f))
            paths.push_back(*p);
        else
            log::Warn("text", "font {} is not installed", f);
    }
    if (paths.empty()) paths = Index().DefaultChain();
    std::vector<std::shared_ptr<platform::FontFace>> faces;
    for (auto& p : paths)
        if (auto face = Face(p)) faces.push_back(face);
    platform::Font* font = nullptr;
    if (!faces.empty()) {
        auto owned = std::make_unique<platform::Font>(*s.atlas, std::move(faces));
        font = owned.get();
        s.chains[key] = std::move(owned);
    } else {
        // The failure is remembered until the chains are next cleared.
        s.chains[key] = nullptr;
    }
    return font;
}

}  // namespace engine::FontLibrary
