/*
 * Checks that an event keeps its listener list consistent when owners die, when listeners change
 * the list during a call, and when one of them throws.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"

using namespace engine;

namespace {
class Listener : public Component {
public:
    int hits = 0;
    void OnHit(int n) { hits += n; }
};
}  // namespace

TEST(Event, OwnerDeathDropsListenerAndMethodsRemoveByName) {
    World world;
    auto* a = world.CreateObject("a")->AddComponent<Listener>();
    auto* b = world.CreateObject("b")->AddComponent<Listener>();
    Event<int> ev;
    ev.Add(a, &Listener::OnHit);
    ev.Add(b, &Listener::OnHit);
    ev(2);
    EXPECT_EQ(a->hits, 2);
    ev.Remove(a, &Listener::OnHit);
    ev(1);
    EXPECT_EQ(a->hits, 2);
    // Heard both calls, 2 + 1 = 3, while the other listener was removed after the first.
    EXPECT_EQ(b->hits, 3);
    Object::Destroy(b->GetObject());
    // The step lets the destruction take effect before the listeners are checked.
    world.Step(0.01);
    EXPECT_FALSE(ev.HasListeners());
    ev(1);  // nothing dangles
}

TEST(Event, AddAndRemoveDuringInvokeAreSafe) {
    Event<> ev;
    std::vector<int> calls;
    // Declared ahead of the first listener, which captures it by reference; the id is known only
    // once the second is added.
    ListenerId second = 0;
    ev.Add([&] {
        calls.push_back(1);
        ev.Remove(second);
        ev.Add([&] { calls.push_back(3); });
    });
    second = ev.Add([&] { calls.push_back(2); });
    ev();
    EXPECT_EQ(calls, (std::vector<int>{1}));
    ev();
    // The second call reaches the listener added during the first, while the one added this time
    // has to wait again.
    EXPECT_EQ(calls, (std::vector<int>{1, 1, 3}));
}

TEST(Event, ThrowingListenerIsAFaultOthersStillRun) {
    // The fault count is shared by the whole program, so it is cleared before the test and again
    // after it.
    log::ResetFaults();
    Event<> ev;
    int ran = 0;
    ev.Add([] { throw std::runtime_error("x"); });
    ev.Add([&] { ++ran; });
    ev();
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(log::FaultCount(), 1);
    log::ResetFaults();
}
