// vellmark-bench: what the engine costs. Three measures, each against a
// yardstick a reader can judge:
//   sprites  2,000 moving sprites drawn through the engine, and the same
//            quads sent straight to the renderer (needs a display; under
//            Xvfb that is software OpenGL), at 1280x720;
//   figures  360 six-part figures, an animator each, stepped with nothing drawn;
//   still    a screen that does not change, looped as the window program
//            loops it: the share of a processor core it takes, and how many
//            pictures it drew once settled (none: nothing changed);
//   start    the loading screen's first picture against a bare window's, each
//            in a fresh process of its own: the time from the program's start
//            to the first frame shown, and the memory it took (the most
//            resident), as the median of five runs of each, taken in turn;
//   road     the city, the campaign map, stage-info and the battle, each
//            loaded and drawn once the game runs (RoadBench.cpp);
//   battles  battle logic and drawing, frame by frame (BattleBench.cpp),
//            and the largest battle's memory (the most resident) against a
//            bare window's, each in a fresh process, taken in turn, the
//            median of five runs of each.
// The measures in fresh processes are named FirstFrame, Road and
// BattleMemory; with --benchmark_filter they run only when it matches them.
// Speed is reported, never judged here.

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "BattleBench.h"
#include "BenchWindow.h"
#include "RoadBench.h"
#include "app/Game.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/platform/Clock.h"
#include "engine/platform/DirectDraw.h"
#include "engine/platform/Display.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Runtime.h"
#include "scenes/Popup.h"

