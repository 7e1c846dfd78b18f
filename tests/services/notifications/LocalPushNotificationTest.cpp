// The free-chest notification: scheduled from the shop's refresh time,
// stored in its exact form, replaced, withdrawn before it falls due, and
// the stored list cleared on launch; and the caravan's beside it, which a
// refresh of the shop leaves alone.
#include "services/notifications/LocalPushNotification.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "../../engine/util/TempDir.h"
#include "../ScriptedPlatform.h"
#include "data/economy/ShopManager.h"
#include "data/root/DataManagement.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/Application.h"
#include "foundation/localization/Translator.h"
#include "foundation/localization/TranslatorAsset.h"
#include "foundation/time/ServerTime.h"

using Qirv::Localization::Translator;
using Qirv::LocalPushNotification::LocalPushNotification;
using Qirv::LocalPushNotification::Notification;
using Qirv::LocalPushNotification::NotificationType;

namespace {

constexpr const char* kKey = LocalPushNotification::KEY_LOCAL_NOTIFICATION;

struct LocalPushTest : ::testing::Test {
    testing_support::TempDir dir;
    std::unique_ptr<engine::Prefs> prefs;
    std::unique_ptr<engine::World> world;
    // Outlives each component a test launches, so its scheduled and cancelled lists build up over
    // the whole test.
    std::shared_ptr<servicetest::ScriptedNotifications> service =
        std::make_shared<servicetest::ScriptedNotifications>();
    Qirv::Localization::TranslatorAsset english, persian;
    DataManagement* root = nullptr;

    void SetUp() override {
        engine::log::ResetFaults();
        prefs = std::make_unique<engine::Prefs>(dir.path());
        engine::Application::Install(prefs.get(), nullptr);
        english.DataPath = "en";
        persian.DataPath = "fa";
        Translator::SetLoaders(
            [](std::string_view name) -> std::optional<std::string> {
                if (name == Translator::kLanguageListResource) return R"({"English": "E", "Iran": "I"})";
                if (name == "en")
                    return R"({"not.shop.free_chest.title": "A free chest awaits",
                               "not.shop.free_chest.content": "Visit the shop.",
                               "not.caravan.chest.title": "The caravan is back",
                               "not.caravan.chest.content": "It brought a chest."})";
                if (name == "fa")
                    return R"({"not.shop.free_chest.title": "xy{1}z",
                               "not.shop.free_chest.content": "ab<color=red>cd</color>{0}"})";
                return std::nullopt;
            },
            [this](std::string_view name) { return name == "E" ? &english : &persian; });
        Translator::ResetDefault();
        Services::Platform::SetNotifications(service);
        world = std::make_unique<engine::World>();
        root = world->CreateObject("DataManagement")->AddComponent<DataManagement>();
    }
    void TearDown() override {
        // The world goes before the service, the translator and the prefs that its components use,
        // and the fault count comes last so that it covers the teardown as well.
        world.reset();
        Services::Platform::SetNotifications(nullptr);
        Translator::ResetDefault();
        Translator::SetLoaders({}, {});
        engine::Application::Install(nullptr, nullptr);
        EXPECT_EQ(engine::log::FaultCount(), 0);
    }
    /// The free shop refreshing `seconds` from now (milliseconds since 1970).
    double FreeShopIn(double seconds) {
        auto shop = std::make_shared<ShopModel>();
        shop->_id = "Shop.Free";
        shop->_refreshTime = std::round(Qirv::PlayFab::ServerTime::Now() + seconds * 1000.0);
        root->GetShopManager()->SetShopModels({shop});
        return shop->_refreshTime;
    }
    LocalPushNotification* Launch() {
        auto* n = world->CreateObject("Notifications")->AddComponent<LocalPushNotification>();
        world->Step(1.0 / 30);
        return n;
    }
    // One stored record: id, type and expiry in seconds with 15 significant digits, closed by a
    // semicolon. Records simply follow one another in the stored string.
    static std::string Stored(int id, int type, double expire) {
        return fmt::format("{},{},{:.15g};", id, type, expire);
    }
};

}  // namespace

