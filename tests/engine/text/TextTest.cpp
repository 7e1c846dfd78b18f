#include "../render/DrawFixture.h"
#include "engine/platform/Font.h"
#include "engine/render/Camera.h"
#include "engine/render/ContentSizeFitter.h"
#include "engine/text/Text.h"

namespace engine::testing {
namespace {

class TextLabels : public DrawFixture {
protected:
    void SetUp() override {
        DrawFixture::SetUp();
        world->CreateObject("Camera")->AddComponent<Camera>()->SetBackground({0, 0, 0, 1});
        canvas = MakeCanvas();
    }
    Text* Label(glm::vec2 size, std::string text, float fontSize = 32) {
        auto* t = UiChild(canvas, "Label", {0, 0}, size)->AddComponent<Text>();
        t->SetFontSize(fontSize);
        t->SetText(std::move(text));
        return t;
    }
    static float TotalHeight(Text* t) {
        float h = 0;
        for (auto& l : t->Lines()) h += l.height;
        return h;
    }
    // Pixels of the frame where one channel clearly leads.
    int CountPixels(bool (*test)(platform::Rgba)) {
        system->Render(*world, {kWidth, kHeight}, true);
        frameValid = false;
        PixelAt(0, 0);
        int n = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) n += test(frame.At(x, y)) ? 1 : 0;
        return n;
    }
    Object* canvas = nullptr;
};

TEST_F(TextLabels, LinesWrapAtSpacesWithinTheWidth) {
    Text* t = Label({300, 400}, "alpha beta gamma delta epsilon zeta");
    const auto& lines = t->Lines();
    ASSERT_GT(lines.size(), 1u);
    std::string joined;
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_LE(lines[i].width, 300.f);
        std::string s = t->LineText(i);
        EXPECT_NE(s.front(), ' ') << "a line never starts with the space it broke at";
        joined += s;
    }
    EXPECT_EQ(joined, "alpha beta gamma delta epsilon zeta");
    // The next word would not have fitted on the line before it.
    EXPECT_GT(lines[0].width + 32, 300.f * 0.5f);

    t->SetText("wwwwwwwwwwwwwwwwwwwwwwwwwwwwww");
    ASSERT_GT(t->Lines().size(), 1u) << "a word longer than the line breaks between letters";
    for (auto& l : t->Lines()) EXPECT_LE(l.width, 300.f);

    t->SetText("one\ntwo\n\nfour");
    EXPECT_EQ(t->Lines().size(), 4u);
    t->SetHorizontalOverflow(HorizontalOverflow::Overflow);
    t->SetText("alpha beta gamma delta epsilon zeta");
    EXPECT_EQ(t->Lines().size(), 1u);
    EXPECT_GT(t->Lines()[0].width, 300.f);
}

TEST_F(TextLabels, TruncationShrinkToFitAndPreferredSize) {
    const std::string longText = "the quick brown fox jumps over the lazy dog again and again until night";
    Text* t = Label({300, 90}, longText);
    float lineHeight = t->Lines()[0].height;
    size_t fit = size_t(90 / lineHeight);
    EXPECT_EQ(t->Lines().size(), fit) << "lines below the box are dropped";
    t->SetVerticalOverflow(VerticalOverflow::Overflow);
    EXPECT_GT(t->Lines().size(), fit);

    t->SetVerticalOverflow(VerticalOverflow::Truncate);
    t->SetBestFit(true, 8, 60);
    float applied = t->AppliedFontSize();
    EXPECT_GE(applied, 8);
    EXPECT_LT(applied, 32);
    EXPECT_LE(TotalHeight(t), 90.f);
    // One size larger would not have fitted.
    Text* bigger = Label({300, 90}, longText, applied + 1);
    bigger->SetVerticalOverflow(VerticalOverflow::Overflow);
    EXPECT_GT(TotalHeight(bigger), 90.f);
    // A box with room takes the largest size.
    t->GetTransform()->SetSizeDelta({3000, 900});
    EXPECT_EQ(t->AppliedFontSize(), 60);

    // A name two lines high would fit whole only cut between letters; it
    // shrinks until the word stands on one line.
    Text* name = Label({200, 200}, "Swordsman");
    name->SetBestFit(true, 8, 80);
    EXPECT_EQ(name->Lines().size(), 1u);
    EXPECT_LE(name->Lines()[0].width, 200.f);
    Text* cut = Label({200, 200}, "Swordsman", name->AppliedFontSize() + 1);
    EXPECT_GT(cut->Lines().size(), 1u) << "one size larger would have cut the word";

    Text* label = Label({50, 50}, "Gold and glory");
    glm::vec2 preferred = label->PreferredSize();
    EXPECT_GT(preferred.x, 100);
    auto* fitter = label->GetObject()->AddComponent<ContentSizeFitter>();
    fitter->SetFit(FitMode::PreferredSize, FitMode::PreferredSize);
    fitter->Fit();
    EXPECT_EQ(label->GetTransform()->Size().x, preferred.x);
    EXPECT_EQ(label->Lines().size(), 1u);
}

