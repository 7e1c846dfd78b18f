/*
 * Runs interstitial, rewarded and banner ads over two networks held in file-wide slots. Awake
 * claims the single instance and starts both networks; their callbacks load the first ads, and an
 * ad that closes or completes leads to loading the next. Callbacks can come late or replace the
 * very ad that raised them, so the main network's load callbacks check a Ref before using the
 * object, and calls into an ad go through a local shared pointer. Consent answers and the
 * remove-ads choice live in the preferences, so they outlast the object.
 */
#include "services/ads/AdmobAds.h"

#include <fmt/format.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Persistent.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/Application.h"
#include "services/ads/admanager.h"

namespace {

constexpr const char* kTag = "Ads";
// The one keyword the corner banners ask with.
constexpr const char* kBannerKeyword = "strategy-game";

// Built on first use, so it does not depend on the start-up order of other statics. SetNetworks
// replaces a null with an empty network, so callers can dereference the slot without a check.
std::shared_ptr<Ads::MobileAdsNetwork>& MobileSlot() {
    static std::shared_ptr<Ads::MobileAdsNetwork> network = std::make_shared<Ads::EmptyMobileAdsNetwork>();
    return network;
}

std::shared_ptr<Ads::PlacementAdsNetwork>& PlacementSlot() {
    static std::shared_ptr<Ads::PlacementAdsNetwork> network = std::make_shared<Ads::EmptyPlacementAdsNetwork>();
    return network;
}

// A missing key and a stored 0 both mean ads are still on, since RemoveAds(false) writes 0 and
// leaves the key in place.
bool AdsRemoved() {
    engine::Prefs& prefs = engine::Application::Preferences();
    return prefs.HasKey(AdmobAds::removeAds) && prefs.GetInt(AdmobAds::removeAds) != 0;
}

/// Logs a full-screen ad's events, each line starting with `what`.
template <class Ad>
void SubscribeFullScreen(const engine::Handle* owner, const std::shared_ptr<Ad>& ad, const char* what) {
    // Copied into a string that each handler captures by value, so the handlers do not depend on
    // the caller's pointer staying valid.
    std::string name = what;
    // The closed event is not handled here: each loader adds its own handler for it, because
    // closing must also start the next load.
    ad->OnAdPaid.Add(owner, [name](int64_t value, const std::string& currency) {
        engine::log::Info(kTag, "{} paid {} {}.", name, value, currency);
    });
    ad->OnAdImpressionRecorded.Add(owner, [name] { engine::log::Info(kTag, "{} recorded an impression.", name); });
    ad->OnAdClicked.Add(owner, [name] { engine::log::Info(kTag, "{} was clicked.", name); });
    ad->OnAdFullScreenContentOpened.Add(owner,
                                        [name] { engine::log::Info(kTag, "{} full screen content opened.", name); });
    ad->OnAdFullScreenContentFailed.Add(owner, [name](const std::string& error) {
        engine::log::Error(kTag, "{} failed to open full screen content with error : {}", name, error);
    });
}

/// The reward's own text with its amount put in place of each "{0}". The
/// network's text is data: nothing else in it is read as a format, so a
/// stray brace can neither fail nor reach the log's formatting.
std::string RewardLine(const Ads::AdReward& reward) {
    const std::string amount = fmt::format("{}", reward.amount);
    std::string line;
    // The scan moves on by three after a match and by one otherwise, and never rereads the
    // inserted amount. With an amount printed as 5, "{0} coins" becomes "5 coins", while "{1}
    // coins" stays as it is. Near the end compare sees fewer than three characters, which simply
    // does not match.
    for (size_t at = 0; at < reward.type.size();) {
        if (reward.type.compare(at, 3, "{0}") == 0) {
            line += amount;
            at += 3;
        } else {
            line += reward.type[at++];
        }
    }
    return line;
}

}  // namespace

void DescribeEnum(engine::EnumFields<UserConsent>& e) {
    e("Unset", UserConsent::Unset)("Accept", UserConsent::Accept)("Deny", UserConsent::Deny);
}

