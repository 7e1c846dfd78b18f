// The ad facade's choice of network and the ad object's loads, reloads,
// logging, banners and stored choices, on scripted networks.
#include <gtest/gtest.h>

#include <functional>

#include "../../engine/util/TempDir.h"
#include "ScriptedNetworks.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/Application.h"
#include "services/ads/AdmobAds.h"
#include "services/ads/admanager.h"

using namespace adtest;

namespace {

// Gives a test its own preference folder, world and pair of scripted networks, and collects what
// the ad code logs. A test sets up the scripts first and calls Start afterwards, because the first
// loads are made while the objects are being built, and a script changed later would miss them.
struct AdsFixture : ::testing::Test {
    testing_support::TempDir dir;
    std::unique_ptr<engine::Prefs> prefs;
    std::unique_ptr<engine::World> world;
    // Shared with AdmobAds through SetNetworks, so the test can go on steering the networks and
    // reading their counters while the ad object uses them. They exist before SetUp runs, which
    // lets a test change them ahead of Start.
    std::shared_ptr<ScriptedMobile> mobile = std::make_shared<ScriptedMobile>();
    std::shared_ptr<ScriptedPlacements> placements = std::make_shared<ScriptedPlacements>();
    // Level and text of the lines tagged "Ads", in the order they were logged. Tests clear it to
    // look at a single step.
    std::vector<std::pair<engine::LogLevel, std::string>> lines;
    int sink = 0;
    // Both point at components that belong to the world, so they are invalid once the world is
    // reset. `ads` stays null after Start(false) and in tests that build their objects by hand
    // without setting it.
    admanager* facade = nullptr;
    AdmobAds* ads = nullptr;

    // Also called by hand from InterstitialChooser, so it has to work again after a TearDown on
    // the same fixture. The fault count is reset first so that the check in TearDown sees this
    // run's faults alone.
    void SetUp() override {
        engine::log::ResetFaults();
        prefs = std::make_unique<engine::Prefs>(dir.path());
        engine::Application::Install(prefs.get(), nullptr);
        world = std::make_unique<engine::World>();
        // The text arrives as a view, so it is copied to outlast the call. The lambda holds
        // `this`, which is why TearDown must remove the sink before the fixture goes away.
        sink = engine::log::AddSink([this](engine::LogLevel level, std::string_view tag, std::string_view text) {
            if (tag == "Ads") lines.emplace_back(level, std::string(text));
        });
    }
    // Takes things down in the reverse of their use: the world goes while the networks, the sink
    // and the preferences are still in place, so components being destroyed can still reach them.
    // The fault check comes last and so covers the destruction as well.
    void TearDown() override {
        world.reset();
        AdmobAds::SetNetworks(nullptr, nullptr);
        engine::log::RemoveSink(sink);
        engine::Application::Install(nullptr, nullptr);
        EXPECT_EQ(engine::log::FaultCount(), 0);
    }
    /// The facade and the ad object, as the first scene holds them.
    void Start(bool withAds = true) {
        // The networks must be in place before FinishBuilding, since that call wakes the
        // components, and waking is when the ad object initialises and loads. Adding a component
        // to an unbuilt object starts nothing yet.
        AdmobAds::SetNetworks(mobile, placements);
        engine::Object* o = world->CreateUnbuilt("Ads");
        facade = o->AddComponent<admanager>();
        if (withAds) ads = o->AddComponent<AdmobAds>();
        world->FinishBuilding(o);
    }
    // Needs the text and the level on the same line, so a message logged at another level does not
    // count. The text may be any part of the line.
    bool Has(std::string_view text, engine::LogLevel level) const {
        for (auto& [l, t] : lines)
            if (l == level && t.find(text) != std::string::npos) return true;
        return false;
    }
    // Position of the first line holding the text, or -1 if there is none. Earlier lines with the
    // same text win, so clear `lines` before comparing the order of two messages.
    int IndexOf(std::string_view text) const {
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i].second.find(text) != std::string::npos) return int(i);
        return -1;
    }
    // Adds one for a line that holds the text, however often the text occurs within it.
    int Count(std::string_view text) const {
        int n = 0;
        for (auto& l : lines) n += l.second.find(text) != std::string::npos;
        return n;
    }
    // Rewards are observed through the line the reward hook logs, so clearing `lines` also sets
    // this count back to zero.
    int Rewards() const { return Count("earned reward"); }
};

}  // namespace

