#pragma once
// The scene table: which engine scene each SceneType loads. The game's
// table is the data asset "SceneAsset.Main"; its rows are shared, so the
// scene stack keeps the very rows of the table.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/catalogue/SceneType.h"
#include "engine/core/Asset.h"

/// One row of the table.
struct SceneData {
    static void Describe(engine::Fields<SceneData>& f);
    bool operator==(const SceneData&) const = default;

    SceneType Type() const { return _type; }
    const std::string& Path() const { return _path; }

    SceneType _type = SceneType::Loading;
    std::string _path;
};

class SceneResource : public engine::Asset {
public:
    static void Describe(engine::Fields<SceneResource>& f);

    /// The path of the first row of that type; none when no row has it.
    std::optional<std::string> GetScenePath(SceneType type) const;
    /// The first row of that type, or null.
    std::shared_ptr<SceneData> Find(SceneType type) const;
    const std::vector<std::shared_ptr<SceneData>>& SceneDatas() const { return _scenes; }
    void SetSceneDatas(std::vector<std::shared_ptr<SceneData>> rows) { _scenes = std::move(rows); }

private:
    std::vector<std::shared_ptr<SceneData>> _scenes;
};
