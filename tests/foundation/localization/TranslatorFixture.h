/*
 * Answers the translator's requests for texts and assets from maps in memory, so a test changes
 * the content by editing a map and can count the reads. SetUp fills the maps, installs the loaders
 * and resets the shared translator, which then reads its content when a test first uses it through
 * T(). TearDown undoes this process-wide state while the maps still exist. The derived fixture
 * adds a world that lives strictly inside that span.
 */
#pragma once
// A translator on made-up content: text resources and language assets held
// in the fixture, and the settings in a fresh folder.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "../../engine/util/TempDir.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/Application.h"
#include "foundation/localization/Translator.h"
#include "foundation/localization/TranslatorAsset.h"

class TranslatorFixture : public ::testing::Test {
protected:
    void SetUp() override {
        prefs = std::make_unique<engine::Prefs>(dir.path());
        engine::Application::Install(prefs.get(), nullptr);
        // Two steps lead to a table: the list gives a language its asset name, and the asset's
        // DataPath names the text. "Iran" leads to "Localizations/Iran" and from there to
        // "Sources/fa".
        texts["Localizations/Sources/_Language_List_"] =
            R"({"English": "Localizations/English", "Iran": "Localizations/Iran"})";
        texts["Sources/en"] = R"({"a.hello": "Hello", "a.count": "{0} of {1}", "b.num": 5, "b.null": null})";
        texts["Sources/fa"] = R"({"a.hello": "سلام", "fa.only": "عدد ٣ و ۳"})";
        AddAsset("Localizations/English", "Sources/en");
        AddAsset("Localizations/Iran", "Sources/fa");
        Qirv::Localization::Translator::SetLoaders(
            [this](std::string_view name) -> std::optional<std::string> {
                // Counted before the lookup, so a request for a missing text counts as well.
                ++textLoads[std::string(name)];
                auto it = texts.find(std::string(name));
                if (it == texts.end()) return std::nullopt;
                return it->second;
            },
            [this](std::string_view name) -> Qirv::Localization::TranslatorAsset* {
                // The map keeps ownership; the pointer handed out is good until that entry is
                // erased or replaced.
                auto it = assets.find(std::string(name));
                return it == assets.end() ? nullptr : it->second.get();
            });
        Qirv::Localization::Translator::ResetDefault();
    }
    void TearDown() override {
        Qirv::Localization::Translator::ResetDefault();
        // The loaders capture this fixture, so they must not stay installed after it is destroyed.
        Qirv::Localization::Translator::SetLoaders({}, {});
        engine::Application::Install(nullptr, nullptr);
    }

    // Adding a name a second time destroys the asset held under it before.
    void AddAsset(const std::string& name, const std::string& dataPath) {
        auto a = std::make_unique<Qirv::Localization::TranslatorAsset>();
        a->DataPath = dataPath;
        a->SetAssetName(name);
        assets[name] = std::move(a);
    }

    Qirv::Localization::Translator& T() { return Qirv::Localization::Translator::Default(); }

    testing_support::TempDir dir;
    std::unique_ptr<engine::Prefs> prefs;
    std::map<std::string, std::string> texts;
    std::map<std::string, int> textLoads;
    std::map<std::string, std::unique_ptr<Qirv::Localization::TranslatorAsset>> assets;
};

/// The translator with a world of objects for labels to live in; a test
/// fails on any fault logged while it ran.
class TranslatorWorldFixture : public TranslatorFixture {
protected:
    void SetUp() override {
        TranslatorFixture::SetUp();
        engine::log::ResetFaults();
        world = std::make_unique<engine::World>();
    }
    void TearDown() override {
        // The world goes first, so its objects are destroyed while the translator and loaders
        // still work, and any fault they log on the way is counted below.
        world.reset();
        EXPECT_EQ(engine::log::FaultCount(), 0);
        TranslatorFixture::TearDown();
    }

    std::unique_ptr<engine::World> world;
};
