#pragma once
// ContentLoader: what a shipped YAML file becomes. Its shape decides:
//
//   scenes/NAME.yaml                 a scene (SceneAsset)
//   {type: ClassName, ...fields}     a data asset of that described Asset class
//   anything else                    an object template (Template)
//
// (so a template cannot use `type` as a shorthand field at its root; it
// writes it under `components`). Text files (.json, .txt, .csv) become
// TextAssets. Each file is parsed into a fresh value that is only handed
// over, and cached by Resources, once it is complete.

#include <memory>
#include <string>

#include "engine/content/ContentNode.h"
#include "engine/core/Asset.h"

namespace engine {

class ContentLoader {
public:
    /// Reads and compiles the shipped YAML file at `path` as resource `name`.
    static std::unique_ptr<Asset> LoadYaml(const std::string& path, const std::string& name);
    /// Compiles an already parsed file.
    static std::unique_ptr<Asset> FromYaml(const ContentNode& root, const std::string& name);
    /// The data-asset class a file's top-level `type:` names, or null when it is none (errors reported).
    static const TypeInfo* DataAssetType(const ContentNode& root, bool& isDataAsset);
};

}  // namespace engine