// The capitals are uneven ("bottomleft" but "TopLeft"), so anything that looks a value up by name
// has to use these exact spellings.
void DescribeEnum(engine::EnumFields<BannerBoxPos>& e) {
    e("bottomleft", BannerBoxPos::bottomleft)("bottomRight", BannerBoxPos::bottomRight)(
        "TopLeft", BannerBoxPos::TopLeft)("TopRight", BannerBoxPos::TopRight)("Center", BannerBoxPos::Center)(
        "Top", BannerBoxPos::Top)("Bottom", BannerBoxPos::Bottom)("CenterLeft", BannerBoxPos::CenterLeft)(
        "CenterRight", BannerBoxPos::CenterRight);
}

// Add ties a field to a name and Action does the same for a method. The strings are separate from
// the C++ identifiers, so renaming a member does not change the name it is registered under.
void AdmobAds::Describe(engine::Fields<AdmobAds>& f) {
    f.Base<engine::Component>();
    f.Add("GameID", &AdmobAds::GameID);
    f.Add("EngineAdId", &AdmobAds::EngineAdId);
    f.Add("mySurfacingId", &AdmobAds::mySurfacingId);
    f.Add("mySurfacingIdbanner", &AdmobAds::mySurfacingIdbanner);
    f.Add("myInterId", &AdmobAds::myInterId);
    f.Add("bannerAdId1", &AdmobAds::bannerAdId1);
    f.Add("bannerAdId2", &AdmobAds::bannerAdId2);
    f.Add("bannerAdId3", &AdmobAds::bannerAdId3);
    f.Add("bannerAdId4", &AdmobAds::bannerAdId4);
    f.Add("bannerAdId5", &AdmobAds::bannerAdId5);
    f.Add("InterstitialAdID", &AdmobAds::InterstitialAdID);
    f.Add("rewarded_Ad_ID", &AdmobAds::rewarded_Ad_ID);
    f.Add("boxbannerpos", &AdmobAds::boxbannerpos);
    f.Action("ShowAdmobInterstitialAd", &AdmobAds::ShowAdmobInterstitialAd);
    f.Action("showAdmobRewardedVideoAd", &AdmobAds::showAdmobRewardedVideoAd);
    f.Action("showEngineInterstitialAd", &AdmobAds::showEngineInterstitialAd);
    f.Action("ShowEngineRewardedVideo", &AdmobAds::ShowEngineRewardedVideo);
    f.Action("SetUserConsent", &AdmobAds::SetUserConsent);
    f.Action("SetCCPAConsent", &AdmobAds::SetCCPAConsent);
    f.Action("RemoveAds", &AdmobAds::RemoveAds);
}

void AdmobAds::SetNetworks(std::shared_ptr<Ads::MobileAdsNetwork> mobile,
                           std::shared_ptr<Ads::PlacementAdsNetwork> placements) {
    // A null argument puts the empty network back, which keeps the slot filled. Replacing a
    // network may end the old one's life, so references from MobileNetwork or PlacementNetwork
    // should not be held across this call.
    MobileSlot() = mobile ? std::move(mobile) : std::make_shared<Ads::EmptyMobileAdsNetwork>();
    PlacementSlot() = placements ? std::move(placements) : std::make_shared<Ads::EmptyPlacementAdsNetwork>();
}

Ads::MobileAdsNetwork& AdmobAds::MobileNetwork() { return *MobileSlot(); }
Ads::PlacementAdsNetwork& AdmobAds::PlacementNetwork() { return *PlacementSlot(); }

void AdmobAds::Awake() {
    // A copy that fails to claim the slot stops here; otherwise it would start both networks a
    // second time and register itself as a listener.
    if (!engine::ClaimPersistent(instance, this)) return;

    engine::Ref<AdmobAds> self(this);
    // The callback may run after this object is destroyed, so it captures a Ref and tests it
    // instead of using a bare this.
    MobileNetwork().Initialize([self] {
        if (!self) return;
        self->requestInterstital();
        self->loadRewardVideo();
    });
    PlacementNetwork().Initialize(EngineAdId, false, this);
    // Set as soon as both starts have been requested, without waiting for either callback. It
    // means the networks were started, not that they are ready; readiness of the second one is
    // asked of PlacementNetwork().IsInitialized().
    initialized = true;
}

