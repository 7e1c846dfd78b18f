#include "engine/render/SpriteLoaders.h"

#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteAssets.h"

namespace engine::SpriteLoaders {
using namespace SpriteAssets;

namespace {
// The registry's path comes in full; the slices file names shipped paths.
std::string Relative(const std::string& path) {
    const std::string& root = Resources::ContentDir();
    if (!root.empty() && path.compare(0, root.size(), root) == 0) {
        size_t from = root.size();
        while (from < path.size() && path[from] == '/') ++from;
        return path.substr(from);
    }
    return path;
}
}  // namespace

void Register(const std::string& slicesFile) {
    auto slices = std::make_shared<SliceTable>();
    if (Resources::Exists(slicesFile)) {
        std::string error;
        if (!slices->Load(Resources::PathOf(slicesFile), error)) log::Error("render", "{}", error);
    }
    Resources::RegisterLoader<Texture>(
        ".png",
        [](const std::string& path, const std::string&) -> std::unique_ptr<Asset> { return LoadTexture(path); });
    Resources::RegisterLoader<Sprite>(
        ".png", [slices](const std::string& path, const std::string& name) -> std::unique_ptr<Asset> {
            // The sprite's texture is an asset of its own under the same name.
            Ref<Texture> texture = Resources::Load<Texture>(name);
            if (!texture) return nullptr;
            return MakeSprite(texture.Get(), Relative(path), *slices);
        });
}

}  // namespace engine::SpriteLoaders
