/*
 * Drives a log panel, two bar charts and their labels against the shared log store and checks the
 * text and bar sizes that come out. Tests that need the overlay call Build, which makes the object
 * tree in code, sets the components' reference fields by name, finishes the tree and runs one
 * frame. They then put records, pings or frame times in, call the layer's handlers directly and
 * read labels and bars back. The store is a single instance that outlives the test, so it is
 * emptied before and after each one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/text/Text.h"
#include "foundation/logging/FPSChart.h"
#include "foundation/logging/LogLayer.h"
#include "foundation/logging/LogManager.h"
#include "foundation/logging/PingChart.h"

using namespace Qirv::Logging;
using engine::Object;

namespace {

// A bare overlay: the panel, its texts and both charts, wired by hand.
struct Overlay : ::testing::Test {
    engine::World world;
    LogManager& store = LogManager::Instance();
    // These pointers stay null until Build fills them; the two tests that only call static
    // formatters never need them.
    LogLayer* layer = nullptr;
    FPSChart* fps = nullptr;
    PingChart* ping = nullptr;
    engine::Text *txtLog = nullptr, *txtFps = nullptr, *txtPing = nullptr, *txtWarn = nullptr;
    // Set only by Build(true), and null otherwise.
    engine::Text *txtMax = nullptr, *txtMin = nullptr;

    void SetUp() override {
        // Resetting here lets the check in TearDown count only the faults of this test.
        engine::log::ResetFaults();
        LogManager::SetConsole([](bool, const std::string&) {});
        store.Clear();
    }
    void TearDown() override {
        store.Clear();
        EXPECT_EQ(engine::log::FaultCount(), 0);
    }

    // Creates the object unfinished, so that references can still be set on its components before
    // Build finishes the whole tree from the root.
    Object* Rect(const char* name, Object* parent, glm::vec2 size) {
        Object* o = world.CreateUnbuilt(name, parent);
        o->GetTransform()->SetIsRect(true);
        o->GetTransform()->SetSizeDelta(size);
        return o;
    }
    // Nests root, content and bar template. The template stays a child of the content, so child
    // counts there are one above the number of bars. The content's height of 80 is the full scale
    // for the bar heights expected below.
    template <class Chart>
    Chart* MakeChart(const char* name, Object* parent) {
        Object* root = Rect(name, parent, {200, 80});
        Object* content = Rect("Content", root, {200, 80});
        Object* bar = Rect("Bar", content, {3, 10});
        auto* chart = root->AddComponent<Chart>();
        engine::TypeOf<Chart>();
        auto* type = engine::TypeOf<Chart>();
        (void)type;
        SetRef(chart, "lineRef", bar);
        SetRef(chart, "content", content->GetTransform());
        return chart;
    }
    // Finds the field by its registered name and writes the reference through an unchecked cast,
    // so V must be exactly the type that the field's Ref holds: a chart's content takes a
    // transform, its lineRef an object. A name that matches no field changes nothing.
    template <class C, class V>
    static void SetRef(C* c, const char* field, V* value) {
        const engine::TypeInfo* t = engine::TypeOf<C>();
        for (auto& f : t->fields)
            if (f.name == field) *static_cast<engine::Ref<V>*>(f.at(c)) = engine::Ref<V>(value);
    }
    engine::Text* Label(const char* name, Object* parent) {
        return Rect(name, parent, {100, 40})->AddComponent<engine::Text>();
    }

    // The parts come first and the layer last, because the layer's references point at them. Pass
    // true to give the ping chart its two range labels as well.
    void Build(bool withPingLabels = false) {
        Object* root = Rect("LogLayer", nullptr, {1920, 1080});
        Object* panel = Rect("Panel", root, {1000, 800});
        txtLog = Label("Log", panel);
        txtFps = Label("Fps", root);
        txtPing = Label("Ping", root);
        txtWarn = Label("Warnings", root);
        fps = MakeChart<FPSChart>("FpsChart", root);
        ping = MakeChart<PingChart>("PingChart", root);
        if (withPingLabels) {
            txtMax = Label("Max", ping->GetObject());
            txtMin = Label("Min", ping->GetObject());
            SetRef(ping, "txtMax", txtMax);
            SetRef(ping, "txtMin", txtMin);
        }
        layer = root->AddComponent<LogLayer>();
        SetRef(layer, "logUI", panel);
        SetRef(layer, "txtLog", txtLog);
        SetRef(layer, "txtFPS", txtFps);
        SetRef(layer, "txtPing", txtPing);
        SetRef(layer, "txtWarning", txtWarn);
        SetRef(layer, "fpsChart", fps);
        SetRef(layer, "pingChart", ping);
        // Finishing comes after all references are set, so no component starts with half of its
        // wiring.
        world.FinishBuilding(root);
        world.Step(1.0 / 30);
    }

    // Splits the panel text at line breaks. A final line break adds no empty entry, so the size is
    // the number of rows shown, and an empty text gives none.
    std::vector<std::string> Lines() {
        std::vector<std::string> out;
        std::istringstream in(txtLog->GetText());
        for (std::string line; std::getline(in, line);) out.push_back(line);
        return out;
    }
};

TEST_F(Overlay, PanelShowsTheNewestRowsPlusOneOldestAtTheTop) {
    Build();
    for (int i = 0; i < 100; ++i) store.AddLog({}, LogType::Info, LogColor::Default, "Battle", "r" + std::to_string(i));
    layer->OnToggleId(false);
    auto lines = Lines();
    // The starting limit is 50 rows and one older row is added on top, so r49 to r99 make 51. The
    // space after each text is added by the store, the one before it by the panel.
    ASSERT_EQ(lines.size(), 51u);
    EXPECT_EQ(lines.front(), " r49 ");
    EXPECT_EQ(lines.back(), " r99 ");

    layer->OnNumberChanged(1);  // 100 rows
    // With a limit of 100 and only 100 records there is no older row left to add, hence 100 and
    // not 101.
    EXPECT_EQ(Lines().size(), 100u);
    layer->OnNumberChanged(99);  // out of range: keeps the setting
    EXPECT_EQ(layer->RowLimit(), 100);
}

TEST_F(Overlay, LinesCarryLevelColoursIdsAndCutLongTexts) {
    Build();
    store.AddLog({}, LogType::Warning, LogColor::Default, "Net", std::string(300, 'x'));
    store.AddLog({}, LogType::Info, LogColor::DarkGreen, "Net", "green");
    store.AddLog({}, LogType::Info, LogColor::Blue, "Net", "blue");
    int64_t first = store.GetAllLogs().front()._id;
    layer->ShowLog();
    auto lines = Lines();
    ASSERT_EQ(lines.size(), 3u);
    std::string id = std::to_string(first);
    id.resize(6, ' ');
    // The id is padded to six characters. The space that the store appends would be character 301
    // of this text, so the cut at 250 takes it away, while the short "green " keeps its space.
    EXPECT_EQ(lines[0], " <color=#CD6600>" + id + " " + std::string(250, 'x') + "</color>");
    EXPECT_NE(lines[1].find("<color=#006400>green </color>"), std::string::npos) << lines[1];
    EXPECT_EQ(lines[2].find("</color>"), std::string::npos) << lines[2];

    // The cut counts characters, not bytes: a Persian line keeps 250 whole letters.
    std::string persian;
    for (int i = 0; i < 300; ++i) persian += "\u0628";
    store.AddLog({}, LogType::Info, LogColor::Default, "Net", persian);
    layer->OnToggleId(false);
    lines = Lines();
    ASSERT_EQ(lines.size(), 4u);
    // The letter takes two bytes in UTF-8, so 250 letters are 500 bytes. A cut at 250 bytes would
    // keep only 125.
    EXPECT_EQ(lines[3], " " + persian.substr(0, 250 * 2));
}

TEST_F(Overlay, FrameAndStackColumnsComeAndGoWithTheirToggles) {
    Build();
    world.Step(1.0 / 30);
    world.Step(1.0 / 30);
    // Both records are added in this same frame, so both lines carry the same number.
    std::string frame = std::to_string(world.FrameCount());
    store.AddLog({LogFrame{"ns::Unit", "Unit", "", "Attack", 12}}, LogType::Info, LogColor::Default, "", "hit");
    store.AddLog({}, LogType::Info, LogColor::Default, "", "bare");
    layer->OnToggleId(false);
    layer->OnToggleFrame(true);
    EXPECT_EQ(Lines(), (std::vector<std::string>{" " + frame + " hit ", " " + frame + " bare "}));
    layer->OnToggleStack(true);
    // A record without frames leaves its stack column empty but keeps the separator, which gives
    // two spaces before "bare".
    EXPECT_EQ(Lines(), (std::vector<std::string>{" " + frame + " Unit::Attack(12) hit ", " " + frame + "  bare "}));
    layer->OnToggleFrame(false);
    layer->OnToggleStack(false);
    EXPECT_EQ(Lines(), (std::vector<std::string>{" hit ", " bare "}));
}

TEST_F(Overlay, TagAndLevelChoicesFilterExactly) {
    Build();
    store.AddLog({}, LogType::Info, LogColor::Default, "Battle", "a");
    store.AddLog({}, LogType::Info, LogColor::Default, "battle", "b");
    store.AddLog({}, LogType::Error, LogColor::Default, "Scene", "c");
    layer->OnToggleId(false);
    layer->OnLogClick();
    // Entry 0 is the empty tag, which switches the filter off. OnTagChanged takes an index into
    // this list.
    ASSERT_EQ(layer->AllTags(), (std::vector<std::string>{"", "Battle", "battle", "Scene"}));
    layer->OnTagChanged(1);
    // "Battle" leaves out "battle" here, whereas LogManager::CheckTag ignores case.
    EXPECT_EQ(Lines(), (std::vector<std::string>{" a "}));
    layer->OnTagChanged(0);
    EXPECT_EQ(Lines().size(), 3u);
    layer->OnTagChanged(17);
    EXPECT_EQ(layer->TagFilter(), "");
    layer->OnLogTypeChanged(3);  // Error
    EXPECT_EQ(Lines(), (std::vector<std::string>{" <color=#CA5555FF>c </color>"}));
}

TEST_F(Overlay, PingTextsUseThousands) {
    struct Case {
        int ms;
        const char* text;
    };
    // Values up to 1000 are written in full. Above that come thousands, with a decimal only where
    // it is not zero and only below 10000. The rest is dropped, not rounded: 25999 gives 25k.
    for (Case c : {Case{999, "999"},
                   {1000, "1000"},
                   {1001, "1k"},
                   {2500, "2.5k"},
                   {2000, "2k"},
                   {10000, "10k"},
                   {10001, "10k"},
                   {25999, "25k"}})
        EXPECT_EQ(LogLayer::FormatValue_k(c.ms), c.text) << c.ms;
}

// The first term is the milliseconds from year one to 1970, the second the milliseconds since
// 1970. The expected texts are that very clock time, so the machine's time zone must not shift
// them.
TEST_F(Overlay, TimeStampsReadAsLocalClockTimes) {
    // 2026-12-29 14:05:09.042, counted from year one.
    int64_t stamp = 62135596800000LL + 1798553109042LL;
    EXPECT_EQ(LogLayer::FormatTime_hh_mm_ss_mi(stamp), "14:05:09 042");
    EXPECT_EQ(LogLayer::FormatTime_yymmdd_hh_mm_ss_mi(stamp), "2026:12:29 14:05:09 042");
}

TEST_F(Overlay, SteadyThirtyFramesReadThirtyAndFillHalfTheChart) {
    Build();
    // This feeds ten seconds of equal frames. A bar of 40 out of 80 for 30 frames a second puts
    // the top of the chart at 60.
    for (int i = 0; i < 300; ++i) layer->Measure(1.f / 30);
    EXPECT_EQ(txtFps->GetText(), "30");
    ASSERT_FALSE(fps->Bars().empty());
    EXPECT_NEAR(fps->Bars().front()->Size().y, 40, 0.5);  // half of 80
}

TEST_F(Overlay, ChartsKeepFiftyBarsNewestAtTheRight) {
    Build();
    // One value more than the chart keeps, so the oldest bar has to go. Index 0 sits at x 0 and
    // each later index 4 further left, down to -196 within a width of 200.
    for (int i = 0; i < 51; ++i) fps->Add(60);
    world.Step(1.0 / 30);
    EXPECT_EQ(fps->Bars().size(), 50u);
    EXPECT_FLOAT_EQ(fps->Bars()[0]->AnchoredPosition().x, 0);
    EXPECT_FLOAT_EQ(fps->Bars()[49]->AnchoredPosition().x, -4 * 49);
    // The bar template and the 50 bars remain.
    EXPECT_EQ(fps->Bars()[0]->GetObject()->Parent()->ChildCount(), 51u);
}

TEST_F(Overlay, PingRangeWidensAtOnceAndRedrawsEveryBar) {
    Build(true);
    ping->Add(100);
    // The range is the largest value times 1.2 and the smallest times 0.8.
    EXPECT_FLOAT_EQ(ping->Max(), 120);
    EXPECT_FLOAT_EQ(ping->Min(), 80);
    EXPECT_EQ(txtMax->GetText(), "120");
    EXPECT_EQ(txtMin->GetText(), "80");
    ping->Add(100);
    ping->Add(100);
    EXPECT_FLOAT_EQ(ping->Max(), 120);
    // Index 0 is the newest bar, so index 2 is the first ping: (100 - 80) / (120 - 80) of 80 is
    // 40.
    EXPECT_FLOAT_EQ(ping->Bars()[2]->Size().y, 40);
    ping->Add(200);
    EXPECT_FLOAT_EQ(ping->Max(), 240);
    // (100 - 80) / (240 - 80) of 80 high, for the older bars too.
    EXPECT_FLOAT_EQ(ping->Bars()[2]->Size().y, 10);
    // The new ping itself: (200 - 80) / (240 - 80) of 80 is 60.
    EXPECT_FLOAT_EQ(ping->Bars()[0]->Size().y, 60);
}

TEST_F(Overlay, PingsOfZeroOnlyNeverDivideByZero) {
    Build();
    ping->Add(0);
    EXPECT_FLOAT_EQ(ping->Max(), 1);
    EXPECT_FLOAT_EQ(ping->Min(), -1);
    // After two real seconds the range narrows to that of the values: nothing at all.
    for (int i = 0; i < 70; ++i) world.Step(1.0 / 30);
    // Seventy steps of 1/30 s make about 2.3 s. Both ends of the range are now 0, so scaling by
    // their difference would be 0 / 0 and the heights would not be finite.
    ping->Add(0);
    EXPECT_FLOAT_EQ(ping->Max(), 0);
    EXPECT_FLOAT_EQ(ping->Min(), 0);
    for (auto& bar : ping->Bars()) EXPECT_TRUE(std::isfinite(bar->Size().y));
    EXPECT_FLOAT_EQ(ping->Bars()[0]->Size().y, 0);
}

TEST_F(Overlay, OneChartAtATimeAndPingsReachTheOverlay) {
    Build();
    EXPECT_FALSE(fps->GetObject()->ActiveSelf());
    layer->OnPingClick();
    EXPECT_TRUE(ping->GetObject()->ActiveSelf());
    layer->OnFPSClick();
    EXPECT_TRUE(fps->GetObject()->ActiveSelf());
    EXPECT_FALSE(ping->GetObject()->ActiveSelf());
    // The ping chart is hidden at this point but still takes the value. It keeps the raw 2500
    // while the label shows the short form.
    store.AddPing(2500);
    EXPECT_EQ(txtPing->GetText(), "2.5k");
    EXPECT_EQ(ping->Values().front(), 2500);
    store.AddLog({}, LogType::Warning, LogColor::Default, "", "w");
    EXPECT_EQ(txtWarn->GetText(), "1");
}

TEST_F(Overlay, CopyHandsThePanelTextToTheClipboard) {
    Build();
    store.AddLog({}, LogType::Info, LogColor::Default, "", "copied");
    layer->OnLogClick();
    std::string clip;
    LogLayer::clipboardWriter = [&](const std::string& t) { clip = t; };
    layer->OnCopyClick();
    // The writer is static and captures the local clip by reference, so it must be unset before
    // the test returns.
    LogLayer::clipboardWriter = nullptr;
    EXPECT_EQ(clip, txtLog->GetText());
    // Equality alone would also hold for two empty texts.
    EXPECT_NE(clip.find("copied"), std::string::npos);
}

}  // namespace
