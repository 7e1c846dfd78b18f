/*
 * Checks that a publisher delivers each message to a channel's subscribers in order of
 * subscription, and that its two indexes, by channel and by subscriber, stay in step. Listeners
 * write to one shared log, which gives the order of delivery as text. Their optional reaction runs
 * in the middle of a publish, which lets a test change the subscriptions during delivery.
 */
#include "foundation/channel/Publisher.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/World.h"

using namespace Qirv::Subscription;

namespace {

struct Listener : ISubscriber {
    std::string name;
    std::vector<std::string>* log;
    std::function<void()> react;
    Listener(std::string n, std::vector<std::string>* l) : name(std::move(n)), log(l) {}
    void OnPublished(const std::string& chanel, const std::any& data) override {
        std::string line = name + "@" + chanel;
        // The pointer form of any_cast gives null for other types and for empty data, so such
        // messages are logged without a suffix.
        if (auto* s = std::any_cast<std::string>(&data)) line += ":" + *s;
        log->push_back(line);
        if (react) react();
    }
};

struct PublisherTest : ::testing::Test {
    engine::World world;
    Publisher* publisher = world.CreateObject("Publisher")->AddComponent<Publisher>();
    std::vector<std::string> log;
    Listener a{"a", &log}, b{"b", &log}, c{"c", &log};
};

}  // namespace

TEST_F(PublisherTest, SubscribersAreToldInOrderOncePerSubscription) {
    EXPECT_EQ(Publisher::Instance(), publisher);
    publisher->Subscribe("open", &a);
    publisher->Subscribe("open", &b);
    publisher->Subscribe("open", &a);
    publisher->Subscribe("close", &b);
    publisher->Publish("open", std::string("shop"));
    EXPECT_EQ(log, (std::vector<std::string>{"a@open:shop", "b@open:shop", "a@open:shop"}));
    log.clear();
    // Removes only the first of the two entries for a, leaving b and then a.
    publisher->Unsubscribe("open", &a);
    publisher->Unsubscribe("open", &c);  // not there: nothing changes
    publisher->Unsubscribe("nowhere", &a);
    publisher->Publish("open");
    EXPECT_EQ(log, (std::vector<std::string>{"b@open", "a@open"}));
    log.clear();
    publisher->Publish("silent");
    EXPECT_TRUE(log.empty());
}

TEST_F(PublisherTest, UnsubscribingAllLeavesNoEmptyEntries) {
    publisher->Subscribe("x", &a);
    publisher->Subscribe("y", &a);
    publisher->Subscribe("y", &b);
    // a was the only subscriber of x, so that key must go with it.
    publisher->UnsubcribeAll(&a);
    EXPECT_EQ(publisher->ChanelsBySubscriber().count(&a), 0u);
    EXPECT_EQ(publisher->SubscribersByChanel().count("x"), 0u);
    ASSERT_EQ(publisher->SubscribersByChanel().count("y"), 1u);
    EXPECT_EQ(publisher->SubscribersByChanel().at("y"), (std::vector<ISubscriber*>{&b}));
}

TEST_F(PublisherTest, SubscribersMayLeaveOrJoinWhileAChannelIsPublished) {
    publisher->Subscribe("go", &a);
    publisher->Subscribe("go", &b);
    publisher->Subscribe("go", &c);
    a.react = [&] {
        publisher->UnsubcribeAll(&a);
        publisher->Unsubscribe("go", &b);
        publisher->Subscribe("go", &b);  // joins again at the end: next time
    };
    c.react = [&] { publisher->UnsubcribeAll(&c); };
    // Delivery keeps the order the list had at the start, a b c, while a's reaction turns the live
    // list into c b. When c then leaves, only b remains for the second publish.
    publisher->Publish("go");
    EXPECT_EQ(log, (std::vector<std::string>{"a@go", "b@go", "c@go"})) << "b is subscribed again";
    log.clear();
    publisher->Publish("go");
    EXPECT_EQ(log, (std::vector<std::string>{"b@go"}));

    log.clear();
    b.react = [&] { publisher->UnsubcribeAll(&b); };
    publisher->Subscribe("go", &c);
    publisher->Publish("go");
    EXPECT_EQ(log, (std::vector<std::string>{"b@go", "c@go"}));
    EXPECT_TRUE(publisher->SubscribersByChanel().empty());
}