// Which network an interstitial request reaches.
TEST_F(AdsFixture, InterstitialChooser) {
    // A row holds the two priority flags, then how the networks behave, then the expected counts.
    // Compare the rows where the preferred network has nothing: the main one hands over to the
    // second without a new load (0, 1, 0), while the second falls back to the main one, which is
    // empty here and loads again (0, 0, 1).
    struct Case {
        const char* what;
        bool admobFirst, engineFirst, admobFill, engineUp;
        int admobShows;
        size_t engineShows;
        int admobRequests;  // loads beyond the first
    } cases[] = {
        {"no preference shows nothing", false, false, true, true, 0, 0, 0},
        {"main network first, ready", true, false, true, true, 1, 0, 0},
        {"main network first, nothing loaded", true, false, false, true, 0, 1, 0},
        {"both flags: the main network wins", true, true, true, true, 1, 0, 0},
        {"second network first, up", false, true, true, true, 0, 1, 0},
        {"second network first, not up", false, true, false, false, 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The framework has already run SetUp, so a pass first undoes the previous state and then
        // builds a new one; the last pass is undone by the framework's own TearDown. New network
        // objects bring the counters back to zero, and `lines` is cleared after the teardown to
        // drop whatever that logged.
        TearDown();
        mobile = std::make_shared<ScriptedMobile>();
        placements = std::make_shared<ScriptedPlacements>();
        lines.clear();
        SetUp();
        mobile->fill = c.admobFill;
        placements->initializes = c.engineUp;
        Start();
        facade->AdmobPriorityInter = c.admobFirst;
        facade->EnginePriorityInter = c.engineFirst;
        // Taken after Start, so the load made during start-up is left out and only loads caused by
        // the request are counted.
        int loadsBefore = mobile->interstitialLoads;
        size_t linesBefore = lines.size();
        facade->ShowGenericVideoAd();
        // Without fill there may be no interstitial object at all, which counts as zero shows.
        EXPECT_EQ(mobile->lastInterstitial ? mobile->lastInterstitial->shows : 0, c.admobShows);
        size_t engineShows = std::count(placements->shows.begin(), placements->shows.end(), ads->myInterId);
        EXPECT_EQ(engineShows, c.engineShows);
        EXPECT_EQ(mobile->interstitialLoads - loadsBefore, c.admobRequests);
        if (!c.admobFirst && !c.engineFirst) {
            EXPECT_EQ(lines.size(), linesBefore) << "nothing is logged";
        }
        // A request that ends at an empty main network both logs the error and starts a load, so
        // the two are checked together.
        if (c.admobRequests) {
            EXPECT_TRUE(Has("Interstitial ad is not ready yet.", engine::LogLevel::Error));
        }
    }
}

// Here the two flags are not alternatives as they are for interstitials: with both set, a single
// call shows a video on each network.
TEST_F(AdsFixture, RewardedChooserRunsBothStepsEngineFirst) {
    Start();
    facade->AdmobPriorityRewarded = true;
    facade->EnginePriorityRewarded = true;
    facade->ShowRewardedVideAdGeneric(3);
    EXPECT_EQ(prefs->GetInt(admanager::kRewardKey), 3);
    EXPECT_EQ(placements->shows, (std::vector<std::string>{ads->mySurfacingId}));
    EXPECT_EQ(mobile->lastRewarded->shows, 1);
    EXPECT_LT(IndexOf("showing its rewarded video"), int(lines.size()));

    // The reward number is stored even when neither flag is set, so 5 replaces 3 although no video
    // is shown. The second network's list still holds the one show from the first call.
    facade->AdmobPriorityRewarded = facade->EnginePriorityRewarded = false;
    facade->ShowRewardedVideAdGeneric(5);
    EXPECT_EQ(prefs->GetInt(admanager::kRewardKey), 5);
    EXPECT_EQ(placements->shows.size(), 1u);
}

// A failed load leaves no ad; showing then asks again. A shown ad that
// closes is replaced, the load logged before the close.
TEST_F(AdsFixture, InterstitialLoadsAndReloads) {
    // Set before Start so that the load made during start-up is the one that fails.
    mobile->fill = false;
    Start();
    // Without ids of its own the game asks only for the network's test units.
    EXPECT_EQ(mobile->interstitialUnit, AdmobAds::kTestInterstitialUnit);
    EXPECT_EQ(mobile->rewardedUnit, AdmobAds::kTestRewardedUnit);
    EXPECT_FALSE(ads->Interstitial());
    EXPECT_TRUE(Has("interstitial ad failed to load an ad with error : no fill", engine::LogLevel::Error));
    mobile->fill = true;
    // This call shows nothing: it logs the error and loads, giving two loads with the one from
    // Start. The scripted load finishes within the call, so the new ad is there straight
    // afterwards, ready for the next request.
    ads->ShowAdmobInterstitialAd();
    EXPECT_EQ(mobile->interstitialLoads, 2);
    EXPECT_TRUE(Has("Interstitial ad is not ready yet.", engine::LogLevel::Error));
    ASSERT_TRUE(ads->Interstitial());

    // Held here because closing the ad loads another, after which `lastInterstitial` no longer
    // refers to the one that was shown.
    auto shown = mobile->lastInterstitial;
    ads->ShowAdmobInterstitialAd();
    EXPECT_EQ(shown->shows, 1);
    // The earlier loads logged the same "Loading the interstitial ad." text. Without this the
    // order check below would find one of those instead of the reload.
    lines.clear();
    shown->OnAdPaid.Invoke(1500, "EUR");
    shown->OnAdFullScreenContentClosed.Invoke();
    EXPECT_TRUE(Has("Interstitial ad paid 1500 EUR.", engine::LogLevel::Info));
    EXPECT_TRUE(shown->destroyed);
    EXPECT_NE(ads->Interstitial(), shown);
    EXPECT_LT(IndexOf("Loading the interstitial ad."), IndexOf("Interstitial ad full screen content closed."));
}

// Mended: the reward's text takes its amount at each "{0}" and is otherwise
// logged as it is, never read as a format.
TEST_F(AdsFixture, RewardedVideoEarnsTheHookAndLogsTheRewardAsData) {
    Start();
    ads->showAdmobRewardedVideoAd();
    auto shown = mobile->lastRewarded;
    // The handler given to the network when the video was shown. The test calls it directly, so it
    // must be set before going on.
    ASSERT_TRUE(shown->earned);
    lines.clear();
    // With an amount of 2 only "{0}" is replaced. "{1}" has no value to take, and "{:>999999}"
    // read as a format would ask for padding to 999999 characters; both must come out unchanged.
    shown->earned({"coins {0} {1} {:>999999}", 2});
    EXPECT_EQ(Rewards(), 1);
    // The hook's line, then the reward's own.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1], std::make_pair(engine::LogLevel::Info, std::string("coins 2 {1} {:>999999}")));
    lines.clear();
    // No placeholder in the text, so the amount 5 does not appear in the line.
    shown->earned({"gems", 5});
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].second, "gems");

    // Makes the reload that follows the close fail, which leaves the ad object with no rewarded
    // video.
    mobile->fill = false;
    shown->OnAdFullScreenContentClosed.Invoke();
    EXPECT_FALSE(ads->Rewarded());
    lines.clear();
    ads->showAdmobRewardedVideoAd();  // nothing ready: nothing at all
    EXPECT_TRUE(lines.empty());
    // One load from Start and one from the close. Asking for a rewarded video that is not there
    // adds none, unlike an interstitial request.
    EXPECT_EQ(mobile->rewardedLoads, 2);
}

