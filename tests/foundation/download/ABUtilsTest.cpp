/*
 * Checks that bundles and single templates are loaded by routines that hand their result to a
 * callback. The fixture writes a small content folder, mounts it and adds a component to run the
 * routines on; each test then starts a routine, steps the world one frame and looks at what the
 * callback received. The mounted content and open bundles are global, so the fixture releases them
 * before it deletes the folder.
 */
#include "foundation/download/ABUtils.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/core/World.h"

using Qirv::Bundle::ABUtils;
namespace fs = std::filesystem;

namespace {

// The routines need a component to run on, as the bundle loader is in the game.
class Loader : public engine::Component {};

// A content folder of its own with one bundle holding one template.
struct ABUtilsTest : ::testing::Test {
    // The process id keeps test programs running side by side out of each other's folders.
    fs::path dir = fs::temp_directory_path() / ("bundles-test-" + std::to_string(::getpid()));
    engine::World world;
    Loader* loader = nullptr;
    std::vector<std::string> warnings;
    int sink = 0;

    void SetUp() override {
        engine::log::ResetFaults();
        fs::create_directories(dir / "bundles/card");
        // These streams are temporaries, closed and flushed at the end of their statements, so the
        // files are complete before Mount is called.
        std::ofstream(dir / "bundles/card/Badge.yaml") << "tag: Badge\n";
        std::ofstream(dir / "bundles/card/Frame.yaml") << "tag: Frame\n";
        std::ofstream(dir / "content.index") << "bundles/card/Badge.yaml\nbundles/card/Frame.yaml\n";
        ASSERT_TRUE(engine::Resources::Mount(dir.string()));
        loader = world.CreateObject("BundleLoader")->AddComponent<Loader>();
        sink = engine::log::AddSink([this](engine::LogLevel level, std::string_view, std::string_view text) {
            if (level == engine::LogLevel::Warning) warnings.emplace_back(text);
        });
    }
    void TearDown() override {
        engine::log::RemoveSink(sink);
        engine::AssetBundle::UnloadAll();
        engine::Resources::Reset();
        fs::remove_all(dir);
        // Checked last, so that faults raised while unloading count against the test too.
        EXPECT_EQ(engine::log::FaultCount(), 0);
    }
};

}  // namespace

TEST_F(ABUtilsTest, ABundleIsHandedOverOnceLoaded) {
    EXPECT_EQ(ABUtils::GetAssetPath("card"), ABUtils::StreamingAssetFolder() + "/card");
    engine::AssetBundle* got = nullptr;
    int calls = 0;
    loader->StartRoutine(ABUtils::LoadBundle("card", [&](engine::AssetBundle* b) {
        got = b;
        ++calls;
    }));
    // The routine runs up to its first wait inside StartRoutine, so the warning is there before
    // any step.
    EXPECT_EQ(warnings, (std::vector<std::string>{"path name card"}));
    EXPECT_EQ(calls, 0) << "loading takes a frame";
    world.Step(0.02);
    ASSERT_EQ(calls, 1);
    ASSERT_TRUE(got);
    EXPECT_EQ(got->LoadAllAssets<engine::Template>().size(), 2u);

    // Starts out as a valid pointer, so finding null afterwards proves that the callback ran for
    // the missing bundle.
    engine::AssetBundle* missing = got;
    loader->StartRoutine(ABUtils::LoadBundle("none", [&](engine::AssetBundle* b) { missing = b; }));
    world.Step(0.02);
    EXPECT_EQ(missing, nullptr);
}

TEST_F(ABUtilsTest, AnObjectIsMadeFromANamedTemplate) {
    engine::Object* made = nullptr;
    // A made-up non-null address that is not dereferenced. It becomes null only if the callback
    // runs and passes null.
    engine::Object* absent = reinterpret_cast<engine::Object*>(1);
    loader->StartRoutine(ABUtils::LoadBundle("card", "Frame", [&](engine::Object* o) { made = o; }));
    loader->StartRoutine(ABUtils::LoadBundle("card", "Nothing", [&](engine::Object* o) { absent = o; }));
    world.Step(0.02);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->Tag(), "Frame");
    EXPECT_EQ(absent, nullptr);
    EXPECT_TRUE(warnings.empty()) << "only the bundle form writes its path";
}
