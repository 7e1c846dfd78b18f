/*
 * Turns a place in the scene table into a path and loads it, fetching the table afresh on each
 * call.
 */
#include "scenes/developer/BuildScenes.h"

#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "scenes/SceneResource.h"

namespace BuildScenes {

std::optional<std::string> PathAt(int index) {
    auto table = engine::Resources::Load<SceneResource>("SceneAsset.Main");
    if (!table.Get() || index < 0) return std::nullopt;
    const auto& rows = table->SceneDatas();
    // Negative indices are gone by now, so the cast cannot wrap. With 5 rows, 4 is the last place;
    // an empty row yields none yet still holds its place.
    if (size_t(index) >= rows.size() || !rows[size_t(index)]) return std::nullopt;
    return rows[size_t(index)]->Path();
}

bool Load(int index) {
    auto path = PathAt(index);
    if (!path) {
        engine::log::Warn("developer", "no scene at place {} of the build", index);
        return false;
    }
    engine::World::Current().LoadScene(*path);
    return true;
}

}  // namespace BuildScenes
