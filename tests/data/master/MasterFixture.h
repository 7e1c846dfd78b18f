#pragma once
// A throw-away content folder for the master-data tests: each test writes
// the files it needs, mounts them and gets a fresh resource cache, fresh
// bundles and a fresh master-data holder.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "../../engine/util/TempDir.h"
#include "data/assets/CardAsset.h"
#include "data/assets/CharacterAsset.h"
#include "data/master/DatabaseManager.h"
#include "data/master/MasterDataTypes.h"
#include "engine/content/AssetBundle.h"
#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteLoaders.h"
#include "engine/runtime/EngineTypes.h"
#include "engine/util/Paths.h"
#include "foundation/FoundationTypes.h"

using Files = std::vector<std::pair<std::string, std::string>>;

class MasterDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        static bool registered = false;
        if (!registered) {
            engine::RegisterEngineTypes();
            Qirv::RegisterFoundationTypes();    // the shared string and sprite references
            engine::SpriteLoaders::Register();  // portraits are pictures
            RegisterMasterDataTypes();
            registered = true;
        }
        _faults = engine::log::FaultCount();
        // Preferences and stored files go to a folder of the test's own.
        std::filesystem::path data = _tmp / "home";
        std::filesystem::create_directories(data);
        engine::Paths::SetDataDir(data);
    }
    void TearDown() override {
        ResetCaches();
        engine::Resources::Reset();
    }

    static void ResetCaches() {
        CardAsset::Cache().Reset();
        CharacterAsset::CacheBundle().Reset();
        CharacterAsset::ObjectBundle().Reset();
        engine::AssetBundle::UnloadAll();
        DatabaseManager::SetCurrent(nullptr);
    }

    /// Writes the files (and the index) and mounts them.
    void Mount(const Files& files) {
        namespace fs = std::filesystem;
        ResetCaches();
        engine::Resources::Reset();
        fs::path root = _tmp / ("content_" + std::to_string(++_folders));
        fs::remove_all(root);
        fs::create_directories(root);
        std::ofstream index(root / "content.index");
        for (const auto& [path, text] : files) {
            fs::create_directories((root / path).parent_path());
            std::ofstream(root / path) << text;
            index << path << "\n";
        }
        index.close();
        ASSERT_TRUE(engine::Resources::Mount(root.string()));
    }

    int NewFaults() const { return engine::log::FaultCount() - _faults; }

private:
    int _faults = 0;
    testing_support::TempDir _tmp;  // removed with everything in it when the test ends
    int _folders = 0;
};
