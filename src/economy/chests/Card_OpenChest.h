#pragma once
// Card_OpenChest: one reward revealed as a big card. A card reward shows
// the card, its rarity frame, its level or "unlocked", the copies received
// and a bar counting the copies held towards the next level; a currency
// shows as a card with a bar counting the balance up from the cached one.
// Its entry timeline may be hurried to its settle point (1.4 s) by a tap;
// the timeline's events start the bar and end the card.
//
// Card_Summary is one card of the opening's summary; OpenChestInfo starts
// the bar and removes the card for the timeline.

#include "data/records/RewardItemData.h"
#include "economy/chests/OpenChestProgressBar.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/PlayableDirector.h"
#include "engine/content/Template.h"
#include "engine/core/Component.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/text/Text.h"

class OpenChestInfo : public engine::Component {
public:
    static void Describe(engine::Fields<OpenChestInfo>& f);
    void ShowBarInfo();
    void OnHidingCompleted();
    engine::Ref<OpenChestProgressBar> bar;
};

class Card_OpenChest : public engine::Component {
public:
    static void Describe(engine::Fields<Card_OpenChest>& f);

    /// The point of the entry timeline a tap hurries to.
    static constexpr double kSkipTime = double(1.4f);

    void SetupCard(const RewardItemData& item);
    bool CanSkipAnim() const;
    void SkipAnim();
    void Hide();

    engine::Ref<engine::Image> imgCard;
    engine::Ref<engine::Image> imgCardBack;
    engine::Ref<engine::Image> imgBackMask;
    engine::Ref<engine::Text> txtName;
    engine::Ref<engine::Text> txtRarity;
    engine::Ref<engine::Text> txtLevel;
    engine::Ref<engine::Text> txtCount;
    engine::Ref<engine::Transform> progressNode;
    engine::Ref<engine::Template> progressBarCardRef, progressBarResourceRef;
    engine::Ref<engine::Sprite> sprGoldIcon, sprDiamondIcon, sprDarkSoulIcon, sprFameIcon, sprGoldIngot, sprHonor;
    engine::Ref<engine::AnimationClip> hideTimeLine;
    engine::Ref<engine::PlayableDirector> director;
    engine::Ref<OpenChestInfo> chestInfo;
    engine::Ref<OpenChestProgressBar> bar;

private:
    void SetupResource(const RewardItemData& item);
    void SetupCardReward(const RewardItemData& item);
    OpenChestProgressBar* MakeBar(const engine::Ref<engine::Template>& ref);
};

class Card_Summary : public engine::Component {
public:
    static void Describe(engine::Fields<Card_Summary>& f);
    engine::Ref<engine::Image> imgCard, imgMask;
    engine::Ref<engine::Text> txtNumber;
};
