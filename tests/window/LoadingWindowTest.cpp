// The window program as a player first meets it, driven through a real X
// server: the loading screen's settings gear, its music switch and New
// Game, by mouse clicks and a key. What they did is read back from the
// stored preferences, which the game writes at the end of every frame.
// Where the controls lie is asked of the developer tool at the same size.

#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>

extern char** environ;

namespace {

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
};

std::string Output(const std::string& command) {
    std::string out;
    if (FILE* p = ::popen(command.c_str(), "r")) {
        char buf[4096];
        for (size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
        ::pclose(p);
    }
    return out;
}

// The first rectangle of each name in the tree the tool prints after `steps`.
std::map<std::string, Rect> Layout(const std::string& steps) {
    std::string tree =
        Output("printf '" + steps + "tree\\n' | '" + VELLMARK_DEV_BIN + "' --size 1280x720 play - 2>/dev/null");
    std::map<std::string, Rect> rects;
    std::istringstream in(tree);
    for (std::string line; std::getline(in, line);) {
        char name[256];
        Rect r;
        if (std::sscanf(line.c_str(), " %255s [%d,%d,%d,%d]", name, &r.x, &r.y, &r.w, &r.h) == 5 && !rects.count(name))
            rects[name] = r;
    }
    return rects;
}

class LoadingWindow : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no DISPLAY; run under xvfb-run to cover windows";
        if (std::system("command -v xdotool >/dev/null 2>&1") != 0) GTEST_SKIP() << "xdotool is not installed";
        screen = Layout("");
        settings = Layout("tap btnSettings\\nwait 1\\n");
        ASSERT_TRUE(screen.count("btnSettings") && screen.count("btnNewGame")) << "the loading screen has moved";
        ASSERT_TRUE(settings.count("Switch")) << "the settings have no music switch";
        dataDir = std::filesystem::temp_directory_path() / ("vellmark-loading-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dataDir);
        std::string data = dataDir.string();
        const char* argv[] = {VELLMARK_BIN, "--size", "1280x720", "--data-dir", data.c_str(), nullptr};
        ASSERT_EQ(::posix_spawn(&pid, VELLMARK_BIN, nullptr, nullptr, const_cast<char**>(argv), environ), 0);
        window = Output("timeout 20 xdotool search --sync --onlyvisible --name '^Vellmark$' | head -n 1");
        while (!window.empty() && (window.back() == '\n' || window.back() == '\r')) window.pop_back();
        ASSERT_FALSE(window.empty()) << "the game's window did not appear";
        std::system(("xdotool windowfocus --sync " + window + " 2>/dev/null").c_str());
        std::this_thread::sleep_for(std::chrono::seconds(1));  // the cover and the first frames
    }

    void TearDown() override {
        if (pid > 0) {
            ::kill(pid, SIGTERM);
            int status = 0;
            for (int i = 0; i < 50 && ::waitpid(pid, &status, WNOHANG) == 0; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            if (::waitpid(pid, &status, WNOHANG) == 0) {
                ::kill(pid, SIGKILL);
                ::waitpid(pid, &status, 0);
            }
        }
        std::error_code ec;
        if (!dataDir.empty()) std::filesystem::remove_all(dataDir, ec);
    }

    void Click(const Rect& r) {
        std::string cmd = "xdotool mousemove --window " + window + " " + std::to_string(r.x + r.w / 2) + " " +
                          std::to_string(r.y + r.h / 2) + " click 1";
        ASSERT_EQ(std::system(cmd.c_str()), 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(600));  // pop-ups ease in
    }

    // Waits up to five seconds for the stored preferences to hold `text`.
    bool Stored(const std::string& text) {
        for (int i = 0; i < 50; ++i) {
            std::ifstream in(dataDir / "preferences.json");
            std::string all((std::istreambuf_iterator<char>(in)), {});
            if (all.find(text) != std::string::npos) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return false;
    }

    std::map<std::string, Rect> screen, settings;
    std::filesystem::path dataDir;
    std::string window;
    pid_t pid = 0;
};

TEST_F(LoadingWindow, SettingsThenNewGameByMouseAndKey) {
    Click(screen["btnSettings"]);
    Click(settings["Switch"]);
    EXPECT_TRUE(Stored("\"key_bgm_mute\": 1")) << "the music switch did not mute";
    ASSERT_EQ(std::system("xdotool key Escape"), 0);  // closes the settings
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    Click(screen["btnNewGame"]);
    EXPECT_TRUE(Stored("\"DefaultPlayer\"")) << "New Game stored no save";
}

}  // namespace
