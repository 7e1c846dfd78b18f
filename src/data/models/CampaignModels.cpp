/*
 * Builds a chapter's stage list from its asset, then derives completion and stars from the default
 * player's records. The stages must be in place first, since both results are read from
 * _stageModels.
 */
#include "data/models/CampaignModels.h"

#include "data/campaign/CampaignData.h"
#include "data/player/Player.h"
#include "data/player/Saturating.h"
#include "data/records/CampaignProgressData.h"

int StageModel::Score() const {
    auto record = Player::GetData<CampaignProgressData>(_stageId);
    return record ? record->Score : 0;
}

ChapterModel::ChapterModel(std::string chapterId) : _chapterId(std::move(chapterId)) {
    if (ChapterAsset* chapter = CampaignData::GetChapterAsset(_chapterId))
        for (const auto& stage : chapter->Stages()) {
            // A null stage is left out of both lists, so _stageIds and _stageModels keep matching
            // positions.
            if (!stage) continue;
            _stageIds.push_back(stage->StageId);
            _stageModels.push_back(std::make_shared<StageModel>(stage->StageId));
        }
    _completed = IsLastStage_Completed();
    RefreshStar();
}

bool ChapterModel::IsLastStage_Completed() const {
    StageModel* last = LastStage();
    return last && last->Score() > 0;
}

void ChapterModel::RefreshStar() {
    // Starting from zero lets the method run again without piling up: scores 3, 2 and 0 give 5
    // every time.
    _starCount = 0;
    // A damaged save may hold any score: the sum stops at the largest int.
    for (const auto& s : _stageModels) _starCount = SaturatingAdd(_starCount, s->Score());
}