TEST(LocalPushTimeBase, MillisecondsBecomeSecondsBySinglePrecisionTenths) {
    // This is 0.001f widened to double. On a present-day timestamp the difference shows: 1.7e12 ms
    // becomes about 1,700,000,080.7 s rather than 1.7e9. Expected expiries must therefore be
    // multiplied by this constant, not divided by 1000.
    EXPECT_EQ(LocalPushNotification::kMsToSec, 0.0010000000474974513);
    Notification n;
    n._id = 17;
    n._type = NotificationType::FreeChest;
    n._expireTimeInSec = 1702345759.123456789;
    // Ten of the 15 digits go to the whole seconds, which leaves five decimals: .123456789 is
    // rounded to .12346. ToData adds no closing semicolon.
    EXPECT_EQ(n.ToData(), "17,2,1702345759.12346");
    Notification back;
    // The second argument is the current time in seconds. The time left is the difference:
    // 1702345759.12346 - 1702345700 = 59.12346.
    ASSERT_TRUE(back.FromData("17,2,1702345759.12346", 1702345700.0));
    EXPECT_EQ(back._id, 17);
    EXPECT_EQ(back._type, NotificationType::FreeChest);
    EXPECT_FLOAT_EQ(back._time, 59.12346f);
}

TEST_F(LocalPushTest, AFreeChestIsScheduledStoredReplacedAndWithdrawnBeforeItIsDue) {
    const double refresh = FreeShopIn(3600);
    LocalPushNotification* n = Launch();
    ASSERT_EQ(service->scheduled.size(), 1u);
    const auto first = service->scheduled[0];
    // The tolerance allows for the time that passes between setting the shop and launching.
    EXPECT_NEAR(first.delay, 3600.0, 2.0);
    EXPECT_EQ(first.title, "A free chest awaits");
    EXPECT_EQ(first.message, "Visit the shop.");
    EXPECT_EQ(first.look.smallIcon, "crown");
    EXPECT_EQ(first.look.smallIconColor, (engine::Color{0.5f, 0.5f, 0.5f, 1.0f}));
    EXPECT_TRUE(first.look.appIconAsLarge);
    const std::string exact = Stored(first.id, 2, refresh * LocalPushNotification::kMsToSec);
    EXPECT_EQ(prefs->GetString(kKey), exact);

    // Fresh shop data replaces the entry: the old one is cancelled, one remains.
    n->OnShopDataReceived();
    n->OnShopDataReceived();
    ASSERT_EQ(service->scheduled.size(), 3u);
    // The first call cancels the launch's entry and schedules number 1; the second cancels number
    // 1 and schedules number 2. Three were scheduled, two cancelled, and number 2 is the one left
    // in the prefs.
    EXPECT_EQ(service->cancelled, (std::vector<int>{first.id, service->scheduled[1].id}));
    EXPECT_EQ(n->Count(), 1);
    EXPECT_EQ(prefs->GetString(kKey), Stored(service->scheduled[2].id, 2, refresh * LocalPushNotification::kMsToSec));

    // A refresh 10.5 s away is scheduled, and withdrawn within the next second.
    FreeShopIn(10.5);
    n->OnShopDataReceived();
    const int nearId = service->scheduled.back().id;
    EXPECT_EQ(n->Count(), 1);
    // Six steps of 1/30 s take 0.2 s off 10.5 s, leaving about 10.3 s, above the ten-second limit.
    // The 30 steps after them leave about 9.3 s, so the entry is withdrawn. The steps do not
    // sleep, so the countdown runs on the world's time.
    for (int i = 0; i < 6; ++i) world->Step(1.0 / 30);
    EXPECT_EQ(n->Count(), 1) << "a fifth of a second in, still more than ten seconds to go";
    for (int i = 0; i < 30; ++i) world->Step(1.0 / 30);
    EXPECT_EQ(n->Count(), 0);
    EXPECT_EQ(service->cancelled.back(), nearId);
    EXPECT_EQ(prefs->GetString(kKey), "");
}

TEST_F(LocalPushTest, ARefreshTenSecondsAwayOrLessSchedulesNothing) {
    // Sits on the limit itself: an entry needs more than ten seconds to go.
    FreeShopIn(10);
    LocalPushNotification* n = Launch();
    EXPECT_TRUE(service->scheduled.empty());
    EXPECT_EQ(n->Count(), 0);
    // Nothing was written at all, unlike after a withdrawal, which leaves the key holding an empty
    // string.
    EXPECT_FALSE(prefs->HasKey(kKey));
}

