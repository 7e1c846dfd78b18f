#pragma once
// The campaign map's view of the player's progress: a chapter's stages,
// stars and completion, and one stage's score, read from the progress
// records kept under each stage id. A chapter model is a snapshot:
// RefreshStar reads the stars again after a battle.

#include <memory>
#include <string>
#include <vector>

class StageModel {
public:
    explicit StageModel(std::string stageId = "") : _stageId(std::move(stageId)) {}
    std::string _stageId;
    const std::string& StageId() const { return _stageId; }
    /// The stars of the player's record; 0 without one.
    int Score() const;
};

class ChapterModel {
public:
    /// Reads the chapter's stages from its chapter asset; a chapter that is
    /// not there (or has no stage) gives an empty, uncompleted model.
    explicit ChapterModel(std::string chapterId);

    std::string _chapterId;
    std::vector<std::string> _stageIds;
    std::vector<std::shared_ptr<StageModel>> _stageModels;
    int _starCount = 0;
    std::shared_ptr<ChapterModel> _prevChapter;
    bool _completed = false;

    bool Completed() const { return _completed; }
    StageModel* FirstStage() const { return _stageModels.empty() ? nullptr : _stageModels.front().get(); }
    StageModel* LastStage() const { return _stageModels.empty() ? nullptr : _stageModels.back().get(); }
    /// Reads the last stage's record afresh.
    bool IsLastStage_Completed() const;
    const std::vector<std::shared_ptr<StageModel>>& StageModels() const { return _stageModels; }
    void RefreshStar();
    int StarCount() const { return _starCount; }
};
