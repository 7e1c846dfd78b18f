#pragma once
// ResourceCache: run-wide tables of object templates and sprites by name,
// filled by whoever registers them, and the object maker that falls back
// to an empty object (with an error line) for a name nobody registered.
// Also the path helpers of the data folders, beside the library's loader.

#include <string>

#include "engine/content/Template.h"
#include "engine/core/Object.h"
#include "engine/core/OrderedMap.h"
#include "engine/render/Sprite.h"
#include "foundation/file/ResourceUtils.h"
#include "foundation/utility/referencevalue/StringAsset.h"

class ResourceCache {
public:
    static engine::OrderedMap<std::string, engine::Ref<engine::Template>>& ObjectDict();
    static engine::OrderedMap<std::string, engine::Ref<engine::Sprite>>& SpriteDict();

    /// Merges the sprite table asset at `path` into SpriteDict, keeping what is there.
    static void LoadSprites(const std::string& path);
    /// Adds each named sprite; an existing name is replaced only with `overwrite`
    /// (otherwise logged and kept).
    static void LoadSpriteDict(const engine::OrderedMap<std::string, engine::Ref<engine::Sprite>>& dict,
                               bool overwrite);
    static void LoadAllObjects(const std::string&) {}
    /// A new object from the registered template; an empty object, and an
    /// error line, when the name is not registered.
    static engine::Object* Create(const std::string& templateName, engine::Object* parent = nullptr);
};

/// The folders designer data is kept in.
struct DataResourcePaths : ResourceUtils {
    static std::string GetCSVPath(const std::string& name) { return "CSV/" + name; }
    static std::string GetHeroAssetPath(const std::string& name) { return name.empty() ? "" : "Heroes/Assets/" + name; }
    static std::string GetSkillAssetPath(const std::string& name) { return name.empty() ? "" : "Skills/" + name; }
    static std::string GetCharIdAssetPath(const std::string& cardId) { return "CharIds/CharId." + cardId; }
    /// The character id a card's designer link points at; null when none is shipped.
    static Qirv::ReferenceValue::StringAsset* LoadCharIdAsset(const std::string& cardId) {
        return Load<Qirv::ReferenceValue::StringAsset>(GetCharIdAssetPath(cardId)).Get();
    }
};
