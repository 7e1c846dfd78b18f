/*
 * Decides from a file's name and root what it becomes, and compiles it to a scene, a template or a
 * data asset. LoadYaml reads the text into nodes and passes them to FromYaml, which can also be
 * called directly on nodes read elsewhere. Mistakes go through ContentErrors.
 * RegisterContentLoaders connects these paths, and the plain text loader, to Resources by file
 * extension.
 */
#include "engine/content/ContentLoader.h"

#include <fstream>
#include <sstream>

#include "engine/content/ContentErrors.h"
#include "engine/content/ContentHooks.h"
#include "engine/content/Resources.h"
#include "engine/content/TemplateCompiler.h"
#include "engine/content/TextAsset.h"
#include "engine/content/ValueCompiler.h"
#include "engine/content/YamlReader.h"
#include "engine/core/Log.h"

namespace engine {

// The flag and the result are read together: null with the flag false means there is no `type`
// key, so the file is a template; null with it true means the named class was unusable and has
// already been reported.
const TypeInfo* ContentLoader::DataAssetType(const ContentNode& root, bool& isDataAsset) {
    isDataAsset = false;
    const ContentNode* t = root.IsMapping() ? root.Get("type") : nullptr;
    if (!t) return nullptr;
    isDataAsset = true;
    const TypeInfo* type = t->IsScalar() ? FindType(t->text) : nullptr;
    if (!type) {
        ContentErrors::Report(*t, fmt::format("unknown type '{}'", t->text));
        return nullptr;
    }
    if (!type->IsA(TypeOf<Asset>())) {
        ContentErrors::Report(*t, fmt::format("'{}' is not an asset class", t->text));
        return nullptr;
    }
    if (!type->create) {
        ContentErrors::Report(*t, fmt::format("'{}' cannot be made (it is abstract)", t->text));
        return nullptr;
    }
    return type;
}

std::unique_ptr<Asset> ContentLoader::FromYaml(const ContentNode& root, const std::string& name) {
    // The name is tested before the root is looked at, so a `type` key in a scene file never turns
    // it into a data asset.
    if (name.rfind("scenes/", 0) == 0) return TemplateCompiler::CompileScene(root, name);
    bool isData = false;
    const TypeInfo* type = DataAssetType(root, isData);
    if (!isData) return TemplateCompiler::CompileTemplate(root, name);
    if (!type) return nullptr;
    // Data assets hold no objects, so only asset references are allowed.
    CompileScope scope{false, nullptr};
    ValueCompiler::CheckRequired(root, type);
    ValueSetter fields = ValueCompiler::CompileFields(root, type, scope, {"type"});
    void* raw = type->create();
    // The setter below needs the address of the made object as its own type, while ownership needs
    // its Asset base, which may lie at a different address; both pointers are kept for that
    // reason.
    auto* asset = static_cast<Asset*>(type->ToDeclaring(raw, TypeOf<Asset>()));
    // Ownership is taken before the fields are applied, so the asset is freed if a setter throws.
    std::unique_ptr<Asset> owned(asset);
    // The setter may be empty, and calling an empty one would fail.
    if (fields) fields(raw, ApplyContext{});
    return owned;
}

std::unique_ptr<Asset> ContentLoader::LoadYaml(const std::string& path, const std::string& name) {
    ContentNode root;
    YamlError error;
    std::string file = name + ".yaml";
    if (!YamlReader::ReadFile(path, file, root, error)) {
        ContentErrors::Report(file, error.line, error.message);
        return nullptr;
    }
    return FromYaml(root, name);
}

namespace detail {

void RegisterContentLoaders() {
    Resources::RegisterLoader<Asset>(".yaml", [](const std::string& path, const std::string& name) {
        // Tables of their own format (the art folder's) are no objects: a
        // caller that loads everything it finds gets nothing from them.
        if (ContentHooks::HasOwnFormat(name + ".yaml")) return std::unique_ptr<Asset>();
        return ContentLoader::LoadYaml(path, name);
    });
    auto text = [](const std::string& path, const std::string& name) -> std::unique_ptr<Asset> {
        // Binary mode keeps the file's bytes as they are, with no line-ending translation.
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            log::Error("resources", "'{}' cannot be read", name);
            return nullptr;
        }
        std::ostringstream s;
        s << in.rdbuf();
        auto asset = std::make_unique<TextAsset>();
        asset->SetText(s.str());
        return asset;
    };
    for (const char* ext : {".json", ".txt", ".csv"}) Resources::RegisterLoader<TextAsset>(ext, text);
}

}  // namespace detail
}  // namespace engine
