#pragma once
// Asset: the base of everything loaded by name from the game's content
// (textures, sprites, fonts, sounds, templates, animators, data assets).
// Assets are owned by the resource registry and live for the whole run;
// a Ref to one in a field names a resource rather than a scene object.

#include <string>

#include "engine/core/Fields.h"
#include "engine/core/Handle.h"

namespace engine {

class Asset : public Handle {
public:
    ~Asset() override = default;
    static void Describe(Fields<Asset>& f) { f.Name("Asset"); }

    /// The resource name: the path under the content folder without its
    /// extension ("Popup/Popup_Confirm", "art/ui/panel").
    const std::string& AssetName() const { return _assetName; }
    void SetAssetName(std::string name) { _assetName = std::move(name); }

private:
    std::string _assetName;
};

}  // namespace engine