// Plays the second network by calling the ad object's callbacks directly. A reward needs two
// things together: a pending rewarded video and a completion in the Completed state.
TEST_F(AdsFixture, SecondNetworkShowingsAndReloads) {
    Start();
    EXPECT_EQ(placements->loads, (std::vector<std::string>{"rewardedVideo", "video"}));
    // This success message is logged at Error level, and the check depends on that level.
    EXPECT_TRUE(Has("initialization complete", engine::LogLevel::Error));
    // Drops the two loads from start-up so that the list compared further down holds reloads only.
    placements->loads.clear();

    // An interstitial completing with no rewarded video pending grants nothing.
    ads->OnEngineAdsShowComplete("video", Ads::ShowCompletionState::Completed);
    EXPECT_EQ(Rewards(), 0);
    EXPECT_EQ(placements->loads, (std::vector<std::string>{"video"}));

    // A skipped rewarded video keeps the reward pending for a later completion.
    ads->ShowEngineRewardedVideo();
    ads->OnEngineAdsShowComplete("rewardedVideo", Ads::ShowCompletionState::Skipped);
    EXPECT_TRUE(Has("The rewardedVideo did not finish due to skip.", engine::LogLevel::Error));
    EXPECT_EQ(Rewards(), 0);
    EXPECT_TRUE(ads->EngineRewardedPending());
    ads->OnEngineAdsShowComplete("rewardedVideo", Ads::ShowCompletionState::Unknown);
    EXPECT_TRUE(Has("did not finish due to an Unknown error.", engine::LogLevel::Error));
    ads->OnEngineAdsShowComplete("rewardedVideo", Ads::ShowCompletionState::Completed);
    EXPECT_EQ(Rewards(), 1);
    EXPECT_FALSE(ads->EngineRewardedPending());
    // A finished show reloads its own placement whatever the outcome: one "video" from the
    // interstitial, then "rewardedVideo" for the skipped, the unknown and the completed result.
    EXPECT_EQ(placements->loads,
              (std::vector<std::string>{"video", "rewardedVideo", "rewardedVideo", "rewardedVideo"}));

    ads->OnEngineAdsFailedToLoad("video", "NO_FILL", "empty");
    EXPECT_TRUE(Has("video NO_FILL empty", engine::LogLevel::Error));
}

