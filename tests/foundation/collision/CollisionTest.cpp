/*
 * Places circles in a world and checks the contacts found between colliders of different types.
 * Contacts are updated in fixed steps: Frame runs one, while a step of 0.001 is too short for one
 * and only lets objects start or be destroyed. Each collider reports begin, update and end to
 * handlers that append lines to one list, so the tests compare both the events and their order.
 * The last test compares the result with a check of every pair.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/World.h"
#include "foundation/collision/BoundingCircle.h"
#include "foundation/collision/Collider.h"
#include "foundation/collision/CollisionManager.h"

using namespace Qirv::Collision;
using engine::Object;

namespace {

struct CollisionTest : ::testing::Test {
    engine::World world;
    CollisionManager* manager = nullptr;
    std::vector<std::string> events;

    void SetUp() override {
        engine::log::ResetFaults();
        manager = world.CreateObject("Collisions")->AddComponent<CollisionManager>();
    }
    void TearDown() override { EXPECT_EQ(engine::log::FaultCount(), 0); }

    Collider* Make(const std::string& name, BoundingType type, glm::vec3 at, float radius = 1) {
        Object* o = world.CreateObject(name);
        o->GetTransform()->SetPosition(at);
        o->AddComponent<BoundingCircle>()->SetRadius(radius);
        Collider* c = o->AddComponent<Collider>();
        c->SetType(type);
        c->AddCollideBegin(o, [this, name](Collider* other) { events.push_back(name + " begin " + other->Name()); });
        c->AddCollideUpdate(o, [this, name](Collider* other) { events.push_back(name + " update " + other->Name()); });
        c->AddCollideEnd(o, [this, name](Collider* other) { events.push_back(name + " end " + other->Name()); });
        return c;
    }
    // One frame holding exactly one fixed step.
    std::vector<std::string> Frame() {
        events.clear();
        world.Step(0.02);
        return events;
    }
    using Lines = std::vector<std::string>;
};

}  // namespace

TEST_F(CollisionTest, OverlapIsStrictAndOnlyXAndYCount) {
    struct Case {
        // Both radii are 1, so the limit is 2: exactly 2 apart is no contact, 1.999 is. A dz of 50
        // changes nothing.
        float dx, dz;
        bool touch;
    } cases[] = {{2.f, 0.f, false}, {1.999f, 0.f, true}, {1.999f, 50.f, true}, {3.f, 0.f, false}};
    for (auto c : cases) {
        Collider* a = Make("a", BoundingType::Character, {0, 0, 0});
        Collider* b = Make("b", BoundingType::Projectile, {c.dx, 0, c.dz});
        world.Step(0.001);  // the shapes take their centres when they start
        EXPECT_EQ(a->IsCollide(*b), c.touch) << c.dx;
        // Both must be gone before the next case, which puts a new pair in the same place.
        Object::Destroy(a->GetObject());
        Object::Destroy(b->GetObject());
        world.Step(0.001);
    }
}

TEST_F(CollisionTest, ContactBeginsLastsAndEndsOnBothSides) {
    Collider* unit = Make("unit", BoundingType::Character, {0, 0, 0});
    Collider* arrow = Make("arrow", BoundingType::Projectile, {0.5f, 0, 0});
    Make("ally", BoundingType::Character, {0.2f, 0, 0});  // same kind as the unit: never reported
    world.Step(0.001);
    // The arrow touches both others, so one step yields two contacts with two lines each, and the
    // collider registered earlier speaks first.
    EXPECT_EQ(Frame(), (Lines{"unit begin arrow", "arrow begin unit", "arrow begin ally", "ally begin arrow"}));
    EXPECT_TRUE(unit->Boundings()[0]->Collided());
    EXPECT_EQ(Frame(), (Lines{"unit update arrow", "arrow update unit", "arrow update ally", "ally update arrow"}));
    Frame();
    arrow->GetTransform()->SetPosition({10, 0, 0});
    EXPECT_EQ(Frame().size(), 4u) << "the shapes move in this frame's update, after its step";
    EXPECT_EQ(Frame(), (Lines{"unit end arrow", "arrow end unit", "arrow end ally", "ally end arrow"}));
    EXPECT_FALSE(unit->Boundings()[0]->Collided());
    EXPECT_TRUE(Frame().empty());
}

TEST_F(CollisionTest, DisablingOrDestroyingEndsTheContact) {
    Collider* unit = Make("unit", BoundingType::Character, {0, 0, 0});
    Collider* wall = Make("wall", BoundingType::Defensive, {1, 0, 0});
    world.Step(0.001);
    Frame();
    wall->SetEnabled(false);
    EXPECT_EQ(Frame(), (Lines{"unit end wall", "wall end unit"}));
    // Enabling again starts a new contact, so the next step gives begin and not update.
    wall->SetEnabled(true);
    EXPECT_EQ(Frame(), (Lines{"unit begin wall", "wall begin unit"}));

    events.clear();
    Object::Destroy(wall->GetObject());
    world.Step(0.001);  // no fixed step: the ends come from the destruction itself
    // The destroyed wall reports first, unlike in a step, where the unit comes first.
    EXPECT_EQ(events, (Lines{"wall end unit", "unit end wall"}));
    EXPECT_TRUE(unit->Collided().empty());
    EXPECT_EQ(manager->Colliders().size(), 1u);
    EXPECT_TRUE(Frame().empty());
}

TEST_F(CollisionTest, MirroredObjectsMirrorTheOffset) {
    Object* o = world.CreateObject("unit");
    o->GetTransform()->SetPosition({3, 1, 7});
    o->GetTransform()->SetLocalScale({-1, 1, 1});
    auto* circle = o->AddComponent<BoundingCircle>();
    circle->SetOffset({0.5f, 0.25f});
    // The x scale of -1 turns the offset around: 3 - 0.5 = 2.5, while y stays 1 + 0.25 = 1.25.
    world.Step(0.001);
    EXPECT_EQ(circle->Center(), glm::vec2(2.5f, 1.25f));
}

TEST_F(CollisionTest, IdsCountUpForTheWholeRun) {
    // The counter is not reset between tests, so only the distance from its current value can be
    // checked.
    int before = Collider::LastId();
    Collider* a = Make("a", BoundingType::Character, {0, 0, 0});
    Collider* b = Make("b", BoundingType::Character, {0, 0, 0});
    EXPECT_EQ(a->Id(), before + 1);
    EXPECT_EQ(b->Id(), before + 2);
}

// A crowd of three kinds, some with a second circle far off: the contacts
// each collider keeps are exactly the other-kind colliders one of whose
// circles overlaps one of its own, in registration order, as a test of
// every pair finds them.
TEST_F(CollisionTest, ACrowdFindsTheSameContactsAsEveryPair) {
    const BoundingType kinds[] = {BoundingType::Character, BoundingType::Projectile, BoundingType::Defensive};
    std::vector<Collider*> crowd;
    uint32_t seed = 12345;
    auto next = [&seed](float lo, float hi) {
        // Unsigned arithmetic wraps at 32 bits, which keeps the sequence going. The shift below
        // leaves 24 bits, which a float holds exactly, so the fraction runs from 0 to just below
        // 1.
        seed = seed * 1664525u + 1013904223u;
        return lo + (hi - lo) * float(seed >> 8) / float(1u << 24);
    };
    for (int i = 0; i < 150; ++i) {
        Collider* c =
            Make("c" + std::to_string(i), kinds[i % 3], {next(-20, 20), next(-6, 6), next(-5, 5)}, next(0.05f, 1.2f));
        // Gives 22 of the 150 colliders a second circle, added after the collider itself; the
        // check after this block disables 14.
        if (i % 7 == 0) {
            auto* far = c->GetObject()->AddComponent<BoundingCircle>();
            far->SetOffset({next(-15, 15), next(-3, 3)});
            far->SetRadius(next(0.1f, 2));
        }
        if (i % 11 == 0) c->SetEnabled(false);
        crowd.push_back(c);
    }
    world.Step(0.001);  // shapes take their centres; colliders gather the late circles
    Frame();
    int contacts = 0;
    for (Collider* a : crowd) {
        // Pairs are tested in order of creation, so the ids come out ascending and the comparison
        // covers the order too. A disabled collider expects none.
        std::vector<int> expected;
        if (a->Enabled())
            for (Collider* b : crowd)
                if (b != a && b->Enabled() && b->Type() != a->Type() && a->IsCollide(*b)) expected.push_back(b->Id());
        EXPECT_EQ(a->Collided(), expected) << a->Name();
        // Each touching pair is counted from both sides, so 40 contacts mean 20 pairs.
        contacts += int(expected.size());
    }
    EXPECT_GT(contacts, 40) << "the crowd is dense enough to test something";
    // The events list is declared after world and so is destroyed before it. Ending the contacts
    // here keeps their end handlers from writing to it later.
    for (Collider* c : crowd) Object::Destroy(c->GetObject());
    world.Step(0.001);  // the ends are raised while the fixture still listens
}
