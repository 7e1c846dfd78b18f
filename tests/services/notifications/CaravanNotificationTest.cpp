// The caravan's notification lives beside the free chest's: it is scheduled
// with its own phrases, stored by its own type, left alone when the shop's
// data replaces the free chest's, and withdrawn on the next launch.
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
#include "services/notifications/LocalPushNotification.h"

using Qirv::Localization::Translator;
using Qirv::LocalPushNotification::LocalPushNotification;

namespace {

struct CaravanPush : ::testing::Test {
    testing_support::TempDir dir;
    std::unique_ptr<engine::Prefs> prefs;
    std::unique_ptr<engine::World> world;
    // One service spans both launches of a test, so what the second launch cancels can be matched
    // with what the first one scheduled.
    std::shared_ptr<servicetest::ScriptedNotifications> service =
        std::make_shared<servicetest::ScriptedNotifications>();
    Qirv::Localization::TranslatorAsset english;
    DataManagement* root = nullptr;

    void SetUp() override {
        engine::log::ResetFaults();
        prefs = std::make_unique<engine::Prefs>(dir.path());
        engine::Application::Install(prefs.get(), nullptr);
        english.DataPath = "en";
        // Phrases are found in steps: the language list maps English to the asset name E, the
        // second loader returns the asset, and its DataPath "en" names the phrase text. The second
        // lambda holds this, so TearDown must clear the loaders before the fixture goes.
        Translator::SetLoaders(
            [](std::string_view name) -> std::optional<std::string> {
                if (name == Translator::kLanguageListResource) return R"({"English": "E"})";
                if (name == "en")
                    return R"({"not.caravan.chest.title": "The caravan is back",
                               "not.caravan.chest.content": "It brought a chest.",
                               "not.shop.free_chest.title": "Free chest",
                               "not.shop.free_chest.content": "Visit the shop."})";
                return std::nullopt;
            },
            [this](std::string_view) { return &english; });
        // Follows SetLoaders, so that the default translator is made anew from these loaders.
        Translator::ResetDefault();
        Services::Platform::SetNotifications(service);
        world = std::make_unique<engine::World>();
        root = world->CreateObject("DataManagement")->AddComponent<DataManagement>();
    }
    void TearDown() override {
        // Destroying the world first lets its components shut down while the service, the
        // translator and the prefs are still in place.
        world.reset();
        Services::Platform::SetNotifications(nullptr);
        Translator::ResetDefault();
        Translator::SetLoaders({}, {});
        engine::Application::Install(nullptr, nullptr);
        EXPECT_EQ(engine::log::FaultCount(), 0);
    }
    void FreeShopIn(double seconds) {
        auto shop = std::make_shared<ShopModel>();
        shop->_id = "Shop.Free";
        // The refresh time is in whole milliseconds: 3600 seconds adds 3,600,000 to the server's
        // current time.
        shop->_refreshTime = std::round(Qirv::PlayFab::ServerTime::Now() + seconds * 1000.0);
        root->GetShopManager()->SetShopModels({shop});
    }
    LocalPushNotification* Launch() {
        auto* n = world->CreateObject("Notifications")->AddComponent<LocalPushNotification>();
        // The component does its launch work by the end of this step, so callers can check the
        // scheduled list as soon as Launch returns.
        world->Step(1.0 / 30);
        return n;
    }
};

}  // namespace

TEST_F(CaravanPush, ScheduledStoredKeptThroughAShopRefreshAndWithdrawnOnTheNextLaunch) {
    // The shop data must be there before the launch, which schedules the free chest from it.
    FreeShopIn(3600);
    LocalPushNotification* n = Launch();
    ASSERT_EQ(service->scheduled.size(), 1u);  // the free chest
    const double expire = 1.9e9;
    n->Add_Notification_Caravan(1800, expire);
    ASSERT_EQ(service->scheduled.size(), 2u);
    // A copy, not a reference: the shop refresh below adds to the vector, which may move its
    // elements.
    const auto caravan = service->scheduled[1];
    EXPECT_EQ(caravan.title, "The caravan is back");
    EXPECT_EQ(caravan.message, "It brought a chest.");
    EXPECT_NEAR(caravan.delay, 1800.0, 1e-3);
    EXPECT_EQ(n->Count(), 2);
    // Type 1 marks the caravan. With 15 significant digits 1.9e9 prints as 1900000000, so the
    // entry reads "<id>,1,1900000000;".
    const std::string caravanEntry = fmt::format("{},1,{:.15g};", caravan.id, expire);
    EXPECT_NE(prefs->GetString(LocalPushNotification::KEY_LOCAL_NOTIFICATION).find(caravanEntry), std::string::npos);

    // New shop data replaces only the free chest's notification.
    n->OnShopDataReceived();
    // Still two: the caravan's entry and the new free chest, which took the place of the old one.
    EXPECT_EQ(n->Count(), 2);
    EXPECT_EQ(service->cancelled, (std::vector<int>{service->scheduled[0].id}));
    EXPECT_NE(prefs->GetString(LocalPushNotification::KEY_LOCAL_NOTIFICATION).find(caravanEntry), std::string::npos);

    // The next launch cancels what the last one left with the platform.
    engine::Object::Destroy(n->GetObject());
    world->Step(1.0 / 30);
    // Drops the cancellation made by the shop refresh, so whatever is found below was cancelled by
    // the second launch.
    service->cancelled.clear();
    Launch();
    // Searched for rather than compared as a whole list, because the launch also cancels the
    // stored free chest.
    EXPECT_NE(std::find(service->cancelled.begin(), service->cancelled.end(), caravan.id), service->cancelled.end());
}
