// The pop-ups' title ribbon, drawn headless from the shipped window
// template with the shipped faces: a caption reads at the same size in
// Persian as in English, and its letters stay between the ribbon's gold
// rules. A card's "new" ribbon likewise keeps its word clear of its gold
// line at every size a card is drawn. With VELLMARK_RIBBON_SHOTS set to a
// folder, each picture is also written there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "../engine/render/HiddenDisplay.h"
#include "../scenes/ScreenBox.h"
#include "app/Game.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Resources.h"
#include "engine/core/World.h"
#include "engine/platform/Display.h"
#include "engine/render/Canvas.h"
#include "engine/render/LayoutSystem.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteLoaders.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/Text.h"
#include "foundation/text/MonoExPersian.h"

namespace {

struct Ink {
    int top = -1, bottom = -1;  // rows, inclusive; -1 when nothing was drawn
    int Height() const { return top < 0 ? 0 : bottom - top + 1; }
};

struct Drawn {
    float size = 0;
    Ink ink;
    int upperRule = -1, lowerRule = -1;  // the inner edge rows of the two gold rules
    bool insideWidth = false;
};

class DialogRibbon : public ::testing::Test {
protected:
    void SetUp() override {
        const char* dir = testing_support::BuiltContentDir();
        ASSERT_TRUE(dir);
        display = testing_support::OpenHiddenDisplay(1920, 1080);
        ASSERT_TRUE(display);
        engine::Screen::SetSize(1920, 1080);
        ASSERT_TRUE(engine::Resources::Mount(dir));
        engine::FontLibrary::AddFolder(std::string(dir) + "/fonts");
        vellmark::RegisterTypes();
        engine::SpriteLoaders::Register();
        world = std::make_unique<engine::World>();
    }
    void TearDown() override {
        world.reset();
        engine::Resources::Reset();
        engine::RenderDevice::Set(nullptr);
        display.reset();
    }

    static bool Caption(engine::platform::Rgba p) { return p.r > 200 && p.g > 190 && p.b > 160; }
    static bool Gold(engine::platform::Rgba p) { return p.r > 170 && p.g > 120 && p.g < 200 && p.b < 100; }
    static bool Face(engine::platform::Rgba p) { return Gold(p) || (p.b > 120 && p.b > p.r + 40); }

    // Draws a window with this caption in this face and reads where the
    // caption's letters and the ribbon's rules fall.
    Drawn Draw(const char* face, const std::string& caption) {
        Drawn out;
        engine::Object* canvas = world->CreateObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
        canvas->GetTransform()->SetIsRect(true);
        engine::Object* window = engine::Instantiate(std::string_view("Widgets/Dialog"), canvas);
        EXPECT_TRUE(window);
        if (!window) return out;
        engine::Object* ribbon = window->Find("Frame/Ribbon");
        engine::Object* title = window->Find("Frame/Ribbon/Title");
        EXPECT_TRUE(ribbon && title);
        if (!ribbon || !title) return out;
        auto* text = title->GetComponent<engine::Text>();
        auto font = engine::Resources::Load<engine::Font>(face);
        EXPECT_TRUE(text && font);
        if (!text || !font) return out;
        text->SetFont(font.Get());
        text->SetText(caption);
        engine::LayoutSystem::Run(*canvas);
        out.size = text->AppliedFontSize();

        engine::RenderSystem system(display->GetRenderer());
        EXPECT_TRUE(system.Render(*world, {1920, 1080}, true));
        engine::platform::Image frame = display->ReadPixels();
        if (const char* folder = std::getenv("VELLMARK_RIBBON_SHOTS")) {
            std::string error;
            display->SavePng(std::string(folder) + "/" + std::to_string(shots++) + ".png", error);
        }
        const scenetest::Box band = scenetest::OnScreen(ribbon);
        const scenetest::Box box = scenetest::OnScreen(title);
        // The rules run the ribbon's whole length; read them beside the
        // caption's box, where no letter is drawn.
        const int ruleX = int(box.x0) - 12;
        const int midY = int((band.y0 + band.y1) / 2);
        for (int y = midY; y > int(band.y0) && out.upperRule < 0; --y)
            if (Gold(frame.At(ruleX, y))) out.upperRule = y + 1;
        for (int y = midY; y < int(band.y1) && out.lowerRule < 0; ++y)
            if (Gold(frame.At(ruleX, y))) out.lowerRule = y - 1;
        // The ribbon's face: the rows from its upper to its lower edge.
        int faceTop = out.upperRule, faceBottom = out.lowerRule;
        while (faceTop > int(band.y0) && Face(frame.At(ruleX, faceTop - 1))) --faceTop;
        while (faceBottom < int(band.y1) && Face(frame.At(ruleX, faceBottom + 1))) ++faceBottom;
        int left = 1920, right = -1;
        for (int y = faceTop; y <= faceBottom; ++y)
            for (int x = int(band.x0) + 60; x < int(band.x1) - 60; ++x) {
                if (!Caption(frame.At(x, y))) continue;
                if (out.ink.top < 0) out.ink.top = y;
                out.ink.bottom = y;
                left = std::min(left, x);
                right = std::max(right, x);
            }
        // Clear of the tails folded behind the face.
        out.insideWidth = right >= 0 && left >= int(band.x0) + 72 && right < int(band.x1) - 72;
        engine::Object::Destroy(canvas);
        world->Step(0);
        return out;
    }