// A refused rewarded video must not be left pending, or a later completion would grant a reward
// for a video that was not shown. Both messages are at Info level here, while the main network's
// "not ready" line is an Error.
TEST_F(AdsFixture, SecondNetworkNotUpOnlyLogs) {
    placements->initializes = false;
    Start();
    ads->showEngineInterstitialAd();
    ads->ShowEngineRewardedVideo();
    EXPECT_TRUE(placements->shows.empty());
    EXPECT_TRUE(Has("Interstitial ad not ready at the moment! Please try again later!", engine::LogLevel::Info));
    EXPECT_TRUE(Has("Rewarded video is not ready at the moment! Please try again later!", engine::LogLevel::Info));
    EXPECT_FALSE(ads->EngineRewardedPending());
}

// "RemoveAds" stops the second network's interstitial, the box banner and
// the engine banner; the main network's interstitial still shows.
TEST_F(AdsFixture, RemovedAdsStopOnlyTheirPaths) {
    Start();
    // Requested before the removal, to tell a view that already exists, which is kept, from a new
    // request, which is refused further down.
    ads->reqBannerAdBox();
    auto box = mobile->banners.back();
    ads->RemoveAds(true);
    EXPECT_EQ(prefs->GetInt(AdmobAds::removeAds), 1);
    EXPECT_FALSE(AdmobAds::CanShowAds());
    EXPECT_EQ(ads->BannerBox(), box);  // the box banner stays
    EXPECT_FALSE(box->hidden);

    ads->showEngineInterstitialAd();
    EXPECT_TRUE(placements->shows.empty());
    size_t bannerCount = mobile->banners.size();
    ads->reqBannerAdBox();
    EXPECT_EQ(mobile->banners.size(), bannerCount);
    ads->ShowAdmobInterstitialAd();
    EXPECT_EQ(mobile->lastInterstitial->shows, 1);
    // With the network already initialised the routine gets to its decision within this call, so
    // the result can be checked at once without advancing the world.
    ads->StartRoutine(ads->ShowBannerWhenInitialized());
    EXPECT_TRUE(placements->banners.empty());

    // The same routine shows its banner once the flag is cleared, which proves that the empty list
    // above came from the flag and not from the routine still waiting.
    ads->RemoveAds(false);
    EXPECT_TRUE(AdmobAds::CanShowAds());
    ads->StartRoutine(ads->ShowBannerWhenInitialized());
    EXPECT_EQ(placements->banners, (std::vector<std::string>{"banner"}));
}

