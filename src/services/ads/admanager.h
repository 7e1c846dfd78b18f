#pragma once
// admanager: the one door through which the game asks for an ad. It picks
// which network serves an interstitial or a rewarded video by four designer
// flags, forwards banner requests to the ad object, and owns the hook that
// an earned reward calls. It never tells its caller whether an ad was shown
// and never queues one for later. Created with the first scene and kept for
// the run; a later copy destroys itself.

#include "engine/core/Component.h"

class AdmobAds;

class admanager : public engine::Component {
public:
    static void Describe(engine::Fields<admanager>& f);

    /// The live facade, or null.
    static admanager* Instance() { return instance.Get(); }

    bool AdmobPriorityInter = false;
    bool EnginePriorityInter = false;
    bool AdmobPriorityRewarded = false;
    bool EnginePriorityRewarded = false;

    /// The preference holding the reward index of the last rewarded request.
    static constexpr const char* kRewardKey = "RewardKey";

    void ShowGenericVideoAd();
    void ShowRewardedVideAdGeneric(int i);
    void showVideoAd();
    void showRewardedVideoAd();
    void showbannerbottomLeft();
    void showbannerbottomRight();
    void showbannerTopRight();
    void showbannerTopLeft();
    void showBoxBanner(int i);
    void hideBottomLeftBanner();
    void hideBottomRightBanner();
    void hideTopLeftBanner();
    void hideTopRightBanner();
    void hideBoxBanner();
    /// Called when a rewarded video has earned its reward. Rewards are not
    /// granted yet: it reads which one was asked for and changes nothing.
    void rewardOfRewardedVideo();
    void ShowEngineBannerAd() {}

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    /// The ad object, or null after logging that it is missing.
    static AdmobAds* Network(const char* request);

    static inline engine::Ref<admanager> instance;
};