    // Draws a card's face at this scale with its "new" ribbon showing this
    // word in the ribbon's own face (which names no language's face, so
    // both languages' words are drawn in it), and reads the rows of the
    // word's letters and of the ribbon's dotted gold line along the band's
    // foot.
    Drawn DrawNewRibbon(const std::string& word, float scale) {
        Drawn out;
        engine::Object* canvas = world->CreateObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
        canvas->GetTransform()->SetIsRect(true);
        engine::Object* card = engine::Instantiate(std::string_view("Cards/CardFace"), canvas);
        EXPECT_TRUE(card);
        if (!card) return out;
        card->GetTransform()->SetLocalScale({scale, scale, 1});
        engine::Object* ribbon = card->Find("New");
        engine::Object* label = card->Find("New/Label");
        EXPECT_TRUE(ribbon && label);
        if (!ribbon || !label) return out;
        ribbon->SetActive(true);
        auto* text = label->GetComponent<engine::Text>();
        EXPECT_TRUE(text);
        if (!text) return out;
        // Only the band's face, inside its outline: round it the card's
        // own parchment shows through.
        const scenetest::Box art = scenetest::OnScreen(ribbon);
        const float w = (art.x1 - art.x0) / 120, h = (art.y1 - art.y0) / 56;
        const scenetest::Box band{art.x0 + 22 * w, art.y0 + 7 * h, art.x0 + 98 * w, art.y1 - 12 * h};
        engine::RenderSystem system(display->GetRenderer());
        // The bare ribbon first: the first row of the band's lower half with
        // any gold on it, however small the dots are drawn (the band's green
        // and its outline hold little red).
        text->SetText("");
        engine::LayoutSystem::Run(*canvas);
        EXPECT_TRUE(system.Render(*world, {1920, 1080}, true));
        engine::platform::Image bare = display->ReadPixels();
        for (int y = int((band.y0 + band.y1) / 2); y <= int(band.y1) && out.lowerRule < 0; ++y)
            for (int x = int(band.x0); x <= int(band.x1); ++x)
                if (bare.At(x, y).r > 100) {
                    out.lowerRule = y;
                    break;
                }
        text->SetText(word);
        engine::LayoutSystem::Run(*canvas);
        out.size = text->AppliedFontSize() * scale;
        EXPECT_TRUE(system.Render(*world, {1920, 1080}, true));
        engine::platform::Image frame = display->ReadPixels();
        if (const char* folder = std::getenv("VELLMARK_RIBBON_SHOTS")) {
            std::string error;
            display->SavePng(std::string(folder) + "/new-" + std::to_string(shots++) + ".png", error);
        }
        for (int y = int(band.y0); y <= int(band.y1); ++y)
            for (int x = int(band.x0); x <= int(band.x1); ++x) {
                if (!Caption(frame.At(x, y))) continue;
                if (out.ink.top < 0) out.ink.top = y;
                out.ink.bottom = y;
            }
        engine::Object::Destroy(canvas);
        world->Step(0);
        return out;
    }