void AdmobAds::OnDestroy() {
    // Only the object holding the slot clears the shared state. A rejected copy also passes
    // through here, and must not wipe the live object's instance and flag.
    if (instance.Get() == this) {
        instance = nullptr;
        initialized = false;
    }
}

// ---- the main network's interstitial

void AdmobAds::requestInterstital() {
    // The old ad is destroyed and its slot emptied before the load starts, so
    // HasShowableInterstitial reports false until the new ad arrives.
    if (interstitial) {
        interstitial->Destroy();
        interstitial.reset();
    }
    engine::log::Info(kTag, "Loading the interstitial ad.");
    engine::Ref<AdmobAds> self(this);
    MobileNetwork().LoadInterstitial(
        InterstitialAdID, {}, [self](std::shared_ptr<Ads::InterstitialAd> ad, const std::string& error) {
            if (!self) return;
            // A failed load leaves the slot empty and is not retried here; the next
            // ShowAdmobInterstitialAd call finds no ad and requests one.
            if (!ad) {
                engine::log::Error(kTag, "interstitial ad failed to load an ad with error : {}", error);
                return;
            }
            engine::log::Info(kTag, "Interstitial ad loaded with response : {}", ad->ResponseInfo());
            self->interstitial = ad;
            SubscribeFullScreen(self.Get(), ad, "Interstitial ad");
            // The handler is stored inside the ad's own event, so capturing the shared pointer
            // would make the ad own itself and never be freed.
            std::weak_ptr<Ads::InterstitialAd> weak = ad;
            ad->OnAdFullScreenContentClosed.Add(self.Get(), [self, weak] {
                auto keep = weak.lock();  // the ad is replaced below while it raises this
                if (self) self->requestInterstital();
                engine::log::Info(kTag, "Interstitial ad full screen content closed.");
            });
        });
}

void AdmobAds::ShowAdmobInterstitialAd() {
    if (interstitial && interstitial->CanShowAd()) {
        engine::log::Info(kTag, "Showing interstitial ad.");
        // Closing the ad runs requestInterstital, which resets the member. The local copy keeps
        // the ad alive until Show returns, even if the close happens inside that call.
        auto keep = interstitial;
        keep->Show();
        return;
    }
    // With no showable ad this call shows nothing and starts a fresh load, so a later call can
    // succeed. Any ad still held is destroyed by that request.
    requestInterstital();
    engine::log::Error(kTag, "Interstitial ad is not ready yet.");
}

// ---- the main network's rewarded ad

void AdmobAds::loadRewardVideo() {
    // Follows the same cycle as requestInterstital: empty the slot, load, store the ad, and load
    // again when it closes.
    if (rewardedAd) {
        rewardedAd->Destroy();
        rewardedAd.reset();
    }
    engine::log::Info(kTag, "Loading the rewarded ad.");
    engine::Ref<AdmobAds> self(this);
    MobileNetwork().LoadRewarded(
        rewarded_Ad_ID, {}, [self](std::shared_ptr<Ads::RewardedAd> ad, const std::string& error) {
            if (!self) return;
            if (!ad) {
                engine::log::Error(kTag, "Rewarded ad failed to load an ad with error : {}", error);
                return;
            }
            engine::log::Info(kTag, "Rewarded ad loaded with response : {}", ad->ResponseInfo());
            self->rewardedAd = ad;
            SubscribeFullScreen(self.Get(), ad, "Rewarded ad");
            std::weak_ptr<Ads::RewardedAd> weak = ad;
            ad->OnAdFullScreenContentClosed.Add(self.Get(), [self, weak] {
                // loadRewardVideo drops the member's reference while this ad is still raising the
                // event; the lock holds the ad until the handler ends.
                auto keep = weak.lock();
                if (self) self->loadRewardVideo();
                engine::log::Info(kTag, "Rewarded ad full screen content closed.");
            });
        });
}

