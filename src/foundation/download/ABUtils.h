#pragma once
// Loading the game's asset bundles: routines that wait for a bundle and
// hand it (or one object made from it) to a callback. Start them on a
// component that outlives the wait - the persistent bundle loader:
//
//   loader->StartRoutine(ABUtils::LoadBundle("card", [](engine::AssetBundle* b) { ... }));
//
// Bundles are shipped content folders under StreamingAssetFolder and are
// found by their shipped names, never by a path from outside.

#include <functional>
#include <string>

#include "engine/content/AssetBundle.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace Qirv::Bundle {

class ABUtils {
public:
    ABUtils() = delete;

    /// The content folder that holds the shipped bundles.
    static const std::string& StreamingAssetFolder();
    /// The shipped name of the bundle `bundleName` ("card" -> "bundles/card").
    static std::string GetAssetPath(const std::string& bundleName);

    /// Waits for the bundle and hands it over; null when no such bundle is shipped.
    static engine::Routine LoadBundle(std::string bundleName, std::function<void(engine::AssetBundle*)> callback);
    /// Waits for the bundle and hands over a new object made from its
    /// template `objectName`; null when there is no such template.
    static engine::Routine LoadBundle(std::string bundleName, std::string objectName,
                                      std::function<void(engine::Object*)> callback);
};

}  // namespace Qirv::Bundle
