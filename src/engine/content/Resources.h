#pragma once
// Resources: finds and loads the game's content by name. The content build
// writes an index of every shipped file (content.index); a name is looked
// up there and never joined onto a path from outside text. Each asset type
// registers a loader for its file kinds; a loaded asset is cached for the
// whole run, so loading the same name twice gives the same object.
//
//   Ref<Sprite> s = Resources::Load<Sprite>("art/ui/panel");
//   Ref<Template> t = Resources::Load<Template>("Popup/Popup_Confirm");

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Fields.h"

namespace engine {

/// Makes an asset of one type from a shipped file; null (and a logged
/// reason) when the file cannot be read.
using AssetLoader = std::function<std::unique_ptr<Asset>(const std::string& path, const std::string& name)>;

class Resources {
public:
    /// Reads content.index under `contentDir`. False when it is missing.
    static bool Mount(const std::string& contentDir);
    static const std::string& ContentDir();
    /// True when `relativePath` ("art/ui/panel.png") is a shipped file.
    static bool Exists(std::string_view relativePath);
    /// The full path of a shipped file, or "" when it is not shipped.
    static std::string PathOf(std::string_view relativePath);
    /// Every shipped file whose path starts with `prefix`, in index order.
    static std::vector<std::string> List(std::string_view prefix = {});
    /// False for a name that can never be shipped: empty, holding "..",
    /// starting with "/" or holding a backslash.
    static bool IsSafeName(std::string_view name);

    /// Registers how files ending in `extension` (".png") become assets of `type`.
    static void RegisterLoader(const TypeInfo* type, std::string extension, AssetLoader loader);
    template <class T>
    static void RegisterLoader(std::string extension, AssetLoader loader) {
        RegisterLoader(TypeOf<T>(), std::move(extension), std::move(loader));
    }

    /// The asset of `type` (or a subtype) called `name`, loading it on first
    /// use. Null when no shipped file of a registered kind has that name.
    static Asset* Load(const TypeInfo* type, std::string_view name);
    template <class T>
    static Ref<T> Load(std::string_view name) {
        return Ref<T>(dynamic_cast<T*>(Load(TypeOf<T>(), name)));
    }
    /// The shipped file (relative path) that loading `name` as `type` would
    /// read, or "" when there is none. Loads nothing.
    static std::string FindFile(const TypeInfo* type, std::string_view name);
    /// The asset types registered for files ending in `extension`.
    static std::vector<const TypeInfo*> LoaderTypes(std::string_view extension);
    /// Adds an asset made in code (tests, generated textures) under `name`.
    static Asset* Add(std::unique_ptr<Asset> asset, std::string name);
    /// Forgets every loaded asset, bundle and the index (tests).
    static void Reset();
};

}  // namespace engine
