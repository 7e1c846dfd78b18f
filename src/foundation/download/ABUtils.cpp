/*
 * Coroutines that load a bundle from the shipped folder, wait until the request is done, and then
 * call the callback once. The callback may be empty, and it is also called with null when nothing
 * was found, so a caller can count on an answer.
 */
#include "foundation/download/ABUtils.h"

#include "engine/content/Instantiate.h"
#include "engine/content/Template.h"
#include "engine/core/Log.h"

namespace Qirv::Bundle {

const std::string& ABUtils::StreamingAssetFolder() {
    static const std::string folder = "bundles";
    return folder;
}

std::string ABUtils::GetAssetPath(const std::string& bundleName) { return StreamingAssetFolder() + "/" + bundleName; }

engine::Routine ABUtils::LoadBundle(std::string bundleName, std::function<void(engine::AssetBundle*)> callback) {
    engine::log::Warn("bundle", "path name {}", bundleName);
    engine::AssetBundleRequest* request = engine::AssetBundle::LoadAsync(GetAssetPath(bundleName));
    // The name and the callback are taken by value because they must live in the coroutine across
    // this wait.
    co_await engine::WaitUntil([request] { return request->IsDone(); });
    if (callback) callback(request->Bundle());
}

engine::Routine ABUtils::LoadBundle(std::string bundleName, std::string objectName,
                                    std::function<void(engine::Object*)> callback) {
    engine::AssetBundleRequest* request = engine::AssetBundle::LoadAsync(GetAssetPath(bundleName));
    co_await engine::WaitUntil([request] { return request->IsDone(); });
    // Stays null if either the bundle or the template is missing, and the callback gets that null.
    engine::Object* instance = nullptr;
    if (engine::AssetBundle* bundle = request->Bundle())
        if (auto tmpl = bundle->LoadAsset<engine::Template>(objectName)) instance = engine::Instantiate(tmpl);
    // Bundles stay loaded for the run, so there is nothing to unload here.
    if (callback) callback(instance);
}

}  // namespace Qirv::Bundle
