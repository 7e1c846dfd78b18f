#pragma once
// StageNode: one stage on a chapter map. It is lit when the stage is open
// and grey when it is locked, carries a star display (the campaign) or a
// score display (the conquest), opens its branch nodes once it has a star,
// brings itself into view on the map's pan-and-zoom view and tells when it
// is previewed or selected. Beside it live the node's small widgets and
// the reward entry of a stage preview.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "data/army/ArmyData_Server.h"
#include "data/assets/StageData_Editor.h"
#include "data/models/BattleModels.h"
#include "data/records/RewardItemData.h"
#include "engine/anim/Animator.h"
#include "engine/content/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/Text.h"
#include "engine/ui/ActionList.h"
#include "engine/ui/Button.h"
#include "foundation/channel/CameraSizeAsset.h"
#include "foundation/sound/AudioAsset.h"

namespace Qirv::UI {
class SlideView;
class SlideViewChild;
}  // namespace Qirv::UI

/// A node's stars, drawn by an animator whose int parameter "Star" is the count.
class StageNode_Stars : public engine::Component {
public:
    static void Describe(engine::Fields<StageNode_Stars>& f);
    int StarCount() const;
    void SetStarCount(int count);
    void PlaySound();
    std::string _stageId;

private:
    engine::Ref<engine::Animator> _animator;
    engine::Ref<Qirv::Sound::AudioAsset> _sfx;
    int _starCount = 0;
};

/// A conquest node's score, shown only when above 0.
class StageNode_Score : public engine::Component {
public:
    static void Describe(engine::Fields<StageNode_Score>& f);
    int Score() const { return _score; }
    void SetScore(int score);
    std::string _stageId;

private:
    engine::Ref<engine::Text> _txtScore;
    int _score = 0;
};

/// A card-reward marker placed on a node in a map.
class StageCardReward : public engine::Component {
public:
    static void Describe(engine::Fields<StageCardReward>& f);
    void SetCardSprite(engine::Ref<engine::Sprite> sprite);
    engine::Ref<engine::Text> txtNumber;
    engine::Ref<engine::SpriteRenderer> sprite;
    engine::Ref<engine::SpriteRenderer> spriteMask;
};

/// Marks the walkthrough's node; it has no behaviour.
class StageNodeTutorial : public engine::Component {
public:
    static void Describe(engine::Fields<StageNodeTutorial>& f);
};

/// One reward of a stage preview: a resource with its quantity, or a card
/// with "x" and its quantity.
class StageRewardItem_UI : public engine::Component {
public:
    static void Describe(engine::Fields<StageRewardItem_UI>& f);
    void Setup(const RewardItemData& reward);

private:
    engine::Ref<engine::Image> _imgCard;
    engine::Ref<engine::Text> _txtNumber;
    engine::Ref<engine::Animator> _rotateResource;
};

class StageNode : public engine::Component {
public:
    static void Describe(engine::Fields<StageNode>& f);

    using SelectedEvent = engine::Event<StageNode*>;
    using PreviewEvent = engine::Event<StageNode*, glm::vec3>;

    const std::string& StageId() const { return _id; }
    const std::string& DisplayName() const { return _displayname; }
    void SetDisplayName(std::string name) { _displayname = std::move(name); }
    const std::string& ChapterId() const { return _chapterId; }
    void SetChapterId(std::string id) { _chapterId = std::move(id); }
    StageData_Editor* StageData() const { return _stageData.Get(); }
    void SetStageData(engine::Ref<StageData_Editor> data) { _stageData = std::move(data); }
    Qirv::CameraSize::CameraSizeAsset* FocusSettings() const { return focusSettings.Get(); }
    void SetFocusSettings(engine::Ref<Qirv::CameraSize::CameraSizeAsset> s) { focusSettings = std::move(s); }
    int StarCount() const { return _starCount; }
    /// Keeps the count, hands it to the star display, refreshes the lock
    /// look and opens or closes the branch nodes.
    void SetStarCount(int value);
    bool PreferredUnlock() const { return _preferredUnlock; }
    void SetPreferredUnlock(bool value);
    bool IsTutorial() const { return _isTutorial; }
    engine::SpriteRenderer* spriteRenderer() const { return _spriteRenderer.Get(); }
    static engine::Template* CardRewardRef();
    bool Unlocked() const { return _preferredUnlock || _starCount > 0; }

    StageNode_Stars* StarNode() const { return _starNode.Get(); }
    StageNode_Score* ScoreNode() const { return _scoreNode.Get(); }
    const std::vector<engine::Ref<StageNode>>& BranchNodes() const { return _branchNodes; }
    bool ShowTutorialArrow() const { return _showTutorialArrow; }
    bool ShowStars() const { return _showStars; }
    void SetShowStars(bool show) { _showStars = show; }

