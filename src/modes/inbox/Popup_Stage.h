#pragma once
// Popup_Stage: a stage of the campaign map in a window: its picture, its
// stars, the enemy's cards, the rewards of a first win and of three stars
// (or the marks that they are claimed), and Fight, which is hidden with a
// warning while the stage is locked.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/campaign/StageNodeData.h"
#include "engine/content/Template.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "scenes/Popup.h"

class StageInfo_CardBar;

class Popup_Stage : public Popup {
public:
    static void Describe(engine::Fields<Popup_Stage>& f);

    void ShowWithStage(std::shared_ptr<StageNodeData> stageNodeData, const std::string& displayName,
                       engine::Ref<engine::Sprite> sprite, engine::Ref<engine::Template> hintRef, bool unlocked,
                       std::function<void()> fightCallback);
    void OnFightButtonClick();

    const std::string& ChapterId() const { return _chapterId; }
    const std::string& StageId() const { return _stageId; }

    engine::Ref<StageInfo_CardBar> _stageInfoCardBar;
    engine::Ref<engine::Image> _imgStage;
    std::vector<engine::Ref<engine::Image>> _stars;
    engine::Ref<engine::Object> _txtWarning;
    engine::Ref<engine::Object> _btnFight;
    engine::Ref<engine::Template> _stageRewardItemUIRef;
    engine::Ref<engine::Transform> _rewardNode;
    engine::Ref<engine::Transform> _rewardNode3Star;
    engine::Ref<engine::Object> _claimedNode;
    engine::Ref<engine::Object> _claimedNode3Star;
    engine::Color _enableStarColor{1, 1, 1, 1};
    engine::Color _disableStarColor{0.35f, 0.3f, 0.25f, 1};

private:
    using Popup::Show;

    std::function<void()> _fightCallback;
    std::string _chapterId;
    std::string _stageId;
    std::shared_ptr<StageNodeData> _stageNodeData;
    engine::Ref<engine::Template> _hintRef;
};
