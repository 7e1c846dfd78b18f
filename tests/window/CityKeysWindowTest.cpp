// The whole route by keys alone, in the window program on a real X server:
// New Game, the city, settings, mute, Persian, back to the loading screen,
// Continue, and quit. What each step did is read back from the stored
// preferences, which the game writes at the end of every frame; the last
// step must end the program by itself.

#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

extern char** environ;

namespace {

using namespace std::chrono_literals;

class CityKeysWindow : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no DISPLAY; run under xvfb-run to cover windows";
        if (std::system("command -v xdotool >/dev/null 2>&1") != 0) GTEST_SKIP() << "xdotool is not installed";
        dataDir = std::filesystem::temp_directory_path() / ("vellmark-city-keys-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dataDir);
        std::string data = dataDir.string();
        const char* argv[] = {VELLMARK_BIN, "--size", "1280x720", "--data-dir", data.c_str(), nullptr};
        ASSERT_EQ(::posix_spawn(&pid, VELLMARK_BIN, nullptr, nullptr, const_cast<char**>(argv), environ), 0);
        std::string window;
        if (FILE* p = ::popen("timeout 20 xdotool search --sync --onlyvisible --name '^Vellmark$' | head -n 1", "r")) {
            char buf[64] = {};
            if (std::fgets(buf, sizeof buf, p)) window = buf;
            ::pclose(p);
        }
        while (!window.empty() && (window.back() == '\n' || window.back() == '\r')) window.pop_back();
        ASSERT_FALSE(window.empty()) << "the game's window did not appear";
        std::system(("xdotool windowfocus --sync " + window + " 2>/dev/null").c_str());
        std::this_thread::sleep_for(1500ms);  // the cover opens over the first screen
    }

    void TearDown() override {
        if (pid > 0 && !Exited(0ms)) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
        std::error_code ec;
        if (!dataDir.empty()) std::filesystem::remove_all(dataDir, ec);
    }

    // Presses the keys in turn, each given time to take effect (pop-ups ease in).
    void Keys(std::initializer_list<const char*> keys, std::chrono::milliseconds after = 500ms) {
        for (const char* key : keys) {
            ASSERT_EQ(std::system((std::string("xdotool key ") + key).c_str()), 0);
            std::this_thread::sleep_for(after);
        }
    }

    // Waits up to five seconds for the stored preferences to hold `text`.
    bool Stored(const std::string& text) {
        for (int i = 0; i < 50; ++i) {
            std::ifstream in(dataDir / "preferences.json");
            std::string all((std::istreambuf_iterator<char>(in)), {});
            if (all.find(text) != std::string::npos) return true;
            std::this_thread::sleep_for(100ms);
        }
        return false;
    }

    // Whether the program has ended within `wait`; keeps its exit status.
    bool Exited(std::chrono::milliseconds wait) {
        for (auto end = std::chrono::steady_clock::now() + wait;;) {
            if (::waitpid(pid, &status, WNOHANG) == pid) {
                pid = 0;
                return true;
            }
            if (std::chrono::steady_clock::now() >= end) return false;
            std::this_thread::sleep_for(100ms);
        }
    }

    std::filesystem::path dataDir;
    pid_t pid = 0;
    int status = 0;
};

TEST_F(CityKeysWindow, NewGameSettingsContinueAndQuit) {
    Keys({"Return"}, 2500ms);  // New Game: the cover closes, the city loads
    ASSERT_TRUE(Stored("\"DefaultPlayer\"")) << "New Game stored no save";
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