    /// Makes the star display from `starRef` and applies the count (a routine).
    void SetupStar(engine::Ref<engine::Template> starRef, int starCount);
    void SetupScore(engine::Ref<engine::Template> scoreRef, int score);
    /// The star-gain effects after a won battle, when the data root holds them.
    void CheckRewardEffects(float delay);
    void SetFocused();
    /// How well the map, moved by `shift` in the world, shows the stages
    /// around the one in focus: the lower the better, below zero not at all.
    using FramingScore = std::function<int(glm::vec3 shift)>;
    /// Glides the map to show the node; `score`, when given, picks among
    /// the framings near the usual one for a node off the first view.
    void SetFocusSlowly(float duration, const FramingScore& score = {});
    void OnPreview();
    void OnSelected();
    engine::ListenerId SetSelectedListener(std::function<void(StageNode*)> listener, engine::Handle* owner = nullptr);
    engine::ListenerId SetPreviewListener(std::function<void(StageNode*, glm::vec3)> listener,
                                          engine::Handle* owner = nullptr);
    void ClaimReward();
    void ShowText(bool show);
    void UnlockNextNodes();
    void RefreshUnlockUI();

    /// The node's selectable part on the pan-and-zoom view, if any.
    Qirv::UI::SlideViewChild* SlideChild() const;
    /// The pan-and-zoom view the node belongs to, if any.
    Qirv::UI::SlideView* View() const;

    /// Answers whether the tutorial shows an arrow of its own (the
    /// overlay's or the map's); the game connects it, unset means none.
    static inline std::function<bool()> tutorialArrowShowing;

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Routine SetupStarRoutine(int starCount);
    engine::Routine RewardEffects(float delay);

    SelectedEvent _onStageSelected;
    PreviewEvent _onStagePreview;
    std::string _id;
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
    /// The name label (shown and hidden as a whole).
    engine::Ref<engine::Object> _txtName;
    engine::Ref<engine::Object> _anchorTop;
    bool _isTutorial = false;
    engine::Ref<engine::Sprite> _unlockSprite;
    engine::Ref<engine::Object> _indicatorTutorial;
    std::vector<engine::Ref<StageNode>> _branchNodes;
    glm::vec3 _cardPos{0};
    engine::Ref<StageCardReward> _cardRewardNode;
    bool _preferredUnlock = false;
    int _starCount = 0;
    std::string _displayname;
    engine::Ref<StageData_Editor> _stageData;
    engine::Ref<Qirv::CameraSize::CameraSizeAsset> focusSettings;
    /// Whether the keys walk to this stage in the framing its focus
    /// settings give, as far as the map's art reaches, rather than by
    /// bringing it to the middle of the screen: for a map whose controls
    /// cover parts of the screen a centred stage would put others under.
    bool walkToFocusView = false;
    std::string _chapterId;
    engine::Ref<StageNode_Stars> _starNode;
    engine::Ref<StageNode_Score> _scoreNode;
    bool _rewardClaimed = false;
    bool _showStars = true;
    bool _showTutorialArrow = false;
    static inline engine::Ref<engine::Template> __cardRewardRef;
};

/// An older stage icon kept for its behaviour; no screen uses it.
class StageIconUI : public engine::Component {
public:
    static void Describe(engine::Fields<StageIconUI>& f);
    using ItemEvent = engine::Event<StageIconUI*, glm::vec3>;

    void SetCrown(int crown);
    void SetUnlock(bool unlocked);
    void SetReward(std::vector<RewardItemModel> models);
    const std::vector<RewardItemModel>& Rewards() const { return _rewardItemsModels; }
    void SetStageId(std::string id) { _stageId = std::move(id); }
    const std::string& StageId() const { return _stageId; }
    void SetArmyData(std::shared_ptr<ArmyData_Server> army) { _armyData = std::move(army); }
    const std::shared_ptr<ArmyData_Server>& ArmyData() const { return _armyData; }
    void SetName(const std::string& name);
    void SetSelectedListener(std::function<void(StageIconUI*, glm::vec3)> listener);
    void OnSelectClick();

    int star = 0;

private:
    ItemEvent _itemSelected;
    engine::Ref<engine::Object> _indicatorPos;
    engine::Ref<engine::Text> _txtTitle;
    std::vector<engine::Ref<engine::Image>> _crowns;
    engine::Ref<engine::Button> _btnIcon;
    engine::Ref<engine::Image> _backgroundImage;
    std::string _stageId;
    std::vector<RewardItemModel> _rewardItemsModels;
    std::shared_ptr<ArmyData_Server> _armyData;
};
