/*
 * Answers chapter questions from a fixed table of last stages and the player's progress records,
 * and regroups designer chapters by id. GetLastChapter relies on CheckChapterCompleted, which
 * joins chapter and stage ids into a record key.
 */
#include "data/campaign/CampaignData.h"

#include "data/player/Player.h"
#include "data/records/CampaignProgressData.h"

void ChapterAsset::Describe(engine::Fields<ChapterAsset>& f) {
    f.Base<engine::Asset>().Name("ChapterAsset");
    f.Add("_chapterId", &ChapterAsset::_chapterId);
    f.Add("_name", &ChapterAsset::_name);
    f.Add("_comingSoon", &ChapterAsset::_comingSoon);
    f.Add("_levelRequired", &ChapterAsset::_levelRequired);
    f.Add("_index", &ChapterAsset::_index);
    f.Add("test", &ChapterAsset::test);
    f.Add("_difficulty", &ChapterAsset::_difficulty);
    f.Add("_stages", &ChapterAsset::_stages);
    f.Add("mapBundleName", &ChapterAsset::mapBundleName);
    f.Add("chapterBundleName", &ChapterAsset::chapterBundleName);
}

const std::vector<std::pair<std::string, std::string>>& CampaignData::lastStageIds() {
    // The order matters: GetLastChapter walks it from the top and stops at the first unfinished
    // chapter.
    static const std::vector<std::pair<std::string, std::string>> ids{
        {"Campaign.1", "Stage.9"},  {"Campaign.2", "Stage.9"},  {"Campaign.3", "Stage.9"},  {"Campaign.4", "Stage.11"},
        {"Campaign.5", "Stage.13"}, {"Campaign.6", "Stage.13"}, {"Campaign.7", "Stage.13"}, {"Campaign.8", "Stage.13"},
        {"Campaign.9", "Stage.13"}, {"Campaign.10", "Stage.13"}};
    return ids;
}

// One cache for the whole run, made on the first call and shared by all callers.
AssetBundleCache& CampaignData::CampaignCache() {
    static AssetBundleCache cache("campaign");
    return cache;
}

AssetBundleCache& CampaignData::EnvironmentCache() {
    static AssetBundleCache cache("environment");
    return cache;
}

ChapterAsset* CampaignData::GetChapterAsset(const std::string& chapterId) {
    return CampaignCache().Find<ChapterAsset>("Asset." + chapterId).Get();
}

bool CampaignData::CheckChapterCompleted(const std::string& chapterId) {
    for (const auto& [chapter, last] : lastStageIds())
        if (chapter == chapterId) {
            // For "Campaign.1" the key is "Campaign.1.Stage.9". A missing record counts as not
            // completed, as does a score of 0.
            auto record = Player::GetData<CampaignProgressData>(chapterId + "." + last);
            return record && record->Score > 0;
        }
    return false;
}

int CampaignData::GetLastChapter() {
    int done = 0;
    for (const auto& [chapter, last] : lastStageIds()) {
        // A gap ends the count: with chapters 1, 2 and 4 completed the result is 2.
        if (!CheckChapterCompleted(chapter)) break;
        ++done;
    }
    return done;
}

engine::OrderedMap<std::string, engine::OrderedMap<std::string, engine::Ref<StageData_Editor>>>
CampaignData_Container::GetDataObject() const {
    engine::OrderedMap<std::string, engine::OrderedMap<std::string, engine::Ref<StageData_Editor>>> all;
    for (const auto& chapter : _chapters) {
        if (!chapter) continue;
        auto& stages = all[chapter->ChapterId()];
        for (const auto& stage : chapter->Stages()) {
            if (!stage) continue;
            // "Campaign.1.Stage.9" is filed as "Stage.9".
            const std::string& id = stage->StageId;
            // In "Campaign.1.Stage.9" the dots are at 8 and 10, so the short id starts at 11.
            // "Stage.9" has no second dot and is kept whole. Without a dot, npos + 1 wraps to 0,
            // the search again finds nothing, and the id is also kept whole.
            size_t second = id.find('.', id.find('.') + 1);
            stages.set(second == std::string::npos ? id : id.substr(second + 1), stage);
        }
    }
    return all;
}
