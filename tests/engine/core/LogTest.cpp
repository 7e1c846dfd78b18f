/*
 * Checks that the echo level decides what reaches stderr while a registered sink hears each line
 * whatever its level.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"

using namespace engine;

namespace {

// The echo level only quiets the console: every line still reaches the sinks.
TEST(Log, TheEchoLevelFiltersTheConsoleButNotTheSinks) {
    // The sink writes into this local vector by reference, so it is removed before the test ends.
    std::vector<std::string> heard;
    int sink = log::AddSink([&](LogLevel, std::string_view, std::string_view text) { heard.emplace_back(text); });
    auto echoed = [](auto write) {
        ::testing::internal::CaptureStderr();
        write();
        return ::testing::internal::GetCapturedStderr();
    };

    std::string out = echoed([] {
        log::Info("Shop", "opened");
        log::Warn("Shop", "price missing");
    });
    EXPECT_EQ(out, "[warning] Shop: price missing\n") << "warnings and worse by default";

    log::SetEchoLevel(LogLevel::Error);
    out = echoed([] {
        log::Warn("Shop", "price missing");
        log::Error("Shop", "no stock file");
    });
    EXPECT_EQ(out, "[error] Shop: no stock file\n");

    log::SetEchoLevel(LogLevel::Info);
    out = echoed([] { log::Info("Shop", "opened"); });
    EXPECT_EQ(out, "[info] Shop: opened\n");

    // The level outlives the test, so the default is put back for later ones.
    log::SetEchoLevel(LogLevel::Warning);
    log::RemoveSink(sink);
    // Two lines from the first block, two from the second and one from the third, including those
    // the console held back.
    std::vector<std::string> want = {"opened", "price missing", "price missing", "no stock file", "opened"};
    EXPECT_EQ(heard, want);
}

}  // namespace