void AdmobAds::showAdmobRewardedVideoAd() {
    if (!rewardedAd || !rewardedAd->CanShowAd()) return;
    auto keep = rewardedAd;
    // The reward callback captures nothing from this object and looks the facade up when it runs.
    // If the facade is gone by then, the reward is only logged.
    keep->Show([](const Ads::AdReward& reward) {
        if (admanager* facade = admanager::Instance()) facade->rewardOfRewardedVideo();
        engine::log::Info(kTag, "{}", RewardLine(reward));
    });
}

// ---- the second network

void AdmobAds::showEngineInterstitialAd() {
    // The stored remove-ads choice is checked before the network's state, so a player who removed
    // ads gets neither the ad nor the "not ready" log line.
    if (AdsRemoved()) return;
    if (!PlacementNetwork().IsInitialized()) {
        engine::log::Info(kTag, "Interstitial ad not ready at the moment! Please try again later!");
        return;
    }
    engine::log::Info(kTag, "testing");
    PlacementNetwork().Show(myInterId, this);
}

void AdmobAds::ShowEngineRewardedVideo() {
    if (!PlacementNetwork().IsInitialized()) {
        engine::log::Info(kTag, "Rewarded video is not ready at the moment! Please try again later!");
        return;
    }
    engine::log::Info(kTag, "Second ad network is showing its rewarded video.");
    // Raised before Show, because the completion callback may arrive during that call and pays out
    // only when it finds this flag set.
    engineRewarded = true;
    PlacementNetwork().Show(mySurfacingId, this);
}

// Placements can be loaded only once the network is up, so the first loads start here; later ones
// come from OnEngineAdsShowComplete.
void AdmobAds::OnInitializationComplete() {
    engine::log::Error(kTag, "Second ad network initialization complete.");
    PlacementNetwork().Load(mySurfacingId, this);
    PlacementNetwork().Load(myInterId, this);
}

void AdmobAds::OnInitializationFailed(const std::string&, const std::string&) {}
void AdmobAds::OnEngineAdsAdLoaded(const std::string&) {}
void AdmobAds::OnEngineAdsShowFailure(const std::string&, const std::string&, const std::string&) {}
void AdmobAds::OnEngineAdsShowStart(const std::string&) {}
void AdmobAds::OnEngineAdsShowClick(const std::string&) {}

void AdmobAds::OnEngineAdsFailedToLoad(const std::string& placementId, const std::string& error,
                                       const std::string& message) {
    engine::log::Error(kTag, "Second ad network failed to load: {} {} {}", placementId, error, message);
}

// Works in two independent steps: the first decides on the reward from the state and the pending
// flag, the second reloads the placement that was shown, whatever the outcome. For example,
// "video" completing with no reward pending grants nothing but is loaded again.
void AdmobAds::OnEngineAdsShowComplete(const std::string& placementId, Ads::ShowCompletionState state) {
    if (state == Ads::ShowCompletionState::Skipped) {
        engine::log::Error(kTag, "The {} did not finish due to skip.", placementId);
    } else if (state == Ads::ShowCompletionState::Unknown) {
        engine::log::Error(kTag, "The {} did not finish due to an Unknown error.", placementId);
    } else if (engineRewarded) {
        engine::log::Info(kTag, "The {} completed: the viewer earns the reward.", placementId);
        // Cleared before the facade is called, so a second completion finds no pending reward and
        // one request cannot pay twice.
        engineRewarded = false;
        if (admanager* facade = admanager::Instance()) facade->rewardOfRewardedVideo();
    }
    // Only the interstitial and rewarded placements are reloaded; any other id, such as the
    // banner's, falls through.
    if (placementId == myInterId) {
        engine::log::Error(kTag, "Reloading {}.", myInterId);
        PlacementNetwork().Load(myInterId, this);
    } else if (placementId == mySurfacingId) {
        engine::log::Error(kTag, "Reloading {}.", mySurfacingId);
        PlacementNetwork().Load(mySurfacingId, this);
    }
}

