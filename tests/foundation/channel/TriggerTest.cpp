/*
 * Connects UI events to subscriber actions through a publisher and checks the whole path: a button
 * click or a selected spot fires a trigger, the trigger publishes its channel, and the subscribers
 * to that channel run their actions. The helpers configure components while their object is still
 * unbuilt, so the channels are known before the components start. Frames are run in between to let
 * starts and destructions take effect.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "foundation/channel/Publisher.h"
#include "foundation/channel/PublisherTrigger.h"
#include "foundation/channel/SubscriberTrigger.h"
#include "foundation/ui/SlideViewChild.h"

using namespace Qirv::Subscription;
using engine::Object;

namespace {
struct TriggerTest : ::testing::Test {
    engine::World world;
    Publisher* publisher = nullptr;
    void SetUp() override {
        engine::log::ResetFaults();
        publisher = world.CreateObject("Publisher")->AddComponent<Publisher>();
    }
    SubscriberTrigger* Subscriber(const std::string& name, std::vector<std::string> chanels, int* count) {
        Object* o = world.CreateUnbuilt(name);
        auto* s = o->AddComponent<SubscriberTrigger>();
        s->Chanels() = std::move(chanels);
        // The listener keeps the pointer, so the counter must outlive any publish that reaches it.
        s->OnPublishedActions().AddListener([count] { ++*count; });
        world.FinishBuilding(o);
        return s;
    }
    PublisherTrigger* Trigger(const std::string& name, const std::string& chanel, bool withButton,
                              bool withSpot = false) {
        Object* o = world.CreateUnbuilt(name);
        if (withButton) o->AddComponent<engine::Button>();
        if (withSpot) o->AddComponent<Qirv::UI::SlideViewChild>();
        auto* t = o->AddComponent<PublisherTrigger>();
        t->SetChanel(chanel);
        world.FinishBuilding(o);
        return t;
    }
};
}  // namespace

TEST_F(TriggerTest, AButtonClickRunsTheSubscribersActions) {
    int opened = 0, other = 0;
    SubscriberTrigger* s = Subscriber("ShopPanel", {"", "open.shop", "close"}, &opened);
    Subscriber("Else", {"close"}, &other);
    PublisherTrigger* button = Trigger("btnShop", "open.shop", true);
    // A trigger on an object with neither button nor spot is allowed: the fault count at the end
    // is still 0.
    Trigger("label", "open.shop", false);
    world.Step(0.02);
    EXPECT_EQ(publisher->SubscribersByChanel().count(""), 0u) << "an empty name is ignored";
    button->GetComponent<engine::Button>()->Click();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(other, 0);
    // ShopPanel listens to this channel as well, so both counters rise.
    publisher->Publish("close");
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(other, 1);

    Object::Destroy(s->GetObject());
    world.Step(0.02);
    // Here s points to a destroyed component and serves only as a map key; it must not be
    // dereferenced.
    EXPECT_EQ(publisher->ChanelsBySubscriber().count(s), 0u);
    button->GetComponent<engine::Button>()->Click();
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(engine::log::FaultCount(), 0);
}

TEST_F(TriggerTest, AMapSpotPublishesWhenSelectedAndItsButtonIsLeftAlone) {
    int heard = 0;
    Subscriber("Panel", {"stage.focus"}, &heard);
    PublisherTrigger* spot = Trigger("Stage 1", "stage.focus", true, true);
    world.Step(0.02);
    spot->GetComponent<engine::Button>()->Click();
    EXPECT_EQ(heard, 0) << "the spot, not the button, is followed";
    spot->GetComponent<Qirv::UI::SlideViewChild>()->DoSelect();
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(engine::log::FaultCount(), 0);
}

TEST_F(TriggerTest, ASubscriberWithoutAPublisherIsAFault) {
    Object::Destroy(publisher->GetObject());
    // The frame completes the destruction, so the subscriber made next starts with no publisher to
    // join.
    world.Step(0.02);
    int n = 0;
    Subscriber("Orphan", {"x"}, &n);
    world.Step(0.02);
    EXPECT_EQ(engine::log::FaultCount(), 1);
    // The fault was expected, so it is not left in the shared count.
    engine::log::ResetFaults();
}