// A word too long for its box at the largest size may be drawn narrower
// instead of only smaller: it keeps a larger size, its letters stay inside
// the box and are narrowed no more than allowed, in either direction; a
// text that fits as it is keeps its letters' own width.
TEST_F(TextLabels, ACondensedFitKeepsALongWordLarger) {
    for (bool rightToLeft : {false, true}) {
        SCOPED_TRACE(rightToLeft ? "right to left" : "left to right");
        Text* plain = Label({200, 200}, "Swordsman");
        plain->SetBestFit(true, 8, 80);
        Text* narrow = Label({200, 200}, "Swordsman");
        narrow->SetBestFit(true, 8, 80);
        narrow->SetCondense(0.15f);
        narrow->SetRightToLeft(rightToLeft);
        EXPECT_EQ(plain->AppliedNarrowing(), 1.f);
        EXPECT_GT(narrow->AppliedFontSize(), plain->AppliedFontSize());
        EXPECT_LT(narrow->AppliedNarrowing(), 1.f);
        EXPECT_GE(narrow->AppliedNarrowing(), 0.85f - 0.001f);
        ASSERT_EQ(narrow->Lines().size(), 1u) << "the word stays whole";
        EXPECT_EQ(narrow->LineText(0), "Swordsman");
        MeshBuilder mesh;
        narrow->BuildMesh(mesh);
        ASSERT_FALSE(mesh.vertices.empty());
        const Rect box = narrow->GetTransform()->LocalRect();
        for (const auto& v : mesh.vertices) {
            EXPECT_GE(v.x, box.x - 0.5f);
            EXPECT_LE(v.x, box.x + box.width + 0.5f);
        }
        // A text with room keeps its letters' own width.
        Text* roomy = Label({600, 200}, "Swordsman");
        roomy->SetBestFit(true, 8, 80);
        roomy->SetCondense(0.15f);
        EXPECT_EQ(roomy->AppliedFontSize(), 80);
        EXPECT_EQ(roomy->AppliedNarrowing(), 1.f);
    }
}

