#pragma once
// The result screens of a battle. The HUD makes one when the fight is
// over and hands it the result: victory or defeat, the player's remaining
// force, the rewards and, on a campaign victory, a cup with the stars won;
// Return leaves for the mode's scene and, after a lost campaign or
// training battle, Retry offers the stage again. Event and conquest
// battles show their score; boss battles the damage dealt.

#include <memory>
#include <vector>

#include "battle/BattleResultData.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/content/Template.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "scenes/Popup.h"

class RewardItemData;

class BattleResultLayer : public Popup {
public:
    static void Describe(engine::Fields<BattleResultLayer>& f);

    virtual void SetBattleResult(const BattleResultData& data);
    void AddRewardItem(engine::Transform* anchor, const std::vector<RewardItemData>& items);
    void DressReward(engine::Object* entry, const RewardItemData& item) const;
    void OnReturnClick();
    void OnRetryClick();
    static bool CheckArmyDataIsHero(const std::string& charId);
    void ShowCasutalties() {}
    void ShowAds() {}
    void delayad() {}

    const BattleResultData& ResultData() const { return _resultData; }
    bool EffectDone() const { return _effectDone; }
    /// The percentage shown for a casualty rate: what is left, rounded down.
    static int RemainingPercent(float casualtiesRateAtk);

    engine::Ref<engine::Transform> _itemContent;
    engine::Ref<engine::Text> _txtClaimed;
    engine::Ref<engine::Button> _btnRetry;
    engine::Ref<engine::Button> _btnVideo;
    engine::Ref<engine::Button> _btnReturn;
    engine::Ref<engine::Animator> _cupAnimator;
    engine::Ref<engine::Animator> _infogroupAnimator;
    engine::Ref<engine::Object> _victoryTimeline;
    engine::Ref<engine::Object> _defeatTimeline;
    engine::Ref<engine::ParticleSystem> _fireWork;
    engine::Ref<engine::Template> _rewardItemRef;
    engine::Ref<engine::Template> _rewardChestRef;
    // The looks of a reward line: the coin, the experience chevrons, and a
    // card won drawn as a card (the line's "Card" child).
    engine::Ref<engine::Sprite> _spriteGold;
    engine::Ref<engine::Sprite> _spriteExp;
    engine::Ref<engine::Text> _txtPercentage;
    engine::Ref<engine::Text> _txtResult;
    engine::Ref<engine::Object> _animTimeline;

protected:
    void OnStart() override;
    void OnBackPressed() override {}
    virtual engine::Routine ShowEffect(bool isWin, int crown);

    BattleResultData _resultData;
    bool _effectDone = false;
};

class BattleEventResultLayer : public BattleResultLayer {
public:
    static void Describe(engine::Fields<BattleEventResultLayer>& f);
    void SetBattleResult(const BattleResultData& data) override;

    engine::Ref<engine::Text> _txtWinScore;
    engine::Ref<engine::Text> _txtTimeScore;
    engine::Ref<engine::Text> _txtCasualtiesScore;
    engine::Ref<engine::Text> _txtTotalScore;
    engine::Ref<engine::Text> _txtTurnCount;
    engine::Ref<engine::Object> _scoreNode;

protected:
    engine::Routine ShowEffect(bool isWin, int crown) override;
};

class ClanBossResultLayer : public BattleResultLayer {
public:
    static void Describe(engine::Fields<ClanBossResultLayer>& f);
    void SetBattleResult(const BattleResultData& data) override;

    engine::Ref<engine::Text> _txtDamDeal;
};

/// A remaining-force bar with stars that grows to a value set in the scene.
class RemainForceDisplay : public engine::Component {
public:
    static void Describe(engine::Fields<RemainForceDisplay>& f);

    engine::Ref<engine::Animator> _starAnimator;
    engine::Ref<engine::Animator> _barAnimator;
    float _targetValue = 0;
    float _barLength = 1;
    engine::Ref<engine::Text> _txtProgress;
    engine::Ref<engine::Transform> _imgBar;

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine GrowLater();
    bool _stopped = false;
};
