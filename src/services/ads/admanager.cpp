/*
 * Gives the rest of the game one entry point for ads and decides which network serves each
 * request. A show call looks up the live AdmobAds object through Network, checks the priority
 * flags and readiness where there is a choice, and forwards the request. For rewarded videos the
 * reward index is written to the preferences first, and AdmobAds later calls back into
 * rewardOfRewardedVideo, which reads it. Apart from that index and the priority flags, the ad
 * state is kept in AdmobAds.
 */
#include "services/ads/admanager.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Persistent.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/Application.h"
#include "services/ads/AdmobAds.h"

// The actions take their names from these strings, so the unusual spellings, such as
// "ShowRewardedVideAdGeneric", are what a lookup by name has to use.
void admanager::Describe(engine::Fields<admanager>& f) {
    f.Base<engine::Component>();
    f.Add("AdmobPriorityInter", &admanager::AdmobPriorityInter);
    f.Add("EnginePriorityInter", &admanager::EnginePriorityInter);
    f.Add("AdmobPriorityRewarded", &admanager::AdmobPriorityRewarded);
    f.Add("EnginePriorityRewarded", &admanager::EnginePriorityRewarded);
    f.Action("ShowGenericVideoAd", &admanager::ShowGenericVideoAd);
    f.Action("ShowRewardedVideAdGeneric", &admanager::ShowRewardedVideAdGeneric);
    f.Action("showVideoAd", &admanager::showVideoAd);
    f.Action("showRewardedVideoAd", &admanager::showRewardedVideoAd);
    f.Action("showbannerbottomLeft", &admanager::showbannerbottomLeft);
    f.Action("showbannerbottomRight", &admanager::showbannerbottomRight);
    f.Action("showbannerTopRight", &admanager::showbannerTopRight);
    f.Action("showbannerTopLeft", &admanager::showbannerTopLeft);
    f.Action("showBoxBanner", &admanager::showBoxBanner);
    f.Action("hideBottomLeftBanner", &admanager::hideBottomLeftBanner);
    f.Action("hideBottomRightBanner", &admanager::hideBottomRightBanner);
    f.Action("hideTopLeftBanner", &admanager::hideTopLeftBanner);
    f.Action("hideTopRightBanner", &admanager::hideTopRightBanner);
    f.Action("hideBoxBanner", &admanager::hideBoxBanner);
    f.Action("ShowEngineBannerAd", &admanager::ShowEngineBannerAd);
}

// The result of the claim can be ignored because nothing follows it that a rejected copy would
// have to skip.
void admanager::Awake() { engine::ClaimPersistent(instance, this); }

void admanager::OnDestroy() {
    // A rejected copy is not the instance, so its destruction leaves the live facade registered.
    if (instance.Get() == this) instance = nullptr;
}

// Returns null when there is no ad object, so every caller tests the result before using it. The
// request text serves only the warning.
AdmobAds* admanager::Network(const char* request) {
    AdmobAds* ads = AdmobAds::Instance();
    // A scene without the ad object still plays; the request is dropped.
    if (!ads) engine::log::Warn("Ads", "No ad object for {}; nothing is shown.", request);
    return ads;
}

void admanager::ShowGenericVideoAd() {
    // With both priorities off, interstitials are disabled, and the call ends before Network could
    // log a warning.
    if (!AdmobPriorityInter && !EnginePriorityInter) return;
    AdmobAds* ads = Network("an interstitial");
    if (!ads) return;
    // The main network wins when both flags are set. Its ad must be showable at this moment;
    // otherwise the second network is tried, which applies its own remove-ads and readiness
    // checks.
    if (AdmobPriorityInter) {
        if (ads->HasShowableInterstitial())
            ads->ShowAdmobInterstitialAd();
        else
            ads->showEngineInterstitialAd();
    } else {
        // Here the second network leads, and the test asks only whether it is initialized, not
        // whether the placement has loaded. If it is not, the main network's call shows its ad or
        // starts loading one.
        if (AdmobAds::EngineNetworkInitialized())
            ads->showEngineInterstitialAd();
        else
            ads->ShowAdmobInterstitialAd();
    }
}

