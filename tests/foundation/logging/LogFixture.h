#pragma once
// The game's log store, emptied around each test, with what reaches the
// console caught in `console` (true for a warning or error).

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "foundation/logging/LogManager.h"

namespace logtest {

struct LogFixture : ::testing::Test {
    Qirv::Logging::LogManager& store = Qirv::Logging::LogManager::Instance();
    std::vector<std::pair<bool, std::string>> console;

    void SetUp() override {
        store.Clear();
        store.RemoveEditorListener();
        Qirv::Logging::LogManager::SetConsole(
            [this](bool warning, const std::string& line) { console.emplace_back(warning, line); });
    }
    void TearDown() override {
        Qirv::Logging::LogManager::SetConsole([](bool, const std::string&) {});
        store.Clear();
    }
};

}  // namespace logtest
