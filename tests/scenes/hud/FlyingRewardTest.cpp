#include <gtest/gtest.h>

#include "HudFixture.h"
#include "scenes/hud/FlyingResource.h"
#include "scenes/hud/MainHud.h"

using hudtest::HudFixture;

namespace {

// A HUD with gold, diamond and level counters and packet templates for each.
struct Flying : HudFixture {
    MainHud* hud = nullptr;

    void SetUp() override {
        HudFixture::SetUp();
        Tmpl("components: {FlyingResource: {}}\n", "HUD/TestPacket");
        Tmpl("components: {FlyingResource: {mode: NORMAL}}\n", "HUD/TestStar");
        Tmpl("name: Empty\n", "HUD/TestEmpty");
    }
    /// Builds the HUD into the world (inside a scene when called from a scene builder).
    MainHud* BuildHud() {
        auto packet = engine::Resources::Load<engine::Template>("HUD/TestPacket");
        auto* h = world.CreateObject("Hud")->AddComponent<MainHud>();
        auto bar = [&](const char* name, glm::vec3 at) {
            auto* b = world.CreateObject(name, h->GetObject())->AddComponent<ResourceBar>();
            b->GetTransform()->SetPosition(at);
            return engine::Ref<ResourceBar>(b);
        };
        h->goldBar = bar("gold", {-5, 4, 0});
        h->diamondBar = bar("diamond", {5, 4, 0});
        auto* level = world.CreateObject("level", h->GetObject())->AddComponent<LevelHud>();
        level->resId = "Point.Exp";
        h->levelBar = engine::Ref<LevelHud>(level);
        h->flyingGoldRef = h->flyingDiamondRef = h->flyingExpRef = packet;
        h->flyingStarRef = engine::Resources::Load<engine::Template>("HUD/TestStar");
        return h;
    }
    /// Runs frames until no packet is left, noting each frame's change of `amount`.
    std::vector<int> Land(const std::function<int()>& amount) {
        std::vector<int> changes;
        int last = amount();
        for (int i = 0; i < 600; ++i) {
            Frames(1);
            if (amount() != last) changes.push_back(amount() - last);
            last = amount();
            if (i > 5 && world.FindObjectsOfType<FlyingResource>().empty()) break;
        }
        return changes;
    }
};

}  // namespace

TEST_F(Flying, PacketCountsFollowTheAmount) {
    struct Case {
        int value, minValue, packCount, maxCount, count;
    };
    for (const Case& c : {Case{25, 10, 10, 100, 2}, Case{5, 10, 10, 100, 2}, Case{1, 10, 10, 100, 1},
                          Case{0, 10, 10, 100, 1}, Case{12, 10, 5, 40, 2}, Case{1000, 10, 5, 40, 40},
                          Case{2005, 10, 10, 100, 100}, Case{-5, 10, 10, 100, 1}, Case{-10, 10, 10, 100, -1}})
        EXPECT_EQ(MainHud::GetFlyingObjectCount(c.value, c.minValue, c.packCount, c.maxCount), c.count) << c.value;
}

TEST_F(Flying, EachPacketCreditsItsShareOnArrivalAndTheSharesAddUp) {
    hud = BuildHud();
    Frames(1);
    auto gold = [&] { return profile->gold; };
    auto diamonds = [&] { return profile->diamond; };
    auto exp = [&] { return profile->Exp(); };

    hud->ShowFlyingExp(25, {0, 0, 0});
    EXPECT_EQ(world.FindObjectsOfType<FlyingResource>().size(), 1u);  // launched one at a time
    EXPECT_EQ(exp(), 0);                                              // nothing until they land
    EXPECT_EQ(Land(exp), (std::vector<int>{12, 13}));

    hud->ShowFlyingExp(5, {0, 0, 0});
    EXPECT_EQ(Land(exp), (std::vector<int>{2, 3}));
    hud->ShowFlyingDiamond(12, {0, 0, 0});
    EXPECT_EQ(Land(diamonds), (std::vector<int>{6, 6}));
    hud->ShowFlyingDiamond(1000, {0, 0, 0});
    EXPECT_EQ(Land(diamonds), std::vector<int>(40, 25));

    hud->ShowFlyingGold(2005, {0, 0, 0});
    std::vector<int> expected(99, 20);
    expected.push_back(25);
    EXPECT_EQ(Land(gold), expected);
    EXPECT_EQ(gold(), 2005);
    EXPECT_EQ(diamonds(), 1012);
    EXPECT_EQ(exp(), 30);

    hud->ShowFlyingGold(-10, {0, 0, 0});  // a large debt launches nothing and takes nothing
    Frames(2);
    EXPECT_TRUE(world.FindObjectsOfType<FlyingResource>().empty());
    EXPECT_EQ(gold(), 2005);
}

