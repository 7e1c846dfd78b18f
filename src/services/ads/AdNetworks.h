#pragma once
// The two advertising networks, as the game sees them: small interfaces of
// our own that a real network client would implement. The main network
// serves loaded ad objects (interstitials, rewarded ads, banner views); the
// second network serves placements by id and answers through a listener.
//
// The build ships with networks that have no ad to show: every load fails
// with "no fill". A network never touches the application's pause hook.
// Both are chosen before the ad object wakes (AdmobAds::SetNetworks).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace Ads {

/// What an ad request carries.
struct AdRequest {
    std::vector<std::string> keywords;
};

/// Where a banner view stands on the screen.
enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };
/// The banner size or the medium rectangle.
enum class AdSize { Banner, MediumRectangle };

/// What a rewarded ad says it earned.
struct AdReward {
    std::string type;
    double amount = 0;
};

/// A loaded full-screen ad of the main network.
class FullScreenAd {
public:
    virtual ~FullScreenAd() = default;
    virtual bool CanShowAd() const = 0;
    virtual void Destroy() = 0;
    /// The network's description of the response that served this ad.
    virtual std::string ResponseInfo() const = 0;

    engine::Event<int64_t, const std::string&> OnAdPaid;  // value in micros, currency code
    engine::Event<> OnAdImpressionRecorded;
    engine::Event<> OnAdClicked;
    engine::Event<> OnAdFullScreenContentOpened;
    engine::Event<> OnAdFullScreenContentClosed;
    engine::Event<const std::string&> OnAdFullScreenContentFailed;
};

class InterstitialAd : public FullScreenAd {
public:
    virtual void Show() = 0;
};

class RewardedAd : public FullScreenAd {
public:
    /// `earned` is called when the viewer has earned the reward.
    virtual void Show(std::function<void(const AdReward&)> earned) = 0;
};

/// A banner view of the main network.
class BannerView {
public:
    virtual ~BannerView() = default;
    virtual void LoadAd(const AdRequest& request) = 0;
    virtual void Hide() = 0;
    virtual void Destroy() = 0;
    virtual std::string ResponseInfo() const = 0;

    engine::Event<> OnBannerAdLoaded;
    engine::Event<const std::string&> OnBannerAdLoadFailed;
    engine::Event<int64_t, const std::string&> OnAdPaid;
    engine::Event<> OnAdImpressionRecorded;
    engine::Event<> OnAdClicked;
    engine::Event<> OnAdFullScreenContentOpened;
    engine::Event<> OnAdFullScreenContentClosed;
};

/// The main network: initialised once, then loads ads by unit id. A load
/// answers with the ad, or with null and the error's text.
class MobileAdsNetwork {
public:
    template <class T>
    using LoadCallback = std::function<void(std::shared_ptr<T> ad, const std::string& error)>;

    virtual ~MobileAdsNetwork() = default;
    virtual void Initialize(std::function<void()> done) = 0;
    virtual void LoadInterstitial(const std::string& unitId, const AdRequest& request,
                                  LoadCallback<InterstitialAd> done) = 0;
    virtual void LoadRewarded(const std::string& unitId, const AdRequest& request, LoadCallback<RewardedAd> done) = 0;
    virtual std::shared_ptr<BannerView> CreateBanner(const std::string& unitId, AdSize size, AdPosition position) = 0;
};

/// How a showing of the second network ended.
enum class ShowCompletionState { Skipped = 0, Completed = 1, Unknown = 2 };

/// The second network's callbacks, each with the placement it is about.
class PlacementListener {
public:
    virtual ~PlacementListener() = default;
    virtual void OnInitializationComplete() = 0;
    virtual void OnInitializationFailed(const std::string& error, const std::string& message) = 0;
    virtual void OnEngineAdsAdLoaded(const std::string& placementId) = 0;
    virtual void OnEngineAdsFailedToLoad(const std::string& placementId, const std::string& error,
                                         const std::string& message) = 0;
    virtual void OnEngineAdsShowFailure(const std::string& placementId, const std::string& error,
                                        const std::string& message) = 0;
    virtual void OnEngineAdsShowStart(const std::string& placementId) = 0;
    virtual void OnEngineAdsShowClick(const std::string& placementId) = 0;
    virtual void OnEngineAdsShowComplete(const std::string& placementId, ShowCompletionState state) = 0;
};

/// The second network: placements by id. The listener must outlive the
/// calls it is given to (the ad object passes itself and lives for the run).
class PlacementAdsNetwork {
public:
    virtual ~PlacementAdsNetwork() = default;
    virtual void Initialize(const std::string& gameId, bool testMode, PlacementListener* listener) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void Load(const std::string& placementId, PlacementListener* listener) = 0;
    virtual void Show(const std::string& placementId, PlacementListener* listener) = 0;
    virtual void ShowBanner(const std::string& placementId) = 0;
    virtual void SetBannerPosition(AdPosition position) = 0;
};

/// The shipped main network: initialises at once and never has an ad.
class EmptyMobileAdsNetwork : public MobileAdsNetwork {
public:
    void Initialize(std::function<void()> done) override;
    void LoadInterstitial(const std::string& unitId, const AdRequest& request,
                          LoadCallback<InterstitialAd> done) override;
    void LoadRewarded(const std::string& unitId, const AdRequest& request, LoadCallback<RewardedAd> done) override;
    std::shared_ptr<BannerView> CreateBanner(const std::string& unitId, AdSize size, AdPosition position) override;
};

/// The shipped second network: initialises at once and never has an ad.
class EmptyPlacementAdsNetwork : public PlacementAdsNetwork {
public:
    void Initialize(const std::string& gameId, bool testMode, PlacementListener* listener) override;
    bool IsInitialized() const override { return _initialized; }
    void Load(const std::string& placementId, PlacementListener* listener) override;
    void Show(const std::string& placementId, PlacementListener* listener) override;
    void ShowBanner(const std::string&) override {}
    void SetBannerPosition(AdPosition) override {}

private:
    bool _initialized = false;
};

/// The error text of a load that found no ad.
inline constexpr const char* kNoFill = "no fill";

}  // namespace Ads