// Asking twice for the same corner keeps one view and loads it twice. The corner request carries
// one keyword; the box requests below carry none.
TEST_F(AdsFixture, BannersAndTheirPositions) {
    Start();
    ads->reqBannerAdTopLeft();
    ads->reqBannerAdTopLeft();
    ASSERT_EQ(mobile->banners.size(), 1u);
    auto corner = mobile->banners[0];
    EXPECT_EQ(corner->unitId, AdmobAds::kTestBannerUnit);
    EXPECT_EQ(corner->loads, 2);
    EXPECT_EQ(corner->position, Ads::AdPosition::TopLeft);
    EXPECT_EQ(corner->lastKeywords.size(), 1u);
    lines.clear();
    corner->OnAdClicked.Invoke();
    EXPECT_EQ(Count("Banner view was clicked."), 2);  // subscribed on each request

    // Removing ads destroys a corner banner, whereas a box banner survives it. The flag is cleared
    // again right after, because box requests are refused while it is set and the cases below
    // depend on them.
    ads->RemoveAds(true);
    EXPECT_TRUE(corner->destroyed);
    EXPECT_FALSE(ads->BannerTopLeft());
    ads->RemoveAds(false);

    // Indexes 0 to 3 pick a position of their own; 6 and 9 both end up at TopLeft.
    struct Case {
        int index;
        Ads::AdPosition position;
    } cases[] = {{0, Ads::AdPosition::BottomLeft}, {1, Ads::AdPosition::BottomRight}, {2, Ads::AdPosition::Top},
                 {3, Ads::AdPosition::Bottom},     {6, Ads::AdPosition::TopLeft},     {9, Ads::AdPosition::TopLeft}};
    for (const Case& c : cases) {
        facade->showBoxBanner(c.index);
        auto box = mobile->banners.back();
        EXPECT_EQ(box->position, c.position) << c.index;
        EXPECT_EQ(box->size, Ads::AdSize::MediumRectangle);
        EXPECT_TRUE(box->lastKeywords.empty());
    }
    auto last = mobile->banners.back();
    // The box view is hidden and forgotten but not destroyed, unlike the corner views. The second
    // call finds no view and must cope with that.
    facade->hideBoxBanner();
    facade->hideBoxBanner();
    EXPECT_TRUE(last->hidden);
    EXPECT_FALSE(last->destroyed);
    EXPECT_FALSE(ads->BannerBox());
}

