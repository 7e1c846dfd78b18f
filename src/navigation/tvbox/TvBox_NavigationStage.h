#pragma once
// TvBox_NavigationStage: the remote on a map screen moves from stage to
// stage instead of panning. Left and Right go to the previous and next
// stage, wrapping round at both ends; the view glides to the chosen stage
// and its preview shows when it arrives; Up opens the chapter list on the
// campaign map; Enter selects the stage. Where the controls laid over the
// map are listed, the view frames a stage off the chapter's first view so
// that as few other stages as it can manage lie half under them or under
// the top edge, its neighbours along the road in sight where it can.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "foundation/ui/SlideViewChild.h"
#include "modes/campaign/ChapterMap.h"
#include "modes/campaign/StageNavigation.h"
#include "modes/campaign/StageNode.h"
#include "navigation/DpadMap.h"

class TvBox_StagePreviewCard;

class TvBox_NavigationStage : public engine::Component, public IStageNavigation {
public:
    static void Describe(engine::Fields<TvBox_NavigationStage>& f);

    void SetChapter(ChapterMap* chapterMap) override;
    void InitData();
    void MoveSlideViewToStageNode();
    void OnKeyTap(int index);
    void OnUpKeyTap(int index);
    void OnSelectTap();
    void SetIndex(int index) { _currentIndex = index; }
    void FocusNow(int index) override;

    bool NavigationLocked = false;
    float transitionDuration = 1;

    int CurrentIndex() const { return _currentIndex; }
    StageNode* CurrentStageNode() const { return _currentStageNode.Get(); }
    ChapterMap* GetChapterMap() const { return _chapterMap.Get(); }
    const std::vector<engine::Ref<StageNode>>& StageNodes() const { return _stageNodes; }
    DpadInput::DpadMap_Campaign* DpadMapCampaign() const { return _dpadMapCampaign.Get(); }

protected:
    /// The map item stands over the current stage, wherever the view has it.
    void LateUpdate() override;

private:
    engine::Routine WaitForFocusedStage();
    /// Scores a move of the map by how many stages it leaves half hidden
    /// (three points each) and how many of the current stage's neighbours
    /// it keeps out of sight (one each); below zero when the current stage
    /// itself would not show whole and clear of the controls.
    StageNode::FramingScore Framing() const;

    std::vector<engine::Ref<StageNode>> _stageNodes;
    engine::Ref<DpadInput::DpadMap_Campaign> _dpadMapCampaign;
    engine::Ref<TvBox_StagePreviewCard> _previewCard;
    std::vector<engine::Ref<engine::Object>> _overTheMap;
    int _currentIndex = 0;
    engine::Ref<StageNode> _currentStageNode;
    engine::Ref<ChapterMap> _chapterMap;
    engine::Ref<Qirv::UI::SlideViewChild> _slideView;
    engine::RoutineId _waiting{};
    bool _listening = false;
};
