#pragma once
// ChapterAsset: one campaign chapter as designed, "Asset." + chapter id in
// the campaign bundle: its stages in map order and its map template.

#include <string>
#include <vector>

#include "data/assets/StageData_Editor.h"
#include "engine/core/Asset.h"
#include "foundation/utility/referencevalue/StringValue.h"

enum class Difficulty { Normal = 0, Hard = 1, Nightmare = 2 };
inline void DescribeEnum(engine::EnumFields<Difficulty>& e) {
    e("Normal", Difficulty::Normal)("Hard", Difficulty::Hard)("Nightmare", Difficulty::Nightmare);
}

class ChapterAsset : public engine::Asset {
public:
    Qirv::ReferenceValue::StringValue _chapterId;
    std::string _name;
    bool _comingSoon = false;
    int _levelRequired = 0;
    int _index = 0;
    int test = 0;
    Difficulty _difficulty = Difficulty::Normal;
    std::vector<engine::Ref<StageData_Editor>> _stages;
    std::string mapBundleName;
    /// The chapter map's template in the campaign bundle.
    std::string chapterBundleName;

    const std::string& ChapterId() const { return _chapterId.Value(); }
    const std::string& Name() const { return _name; }
    bool ComingSoon() const { return _comingSoon; }
    int LevelRequired() const { return _levelRequired; }
    int Index() const { return _index; }
    const std::vector<engine::Ref<StageData_Editor>>& Stages() const { return _stages; }
    /// Three stars a stage.
    int MaxCrown() const { return int(_stages.size()) * 3; }

    static void Describe(engine::Fields<ChapterAsset>& f);
};
