/*
 * Keeps two process-wide tables, object templates and sprites by name, and creates objects from
 * the first. Templates must be registered in ObjectDict() before Create() asks for them, while
 * sprites are merged in from sprite tables.
 */
#include "data/assets/ResourceCache.h"

#include "data/assets/LookAssets.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

engine::OrderedMap<std::string, engine::Ref<engine::Template>>& ResourceCache::ObjectDict() {
    static engine::OrderedMap<std::string, engine::Ref<engine::Template>> dict;
    return dict;
}

engine::OrderedMap<std::string, engine::Ref<engine::Sprite>>& ResourceCache::SpriteDict() {
    static engine::OrderedMap<std::string, engine::Ref<engine::Sprite>> dict;
    return dict;
}

void ResourceCache::LoadSprites(const std::string& path) {
    // Passing false keeps the first sprite stored under a key. A missing asset adds nothing.
    if (auto a = engine::Resources::Load<SpriteDictAsset>(path)) LoadSpriteDict(a->Data, false);
}

void ResourceCache::LoadSpriteDict(const engine::OrderedMap<std::string, engine::Ref<engine::Sprite>>& dict,
                                   bool overwrite) {
    auto& sprites = SpriteDict();
    for (const auto& [key, sprite] : dict) {
        if (key.empty()) continue;
        if (!sprites.contains(key) || overwrite)
            sprites.set(key, sprite);
        else
            engine::log::Info("resources", "Sprite {} has already loaded", key);
    }
}

engine::Object* ResourceCache::Create(const std::string& templateName, engine::Object* parent) {
    // Tests both the entry and the reference it holds, so a name registered with a null template
    // is handled as missing too.
    if (auto* t = ObjectDict().find(templateName); t && *t) return engine::Instantiate(t->Get(), parent);
    engine::log::Error("resources", "no object template registered as '{}'", templateName);
    // After logging the error, falls back to an object the world creates under the requested name
    // and parent.
    return engine::World::Current().CreateObject(templateName, parent);
}