void admanager::ShowRewardedVideAdGeneric(int i) {
    // Saved before any ad starts, because the reward callback carries no index and reads this key
    // when the viewer has earned the reward.
    engine::Application::Preferences().SetInt(kRewardKey, i);
    if (!EnginePriorityRewarded && !AdmobPriorityRewarded) return;
    AdmobAds* ads = Network("a rewarded video");
    if (!ads) return;
    if (EnginePriorityRewarded) {
        if (AdmobAds::EngineNetworkInitialized())
            ads->ShowEngineRewardedVideo();
        else
            ads->showAdmobRewardedVideoAd();
    }
    if (AdmobPriorityRewarded) {
        if (ads->HasShowableRewarded())
            ads->showAdmobRewardedVideoAd();
        else
            ads->ShowEngineRewardedVideo();
    }
}

void admanager::showVideoAd() {
    if (AdmobAds* ads = Network("an interstitial")) ads->ShowAdmobInterstitialAd();
}
void admanager::showRewardedVideoAd() {
    if (AdmobAds* ads = Network("a rewarded video")) ads->showAdmobRewardedVideoAd();
}
void admanager::showbannerbottomLeft() {
    if (AdmobAds* ads = Network("a banner")) ads->reqBannerAdBottomLeft();
}
void admanager::showbannerbottomRight() {
    if (AdmobAds* ads = Network("a banner")) ads->reqBannerAdBottomRight();
}
void admanager::showbannerTopRight() {
    if (AdmobAds* ads = Network("a banner")) ads->reqBannerAdTopRight();
}
void admanager::showbannerTopLeft() {
    if (AdmobAds* ads = Network("a banner")) ads->reqBannerAdTopLeft();
}

void admanager::showBoxBanner(int i) {
    AdmobAds* ads = Network("the box banner");
    if (!ads) return;
    // The order here is the callers' numbering and differs from the enum's own values: index 0 is
    // CenterLeft, while BannerBoxPos 0 is bottomleft. Casting the index to the enum would
    // therefore pick the wrong place.
    static constexpr BannerBoxPos kByIndex[] = {
        BannerBoxPos::CenterLeft, BannerBoxPos::CenterRight, BannerBoxPos::Top,     BannerBoxPos::Bottom,
        BannerBoxPos::bottomleft, BannerBoxPos::bottomRight, BannerBoxPos::TopLeft, BannerBoxPos::TopRight};
    // An index outside 0 to 7 leaves the position as it was: 2 selects Top, while 8 or -1 shows
    // the box where it was last set.
    if (i >= 0 && i < int(std::size(kByIndex))) ads->boxbannerpos = kByIndex[i];
    ads->reqBannerAdBox();
}

// Hiding is harmless when no such banner exists, since AdmobAds returns early on an empty slot.
void admanager::hideBottomLeftBanner() {
    if (AdmobAds* ads = Network("hiding a banner")) ads->hideBannerBottomLeft();
}
void admanager::hideBottomRightBanner() {
    if (AdmobAds* ads = Network("hiding a banner")) ads->hideBannerBottomRight();
}
void admanager::hideTopLeftBanner() {
    if (AdmobAds* ads = Network("hiding a banner")) ads->hideBannerTopLeft();
}
void admanager::hideTopRightBanner() {
    if (AdmobAds* ads = Network("hiding a banner")) ads->hideBannerTopRight();
}
void admanager::hideBoxBanner() {
    if (AdmobAds* ads = Network("hiding the box banner")) ads->hidereqBannerAdBox();
}

// Both networks' reward paths end here. The index comes from the preferences and falls back to 0
// when none was ever stored; after ShowRewardedVideAdGeneric(3) it reads 3.
void admanager::rewardOfRewardedVideo() {
    // What each index grants is not decided yet: nothing is granted.
    int rewardKey = engine::Application::Preferences().GetInt(kRewardKey, 0);
    engine::log::Info("Ads", "A rewarded video earned reward {}; nothing is granted yet.", rewardKey);
}