// The facade's direct calls go to the main network alone, whatever the
// priority flags say.
TEST_F(AdsFixture, DirectVideoCallsUseTheMainNetworkOnly) {
    Start();
    facade->EnginePriorityInter = true;
    facade->EnginePriorityRewarded = true;
    // The second network has to be up, otherwise its empty show list would prove nothing about
    // which network the calls choose.
    ASSERT_TRUE(AdmobAds::EngineNetworkInitialized());
    facade->showVideoAd();
    EXPECT_EQ(mobile->lastInterstitial->shows, 1);
    facade->showRewardedVideoAd();
    EXPECT_EQ(mobile->lastRewarded->shows, 1);
    EXPECT_TRUE(placements->shows.empty());
    EXPECT_FALSE(ads->EngineRewardedPending());

    // Nothing loaded: the interstitial is asked for again, the rewarded
    // video is simply not shown, and the second network is still not asked.
    mobile->lastInterstitial->ready = false;
    mobile->lastRewarded->ready = false;
    int interstitialLoads = mobile->interstitialLoads, rewardedLoads = mobile->rewardedLoads;
    facade->showVideoAd();
    facade->showRewardedVideoAd();
    EXPECT_EQ(mobile->interstitialLoads, interstitialLoads + 1);
    EXPECT_EQ(mobile->rewardedLoads, rewardedLoads);
    EXPECT_TRUE(placements->shows.empty());

    // The engine banner call does nothing at all.
    lines.clear();
    size_t banners = mobile->banners.size();
    facade->ShowEngineBannerAd();
    EXPECT_EQ(mobile->banners.size(), banners);
    EXPECT_TRUE(placements->banners.empty());
    EXPECT_TRUE(lines.empty());
}

// Each corner has its own view, unit and position; hiding one corner
// destroys and forgets that view alone, and hiding it again does nothing.
TEST_F(AdsFixture, CornerBannersShowAndHideThroughTheFacade) {
    Start();
    // Four different ids show which field feeds which corner. They are set before the first
    // request because a view gets its unit when it is created.
    ads->bannerAdId1 = "unit/1";
    ads->bannerAdId2 = "unit/2";
    ads->bannerAdId3 = "unit/3";
    ads->bannerAdId4 = "unit/4";
    // Ties the facade's show and hide calls to the ad object's view for one corner. `view` is a
    // function so that it reads the current pointer at each check. `announced` tells whether
    // creating the view logs a line; the bottom left corner does not.
    struct Corner {
        std::function<void()> show, hide;
        std::function<std::shared_ptr<Ads::BannerView>()> view;
        const char* unit;
        Ads::AdPosition position;
        bool announced;
    } corners[] = {
        {[this] { facade->showbannerbottomLeft(); }, [this] { facade->hideBottomLeftBanner(); },
         [this] { return ads->BannerBottomLeft(); }, "unit/1", Ads::AdPosition::BottomLeft, false},
        {[this] { facade->showbannerbottomRight(); }, [this] { facade->hideBottomRightBanner(); },
         [this] { return ads->BannerBottomRight(); }, "unit/2", Ads::AdPosition::BottomRight, true},
        {[this] { facade->showbannerTopRight(); }, [this] { facade->hideTopRightBanner(); },
         [this] { return ads->BannerTopRight(); }, "unit/3", Ads::AdPosition::TopRight, true},
        {[this] { facade->showbannerTopLeft(); }, [this] { facade->hideTopLeftBanner(); },
         [this] { return ads->BannerTopLeft(); }, "unit/4", Ads::AdPosition::TopLeft, true},
    };
    for (const Corner& c : corners) {
        SCOPED_TRACE(c.unit);
        lines.clear();
        c.show();
        ASSERT_FALSE(mobile->banners.empty());
        auto view = mobile->banners.back();
        EXPECT_EQ(c.view(), view);
        EXPECT_EQ(view->unitId, c.unit);
        EXPECT_EQ(view->position, c.position);
        EXPECT_EQ(view->size, Ads::AdSize::Banner);
        EXPECT_EQ(view->loads, 1);
        EXPECT_EQ(Count("Creating banner view"), c.announced ? 1 : 0);
        EXPECT_LT(IndexOf("Loading banner ad."), int(lines.size()));
    }
    ASSERT_EQ(mobile->banners.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        const Corner& c = corners[i];
        SCOPED_TRACE(c.unit);
        c.hide();
        EXPECT_FALSE(c.view());
        // After pass i the views 0 to i are destroyed and the rest untouched: at i = 1 the first
        // two are gone and the last two still live. None is merely hidden.
        for (size_t j = 0; j < 4; ++j) {
            EXPECT_EQ(mobile->banners[j]->destroyed, j <= i) << j;
            EXPECT_FALSE(mobile->banners[j]->hidden) << j;
        }
        c.hide();  // nothing left to hide
        EXPECT_EQ(mobile->banners.size(), 4u);
    }
}

