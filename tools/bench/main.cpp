// vellmark-bench: what the engine costs. Three measures, each against a
// yardstick a reader can judge:
//   sprites  2,000 moving sprites drawn through the engine, and the same
//            quads sent straight to the renderer (needs a display; under
//            Xvfb that is software OpenGL), at 1280x720;
//   figures  360 six-part figures, an animator each, stepped with nothing drawn;
//   still    a screen that does not change, looped as the window program
//            loops it: the share of a processor core it takes, and how many
//            pictures it drew once settled (none: nothing changed).
// Speed is reported, never judged here.

#include <benchmark/benchmark.h>

#include <time.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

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
    int stillFrames = -1;
    double stillSeconds = 0;
    std::string skipped;
} g_results;

std::unique_ptr<Runtime> OpenWindow(std::string& error) {
    Application::SetVsync(false);
    RuntimeOptions o;
    o.title = "Vellmark benchmark";
    o.width = kWidth;
    o.height = kHeight;
    o.silent = true;
    // A display server started just before may not take connections yet.
    for (int attempt = 0;; ++attempt) {
        auto runtime = Runtime::Create(o, error);
        if (runtime || attempt == 4) return runtime;
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
    }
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
    int64_t frame = 0;
    for (auto _ : state) {
        ++frame;
        for (int i = 0; i < kSprites; ++i) {
            glm::vec2 p = SpriteAt(i, frame);
            moving[size_t(i)]->SetLocalPosition({p.x, p.y, 0});
        }
        runtime->Frame(1.0 / 60, true);
    }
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
    int64_t frame = 0;
    for (auto _ : state) {
        ++frame;
        for (int i = 0; i < kSprites; ++i) {
            glm::vec2 p = SpriteAt(i, frame);
            quads[size_t(i)] = {kWidth / 2.f + p.x * kPixelsPerUnit - side / 2,
                                kHeight / 2.f - p.y * kPixelsPerUnit - side / 2, side, side};
        }
        renderer.Clear({25, 25, 30, 255});
        platform::DrawQuadsDirect(renderer, texture, quads);
        display.Present();
    }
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

double ProcessCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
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

void PrintTable() {
    auto ms = [](double v) { return v < 0 ? std::string("not run") : std::to_string(v).substr(0, 6) + " ms"; };
    std::printf("\n%-52s %s\n", "measure", "result");
    std::printf("%-52s %s\n", "----------------------------------------------------", "--------------------");
    std::printf("%-52s %s\n", "2,000 moving sprites through the engine, per frame", ms(g_results.engineMs).c_str());
    std::printf("%-52s %s\n", "the same quads straight to the renderer, per frame", ms(g_results.directMs).c_str());
    if (g_results.engineMs > 0 && g_results.directMs > 0)
        std::printf("%-52s %.2f x\n", "engine / direct", g_results.engineMs / g_results.directMs);
    std::printf("%-52s %s\n", "360 animated six-part figures, undrawn, per frame", ms(g_results.figuresMs).c_str());
    if (g_results.stillCpu >= 0)
        std::printf("%-52s %.1f %% of a core, %d picture(s) redrawn in %.1f s\n", "a still screen in the window loop",
                    g_results.stillCpu, g_results.stillFrames, g_results.stillSeconds);
    else
        std::printf("%-52s not run\n", "a still screen in the window loop");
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
    vellmark::RegisterTypes();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    Summary summary;
    benchmark::RunSpecifiedBenchmarks(&summary);
    benchmark::Shutdown();
    PrintTable();
    return 0;
}