TEST_F(Flying, APacketHomesOntoItsCounter) {
    hud = BuildHud();
    Frames(1);
    hud->ShowFlyingGold(1, {0, -3, 0});
    FlyingResource* packet = world.FindObjectOfType<FlyingResource>();
    ASSERT_NE(packet, nullptr);
    glm::vec3 start = packet->GetTransform()->Position();
    EXPECT_EQ(start, glm::vec3(0, -3, 0));
    float closest = 1e9f;
    for (int i = 0; i < 60 && packet && packet->Flying(); ++i) {
        Frames(1);
        if (world.FindObjectOfType<FlyingResource>() != packet) break;
        glm::vec3 p = packet->GetTransform()->Position();
        closest = std::min(closest, std::hypot(p.x + 5, p.y - 4));
    }
    EXPECT_LT(closest, 1.0f);  // it ends up near the gold counter at (-5, 4)
    EXPECT_EQ(profile->gold, 1);
}

TEST_F(Flying, ASpeedMovesAPacketAlongItsDirectionForOneFrame) {
    auto* packet = Make<FlyingResource>("Coin");
    Frames(1, 0.25);
    packet->ApplySpeed(8, 3.14159265f / 2);  // straight up, two units in a quarter of a second
    glm::vec3 p = packet->GetTransform()->Position();
    EXPECT_NEAR(p.x, 0, 1e-5);
    EXPECT_NEAR(p.y, 2, 1e-5);
    EXPECT_EQ(p.z, 0);
    packet->ApplySpeed(4, 3.14159265f);  // then one unit to the left
    p = packet->GetTransform()->Position();
    EXPECT_NEAR(p.x, -1, 1e-5);
    EXPECT_NEAR(p.y, 2, 1e-5);
}

TEST_F(Flying, StarsCallBackOncePerStar) {
    hud = BuildHud();
    Frames(1);
    int arrived = 0;
    hud->SpawnFlyingStar(5, {0, 0, 0}, {3, 3, 0}, [&] { ++arrived; });
    Land([&] { return arrived; });
    EXPECT_EQ(arrived, 3);
    hud->SpawnFlyingStar(0, {0, 0, 0}, {3, 3, 0}, [&] { ++arrived; });
    Land([&] { return arrived; });
    EXPECT_EQ(arrived, 4);
}

TEST_F(Flying, WithoutATargetOrAPacketTheRewardIsCreditedAtOnce) {
    hud = BuildHud();
    Frames(1);
    engine::Object::Destroy(hud->levelBar->GetObject());
    Frames(1);
    hud->ShowFlyingExp(40, {0, 0, 0});
    EXPECT_EQ(profile->Exp(), 40);
    hud->flyingGoldRef = engine::Resources::Load<engine::Template>("HUD/TestEmpty");  // a template with no packet
    hud->ShowFlyingGold(35, {0, 0, 0});
    Land([&] { return profile->gold; });
    EXPECT_EQ(profile->gold, 35);
    hud->flyingGoldRef = {};
    hud->ShowFlyingGold(7, {0, 0, 0});
    EXPECT_EQ(profile->gold, 42);
}

// The whole reward reaches the profile when the scene changes in mid-flight:
// the packets in the air credit as they go, and what had yet to be launched
// is credited by the HUD as it goes.
TEST_F(Flying, ASceneChangeInMidFlightCreditsEveryShareExactlyOnce) {
    world.SetSceneBuilder([this](engine::World&, const std::string& scene) {
        if (scene == "Map") hud = BuildHud();
        return scene == "Map" || scene == "City";
    });
    world.LoadScene("Map");
    Frames(2);
    ASSERT_NE(hud, nullptr);
    profile->gold = 100;
    hud->ShowFlyingGold(2005, {0, 0, 0});  // 100 packets, 3.3 s to launch
    hud->ShowFlyingDiamond(12, {0, 0, 0});
    Frames(50);  // some have landed, some are flying, most are still to come
    int landed = profile->gold - 100;
    EXPECT_GT(landed, 0);
    EXPECT_LT(landed, 2005);
    EXPECT_EQ(profile->diamond, 12);

    world.LoadScene("City");
    Frames(1);
    EXPECT_EQ(MainHud::Default(), nullptr);
    EXPECT_TRUE(world.FindObjectsOfType<FlyingResource>().empty());
    EXPECT_EQ(profile->gold, 100 + 2005);
    Frames(120);
    EXPECT_EQ(profile->gold, 100 + 2005);
    EXPECT_EQ(profile->diamond, 12);
}
