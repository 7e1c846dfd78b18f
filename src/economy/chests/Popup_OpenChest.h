#pragma once
// Popup_OpenChest: the full-screen chest opening. The chest falls in and
// waits for the rewards its caller hands in through OpenChest after Show;
// then each tap bursts out one reward as a big card, a tap during a card's
// entry only hurries it, and after the last card a summary lays them all
// out, and one more tap closes. Without rewards it waits for ever; the
// player leaves by the close control or the back key.
//
// The static caches hold the balances the revealed resource cards count up
// from; they are taken before the grant and advanced by each revealed card.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/records/RewardItemData.h"
#include "economy/chests/ChestAnimation.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/content/Template.h"
#include "engine/core/Routine.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "foundation/sound/AudioAsset.h"
#include "scenes/Popup.h"

class Card_OpenChest;

class Popup_OpenChest : public Popup {
public:
    static void Describe(engine::Fields<Popup_OpenChest>& f);

    static constexpr const char* kTemplate = "Chests/Popup_OpenChest";

    /// The pop-up's template.
    static engine::Ref<engine::Template> LoadPrefab();
    /// Makes the pop-up from `tmpl` (the default template when null); null when it cannot be made.
    static Popup_OpenChest* Create(const engine::Template* tmpl = nullptr);

    void Show(const std::string& chestId, bool cacheResources);
    using Popup::Show;
    /// Hands in the rewards to reveal and what to run on close; call after Show.
    void OpenChest(std::vector<RewardItemData> rewards, std::function<void()> onClose);
    static void CacheResources();

    void Open();
    void ResetChestAnim();
    void RunAction(ChestAction action);
    void SkeletonAnim_state_Complete(const engine::TrackEntry& entry);
    static const char* GetAnimationName(ChestAction action) { return AnimationName(action); }
    void Close() override;

    static Popup_OpenChest* Default();
    Card_OpenChest* CurrentCard() const;
    void SetCurrentCard(Card_OpenChest* card);
    engine::SkeletonAnimation* skeletonAnim() const;

    bool Opened() const { return _opened; }
    bool SummaryShowed() const { return summaryShowed; }
    bool Ending() const { return ending; }
    bool HasRewards() const { return _rewards.has_value(); }
    int RewardsLeft() const { return _rewards ? int(_rewards->size()) : 0; }
    const std::vector<RewardItemData>& Summary() const { return _summary; }

    static int CacheGold, CacheDiamond, CacheDarkSoul, CacheFame, CacheGoldIngot, CacheHonor;

    engine::Ref<ChestAnimation> chestAnimation;
    engine::Ref<engine::Button> btnOpen;
    engine::Ref<engine::Template> cardRef;
    engine::Ref<engine::Template> cardSummaryRef;
    ChestType type = ChestType::Common;
    engine::Ref<engine::ParticleSystem> cartoonAnim;
    engine::Ref<engine::Text> txtCardIndicator;
    engine::Ref<engine::Animator> animCardIndicator;
    engine::Ref<Qirv::Sound::AudioAsset> sfxChestOpen, sfxChestFall;
    engine::Ref<engine::Transform> upperNode, lowerNode;
    engine::Ref<engine::Animator> animator;
    bool summaryShowed = false;
    bool ending = false;

protected:
    void OnStart() override;

private:
    engine::Routine Begin(std::string chestId, bool cacheResources);
    engine::Routine UnlockTouch(float time);
    engine::Routine ShowFx();
    engine::Routine ShowSummary();
    void SetOpenInteractable(bool on);

    engine::Ref<Card_OpenChest> _currentCard;
    std::optional<std::vector<RewardItemData>> _rewards;
    std::vector<RewardItemData> _summary;
    bool _opened = false;
    std::function<void()> _callBack;
    static engine::Ref<Popup_OpenChest> _default;
};
