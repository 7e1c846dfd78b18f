// The window program on the showcase screen, driven through a real X
// server: a click on the button and a key in the name field must change
// what the window shows where their labels are. Where the labels lie is
// asked of the developer tool at the same size, so the layout can change
// without touching this test.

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

struct PixelRect {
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

// The rectangles of the named objects as the tool's tree prints them.
std::map<std::string, PixelRect> Layout() {
    std::string tree =
        Output(std::string("printf 'tree\\n' | '") + VELLMARK_DEV_BIN + "' --scene Showcase --size 1280x720 play -");
    std::map<std::string, PixelRect> rects;
    std::istringstream in(tree);
    for (std::string line; std::getline(in, line);) {
        std::string name;
        PixelRect r;
        char rest[256];
        if (std::sscanf(line.c_str(), " %255s [%d,%d,%d,%d]", rest, &r.x, &r.y, &r.w, &r.h) == 5) {
            name = rest;
            if (!rects.count(name)) rects[name] = r;
        }
    }
    return rects;
}

class ShowcaseWindow : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no DISPLAY; run under xvfb-run to cover windows";
        if (std::system("command -v xdotool >/dev/null 2>&1 && command -v import >/dev/null 2>&1") != 0)
            GTEST_SKIP() << "xdotool or import is not installed";
        rects = Layout();
        for (const char* name : {"Press", "PressSaid", "Name", "NameSaid"})
            ASSERT_TRUE(rects.count(name)) << "the tool's tree has no " << name;
        dataDir = std::filesystem::temp_directory_path() / ("vellmark-window-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dataDir);
        std::string data = dataDir.string();
        const char* argv[] = {VELLMARK_BIN, "--scene",    "Showcase",   "--size",
                              "1280x720",   "--data-dir", data.c_str(), nullptr};
        ASSERT_EQ(::posix_spawn(&pid, VELLMARK_BIN, nullptr, nullptr, const_cast<char**>(argv), environ), 0);
        window = Output("timeout 20 xdotool search --sync --onlyvisible --name '^Vellmark$' | head -n 1");
        while (!window.empty() && (window.back() == '\n' || window.back() == '\r')) window.pop_back();
        ASSERT_FALSE(window.empty()) << "the game's window did not appear";
        // The pointer rests over the window, so keys go to it as well.
        std::system(("xdotool windowfocus --sync " + window + " 2>/dev/null").c_str());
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

    // The window's pixels in a rectangle, as raw RGB.
    std::string Pixels(const PixelRect& r) {
        std::string file = (dataDir / "crop.rgb").string();
        std::string cmd = "import -window " + window + " -crop " + std::to_string(r.w) + "x" + std::to_string(r.h) +
                          "+" + std::to_string(r.x) + "+" + std::to_string(r.y) + " -depth 8 rgb:" + file;
        if (std::system(cmd.c_str()) != 0) return {};
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // Waits up to five seconds for the rectangle to show something else.
    bool ChangesFrom(const PixelRect& r, const std::string& before) {
        for (int i = 0; i < 50; ++i) {
            std::string now = Pixels(r);
            if (!now.empty() && now != before) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return false;
    }

    // Waits up to five seconds for the rectangle to hold still (the window has drawn).
    std::string Settled(const PixelRect& r) {
        std::string last = Pixels(r);
        for (int i = 0; i < 50; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            std::string now = Pixels(r);
            if (!now.empty() && now == last) return now;
            last = now;
        }
        return last;
    }

    void Click(const PixelRect& r) {
        std::string cmd = "xdotool mousemove --window " + window + " " + std::to_string(r.x + r.w / 2) + " " +
                          std::to_string(r.y + r.h / 2) + " click 1";
        ASSERT_EQ(std::system(cmd.c_str()), 0);
    }

    std::map<std::string, PixelRect> rects;
    std::filesystem::path dataDir;
    std::string window;
    pid_t pid = 0;
};

TEST_F(ShowcaseWindow, AClickAndAKeyChangeWhatTheLabelsShow) {
    std::string pressSaid = Settled(rects["PressSaid"]);
    ASSERT_FALSE(pressSaid.empty()) << "the window could not be read";
    Click(rects["Press"]);
    EXPECT_TRUE(ChangesFrom(rects["PressSaid"], pressSaid)) << "the button's label did not change";

    std::string nameSaid = Settled(rects["NameSaid"]);
    Click(rects["Name"]);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(Pixels(rects["NameSaid"]), nameSaid) << "the name's label changed before the key";
    ASSERT_EQ(std::system("xdotool key Return"), 0);
    EXPECT_TRUE(ChangesFrom(rects["NameSaid"], nameSaid)) << "Enter did not hand in the name";
}

}  // namespace
