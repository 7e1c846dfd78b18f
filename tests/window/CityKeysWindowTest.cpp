// The whole route by keys alone, in the window program on a real X server,
// for a player past the first-time walkthrough: Continue, the city,
// settings, mute, Persian, back to the loading screen, Continue again, and
// quit. What each step did is read back from the stored preferences, which
// the game writes at the end of every frame; each key waits for the screen
// it is meant for, and the last step must end the program by itself.

#include "GameWindow.h"

namespace {

using namespace window_test;

const std::filesystem::path kSave = VELLMARK_JOURNEYS "/city/save/preferences.json";

class CityKeysWindow : public GameWindow {
protected:
    void SetUp() override {
        if (std::string why = MissingTools(); !why.empty()) GTEST_SKIP() << why;
        loading = Layout("", "", kSave);
        city = Layout("key Enter\\nwait-scene City\\nwait 1\\n", "", kSave);
        settings = Layout(
            "key Enter\\nwait-scene City\\nwait 1\\nkey Right\\nkey Right\\nkey Enter\\n"
            "wait-for Popup_Setting\\nwait 1\\n",
            "", kSave);
        language = Layout(
            "key Enter\\nwait-scene City\\nwait 1\\nkey Right\\nkey Right\\nkey Enter\\n"
            "wait-for Popup_Setting\\nwait 1\\nkey Down\\nkey Down\\nkey Enter\\nwait-for Popup_Language\\nwait 1\\n",
            "", kSave);
        confirm =
            Layout("key Enter\\nwait-scene City\\nwait 1\\nkey Escape\\nwait-for Popup_Confirm\\nwait 1\\n", "", kSave);
        ASSERT_TRUE(loading.count("btnContinue")) << "the loading screen has moved";
        for (const char* name : {"btnGate", "btnResearch", "btnSettings"})
            ASSERT_TRUE(city.count(name)) << "the city has no " << name;
        for (const char* name : {"Switch", "Sound", "btnLanguage"})
            ASSERT_TRUE(settings.count(name)) << "the settings have no " << name;
        ASSERT_TRUE(language.count("Iran")) << "the language list has no Persian";
        ASSERT_TRUE(confirm.count("btnConfirm") && confirm.count("Frame")) << "leaving the city asks nothing";
        Launch("city-keys", {}, kSave);
        ASSERT_TRUE(SceneShown(loading["btnContinue"], false)) << "the loading screen never showed";
    }

    /// Keys that leave the scene, then the wait for the next one to show.
    void KeysToScene(std::initializer_list<const char*> keys, const Rect& rest) {
        Keys(keys, 0ms);
        ASSERT_TRUE(SceneShown(rest)) << "the next scene never showed";
    }

    /// From the city, with the language list and the settings open when
    /// `fromLanguage`: back out of each, then yes to leaving the city: the
    /// question opens on its close control, and yes lies below it.
    void LeaveFor(const Rect& rest, bool fromLanguage) {
        if (fromLanguage) {
            ASSERT_TRUE(Press("Escape", settings["Switch"])) << "the language list did not close";
            Settled(settings["Switch"]);
            ASSERT_TRUE(Press("Escape", city["btnGate"])) << "the settings did not close";
            Settled(city["btnGate"]);
        }
        ASSERT_TRUE(Press("Escape", confirm["Frame"])) << "the city did not ask to leave";
        Settled(confirm["Frame"]);
        ASSERT_TRUE(Press("Down", confirm["btnConfirm"])) << "Down did not reach yes";
        KeysToScene({"Return"}, rest);
    }

    std::map<std::string, Rect> loading, city, settings, language, confirm;
};

TEST_F(CityKeysWindow, ContinueSettingsContinueAndQuit) {
    ASSERT_NO_FATAL_FAILURE(KeysToScene({"Return"}, city["btnGate"]));  // Continue: the cover closes, the city loads
    // From the campaign button to the gear; the music switch has the focus.
    ASSERT_TRUE(Press("Right", city["btnResearch"])) << "Right did not reach the research";
    ASSERT_TRUE(Press("Right", city["btnSettings"])) << "Right did not reach the gear";
    ASSERT_TRUE(Press("Return", settings["Switch"])) << "the settings did not open";
    Settled(settings["Switch"]);
    ASSERT_TRUE(Press("Return", settings["Switch"])) << "the music switch did not turn";
    EXPECT_TRUE(Stored("\"key_bgm_mute\": 1")) << "Enter on the music switch did not mute";
    ASSERT_TRUE(Press("Down", settings["Sound"])) << "Down did not reach the sound switch";
    ASSERT_TRUE(Press("Down", settings["btnLanguage"])) << "Down did not reach the language";
    ASSERT_TRUE(Press("Return", language["Iran"])) << "the language list did not open";
    Settled(language["Iran"]);
    ASSERT_TRUE(Press("Down", language["Iran"])) << "Down did not reach Persian";
    Keys({"Return"}, 0ms);
    EXPECT_TRUE(Stored("\"Settings.CurrentLanguage\": \"Iran\"")) << "Persian was not chosen";
    // Out of both pop-ups, then yes to leaving for the loading screen.
    ASSERT_NO_FATAL_FAILURE(LeaveFor(loading["btnContinue"], true));
    EXPECT_TRUE(Stored("\"Settings.CurrentLanguage\": \"English\"")) << "the loading screen kept Persian";
    // Continue, which has the focus, and back out of the city again.
    ASSERT_NO_FATAL_FAILURE(KeysToScene({"Return"}, city["btnGate"]));
    ASSERT_NO_FATAL_FAILURE(LeaveFor(loading["btnContinue"], false));
    // Had Continue stayed on the loading screen, that back would have quit.
    ASSERT_FALSE(Exited(0ms)) << "Continue did not reach the city";
    // Yes to quitting: the program ends by itself, and well.
    ASSERT_TRUE(Press("Escape", confirm["Frame"])) << "the loading screen did not ask to quit";
    Settled(confirm["Frame"]);
    ASSERT_TRUE(Press("Down", confirm["btnConfirm"])) << "Down did not reach yes";
    Keys({"Return"}, 0ms);
    ASSERT_TRUE(Exited(30s)) << "the game did not quit";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    EXPECT_TRUE(Stored("\"key_bgm_mute\": 1")) << "the mute was lost on the way";
}

}  // namespace
