// Quest points fly to the quest chest and, unlike gold or diamonds, credit
// nothing to the profile when they land: the quests keep their own count.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "HudFixture.h"
#include "scenes/hud/FlyingResource.h"
#include "scenes/hud/MainHud.h"

using hudtest::HudFixture;

namespace {

// Starts each test one frame in, with the chest at (6, -2) and a packet template that carries
// nothing but a FlyingResource, so one found in the world is a launched packet.
struct FlyingQuestPoint : HudFixture {
    MainHud* hud = nullptr;

    void SetUp() override {
        HudFixture::SetUp();
        Tmpl("components: {FlyingResource: {}}\n", "HUD/TestQuestPacket");
        hud = Make<MainHud>("Hud");
        engine::Object* chest = Obj("chestQP", hud->GetObject());
        chest->GetTransform()->SetPosition({6, -2, 0});
        hud->chestQP = engine::Ref<engine::Object>(chest);
        hud->flyingQuestPoint = engine::Resources::Load<engine::Template>("HUD/TestQuestPacket");
        world.Step(1.0 / 30);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(1.0 / 30);
    }
};

}  // namespace

TEST_F(FlyingQuestPoint, PacketsReachTheChestAndCreditNothing) {
    profile->gold = 5;
    profile->diamond = 7;
    hud->ShowFlyingQuestPoint(30, {0, 0, 0});
    std::vector<engine::Ref<FlyingResource>> seen;  // every packet, by identity
    float closest = 1e9f;
    // Packets are launched over several frames and vanish on landing, so no single frame holds
    // them all; the distinct ones are gathered as frames pass, for at most 300 frames or 10
    // seconds.
    for (int i = 0; i < 300; ++i) {
        Frames(1);
        auto packets = world.FindObjectsOfType<FlyingResource>();
        for (FlyingResource* p : packets) {
            engine::Ref<FlyingResource> ref(p);
            if (std::find(seen.begin(), seen.end(), ref) == seen.end()) seen.push_back(ref);
            glm::vec3 at = p->GetTransform()->Position();
            // Distance to the chest at (6, -2): a packet at (5.5, -2) gives 0.5, inside the limit
            // of 1 checked below.
            closest = std::min(closest, std::hypot(at.x - 6, at.y + 2));
        }
        if (i > 5 && packets.empty()) break;
    }
    EXPECT_EQ(int(seen.size()), MainHud::GetFlyingObjectCount(30, 10, 10, 100));
    EXPECT_LT(closest, 1.0f) << "the packets home onto the quest chest";
    EXPECT_TRUE(world.FindObjectsOfType<FlyingResource>().empty());
    EXPECT_EQ(profile->gold, 5);
    EXPECT_EQ(profile->diamond, 7);
    EXPECT_EQ(profile->Exp(), 0);
}

TEST_F(FlyingQuestPoint, WithoutTheChestNothingFlies) {
    // A frame passes before the launch, so the HUD is asked with its chest already gone.
    // FlyingRewardTest shows experience being credited at once when its counter is missing; here
    // the points are simply not shown.
    engine::Object::Destroy(hud->chestQP.Get());
    Frames(1);
    hud->ShowFlyingQuestPoint(30, {0, 0, 0});
    Frames(2);
    EXPECT_TRUE(world.FindObjectsOfType<FlyingResource>().empty());
    EXPECT_EQ(profile->gold, 0);
    EXPECT_EQ(profile->Exp(), 0);
}
