#pragma once
// A clean slate for data tests: stored preferences in a fresh folder of
// their own, no default player, no HUD counters, the device clock, and a
// record of every log line at warning level or above.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data/player/Player.h"
#include "data/player/ResourceCounters.h"
#include "data/records/RecordClock.h"
#include "engine/content/Resources.h"
#include "engine/content/TextAsset.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/Application.h"

namespace datatest {

class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "vellmark-data-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        _path = pattern;
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(_path, ec);
    }
    const std::filesystem::path& path() const { return _path; }

private:
    std::filesystem::path _path;
};

struct DataFixture : ::testing::Test {
    TempFolder folder;
    std::unique_ptr<engine::Prefs> prefs;
    std::vector<std::string> warnings;
    int sink = 0;

    void SetUp() override {
        OpenPrefs();
        Player::ClearDefaultData(false);
        ResourceCounters::Install(nullptr);
        RecordClock::SetSource(nullptr);
        engine::log::ResetFaults();
        sink = engine::log::AddSink([this](engine::LogLevel level, std::string_view, std::string_view text) {
            if (level >= engine::LogLevel::Warning) warnings.emplace_back(text);
        });
    }
    void TearDown() override {
        engine::log::RemoveSink(sink);
        Player::ClearDefaultData(false);
        RecordClock::SetSource(nullptr);
        engine::Application::Install(nullptr, nullptr);
        EXPECT_EQ(engine::log::FaultCount(), 0);
    }
    /// Opens the preferences of the test's folder anew, as a second run would.
    void OpenPrefs() {
        engine::Application::Install(nullptr, nullptr);
        prefs = std::make_unique<engine::Prefs>(folder.path());
        engine::Application::Install(prefs.get(), nullptr);
    }
    static void AddText(const std::string& name, const std::string& text) {
        auto asset = std::make_unique<engine::TextAsset>();
        asset->SetText(text);
        engine::Resources::Add(std::move(asset), name);
    }
};

}  // namespace datatest