namespace {

using namespace engine;

constexpr int kSprites = 2000;
constexpr int kFigures = 360;
constexpr int kWidth = 1280, kHeight = 720;
// The camera shows 10.8 world units from top to bottom.
constexpr float kPixelsPerUnit = kHeight / 10.8f;
constexpr float kSpriteUnits = 0.56f;

struct Results {
    double engineMs = -1, directMs = -1, figuresMs = -1, stillCpu = -1;
    // Processor time of every thread (the software rasteriser's too) per
    // frame: what a busy machine inflates least.
    double engineCpuMs = -1, directCpuMs = -1;
    int stillFrames = -1;
    double stillSeconds = 0;
    double bareMs = -1, gameMs = -1, bareMiB = -1, gameMiB = -1;
    double battleBareMiB = -1, battleMiB = -1;
    int battlePlayer = 0, battleEnemy = 0;
    std::string skipped;
    std::vector<vellmark::bench::SceneLoad> road;
} g_results;

std::unique_ptr<Runtime> OpenWindow(std::string& error) {
    return vellmark::bench::OpenWindow("Vellmark benchmark", error);
}

double ProcessCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// Where sprite i is at frame f, in world units from the screen's centre:
// each drifts along its own small ellipse, so every frame moves all of them.
glm::vec2 SpriteAt(int i, int64_t f) {
    float a = float(i) * 0.618f + float(f) * 0.02f;
    float cx = float(i % 50) / 49.f * 17.f - 8.5f, cy = float(i / 50) / 39.f * 9.f - 4.5f;
    return {cx + 0.3f * std::cos(a), cy + 0.2f * std::sin(a * 1.3f)};
}

void BM_SpritesThroughEngine(benchmark::State& state) {
    std::string error;
    auto runtime = OpenWindow(error);
    if (!runtime) {
        g_results.skipped = error;
        state.SkipWithError(error.c_str());
        return;
    }
    World& world = runtime->GetWorld();
    Ref<Sprite> coin = Resources::Load<Sprite>("art/ui/coin");
    if (!coin) {
        state.SkipWithError("the coin sprite is not shipped");
        return;
    }
    world.CreateObject("Main Camera")->AddComponent<Camera>();
    std::vector<Transform*> moving;
    for (int i = 0; i < kSprites; ++i) {
        Object* o = world.CreateObject("Coin");
        o->AddComponent<SpriteRenderer>()->SetSprite(coin.Get());
        moving.push_back(o->GetTransform());
    }
    // One frame before the clock starts: the first picture also builds the
    // back end's shaders and uploads the texture, which no later one does.
    runtime->Frame(1.0 / 60, true);
    int64_t frame = 0;
    const double cpu0 = ProcessCpuSeconds();
    for (auto _ : state) {
        ++frame;
        for (int i = 0; i < kSprites; ++i) {
            glm::vec2 p = SpriteAt(i, frame);
            moving[size_t(i)]->SetLocalPosition({p.x, p.y, 0});
        }
        runtime->Frame(1.0 / 60, true);
    }
    g_results.engineCpuMs = (ProcessCpuSeconds() - cpu0) * 1e3 / double(std::max<int64_t>(frame, 1));
    state.counters["process_cpu_ms"] = g_results.engineCpuMs;
    state.counters["sprites"] = kSprites;
    // What the last frame drew, so a reader sees the sprites were there.
    state.counters["drawn"] = runtime->GetRenderer().GetStats().drawables;
    state.counters["batches"] = runtime->GetRenderer().GetStats().submits;
}

void BM_SpritesDirect(benchmark::State& state) {
    std::string error;
    auto runtime = OpenWindow(error);
    if (!runtime) {
        state.SkipWithError(error.c_str());
        return;
    }
    Ref<Sprite> coin = Resources::Load<Sprite>("art/ui/coin");
    platform::Display& display = runtime->GetDisplay();
    platform::Renderer& renderer = display.GetRenderer();
    platform::TextureId texture = coin->TextureId();
    std::vector<platform::Quad> quads(kSprites);
    const float side = kSpriteUnits * kPixelsPerUnit;
    auto draw = [&](int64_t f) {
        for (int i = 0; i < kSprites; ++i) {
            glm::vec2 p = SpriteAt(i, f);
            quads[size_t(i)] = {kWidth / 2.f + p.x * kPixelsPerUnit - side / 2,
                                kHeight / 2.f - p.y * kPixelsPerUnit - side / 2, side, side};
        }
        renderer.Clear({26, 26, 31, 255});  // the camera's own background
        platform::DrawQuadsDirect(renderer, texture, quads);
        display.Present();
    };
    draw(0);  // as above, the first picture is not timed
    int64_t frame = 0;
    const double cpu0 = ProcessCpuSeconds();
    for (auto _ : state) draw(++frame);
    g_results.directCpuMs = (ProcessCpuSeconds() - cpu0) * 1e3 / double(std::max<int64_t>(frame, 1));
    state.counters["process_cpu_ms"] = g_results.directCpuMs;
    state.counters["sprites"] = kSprites;
}

// A figure: a root with six parts (body, head, two arms, weapon, shield),
// each moved by its own curve of one shared looping clip.
void BM_AnimatedFigures(benchmark::State& state) {
    World world;
    auto* clip = static_cast<AnimationClip*>(Resources::Add(std::make_unique<AnimationClip>(), "bench/figure_idle"));
    clip->loop = true;
    const char* parts[] = {"Body", "Head", "ArmL", "ArmR", "Weapon", "Shield"};
    for (int p = 0; p < 6; ++p) {
        float lift = 0.05f * float(p + 1);
        clip->AddCurve(parts[p], "Transform", "position.y", {{0, 0}, {0.4f, lift}, {0.8f, 0}});
        clip->AddCurve(parts[p], "Transform", "rotation.z", {{0, -4}, {0.4f, 4}, {0.8f, -4}});
    }
    auto* controller =
        static_cast<AnimatorController*>(Resources::Add(std::make_unique<AnimatorController>(), "bench/figure"));
    controller->AddState("Idle", clip);
    for (int i = 0; i < kFigures; ++i) {
        Object* figure = world.CreateObject("Figure");
        for (const char* p : parts) world.CreateObject(p, figure);
        figure->AddComponent<Animator>()->SetController(controller);
    }
    world.Step(1.0 / 60);
    for (auto _ : state) world.Step(1.0 / 60);
    state.counters["figures"] = kFigures;
    state.counters["parts"] = kFigures * 6;
}

// The window program's loop (Runtime::Run) on the loading screen, for a few
// seconds: the frame rate held by sleeping, drawing only on change.
void BM_StillScreen(benchmark::State& state) {
    std::string error;
    auto runtime = OpenWindow(error);
    if (!runtime) {
        state.SkipWithError(error.c_str());
        return;
    }
    vellmark::StartGame(*runtime, vellmark::FirstScene());
    for (int i = 0; i < 10; ++i) runtime->Frame(1.0 / 60, true);  // load and settle
    for (auto _ : state) {
        const double seconds = 3;
        int drawnBefore = runtime->GetRenderer().GetStats().frames;
        double cpu0 = ProcessCpuSeconds(), wall0 = platform::MonotonicSeconds(), last = wall0;
        while (platform::MonotonicSeconds() - wall0 < seconds) {
            double now = platform::MonotonicSeconds();
            runtime->Frame(now - last, true);
            last = now;
            double wait = 1.0 / 60 - (platform::MonotonicSeconds() - now);
            if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
        }
        double wall = platform::MonotonicSeconds() - wall0;
        g_results.stillCpu = (ProcessCpuSeconds() - cpu0) / wall * 100;
        g_results.stillFrames = runtime->GetRenderer().GetStats().frames - drawnBefore;
        g_results.stillSeconds = wall;
        state.counters["cpu_percent"] = g_results.stillCpu;
        state.counters["pictures_drawn"] = g_results.stillFrames;
    }
}

// Keeps the mean time per iteration of each run for the summary.
class Summary : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            if (r.error_occurred || r.iterations == 0) continue;
            double ms = r.real_accumulated_time / double(r.iterations) * 1e3;
            std::string name = r.benchmark_name();
            if (name.find("SpritesThroughEngine") != std::string::npos)
                g_results.engineMs = ms;
            else if (name.find("SpritesDirect") != std::string::npos)
                g_results.directMs = ms;
            else if (name.find("AnimatedFigures") != std::string::npos)
                g_results.figuresMs = ms;
        }
    }
};