// A soft hyphen in a word is where the word may break: unbroken it takes
// no room and draws nothing, so the word reads and measures as without it;
// broken there, the line ends in a drawn hyphen, which counts in its width,
// and the word is not taken for cut. Text without one, Persian as well,
// wraps as before.
TEST_F(TextLabels, ALongWordBreaksAtItsSoftHyphenAndShowsItThereAlone) {
    const std::string shy = "\xC2\xAD";
    const std::string persian = "\xD8\xA8\xD9\x84\xD9\x86\xD8\xAF \xDA\xA9\xD9\x85\xD8\xA7\xD9\x86";
    auto widthOf = [&](const std::string& text) { return Label({2000, 100}, text)->Lines()[0].width; };
    const float whole = widthOf("Longbowman"), part = std::max(widthOf("Long-"), widthOf("bowman"));
    ASSERT_LT(part, whole);
    const float narrow = (part + whole) / 2;
    const float persianNarrow = (widthOf(persian) + widthOf("\xD8\xA8\xD9\x84\xD9\x86\xD8\xAF")) / 2;
    struct Case {
        const char* what;
        std::string text;
        float width;
        bool rightToLeft;
        std::vector<std::string> lines;
        size_t drawn;     // glyphs drawn
        float firstLine;  // the first line's width, 0 where not checked
    };
    const Case cases[] = {
        {"no soft hyphen, room", "Longbowman", 600, false, {"Longbowman"}, 10, whole},
        {"soft hyphen unbroken", "Long" + shy + "bowman", 600, false, {"Long" + shy + "bowman"}, 10, whole},
        {"broken at the soft hyphen",
         "Long" + shy + "bowman",
         narrow,
         false,
         {"Long" + shy, "bowman"},
         11,
         widthOf("Long-")},
        {"Persian at its space",
         persian,
         persianNarrow,
         true,
         {"\xD8\xA8\xD9\x84\xD9\x86\xD8\xAF ", "\xDA\xA9\xD9\x85\xD8\xA7\xD9\x86"},
         8,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Text* t = Label({c.width, 400}, c.text);
        t->SetRightToLeft(c.rightToLeft);
        ASSERT_EQ(t->Lines().size(), c.lines.size());
        for (size_t i = 0; i < c.lines.size(); ++i) {
            EXPECT_EQ(t->LineText(i), c.lines[i]);
            EXPECT_LE(t->Lines()[i].width, c.width + 0.01f);
        }
        if (c.firstLine > 0) {
            EXPECT_NEAR(t->Lines()[0].width, c.firstLine, 1.f);
        }
        MeshBuilder mesh;
        t->BuildMesh(mesh);
        EXPECT_EQ(mesh.vertices.size(), 4 * c.drawn) << "one quad a glyph drawn";
    }
    // Fitting its box, a word that may break at its soft hyphen takes two
    // lines at a larger size than the same word without one, which must
    // stand whole on one line.
    Text* plain = Label({200, 200}, "Longbowman");
    plain->SetBestFit(true, 8, 80);
    Text* hyphenated = Label({200, 200}, "Long" + shy + "bowman");
    hyphenated->SetBestFit(true, 8, 80);
    ASSERT_EQ(plain->Lines().size(), 1u);
    EXPECT_EQ(hyphenated->Lines().size(), 2u);
    EXPECT_GT(hyphenated->AppliedFontSize(), plain->AppliedFontSize());
}

TEST_F(TextLabels, RightToLeftPlacesCharactersFromTheRight) {
    Text* ltr = Label({400, 100}, "abc");
    Text* rtl = Label({400, 100}, "abc");
    rtl->SetRightToLeft(true);
    rtl->SetAlignment(Alignment::UpperRight);
    auto forward = ltr->CharacterLefts();
    auto backward = rtl->CharacterLefts();
    ASSERT_EQ(forward.size(), 3u);
    ASSERT_EQ(backward.size(), 3u);
    EXPECT_LT(forward[0], forward[1]);
    EXPECT_LT(forward[1], forward[2]);
    EXPECT_GT(backward[0], backward[1]) << "the first character is the rightmost";
    EXPECT_GT(backward[1], backward[2]);
    // The first character ends at the box's right edge.
    float width = rtl->Lines()[0].width;
    EXPECT_NEAR(backward[2], 200 - width, 0.01f);
}

TEST_F(TextLabels, ArabicComesFromTheFallbackFaceAndDraws) {
    platform::Font* chain = Font::Default()->Chain();
    ASSERT_TRUE(chain);
    ASSERT_GE(chain->Faces().size(), 2u);
    EXPECT_NE(chain->Faces()[0]->Path().find("NotoSans-Regular"), std::string::npos);
    size_t face = chain->FaceFor(U'\u0628');
    EXPECT_NE(chain->Faces()[face]->Path().find("Arabic"), std::string::npos);
    EXPECT_EQ(chain->FaceFor(U'A'), 0u);

    Text* t = Label({600, 200}, "\xEF\xBA\x91\xEF\xBA\x92", 80);  // joined beh forms
    EXPECT_GT(CountPixels([](platform::Rgba c) { return c.r > 128; }), 50);
    EXPECT_GT(t->Lines()[0].width, 20);
}

TEST_F(TextLabels, ColourTagsOutlinesAndBoldReachThePixels) {
    Text* t = Label({800, 200}, "IIII IIII", 80);
    auto red = [](platform::Rgba c) { return c.r > 150 && c.g < 80 && c.b < 80; };
    auto blue = [](platform::Rgba c) { return c.b > 150 && c.r < 80 && c.g < 80; };
    auto white = [](platform::Rgba c) { return c.r > 200 && c.g > 200 && c.b > 200; };
    int plainWhite = CountPixels(white);
    EXPECT_GT(plainWhite, 100);
    EXPECT_EQ(CountPixels(red), 0);

    t->SetText("<color=red>IIII</color> IIII");
    EXPECT_GT(CountPixels(red), 100);
    EXPECT_GT(CountPixels(white), 100);

    t->SetText("IIII IIII");
    t->SetOutline({0, 0, 1, 1}, 3);
    EXPECT_GT(CountPixels(blue), 100);

    t->SetOutline({0, 0, 1, 1}, 0);
    t->SetText("<b>IIII IIII</b>");
    EXPECT_GT(CountPixels(white), plainWhite * 11 / 10) << "bold letters are thicker";
}

class CountingText : public Text {
public:
    int builds = 0;
    void BuildMesh(MeshBuilder& mesh) override {
        ++builds;
        Text::BuildMesh(mesh);
    }
};

TEST_F(TextLabels, InlineSpritesDrawAndTheMeshIsBuiltOnlyOnChange) {
    Sprite* ruby = SolidSprite({255, 0, 0, 255});
    Sprite* gold = SolidSprite({0, 0, 255, 255});
    gold->SetAssetName("art/ui/gold");
    Text::SetDefaultSprites({ruby, gold});
    auto* t = UiChild(canvas, "Label", {0, 0}, {800, 200})->AddComponent<CountingText>();
    t->SetFontSize(80);
    t->SetText("<sprite=0> x <sprite name=gold>");
    auto red = [](platform::Rgba c) { return c.r > 200 && c.g < 50 && c.b < 50; };
    auto blue = [](platform::Rgba c) { return c.b > 200 && c.r < 50 && c.g < 50; };
    EXPECT_GT(CountPixels(red), 1000);
    EXPECT_GT(CountPixels(blue), 1000);
    t->SetSprites({gold});
    EXPECT_EQ(CountPixels(red), 0) << "a text's own list comes before the default one";
    Text::SetDefaultSprites({});

    int builds = t->builds;
    CountPixels(red);
    CountPixels(red);
    t->SetText("<sprite=0> x <sprite name=gold>");
    CountPixels(red);
    EXPECT_EQ(t->builds, builds) << "nothing changed";
    t->SetText("other");
    CountPixels(red);
    EXPECT_EQ(t->builds, builds + 1);
    system->Render(*world, {kWidth * 2, kHeight * 2});
    EXPECT_EQ(t->builds, builds + 2) << "a new window scale needs glyphs of a new size";
}

// An inline sprite drawn larger than its letters takes that much more room
// on the line and stays centred where the letters' own size puts it.
TEST_F(TextLabels, AnInlineSpriteCanBeDrawnLargerThanItsLetters) {
    Sprite* ruby = SolidSprite({255, 0, 0, 255});
    Text* t = Label({800, 200}, "", 80);
    t->SetSprites({ruby});
    t->SetText("<sprite=0>");
    auto drawn = [&] {
        MeshBuilder mesh;
        t->BuildMesh(mesh);
        Rect box{1e9f, 1e9f, 0, 0};
        float x1 = -1e9f, y1 = -1e9f;
        for (const auto& run : mesh.runs) {
            if (run.texture != ruby->TextureId()) continue;
            for (size_t i = run.firstVertex; i < run.firstVertex + run.vertexCount; ++i) {
                box.x = std::min(box.x, mesh.vertices[i].x);
                box.y = std::min(box.y, mesh.vertices[i].y);
                x1 = std::max(x1, mesh.vertices[i].x);
                y1 = std::max(y1, mesh.vertices[i].y);
            }
        }
        box.width = x1 - box.x;
        box.height = y1 - box.y;
        return box;
    };
    const Rect plain = drawn();
    const float plainLine = t->Lines().at(0).width;
    EXPECT_NEAR(plain.height, 80, 0.5f);
    t->SetSpriteScale(1.5f);
    const Rect large = drawn();
    EXPECT_NEAR(large.height, 120, 0.5f);
    EXPECT_NEAR(large.width, plain.width * 1.5f, 0.5f);
    EXPECT_NEAR(t->Lines().at(0).width, plainLine * 1.5f, 0.5f) << "the line makes room for it";
    EXPECT_NEAR(large.y + large.height / 2, plain.y + plain.height / 2, 0.5f) << "centred where it stood";
}

}  // namespace
}  // namespace engine::testing
