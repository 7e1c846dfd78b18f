#pragma once
// The window program on a real X server, for the tests that drive it as a
// player does: it starts the game in its own data folder, finds its
// window, sends clicks and keys through xdotool, reads the preferences the
// game stores at the end of every frame, and ends the program afterwards.
// Where controls lie is asked of the developer tool at the same size, so
// the layouts can change without touching the tests.

#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace window_test {

using namespace std::chrono_literals;

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
};

/// What a shell command prints on its standard output.
inline std::string Output(const std::string& command) {
    std::string out;
    if (FILE* p = ::popen(command.c_str(), "r")) {
        char buf[4096];
        for (size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
        ::pclose(p);
    }
    return out;
}

/// The first rectangle of each name in the tree the developer tool prints
/// after `steps` (play-script lines, each ending in "\\n"); `options` go
/// before the command, e.g. "--scene Showcase".
inline std::map<std::string, Rect> Layout(const std::string& steps, const std::string& options = "") {
    std::string tree = Output("printf '" + steps + "tree\\n' | '" + VELLMARK_DEV_BIN + "' " + options +
                              " --size 1280x720 play - 2>/dev/null");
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

/// Whether this machine can run the window tests; the reason when not.
inline std::string MissingTools(bool needsImport) {
    if (!std::getenv("DISPLAY")) return "no DISPLAY; run under xvfb-run to cover windows";
    std::string check = "command -v xdotool >/dev/null 2>&1";
    if (needsImport) check += " && command -v import >/dev/null 2>&1";
    if (std::system(check.c_str()) != 0)
        return needsImport ? "xdotool or import is not installed" : "xdotool is not installed";
    return {};
}

class GameWindow : public ::testing::Test {
protected:
    /// Starts the window program at 1280x720 with `args` and a fresh data
    /// folder named after `tag` (holding a copy of `save` when one is given),
    /// and gives its window the keyboard.
    void Launch(const std::string& tag, std::vector<std::string> args = {}, const std::filesystem::path& save = {}) {
        dataDir = std::filesystem::temp_directory_path() / ("vellmark-" + tag + "-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dataDir);
        if (!save.empty())
            std::filesystem::copy_file(save, dataDir / "preferences.json",
                                       std::filesystem::copy_options::overwrite_existing);
        std::vector<std::string> all = {VELLMARK_BIN, "--size", "1280x720", "--data-dir", dataDir.string()};
        all.insert(all.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (std::string& a : all) argv.push_back(a.data());
        argv.push_back(nullptr);
        ASSERT_EQ(::posix_spawn(&pid, VELLMARK_BIN, nullptr, nullptr, argv.data(), environ), 0);
        window = Output("timeout 20 xdotool search --sync --onlyvisible --name '^Vellmark$' | head -n 1");
        while (!window.empty() && (window.back() == '\n' || window.back() == '\r')) window.pop_back();
        ASSERT_FALSE(window.empty()) << "the game's window did not appear";
        // The pointer rests over the window, so keys go to it as well.
        std::system(("xdotool windowfocus --sync " + window + " 2>/dev/null").c_str());
    }

    void TearDown() override {
        if (pid > 0 && !Exited(0ms)) {
            ::kill(pid, SIGTERM);
            if (!Exited(5s)) {
                ::kill(pid, SIGKILL);
                ::waitpid(pid, nullptr, 0);
            }
        }
        std::error_code ec;
        if (!dataDir.empty()) std::filesystem::remove_all(dataDir, ec);
    }

    /// A left click at the rectangle's centre, then `after` for it to take effect.
    void Click(const Rect& r, std::chrono::milliseconds after = 0ms) {
        std::string cmd = "xdotool mousemove --window " + window + " " + std::to_string(r.x + r.w / 2) + " " +
                          std::to_string(r.y + r.h / 2) + " click 1";
        ASSERT_EQ(std::system(cmd.c_str()), 0);
        std::this_thread::sleep_for(after);
    }

    /// Presses the keys in turn, each given time to take effect (pop-ups ease in).
    void Keys(std::initializer_list<const char*> keys, std::chrono::milliseconds after = 500ms) {
        for (const char* key : keys) {
            ASSERT_EQ(std::system((std::string("xdotool key ") + key).c_str()), 0);
            std::this_thread::sleep_for(after);
        }
    }

    /// Waits up to five seconds for the stored preferences to hold `text`.
    bool Stored(const std::string& text) {
        for (int i = 0; i < 50; ++i) {
            std::ifstream in(dataDir / "preferences.json");
            std::string all((std::istreambuf_iterator<char>(in)), {});
            if (all.find(text) != std::string::npos) return true;
            std::this_thread::sleep_for(100ms);
        }
        return false;
    }

    /// Whether the program has ended within `wait`; keeps its exit status.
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

    /// The window's pixels in a rectangle, as raw RGB; empty when unreadable.
    std::string Pixels(const Rect& r) {
        std::string file = (dataDir / "crop.rgb").string();
        std::string cmd = "import -window " + window + " -crop " + std::to_string(r.w) + "x" + std::to_string(r.h) +
                          "+" + std::to_string(r.x) + "+" + std::to_string(r.y) + " -depth 8 rgb:" + file;
        if (std::system(cmd.c_str()) != 0) return {};
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    std::filesystem::path dataDir;
    std::string window;
    pid_t pid = 0;
    int status = 0;
};

}  // namespace window_test