// ---- first pictures, each measured in a process of its own

const double g_programStart = platform::MonotonicSeconds();

double ResidentMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024;  // kilobytes on Linux
}

// Runs as the child: opens a bare window and shows one cleared frame, or
// starts the game and runs it until a frame has drawn the loading screen
// with its opening pop-up up; prints the milliseconds since the program
// started and the memory it took.
int FirstFrame(const std::string& what) {
    std::string error;
    if (what == "bare") {
        auto display = platform::Display::Open({.title = "Vellmark benchmark"}, error);
        if (!display) return std::fprintf(stderr, "%s\n", error.c_str()), 1;
        display->GetRenderer().Clear({43, 29, 20, 255});
        display->Present();
    } else {
        vellmark::RegisterTypes();
        auto runtime = OpenWindow(error);
        if (!runtime) return std::fprintf(stderr, "%s\n", error.c_str()), 1;
        vellmark::StartGame(*runtime, vellmark::FirstScene());
        // The frame that builds the screen also draws it, pop-up and all.
        auto up = [&] { return Popup::Top() && runtime->GetRenderer().GetStats().frames > 0; };
        for (int i = 0; i < 300 && !up(); ++i) runtime->Frame(1.0 / 30, true);
        if (!up()) return std::fprintf(stderr, "the loading screen did not come up\n"), 1;
    }
    std::printf("%.3f %.3f\n", (platform::MonotonicSeconds() - g_programStart) * 1e3, ResidentMiB());
    return 0;
}

// One fresh run of this program with `args`: the three numbers it printed
// (the last is left alone if it printed two).
bool RunChild(const std::string& args, double& first, double& second, double& third) {
    std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    FILE* child = ::popen(("'" + self + "' " + args + " 2>/dev/null").c_str(), "r");
    if (!child) return false;
    int read = std::fscanf(child, "%lf %lf %lf", &first, &second, &third);
    return ::pclose(child) == 0 && read >= 2;
}