// Every event of a banner view is logged, once for each time it was asked for.
TEST_F(AdsFixture, BannerEventsAreLogged) {
    Start();
    ads->reqBannerAdBottomRight();
    auto view = mobile->banners.back();
    // `raise` fires one event on the view, and `line` is the whole expected text rather than a
    // part of it. Paid amounts are logged as received, so 2500 stays 2500.
    struct Case {
        std::function<void()> raise;
        const char* line;
        engine::LogLevel level;
    } cases[] = {
        {[&] { view->OnBannerAdLoaded.Invoke(); }, "Banner view loaded an ad with response : banner",
         engine::LogLevel::Info},
        {[&] { view->OnBannerAdLoadFailed.Invoke("timeout"); }, "Banner view failed to load an ad with error : timeout",
         engine::LogLevel::Error},
        {[&] { view->OnAdPaid.Invoke(2500, "USD"); }, "Banner view paid 2500 USD.", engine::LogLevel::Info},
        {[&] { view->OnAdImpressionRecorded.Invoke(); }, "Banner view recorded an impression.", engine::LogLevel::Info},
        {[&] { view->OnAdClicked.Invoke(); }, "Banner view was clicked.", engine::LogLevel::Info},
        {[&] { view->OnAdFullScreenContentOpened.Invoke(); }, "Banner view full screen content opened.",
         engine::LogLevel::Info},
        {[&] { view->OnAdFullScreenContentClosed.Invoke(); }, "Banner view full screen content closed.",
         engine::LogLevel::Info},
    };
    // The view was requested once, so one event gives exactly one line. A second request would add
    // a second set of handlers and double it.
    for (const Case& c : cases) {
        lines.clear();
        c.raise();
        ASSERT_EQ(lines.size(), 1u) << c.line;
        EXPECT_EQ(lines[0], std::make_pair(c.level, std::string(c.line)));
    }
    // The box banner's view is subscribed the same way.
    ads->reqBannerAdBox();
    lines.clear();
    mobile->banners.back()->OnAdPaid.Invoke(7, "EUR");
    EXPECT_EQ(
        lines,
        (std::vector<std::pair<engine::LogLevel, std::string>>{{engine::LogLevel::Info, "Banner view paid 7 EUR."}}));
}

// The second network's other callbacks change nothing and log nothing.
TEST_F(AdsFixture, TheSecondNetworksOtherCallbacksDoNothing) {
    Start();
    // Leaves a reward pending so the test can see that none of the callbacks, the show failure
    // included, clears or grants it.
    ads->ShowEngineRewardedVideo();
    ASSERT_TRUE(ads->EngineRewardedPending());
    // These are copies of the lists, so a load or show added by a callback would make the
    // comparison fail.
    auto loads = placements->loads;
    auto shows = placements->shows;
    int interstitialLoads = mobile->interstitialLoads, rewardedLoads = mobile->rewardedLoads;
    lines.clear();
    std::function<void()> calls[] = {
        [&] { ads->OnInitializationFailed("INTERNAL_ERROR", "down"); },
        [&] { ads->OnEngineAdsAdLoaded("video"); },
        [&] { ads->OnEngineAdsShowFailure("rewardedVideo", "NOT_READY", "no fill"); },
        [&] { ads->OnEngineAdsShowStart("rewardedVideo"); },
        [&] { ads->OnEngineAdsShowClick("rewardedVideo"); },
    };
    for (auto& call : calls) call();
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(placements->loads, loads);
    EXPECT_EQ(placements->shows, shows);
    EXPECT_EQ(mobile->interstitialLoads, interstitialLoads);
    EXPECT_EQ(mobile->rewardedLoads, rewardedLoads);
    EXPECT_TRUE(ads->EngineRewardedPending());
    EXPECT_EQ(Rewards(), 0);
}

