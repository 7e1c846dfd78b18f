// The window program as a player first meets it, driven through a real X
// server: the loading screen's settings gear, its music switch and New
// Game, by mouse clicks and a key. What they did is read back from the
// stored preferences, which the game writes at the end of every frame.

#include "GameWindow.h"

namespace {

using namespace window_test;

class LoadingWindow : public GameWindow {
protected:
    void SetUp() override {
        if (std::string why = MissingTools(); !why.empty()) GTEST_SKIP() << why;
        screen = Layout("");
        settings = Layout("tap btnSettings\\nwait 1\\n");
        ASSERT_TRUE(screen.count("btnSettings") && screen.count("btnNewGame")) << "the loading screen has moved";
        ASSERT_TRUE(settings.count("Switch")) << "the settings have no music switch";
        Launch("loading");
        ASSERT_TRUE(SceneShown(screen["btnNewGame"], false)) << "the loading screen never showed";
    }

    std::map<std::string, Rect> screen, settings;
};

TEST_F(LoadingWindow, SettingsThenNewGameByMouseAndKey) {
    std::string bare = Pixels(settings["Switch"]);
    Click(screen["btnSettings"]);
    ASSERT_TRUE(Rests(settings["Switch"], bare)) << "the settings did not open";
    Click(settings["Switch"]);
    EXPECT_TRUE(Stored("\"key_bgm_mute\": 1")) << "the music switch did not mute";
    std::string covered = Pixels(screen["btnNewGame"]);
    Keys({"Escape"}, 0ms);  // closes the settings
    ASSERT_TRUE(Rests(screen["btnNewGame"], covered)) << "the settings did not close";
    Click(screen["btnNewGame"]);
    EXPECT_TRUE(Stored("\"DefaultPlayer\"")) << "New Game stored no save";
}

}  // namespace
