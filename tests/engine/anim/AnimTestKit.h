#pragma once
// Shared pieces of the animation tests: a world that fails on faults and a
// described component whose fields and actions clips and tweens can reach.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace animtest {

using namespace engine;

/// Records the events and actions it receives, in order.
class Receiver : public Component {
public:
    static void Describe(Fields<Receiver>& f) {
        f.Base<Component>().Name("AnimTestReceiver");
        f.Add("power", &Receiver::power);
        f.Add("count", &Receiver::count);
        f.Add("armed", &Receiver::armed);
        f.Add("tint", &Receiver::tint);
        f.Add("alpha", &Receiver::alpha);
        f.Action("OnHit", &Receiver::OnHit);
        f.Action("OnMark", &Receiver::OnMark);
        f.Action("OnSay", &Receiver::OnSay);
    }
    void OnHit(int amount) { log.push_back("hit" + std::to_string(amount)); }
    void OnMark() { log.push_back("mark"); }
    void OnSay(std::string text) { log.push_back("say:" + text); }
    void OnFieldsWritten() override { ++writes; }

    float power = 0;
    int count = 0;
    bool armed = false;
    Color tint;
    float alpha = 1;
    std::vector<std::string> log;
    int writes = 0;
};

struct WorldFixture : ::testing::Test {
    World world;
    void SetUp() override {
        log::ResetFaults();
        world.SetMaxDelta(1000);
    }
    void TearDown() override { EXPECT_EQ(log::FaultCount(), 0); }
    /// Steps the world by `seconds` in frames of `frame` seconds.
    void Run(double seconds, double frame) {
        double left = seconds;
        while (left > 1e-9) {
            double step = std::min(frame, left);
            world.Step(step);
            left -= step;
        }
    }
};

}  // namespace animtest