// One fresh run of this program as `what`: its time and memory.
bool RunFirstFrame(const char* what, std::vector<double>& times, std::vector<double>& sizes) {
    double t = -1, m = -1, unused = 0;
    if (!RunChild(std::string("--first-frame ") + what, t, m, unused)) return false;
    times.push_back(t);
    sizes.push_back(m);
    return true;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Bare window and game in turn, five times, so both meet the same machine.
bool MeasureFirstFrames() {
    std::vector<double> bareT, bareM, gameT, gameM;
    for (int run = 0; run < 5; ++run)
        if (!RunFirstFrame("bare", bareT, bareM) || !RunFirstFrame("game", gameT, gameM)) return false;
    g_results.bareMs = Median(bareT);
    g_results.bareMiB = Median(bareM);
    g_results.gameMs = Median(gameT);
    g_results.gameMiB = Median(gameM);
    return true;
}

// Bare window and the largest battle in turn, five times.
bool MeasureBattleMemory() {
    std::vector<double> bareT, bareM, battleM;
    for (int run = 0; run < 5; ++run) {
        double mib = -1, player = 0, enemy = 0;
        if (!RunFirstFrame("bare", bareT, bareM) || !RunChild("--largest-battle", mib, player, enemy)) return false;
        battleM.push_back(mib);
        g_results.battlePlayer = int(player);
        g_results.battleEnemy = int(enemy);
    }
    g_results.battleBareMiB = Median(bareM);
    g_results.battleMiB = Median(battleM);
    return true;
}

// Whether a measure in a fresh process runs: always, unless a filter is
// given that does not match its name.
bool Wanted(const std::string& filter, const char* name) {
    if (filter.empty() || filter == "all" || filter == ".") return true;
    try {
        return std::regex_search(name, std::regex(filter));
    } catch (const std::regex_error&) {
        return false;
    }
}

void PrintTable() {
    auto ms = [](double v) { return v < 0 ? std::string("not run") : std::to_string(v).substr(0, 6) + " ms"; };
    std::printf("\n%-52s %s\n", "measure", "result");
    std::printf("%-52s %s\n", "----------------------------------------------------", "--------------------");
    std::printf("%-52s %s\n", "2,000 moving sprites through the engine, per frame", ms(g_results.engineMs).c_str());
    std::printf("%-52s %s\n", "the same quads straight to the renderer, per frame", ms(g_results.directMs).c_str());
    if (g_results.engineMs > 0 && g_results.directMs > 0)
        std::printf("%-52s %.2f x (allowed 1.5)\n", "engine / direct", g_results.engineMs / g_results.directMs);
    if (g_results.engineCpuMs > 0 && g_results.directCpuMs > 0)
        std::printf("%-52s %.3f against %.3f ms, %.2f x\n", "the same, in processor time of all threads",
                    g_results.engineCpuMs, g_results.directCpuMs, g_results.engineCpuMs / g_results.directCpuMs);
    std::printf("%-52s %s (allowed 0.5 ms)\n", "360 animated six-part figures, undrawn, per frame",
                ms(g_results.figuresMs).c_str());
    if (g_results.stillCpu >= 0)
        std::printf("%-52s %.1f %% of a core (allowed 5), %d picture(s) redrawn in %.1f s\n",
                    "a still screen in the window loop", g_results.stillCpu, g_results.stillFrames,
                    g_results.stillSeconds);
    else
        std::printf("%-52s not run\n", "a still screen in the window loop");
    if (g_results.gameMs >= 0) {
        std::printf("%-52s %.0f ms, %.0f MiB\n", "a bare window's first frame", g_results.bareMs, g_results.bareMiB);
        std::printf("%-52s %.0f ms, %.0f MiB\n", "the loading screen's first frame", g_results.gameMs,
                    g_results.gameMiB);
        std::printf("%-52s %.2f x the time (allowed 2.5), %.0f MiB more (allowed 60)\n", "loading screen / bare window",
                    g_results.gameMs / g_results.bareMs, g_results.gameMiB - g_results.bareMiB);
    } else {
        std::printf("%-52s not run\n", "the loading screen's first frame");
    }
    const vellmark::bench::BattleFigures& b = vellmark::bench::Battles();
    if (b.realtimeMultiple >= 0)
        std::printf("%-52s %.0f x real time (allowed 300 at least)\n", "12 v 12, undrawn, whole battles",
                    b.realtimeMultiple);
    for (auto [side, p99] : b.logicP99Ms)
        std::printf("%-52s %.2f ms, processor %.2f ms%s\n",
                    ("battle logic " + std::to_string(side) + " v " + std::to_string(side) + ", p99 a frame").c_str(),
                    p99, b.logicP99CpuMs.at(side), side == 180 ? " (allowed 2)" : "");
    if (b.logicP99Ms.count(45) && b.logicP99Ms.count(180))
        std::printf("%-52s %.1f x, processor %.1f x (allowed 8)\n", "180 v 180 against 45 v 45, p99",
                    b.logicP99Ms.at(180) / b.logicP99Ms.at(45), b.logicP99CpuMs.at(180) / b.logicP99CpuMs.at(45));
    if (b.drawnP99Ms >= 0)
        std::printf("%-52s %.1f ms, this thread's processor %.1f ms (allowed 16)\n",
                    "180 v 180 drawn at 1280x720, p99 a frame", b.drawnP99Ms, b.drawnP99CpuMs);
    if (g_results.battleMiB >= 0)
        std::printf("%-52s %.0f MiB (%d v %d units), a bare window %.0f MiB: %.0f MiB more (allowed 150)\n",
                    "the largest battle, drawn in the battle scene", g_results.battleMiB, g_results.battlePlayer,
                    g_results.battleEnemy, g_results.battleBareMiB, g_results.battleMiB - g_results.battleBareMiB);
    else
        std::printf("%-52s not run\n", "the largest battle's memory");
    for (const auto& s : g_results.road)
        std::printf("%-52s %.1f ms, the slowest frame of the next second %.1f ms (target 100)\n",
                    ("the road: " + s.scene + " loaded and drawn").c_str(), s.loadMs, s.afterMs);
    if (g_results.road.empty()) std::printf("%-52s not run\n", "the road's scene loads");
    double load[3] = {};
    if (getloadavg(load, 3) == 3) std::printf("\nload average at the end: %.1f %.1f %.1f\n", load[0], load[1], load[2]);

    if (!g_results.skipped.empty())
        std::printf("(window measures skipped: %s; run under xvfb-run for them)\n", g_results.skipped.c_str());
}

}  // namespace

BENCHMARK(BM_SpritesThroughEngine)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_SpritesDirect)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_AnimatedFigures)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_StillScreen)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
    engine::log::SetEchoLevel(engine::LogLevel::Error);
    if (argc == 3 && std::string(argv[1]) == "--first-frame") return FirstFrame(argv[2]);
    if (argc == 2 && std::string(argv[1]) == "--road") return vellmark::bench::WalkRoad();
    if (argc == 2 && std::string(argv[1]) == "--largest-battle") return vellmark::bench::LargestBattle();
    vellmark::RegisterTypes();
    std::string filter;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a.rfind("--benchmark_filter=", 0) == 0) filter = a.substr(19);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    Summary summary;
    benchmark::RunSpecifiedBenchmarks(&summary);
    benchmark::Shutdown();
    if (Wanted(filter, "FirstFrame") && !MeasureFirstFrames()) g_results.gameMs = -1;
    if (Wanted(filter, "BattleMemory") && !MeasureBattleMemory()) g_results.battleMiB = -1;
    if (Wanted(filter, "Road") && !vellmark::bench::MeasureRoad(g_results.road)) g_results.road.clear();
    PrintTable();
    return 0;
}