TEST_F(LocalPushTest, LaunchCancelsTheStoredKnownEntriesSkipsMalformedOnesAndKeepsTheRest) {
    // Six records: "abc" has a single field, "5,2," lacks its expiry and "4,2,1,2" has a field too
    // many, so these three are skipped. Ids 9 and 17 have the known types 1 and 2, and id 3 has
    // type 0, None.
    prefs->SetString(kKey, "abc;5,2,;9,1,1702345000;17,2,1702345759.12346;3,0,99999999999;4,2,1,2;");
    const std::string before = prefs->GetString(kKey);
    LocalPushNotification* n = Launch();
    // The caravan (9) and the free chest (17) go; the untyped entry stays,
    // already counting down; the malformed records are skipped.
    EXPECT_EQ(service->cancelled, (std::vector<int>{9, 17}));
    ASSERT_EQ(n->Count(), 1);
    EXPECT_EQ(n->Entries()[0]._id, 3);
    EXPECT_EQ(n->Entries()[0]._type, NotificationType::None);
    EXPECT_TRUE(service->scheduled.empty()) << "no free shop, nothing scheduled";
    // The cancelled records therefore stay in the prefs after the launch, until something else
    // saves the list.
    EXPECT_EQ(prefs->GetString(kKey), before) << "the launch's removals are not saved on their own";
}

TEST_F(LocalPushTest, InPersianTheMessageIsReversedWithTagsAndPlaceholdersWhole) {
    prefs->SetString(Translator::kLanguageKey, "Iran");
    // SetUp reset the translator before the language was stored, so it is reset again to take up
    // the new choice.
    Translator::ResetDefault();
    // The text is taken as the pieces a, b, <color=red>, c, d, </color>, {0} and their order is
    // reversed. A tag or placeholder counts as one piece, so its own characters keep their order.
    EXPECT_EQ(LocalPushNotification::TexttoPush("not.shop.free_chest.content"), "{0}</color>dc<color=red>ba");
    // The scheduled notification carries both its title and its message prepared so.
    FreeShopIn(3600);
    Launch();
    ASSERT_EQ(service->scheduled.size(), 1u);
    EXPECT_EQ(service->scheduled[0].title, "z{1}yx");
    EXPECT_EQ(service->scheduled[0].message, "{0}</color>dc<color=red>ba");
}

TEST_F(LocalPushTest, TheCaravansIsStoredByItsOwnTypeKeptThroughAShopRefreshAndWithdrawnOnTheNextLaunch) {
    FreeShopIn(3600);
    LocalPushNotification* n = Launch();
    ASSERT_EQ(service->scheduled.size(), 1u);  // the free chest
    const double expire = 1.9e9;
    // Both arguments are in seconds: the delay to wait and the moment of expiry. The expiry is
    // stored as given, without the millisecond factor used for the shop's refresh time.
    n->Add_Notification_Caravan(1800, expire);
    ASSERT_EQ(service->scheduled.size(), 2u);
    // Copied because the refresh below adds to the vector, which would leave a reference dangling
    // if the elements moved.
    const auto caravan = service->scheduled[1];
    EXPECT_EQ(caravan.title, "The caravan is back");
    EXPECT_EQ(caravan.message, "It brought a chest.");
    EXPECT_NEAR(caravan.delay, 1800.0, 1e-3);
    EXPECT_EQ(n->Count(), 2);
    const std::string caravanEntry = Stored(caravan.id, 1, expire);
    EXPECT_NE(prefs->GetString(kKey).find(caravanEntry), std::string::npos);

    // New shop data replaces only the free chest's notification.
    n->OnShopDataReceived();
    EXPECT_EQ(n->Count(), 2);
    // Exactly one cancellation, that of the first free chest; a refresh that cleared the whole
    // list would show the caravan's id here too.
    EXPECT_EQ(service->cancelled, (std::vector<int>{service->scheduled[0].id}));
    EXPECT_NE(prefs->GetString(kKey).find(caravanEntry), std::string::npos);

    // The next launch cancels what the last one left with the platform.
    engine::Object::Destroy(n->GetObject());
    // The step completes the removal of the old component, so the second launch starts from the
    // prefs alone.
    world->Step(1.0 / 30);
    service->cancelled.clear();
    Launch();
    // The stored free chest is cancelled as well, so the test looks for the caravan's id instead
    // of comparing the whole list.
    EXPECT_NE(std::find(service->cancelled.begin(), service->cancelled.end(), caravan.id), service->cancelled.end());
}
