#pragma once
// TvBox_StagePreviewCard: the preview of the stage in view on a map
// screen: the enemy army's cards, under their heading, at the height of the
// stage, the stage's rewards and its card rewards, or the marks that they
// have been won. Between two stages' previews neither the bar nor the
// rewards' panel shows, so no empty frame waits for the next one's.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "data/campaign/StageNodeData.h"
#include "engine/content/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/CanvasGroup.h"
#include "modes/campaign/StageNavigation.h"

class StageInfo_CardBar;

class TvBox_StagePreviewCard : public engine::Component, public IStagePreviewCard {
public:
    static void Describe(engine::Fields<TvBox_StagePreviewCard>& f);

    void SetupPreviewCard(const StageNodeData& data, glm::vec3 stagePos) override;
    /// Places the card bar at the height of the stage.
    void SetTranform();
    /// The enemy army's bar, and where it stands for a stage standing at
    /// `stagePos` (in the world, as the stage would be previewed).
    engine::Object* Bar() const;
    glm::vec3 BarPositionFor(glm::vec3 stagePos) const;
    void SetupUI();
    /// Takes the shown stage's preview away while the view moves to another.
    void HideCard() override;

    const StageNodeData& Data() const { return _data; }
    glm::vec2 FinalPosBar() const { return finalPosBar; }
    engine::Object* RewardNode() const { return _rewardNode.Get(); }
    engine::Object* RewardNode3Star() const { return _rewardNode3Star.Get(); }
    engine::Object* ClaimedNode() const { return _claimedNode.Get(); }
    engine::Object* ClaimedNode3Star() const { return _claimedNode3Star.Get(); }
    /// The rewards' panel, frame and title and all; null on a map without one.
    engine::CanvasGroup* RewardPanel() const { return _rewardPanel.Get(); }

    glm::vec2 temp{0};
    glm::vec2 finalPosBar{0};

private:
    /// Shows or hides the strip the enemy's cards stand on.
    void ShowStrip(bool shown);
    /// Shows or hides the rewards' panel. It turns see-through rather than
    /// leaving the screen, so that it keeps its room among the controls
    /// over the map that the view frames a stage clear of.
    void ShowRewardPanel(bool shown);

    engine::Ref<StageInfo_CardBar> _stageInfoCardBar;
    /// The bar's heading, which comes and goes with its strip (none on a map without one).
    engine::Ref<engine::Object> _heading;
    float _offSetY = 0;
    engine::Ref<engine::Template> _stageRewardItemUIRef;
    engine::Ref<engine::Object> _rewardNode;
    engine::Ref<engine::Object> _rewardNode3Star;
    engine::Ref<engine::Object> _claimedNode;
    engine::Ref<engine::Object> _claimedNode3Star;
    engine::Ref<engine::CanvasGroup> _rewardPanel;
    StageNodeData _data;
    glm::vec3 _stagePos{0};
};
