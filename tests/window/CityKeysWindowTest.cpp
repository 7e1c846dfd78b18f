// The whole route by keys alone, in the window program on a real X server,
// for a player past the first-time walkthrough: Continue, the city,
// settings, mute, Persian, back to the loading screen, Continue again, and
// quit. What each step did is read back from the stored
// preferences, which the game writes at the end of every frame; the last
// step must end the program by itself.

#include "GameWindow.h"

namespace {

using namespace window_test;

class CityKeysWindow : public GameWindow {
protected:
    void SetUp() override {
        if (std::string why = MissingTools(false); !why.empty()) GTEST_SKIP() << why;
        Launch("city-keys", {}, VELLMARK_JOURNEYS "/city/save/preferences.json");
        std::this_thread::sleep_for(1500ms);  // the cover opens over the first screen
    }
};

TEST_F(CityKeysWindow, ContinueSettingsContinueAndQuit) {
    Keys({"Return"}, 2500ms);  // Continue: the cover closes, the city loads
    ASSERT_TRUE(Stored("\"DefaultPlayer\"")) << "the save is gone";
    // From the campaign button to the gear; the music switch has the focus.
    Keys({"Right", "Right", "Return", "Return"});
    EXPECT_TRUE(Stored("\"key_bgm_mute\": 1")) << "Enter on the music switch did not mute";
    Keys({"Down", "Down", "Return", "Down", "Return"});
    EXPECT_TRUE(Stored("\"Settings.CurrentLanguage\": \"Iran\"")) << "Persian was not chosen";
    // Out of both pop-ups, then yes to leaving for the loading screen.
    Keys({"Escape", "Escape", "Escape", "Down"});
    Keys({"Return"}, 2500ms);
    EXPECT_TRUE(Stored("\"Settings.CurrentLanguage\": \"English\"")) << "the loading screen kept Persian";
    // Continue, which has the focus, and back out of the city again.
    Keys({"Return"}, 2500ms);
    Keys({"Escape", "Down"});
    Keys({"Return"}, 2500ms);
    // Had Continue stayed on the loading screen, that back would have quit.
    ASSERT_FALSE(Exited(0ms)) << "Continue did not reach the city";
    // Yes to quitting: the program ends by itself, and well.
    Keys({"Escape", "Down", "Return"});
    ASSERT_TRUE(Exited(10s)) << "the game did not quit";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    EXPECT_TRUE(Stored("\"key_bgm_mute\": 1")) << "the mute was lost on the way";
}

}  // namespace