// ---- banners

void AdmobAds::SubscribeBanner(const std::shared_ptr<Ads::BannerView>& view) {
    // As with the full-screen ads, the handler lives in the view's own event, so it holds a weak
    // pointer to avoid a cycle.
    std::weak_ptr<Ads::BannerView> weak = view;
    view->OnBannerAdLoaded.Add(this, [weak] {
        auto v = weak.lock();
        engine::log::Info(kTag, "Banner view loaded an ad with response : {}", v ? v->ResponseInfo() : "");
    });
    view->OnBannerAdLoadFailed.Add(this, [](const std::string& error) {
        engine::log::Error(kTag, "Banner view failed to load an ad with error : {}", error);
    });
    view->OnAdPaid.Add(this, [](int64_t value, const std::string& currency) {
        engine::log::Info(kTag, "Banner view paid {} {}.", value, currency);
    });
    view->OnAdImpressionRecorded.Add(this, [] { engine::log::Info(kTag, "Banner view recorded an impression."); });
    view->OnAdClicked.Add(this, [] { engine::log::Info(kTag, "Banner view was clicked."); });
    view->OnAdFullScreenContentOpened.Add(this,
                                          [] { engine::log::Info(kTag, "Banner view full screen content opened."); });
    view->OnAdFullScreenContentClosed.Add(this,
                                          [] { engine::log::Info(kTag, "Banner view full screen content closed."); });
}

// view refers to one of the banner members, so a created banner lands directly in its slot. An
// existing banner is kept and asked to load again, which means unitId and position count only when
// the slot is empty.
void AdmobAds::RequestCornerBanner(std::shared_ptr<Ads::BannerView>& view, const std::string& unitId,
                                   Ads::AdPosition position, bool announce) {
    if (announce) engine::log::Info(kTag, "Creating banner view");
    if (!view) view = MobileNetwork().CreateBanner(unitId, Ads::AdSize::Banner, position);
    if (!view) return;
    // Handlers run by the load could empty the slot through a hide call; the local copy keeps the
    // view valid until LoadAd returns.
    auto keep = view;
    SubscribeBanner(keep);
    Ads::AdRequest request;
    request.keywords.push_back(kBannerKeyword);
    engine::log::Info(kTag, "Loading banner ad.");
    keep->LoadAd(request);
}

// The four corner requests differ only in slot, unit id and position; this one also skips the
// "Creating banner view" log line.
void AdmobAds::reqBannerAdBottomLeft() {
    RequestCornerBanner(bannerAdBottomLeft, bannerAdId1, Ads::AdPosition::BottomLeft, false);
}
void AdmobAds::reqBannerAdBottomRight() {
    RequestCornerBanner(bannerAdBottomRight, bannerAdId2, Ads::AdPosition::BottomRight, true);
}
void AdmobAds::reqBannerAdTopRight() {
    RequestCornerBanner(bannerAdTopRight, bannerAdId3, Ads::AdPosition::TopRight, true);
}
void AdmobAds::reqBannerAdTopLeft() {
    RequestCornerBanner(bannerAdTopLeft, bannerAdId4, Ads::AdPosition::TopLeft, true);
}

void AdmobAds::reqBannerAdBox() {
    if (AdsRemoved()) return;
    // The old box goes first because the position is given when the view is created: a changed
    // boxbannerpos takes effect only through a new view.
    hidereqBannerAdBox();
    if (AdsRemoved()) return;
    // The switch has no default, so a number outside the enum keeps this bottom-left start value.
    Ads::AdPosition position = Ads::AdPosition::BottomLeft;
    switch (boxbannerpos) {
        case BannerBoxPos::bottomleft:
            position = Ads::AdPosition::BottomLeft;
            break;
        case BannerBoxPos::bottomRight:
            position = Ads::AdPosition::BottomRight;
            break;
        case BannerBoxPos::TopLeft:
            position = Ads::AdPosition::TopLeft;
            break;
        case BannerBoxPos::TopRight:
            position = Ads::AdPosition::TopRight;
            break;
        case BannerBoxPos::Center:
            position = Ads::AdPosition::Center;
            break;
        case BannerBoxPos::Top:
            position = Ads::AdPosition::Top;
            break;
        case BannerBoxPos::Bottom:
            position = Ads::AdPosition::Bottom;
            break;
        case BannerBoxPos::CenterLeft:
            position = Ads::AdPosition::BottomLeft;
            break;
        case BannerBoxPos::CenterRight:
            position = Ads::AdPosition::BottomRight;
            break;
    }
    BannerAdBox = MobileNetwork().CreateBanner(bannerAdId5, Ads::AdSize::MediumRectangle, position);
    if (!BannerAdBox) return;
    auto keep = BannerAdBox;
    SubscribeBanner(keep);
    keep->LoadAd({});
}