// Consent can be stored both before and after the ad object wakes, and storing it early starts no
// load. A consent key that was never stored reads as 0.
TEST_F(AdsFixture, ConsentIsStoredOnly) {
    AdmobAds::SetNetworks(mobile, placements);
    engine::Object* o = world->CreateUnbuilt("Ads");
    AdmobAds* early = o->AddComponent<AdmobAds>();  // not woken: nothing initialised yet
    EXPECT_FALSE(AdmobAds::Initialized());
    EXPECT_FALSE(AdmobAds::UserConsentWasSet());
    early->SetUserConsent(false);
    EXPECT_EQ(AdmobAds::GetUserConsent(), int(UserConsent::Deny));
    EXPECT_EQ(mobile->interstitialLoads, 0);
    world->FinishBuilding(o);
    early->SetCCPAConsent(true);
    EXPECT_TRUE(AdmobAds::CCPAConsentWasSet());
    EXPECT_EQ(AdmobAds::GetConsent("CcpaConsent"), int(UserConsent::Accept));
    EXPECT_EQ(AdmobAds::GetConsent("NeverAsked"), 0);
}

// A later copy of either object destroys itself; the first stays for the run.
TEST_F(AdsFixture, KeepTheFirstCopies) {
    Start();
    // Both components sit on the second object, and the decision to destroy it is made as it wakes
    // in FinishBuilding. The load count of 1 shows that the copy did not start loads of its own.
    engine::Object* copy = world->CreateUnbuilt("Ads2");
    copy->AddComponent<admanager>();
    copy->AddComponent<AdmobAds>();
    world->FinishBuilding(copy);
    EXPECT_TRUE(copy->IsDestroying());
    EXPECT_EQ(admanager::Instance(), facade);
    EXPECT_EQ(AdmobAds::Instance(), ads);
    EXPECT_EQ(mobile->interstitialLoads, 1);
}

// Mended: a facade without its ad object used to crash on the first request.
TEST_F(AdsFixture, AFacadeWithoutTheAdObjectDropsRequests) {
    // The flags set below would send the requests to a network if there were an ad object. Without
    // one they end in a warning, and the hide call must cope as well.
    Start(false);
    facade->AdmobPriorityInter = true;
    facade->EnginePriorityRewarded = true;
    facade->ShowGenericVideoAd();
    facade->ShowRewardedVideAdGeneric(1);
    facade->showBoxBanner(2);
    facade->hideTopLeftBanner();
    EXPECT_TRUE(Has("No ad object", engine::LogLevel::Warning));
    EXPECT_TRUE(placements->shows.empty());
}

// The shipped networks have nothing to show: every load reports no fill.
TEST_F(AdsFixture, TheShippedNetworksHaveNoAds) {
    // Null arguments select the shipped networks. The objects are built by hand because Start
    // would put the scripted ones back.
    AdmobAds::SetNetworks(nullptr, nullptr);
    engine::Object* o = world->CreateUnbuilt("Ads");
    facade = o->AddComponent<admanager>();
    ads = o->AddComponent<AdmobAds>();
    world->FinishBuilding(o);
    facade->AdmobPriorityInter = true;
    facade->ShowGenericVideoAd();
    ads->reqBannerAdBottomRight();
    EXPECT_FALSE(ads->Interstitial());
    EXPECT_FALSE(ads->Rewarded());
    EXPECT_TRUE(Has("interstitial ad failed to load an ad with error : no fill", engine::LogLevel::Error));
    EXPECT_TRUE(Has("Banner view failed to load an ad with error : no fill", engine::LogLevel::Error));
    // Their banner views can still be let go of.
    ASSERT_TRUE(ads->BannerBottomRight());
    // Clears the corner view through the same path as with scripted networks. The flag must be off
    // again before the box banner is requested, as that request is refused while ads are removed.
    ads->RemoveAds(true);
    EXPECT_FALSE(ads->BannerBottomRight());
    ads->RemoveAds(false);
    ads->reqBannerAdBox();
    ASSERT_TRUE(ads->BannerBox());
    facade->hideBoxBanner();
    EXPECT_FALSE(ads->BannerBox());
}
