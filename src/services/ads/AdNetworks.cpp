/*
 * Stands in for both advertising networks with answers that arrive at once: initialisation
 * succeeds and every load or showing of an ad fails. Callbacks run inside the call that takes
 * them, so a caller must have its own state ready before calling.
 */
#include "services/ads/AdNetworks.h"

namespace Ads {

namespace {

/// A banner view that never fills.
class EmptyBannerView : public BannerView {
public:
    // The failure is raised during LoadAd itself, so handlers must be attached between
    // CreateBanner and this call to hear it.
    void LoadAd(const AdRequest&) override { OnBannerAdLoadFailed.Invoke(kNoFill); }
    void Hide() override {}
    void Destroy() override {}
    std::string ResponseInfo() const override { return {}; }
};

}  // namespace

void EmptyMobileAdsNetwork::Initialize(std::function<void()> done) {
    if (done) done();
}

void EmptyMobileAdsNetwork::LoadInterstitial(const std::string&, const AdRequest&, LoadCallback<InterstitialAd> done) {
    // The error string is a temporary that lasts for this call only; a callback that keeps it must
    // copy it.
    if (done) done(nullptr, kNoFill);
}

void EmptyMobileAdsNetwork::LoadRewarded(const std::string&, const AdRequest&, LoadCallback<RewardedAd> done) {
    if (done) done(nullptr, kNoFill);
}

std::shared_ptr<BannerView> EmptyMobileAdsNetwork::CreateBanner(const std::string&, AdSize, AdPosition) {
    // The view is a real object, not null, so callers can attach handlers; the lack of an ad shows
    // only on LoadAd.
    return std::make_shared<EmptyBannerView>();
}

void EmptyPlacementAdsNetwork::Initialize(const std::string&, bool, PlacementListener* listener) {
    // Set before the listener is told, so that a listener asking IsInitialized from its callback
    // gets true.
    _initialized = true;
    if (listener) listener->OnInitializationComplete();
}

void EmptyPlacementAdsNetwork::Load(const std::string& placementId, PlacementListener* listener) {
    if (listener) listener->OnEngineAdsFailedToLoad(placementId, "NO_FILL", kNoFill);
}

void EmptyPlacementAdsNetwork::Show(const std::string& placementId, PlacementListener* listener) {
    if (listener) listener->OnEngineAdsShowFailure(placementId, "NOT_READY", kNoFill);
}

}  // namespace Ads