// Moves the pointer out of the slot before calling the view, so a handler that runs during Destroy
// or Hide already sees an empty slot and a nested call returns at once. Corner banners pass true
// and are destroyed; the box banner passes false and is hidden.
void AdmobAds::Forget(std::shared_ptr<Ads::BannerView>& view, bool destroy) {
    if (!view) return;
    auto keep = std::move(view);
    view.reset();
    if (destroy)
        keep->Destroy();
    else
        keep->Hide();
}

void AdmobAds::hideBannerBottomLeft() { Forget(bannerAdBottomLeft, true); }
void AdmobAds::hideBannerBottomRight() { Forget(bannerAdBottomRight, true); }
void AdmobAds::hideBannerTopLeft() { Forget(bannerAdTopLeft, true); }
void AdmobAds::hideBannerTopRight() { Forget(bannerAdTopRight, true); }
void AdmobAds::hidereqBannerAdBox() { Forget(BannerAdBox, false); }

// Checks every half second and keeps waiting for as long as the network is not initialized.
engine::Routine AdmobAds::ShowBannerWhenInitialized() {
    while (!PlacementNetwork().IsInitialized()) co_await engine::WaitSeconds(0.5);
    // Tested after the wait, so ads removed while the network was starting are respected.
    if (!AdsRemoved()) PlacementNetwork().ShowBanner(mySurfacingIdbanner);
    PlacementNetwork().SetBannerPosition(Ads::AdPosition::Center);
}

// ---- consent and ad removal

void AdmobAds::SetUserConsent(bool accept) {
    // Stores 1 for accept and 2 for deny, which leaves 0 to mean that no answer was given.
    engine::Application::Preferences().SetInt(userConsent, int(accept ? UserConsent::Accept : UserConsent::Deny));
    if (initialized) UpdateUserConsent();
}

void AdmobAds::SetCCPAConsent(bool accept) {
    engine::Application::Preferences().SetInt(ccpaConsent, int(accept ? UserConsent::Accept : UserConsent::Deny));
    if (initialized) UpdateUserConsent();
}

void AdmobAds::UpdateUserConsent() {
    // The answers are read so that a network that takes them could be told;
    // neither of ours does.
    UpdateConsent(UserConsent(GetConsent(userConsent)), UserConsent(GetConsent(ccpaConsent)));
}

void AdmobAds::UpdateConsent(UserConsent, UserConsent) {}

// The default of 0 equals UserConsent::Unset, so a player who never answered reads as Unset.
// ConsentWasSet tests the key itself instead of its value.
int AdmobAds::GetConsent(const std::string& fileName) { return engine::Application::Preferences().GetInt(fileName, 0); }

bool AdmobAds::ConsentWasSet(const std::string& fileName) {
    return engine::Application::Preferences().HasKey(fileName);
}

void AdmobAds::RemoveAds(bool remove) {
    engine::Application::Preferences().SetInt(removeAds, remove ? 1 : 0);
    // Turning ads back on only updates the stored choice; no banner is requested again from here.
    if (!remove) return;
    hideBannerBottomLeft();
    hideBannerBottomRight();
    hideBannerTopLeft();
    hideBannerTopRight();
}

bool AdmobAds::CanShowAds() { return !AdsRemoved(); }
