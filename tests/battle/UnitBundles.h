#pragma once
// The card and character bundles of the mounted content, for the tests
// that build whole battles from the shipped units. They belong to the
// test's content: each test opens them afresh and closes them behind it.

#include "data/assets/CardAsset.h"
#include "data/assets/CharacterAsset.h"
#include "engine/content/AssetBundle.h"

namespace battletest {

/// Forgets the bundles read so far and opens them from the mounted
/// content; they finish loading on the world's next frame.
inline void OpenUnitBundles() {
    CharacterAsset::CacheBundle().Reset();
    CharacterAsset::ObjectBundle().Reset();
    CardAsset::Cache().Reset();
    CharacterAsset::LoadBundle();
    CardAsset::Cache().Load();
}

/// Forgets them again and unloads every bundle.
inline void CloseUnitBundles() {
    CharacterAsset::CacheBundle().Reset();
    CharacterAsset::ObjectBundle().Reset();
    CardAsset::Cache().Reset();
    engine::AssetBundle::UnloadAll();
}

}  // namespace battletest
