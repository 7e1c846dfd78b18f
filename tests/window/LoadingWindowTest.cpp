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
        if (std::string why = MissingTools(false); !why.empty()) GTEST_SKIP() << why;
        screen = Layout("");
        settings = Layout("tap btnSettings\\nwait 1\\n");
        ASSERT_TRUE(screen.count("btnSettings") && screen.count("btnNewGame")) << "the loading screen has moved";
        ASSERT_TRUE(settings.count("Switch")) << "the settings have no music switch";
        Launch("loading");
        std::this_thread::sleep_for(1s);  // the cover and the first frames
    }

    std::map<std::string, Rect> screen, settings;
};

TEST_F(LoadingWindow, SettingsThenNewGameByMouseAndKey) {
    const auto easeIn = 600ms;  // pop-ups ease in
    Click(screen["btnSettings"], easeIn);
    Click(settings["Switch"], easeIn);
    EXPECT_TRUE(Stored("\"key_bgm_mute\": 1")) << "the music switch did not mute";
    Keys({"Escape"}, easeIn);  // closes the settings
    Click(screen["btnNewGame"], easeIn);
    EXPECT_TRUE(Stored("\"DefaultPlayer\"")) << "New Game stored no save";
}

}  // namespace
