#pragma once
// CampaignController: the campaign map scene. It opens the chapter last
// played (the first chapter when the saved one does not exist), builds its
// map from the chapter's template, hands it to the remote's stage
// navigation, previews a stage when it comes into view and, when an open
// stage is chosen, fills the battle hand-over and opens stage-info.

#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "data/campaign/ChapterAsset.h"
#include "engine/content/Template.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "scenes/BaseController.h"

class CampaignLayer;
class ChapterMap;
class ChapterMap_Campaign;
class DataManagement;
class IStageNavigation;
class IStagePreviewCard;
class StageNode;
class StageNodeData;

class CampaignController : public BaseController {
public:
    static void Describe(engine::Fields<CampaignController>& f);

    static constexpr const char* kDefaultChapter = "Campaign.1";

    /// The stage navigation of the remote (a component that is one).
    IStageNavigation* NavigationStage() const;
    IStagePreviewCard* StagePreviewCard() const;
    CampaignLayer* Layer() const;
    ChapterMap* GetChapterMap() const;
    ChapterAsset* CurrentChapterAsset() const { return _currentChapterAsset.Get(); }
    ChapterAsset* PreferredChapterAsset() const { return _preferredChapterAsset.Get(); }
    engine::Object* ChapterObject() const { return _chapterObj.Get(); }
    const std::string& PreferredChapterId() const { return _preferredChapterId; }
    bool CheckToScrollNext() const { return _checkToScrollNext; }

    void LoadChapter(ChapterAsset* chapterAsset);
    void OnStageFocused(StageNode* stageNode) { (void)stageNode; }
    void OnStagePreview(StageNode* stageNode, glm::vec3 position);
    void OnStageSelected(StageNode* stageNode);

    /// The preview of a node: its enemy army and rewards, score 0.
    static StageNodeData MakePreviewData(const StageNode& stageNode);
    /// The chapter to open: the saved one, or the first when that one is not there.
    static ChapterAsset* ChapterToOpen();

protected:
    void OnAwake(const BundlePtr& bundle) override;
    void OnPreferredLayerLoaded(::Layer* layer) override;
    void OnStart() override;
    void OnBackScene() override;

private:
    engine::Routine LoadingRoutine();
    engine::Routine FocusRoutine();

    DataManagement* _dataManagement = nullptr;
    engine::Ref<CampaignLayer> _campaignLayer;
    engine::Ref<engine::Object> _chapterObj;
    engine::Ref<ChapterAsset> _currentChapterAsset;
    engine::Ref<ChapterMap> _chapterMap;
    engine::Ref<engine::Object> campaignNode;
    engine::Ref<engine::Template> popupStageRef, popupStageTutorialRef;
    engine::Ref<engine::Component> _navigationStage;
    engine::Ref<engine::Component> _stagePreviewCard;
    engine::Ref<ChapterAsset> _preferredChapterAsset;
    std::string _preferredChapterId;
    bool _checkToScrollNext = false;
};
