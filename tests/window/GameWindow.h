#pragma once
// The window program on a real X server, for the tests that drive it as a
// player does: it starts the game in its own data folder, finds its
// window, sends clicks and keys through xdotool, reads the preferences the
// game stores at the end of every frame, reads the window's pixels from the
// X server, and ends the program afterwards. Where controls lie is asked of
// the developer tool at the same size, so the layouts can change without
// touching the tests. Nothing waits a fixed time for the game to be ready:
// a slow machine only makes the waits longer.

#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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
/// before the command, e.g. "--scene Showcase". With a `save`, the tool
/// plays on a copy of it.
inline std::map<std::string, Rect> Layout(const std::string& steps, std::string options = "",
                                          const std::filesystem::path& save = {}) {
    std::filesystem::path copy;
    if (!save.empty()) {
        copy = std::filesystem::temp_directory_path() / ("vellmark-layout-" + std::to_string(::getpid()));
        std::filesystem::create_directories(copy);
        std::filesystem::copy_file(save, copy / "preferences.json", std::filesystem::copy_options::overwrite_existing);
        options += " --data-dir '" + copy.string() + "'";
    }
    std::string tree = Output("printf '" + steps + "tree\\n' | '" + VELLMARK_DEV_BIN + "' " + options +
                              " --size 1280x720 play - 2>/dev/null");
    if (!copy.empty()) std::filesystem::remove_all(copy);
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
inline std::string MissingTools() {
    if (!std::getenv("DISPLAY")) return "no DISPLAY; run under xvfb-run to cover windows";
    if (std::system("command -v xdotool >/dev/null 2>&1") != 0) return "xdotool is not installed";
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
        if (x11) ::XCloseDisplay(x11);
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

    /// Waits up to thirty seconds for the stored preferences to hold `text`.
    bool Stored(const std::string& text) {
        for (int i = 0; i < 300; ++i) {
            std::ifstream in(dataDir / "preferences.json");
            std::string all((std::istreambuf_iterator<char>(in)), {});
            if (all.find(text) != std::string::npos) return true;
            std::this_thread::sleep_for(100ms);
        }
        return false;
    }

    /// Presses a key and waits for it to show where it should: on a slow
    /// machine several keys given one frame could count as one.
    bool Press(const char* key, Rect watch) {
        watch = {watch.x - 8, watch.y - 8, watch.w + 16, watch.h + 16};  // and the focus ring around it
        std::string before = Pixels(watch);
        if (std::system((std::string("xdotool key ") + key).c_str()) != 0) return false;
        return ChangesFrom(watch, before);
    }

    /// Waits for the rectangle to change from `before` and come to rest:
    /// what a key or click opens or closes has eased in or out.
    bool Rests(const Rect& r, const std::string& before) { return ChangesFrom(r, before) && !Settled(r).empty(); }

    /// The share of the window's four corners that shows the scene cover's
    /// bare parchment, which fills the whole window while one scene gives
    /// way to the next; a scene's own pop-ups leave the corners alone.
    double CoverShare() {
        constexpr int parchment[3] = {0xf1, 0xe0, 0xb8};
        constexpr int side = 80;
        size_t count = 0, total = 0;
        for (Rect corner : {Rect{0, 0, side, side}, Rect{1280 - side, 0, side, side}, Rect{0, 720 - side, side, side},
                            Rect{1280 - side, 720 - side, side, side}}) {
            std::string pixels = Pixels(corner);
            if (pixels.empty()) return -1;
            for (size_t i = 0; i + 4 <= pixels.size(); i += 4, ++total) {
                uint32_t p;
                std::memcpy(&p, pixels.data() + i, 4);
                int channel[3] = {int((p >> 16) & 0xff), int((p >> 8) & 0xff), int(p & 0xff)};
                bool near = true;
                for (int c = 0; c < 3; ++c) near = near && std::abs(channel[c] - parchment[c]) <= 3;
                count += near;
            }
        }
        return total ? double(count) / double(total) : -1;
    }

    /// Waits up to `wait` for the cover to open on a scene, however long
    /// loading it takes: first covered (unless `closing` is false, for the
    /// first screen the window may show already open), then clear again,
    /// then at rest where `rest` lies.
    bool SceneShown(const Rect& rest, bool closing = true, std::chrono::milliseconds wait = 120s) {
        auto end = std::chrono::steady_clock::now() + wait;
        while (closing && CoverShare() < 0.9) {
            if (std::chrono::steady_clock::now() >= end) return false;
            std::this_thread::sleep_for(30ms);
        }
        while (CoverShare() > 0.5) {
            if (std::chrono::steady_clock::now() >= end) return false;
            std::this_thread::sleep_for(50ms);
        }
        return !Settled(rest,
                        std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now()))
                    .empty();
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

    /// The window's pixels in a rectangle, one 32-bit word each; empty when unreadable.
    std::string Pixels(Rect r) {
        if (!x11) x11 = ::XOpenDisplay(nullptr);
        // Only what lies inside the window can be read.
        int right = std::min(r.x + r.w, 1280), bottom = std::min(r.y + r.h, 720);
        r.x = std::max(r.x, 0), r.y = std::max(r.y, 0), r.w = right - r.x, r.h = bottom - r.y;
        if (!x11 || r.w <= 0 || r.h <= 0) return {};
        XImage* image = ::XGetImage(x11, std::stoul(window), r.x, r.y, r.w, r.h, AllPlanes, ZPixmap);
        if (!image) return {};
        std::string pixels;
        pixels.reserve(size_t(r.w) * r.h * 4);
        for (int y = 0; y < r.h; ++y)
            for (int x = 0; x < r.w; ++x) {
                unsigned long p = XGetPixel(image, x, y);
                pixels.append(reinterpret_cast<const char*>(&p), 4);
            }
        XDestroyImage(image);
        return pixels;
    }

    /// Waits up to `wait` for the rectangle to show something other than `before`.
    bool ChangesFrom(const Rect& r, const std::string& before, std::chrono::milliseconds wait = 30s) {
        for (auto end = std::chrono::steady_clock::now() + wait; std::chrono::steady_clock::now() < end;) {
            std::string now = Pixels(r);
            if (!now.empty() && now != before) return true;
            std::this_thread::sleep_for(100ms);
        }
        return false;
    }

    /// Waits up to `wait` for the rectangle to hold still over three looks
    /// (what eases in has come to rest); what it shows then, empty when it never did.
    std::string Settled(const Rect& r, std::chrono::milliseconds wait = 30s) {
        std::string last = Pixels(r);
        int still = 0;
        for (auto end = std::chrono::steady_clock::now() + wait; std::chrono::steady_clock::now() < end;) {
            std::this_thread::sleep_for(150ms);
            std::string now = Pixels(r);
            still = !now.empty() && now == last ? still + 1 : 0;
            if (still == 2) return now;
            last = std::move(now);
        }
        return {};
    }

    std::filesystem::path dataDir;
    std::string window;
    pid_t pid = 0;
    int status = 0;
    Display* x11 = nullptr;
};

}  // namespace window_test
