#pragma once
// AdmobAds: the game's hold on its two ad networks. Created with the first
// scene and kept for the run (a later copy destroys itself), it starts both
// networks, keeps one interstitial and one rewarded ad of the main network
// loaded (a replacement is loaded after each is shown and closed, never on
// a timer), reloads the second network's placements after each showing,
// shows and hides banners, stores the player's consent answers and the
// remove-ads choice, and logs every ad event. The facade (admanager) is its
// only client; an earned reward goes back to the facade's reward hook.
//
// The consent answers are only stored: neither network is told of them.

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "services/ads/AdNetworks.h"
#include "services/ads/BannerBoxPos.h"

/// A stored consent answer.
enum class UserConsent { Unset = 0, Accept = 1, Deny = 2 };
void DescribeEnum(engine::EnumFields<UserConsent>& e);

class AdmobAds : public engine::Component, public Ads::PlacementListener {
public:
    static void Describe(engine::Fields<AdmobAds>& f);

    /// The networks the next ad object starts with (the empty ones by default).
    static void SetNetworks(std::shared_ptr<Ads::MobileAdsNetwork> mobile,
                            std::shared_ptr<Ads::PlacementAdsNetwork> placements);
    static Ads::MobileAdsNetwork& MobileNetwork();
    static Ads::PlacementAdsNetwork& PlacementNetwork();

    /// The live ad object, or null.
    static AdmobAds* Instance() { return instance.Get(); }
    static bool Initialized() { return initialized; }

    /// The main network's test units, one a format: an edition that sets no
    /// ids of its own only ever asks for test ads.
    static constexpr const char* kTestBannerUnit = "test/banner";
    static constexpr const char* kTestInterstitialUnit = "test/interstitial";
    static constexpr const char* kTestRewardedUnit = "test/rewarded";

    // Settings of the deployed game. The application id and the second
    // network's game id ship empty; the main network's units default to its
    // test units (one banner unit for all five banners).
    std::string GameID;
    std::string EngineAdId;
    std::string mySurfacingId = "rewardedVideo";
    std::string mySurfacingIdbanner = "banner";
    std::string myInterId = "video";
    std::string bannerAdId1 = kTestBannerUnit, bannerAdId2 = kTestBannerUnit, bannerAdId3 = kTestBannerUnit,
                bannerAdId4 = kTestBannerUnit, bannerAdId5 = kTestBannerUnit;
    std::string InterstitialAdID = kTestInterstitialUnit;
    std::string rewarded_Ad_ID = kTestRewardedUnit;
    BannerBoxPos boxbannerpos = BannerBoxPos::bottomleft;

    static constexpr const char* userConsent = "UserConsent";
    static constexpr const char* ccpaConsent = "CcpaConsent";
    static constexpr const char* removeAds = "RemoveAds";

    void ShowAdmobInterstitialAd();
    void showAdmobRewardedVideoAd();
    void showEngineInterstitialAd();
    void ShowEngineRewardedVideo();
    void requestInterstital();
    void loadRewardVideo();

    void reqBannerAdBottomLeft();
    void reqBannerAdBottomRight();
    void reqBannerAdTopRight();
    void reqBannerAdTopLeft();
    void reqBannerAdBox();
    void hideBannerBottomLeft();
    void hideBannerBottomRight();
    void hideBannerTopLeft();
    void hideBannerTopRight();
    void hidereqBannerAdBox();
    /// Waits for the second network, then shows its banner in the centre.
    engine::Routine ShowBannerWhenInitialized();

    void SetUserConsent(bool accept);
    void SetCCPAConsent(bool accept);
    void UpdateUserConsent();
    void UpdateConsent(UserConsent consent, UserConsent ccpaConsent);
    static int GetConsent(const std::string& fileName);
    static bool ConsentWasSet(const std::string& fileName);
    static int GetUserConsent() { return GetConsent(userConsent); }
    static bool UserConsentWasSet() { return ConsentWasSet(userConsent); }
    static bool CCPAConsentWasSet() { return ConsentWasSet(ccpaConsent); }
    void RemoveAds(bool remove);
    static bool CanShowAds();

    // What the facade asks before choosing a network.
    bool HasShowableInterstitial() const { return interstitial && interstitial->CanShowAd(); }
    bool HasShowableRewarded() const { return rewardedAd && rewardedAd->CanShowAd(); }
    static bool EngineNetworkInitialized() { return PlacementNetwork().IsInitialized(); }

    // Read access for screens and tests.
    const std::shared_ptr<Ads::InterstitialAd>& Interstitial() const { return interstitial; }
    const std::shared_ptr<Ads::RewardedAd>& Rewarded() const { return rewardedAd; }
    const std::shared_ptr<Ads::BannerView>& BannerBottomLeft() const { return bannerAdBottomLeft; }
    const std::shared_ptr<Ads::BannerView>& BannerBottomRight() const { return bannerAdBottomRight; }
    const std::shared_ptr<Ads::BannerView>& BannerTopLeft() const { return bannerAdTopLeft; }
    const std::shared_ptr<Ads::BannerView>& BannerTopRight() const { return bannerAdTopRight; }
    const std::shared_ptr<Ads::BannerView>& BannerBox() const { return BannerAdBox; }
    bool EngineRewardedPending() const { return engineRewarded; }

    // The second network's callbacks.
    void OnInitializationComplete() override;
    void OnInitializationFailed(const std::string& error, const std::string& message) override;
    void OnEngineAdsAdLoaded(const std::string& placementId) override;
    void OnEngineAdsFailedToLoad(const std::string& placementId, const std::string& error,
                                 const std::string& message) override;
    void OnEngineAdsShowFailure(const std::string& placementId, const std::string& error,
                                const std::string& message) override;
    void OnEngineAdsShowStart(const std::string& placementId) override;
    void OnEngineAdsShowClick(const std::string& placementId) override;
    void OnEngineAdsShowComplete(const std::string& placementId, Ads::ShowCompletionState state) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void RequestCornerBanner(std::shared_ptr<Ads::BannerView>& view, const std::string& unitId,
                             Ads::AdPosition position, bool announce);
    void SubscribeBanner(const std::shared_ptr<Ads::BannerView>& view);
    static void Forget(std::shared_ptr<Ads::BannerView>& view, bool destroy);

    std::shared_ptr<Ads::BannerView> bannerAdBottomLeft, bannerAdBottomRight, bannerAdTopLeft, bannerAdTopRight,
        BannerAdBox;
    std::shared_ptr<Ads::InterstitialAd> interstitial;
    std::shared_ptr<Ads::RewardedAd> rewardedAd;
    bool engineRewarded = false;

    static inline bool initialized = false;
    static inline engine::Ref<AdmobAds> instance;
};