    std::unique_ptr<engine::platform::Display> display;
    std::unique_ptr<engine::World> world;
    int shots = 0;
};

TEST_F(DialogRibbon, PersianCaptionsReadAsLargeAsEnglishAndStayBetweenTheRules) {
    struct Pair {
        const char* english;
        const char* persian;
    };
    // Short and long captions; Persian with a tall mark (madda, gaf) and
    // with tails that reach deep below the line.
    for (const Pair& p :
         {Pair{"Chest", "صندوق"}, Pair{"Academy research", "پژوهش‌های آکادمی"},
          Pair{"Choose a card", "یک کارت برگزینید"}, Pair{"Conquest prizes", "جایزه‌های فتح"},
          Pair{"How ranks are counted", "رتبه چگونه شمرده می‌شود"}}) {
        SCOPED_TRACE(p.english);
        const Drawn en = Draw("fonts/Default", p.english);
        const Drawn fa = Draw("fonts/Persian", MonoEx::Persian(p.persian));
        for (const Drawn* d : {&en, &fa}) {
            SCOPED_TRACE(d == &en ? "English" : "Persian");
            ASSERT_GT(d->ink.Height(), 0) << "the caption is drawn";
            ASSERT_GE(d->upperRule, 0);
            ASSERT_GT(d->lowerRule, d->upperRule);
            EXPECT_GE(d->ink.top, d->upperRule) << "the letters cross the upper rule";
            EXPECT_LE(d->ink.bottom, d->lowerRule) << "the tails cross the lower rule";
            EXPECT_TRUE(d->insideWidth) << "the caption runs onto the ribbon's tails";
        }
        // Persian letters stand about as tall per size as Latin capitals, so
        // a Persian caption set smaller reads as smaller beside English. No
        // Persian caption here is held back by its width, so each takes at
        // least the English size.
        EXPECT_GE(fa.size, en.size) << "Persian at " << fa.size << ", English at " << en.size;
        EXPECT_GE(fa.ink.Height(), 0.85f * en.ink.Height());
    }
}

// The cards' sizes on screen: the battle's bars, the army rows, the card
// pages and lists, at full size and enlarged in the barracks, each on the
// canvas as the window shapes draw it (a 1280-wide window draws it at two
// thirds, a 1024-wide one at eight fifteenths).
TEST_F(DialogRibbon, ACardsNewRibbonKeepsItsWordClearOfItsGoldLine) {
    for (float card : {0.5f, 0.58f, 0.8f, 0.9f, 1.0f, 1.15f})
        for (float window : {1.0f, 2 / 3.0f, 1024 / 1920.0f}) {
            for (const auto& [language, word] : {std::pair<const char*, std::string>{"English", "New"},
                                                 {"Persian", MonoEx::Persian("\u062a\u0627\u0632\u0647")}}) {
                SCOPED_TRACE(fmt::format("{} on a card at {} on a canvas at {}", language, card, window));
                const Drawn d = DrawNewRibbon(word, card * window);
                ASSERT_GT(d.ink.Height(), 0) << "the word is drawn";
                ASSERT_GE(d.lowerRule, 0) << "the gold line is drawn";
                EXPECT_LT(d.ink.bottom, d.lowerRule) << "the letters' foot meets the gold line";
            }
        }
}

}  // namespace
