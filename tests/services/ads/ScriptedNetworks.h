/*
 * Stands in for both ad networks and leaves the objects behind each call open to the test. A
 * ScriptedMobile load runs its callback before it returns, with a new ad or, when fill is false,
 * with null and "no fill". The new ad is also kept in lastInterstitial or lastRewarded, so the
 * test can reach the same object the caller received. ScriptedPlacements records placement ids
 * instead, and answers its listener on initialization alone. Flags such as fill and initializes
 * must be set before the call they steer.
 */
#pragma once
// Ad networks that do what the test tells them: loads succeed or fail as
// scripted, shown ads can be closed or earn a reward on demand, and every
// call is counted.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "services/ads/AdNetworks.h"

namespace adtest {

struct ScriptedInterstitial : Ads::InterstitialAd {
    bool ready = true;
    int shows = 0;
    bool destroyed = false;
    // Destroy wins over ready: a destroyed ad cannot be shown even while ready is still true.
    bool CanShowAd() const override { return ready && !destroyed; }
    void Destroy() override { destroyed = true; }
    std::string ResponseInfo() const override { return "scripted"; }
    void Show() override { ++shows; }
};

struct ScriptedRewarded : Ads::RewardedAd {
    bool ready = true;
    int shows = 0;
    bool destroyed = false;
    // Filled by Show and not called here; the test calls it to grant the reward. It is empty until
    // the first Show, and calling it then would throw std::bad_function_call.
    std::function<void(const Ads::AdReward&)> earned;
    bool CanShowAd() const override { return ready && !destroyed; }
    void Destroy() override { destroyed = true; }
    std::string ResponseInfo() const override { return "scripted"; }
    void Show(std::function<void(const Ads::AdReward&)> e) override {
        ++shows;
        earned = std::move(e);
    }
};

struct ScriptedBanner : Ads::BannerView {
    std::string unitId;
    Ads::AdPosition position = Ads::AdPosition::Center;
    Ads::AdSize size = Ads::AdSize::Banner;
    int loads = 0;
    bool hidden = false, destroyed = false;
    std::vector<std::string> lastKeywords;
    void LoadAd(const Ads::AdRequest& r) override {
        ++loads;
        lastKeywords = r.keywords;
    }
    void Hide() override { hidden = true; }
    void Destroy() override { destroyed = true; }
    std::string ResponseInfo() const override { return "banner"; }
};

struct ScriptedMobile : Ads::MobileAdsNetwork {
    bool fill = true;
    int interstitialLoads = 0, rewardedLoads = 0;
    std::shared_ptr<ScriptedInterstitial> lastInterstitial;
    std::shared_ptr<ScriptedRewarded> lastRewarded;
    std::vector<std::shared_ptr<ScriptedBanner>> banners;
    std::string interstitialUnit, rewardedUnit;

    void Initialize(std::function<void()> done) override { done(); }
    void LoadInterstitial(const std::string& unit, const Ads::AdRequest&,
                          LoadCallback<Ads::InterstitialAd> done) override {
        ++interstitialLoads;
        interstitialUnit = unit;
        // The count and the unit are recorded before this check, so a refused load is counted too,
        // while lastInterstitial keeps the ad of the last successful load.
        if (!fill) return done(nullptr, "no fill");
        lastInterstitial = std::make_shared<ScriptedInterstitial>();
        done(lastInterstitial, "");
    }
    void LoadRewarded(const std::string& unit, const Ads::AdRequest&, LoadCallback<Ads::RewardedAd> done) override {
        ++rewardedLoads;
        rewardedUnit = unit;
        if (!fill) return done(nullptr, "no fill");
        lastRewarded = std::make_shared<ScriptedRewarded>();
        done(lastRewarded, "");
    }
    std::shared_ptr<Ads::BannerView> CreateBanner(const std::string& unit, Ads::AdSize size,
                                                  Ads::AdPosition position) override {
        auto b = std::make_shared<ScriptedBanner>();
        b->unitId = unit;
        b->size = size;
        b->position = position;
        // The list shares ownership with the caller, so a banner's flags stay readable after the
        // caller drops it.
        banners.push_back(b);
        return b;
    }
};

struct ScriptedPlacements : Ads::PlacementAdsNetwork {
    bool initializes = true;
    bool initialized = false;
    std::vector<std::string> loads, shows, banners;
    void Initialize(const std::string&, bool, Ads::PlacementListener* l) override {
        // A refused start is silent: the listener hears nothing and initialized stays false.
        if (!initializes) return;
        initialized = true;
        // The flag is set first, so a listener that asks IsInitialized from inside this callback
        // gets true.
        l->OnInitializationComplete();
    }
    bool IsInitialized() const override { return initialized; }
    void Load(const std::string& id, Ads::PlacementListener*) override { loads.push_back(id); }
    void Show(const std::string& id, Ads::PlacementListener*) override { shows.push_back(id); }
    void ShowBanner(const std::string& id) override { banners.push_back(id); }
    void SetBannerPosition(Ads::AdPosition) override {}
};

}  // namespace adtest
