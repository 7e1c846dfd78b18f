// The counts written over the game's bars (a card's copies, a quest's
// steps, a chest's progress): a bar is dark where it is filled and pale or
// gold where it is not, and a count in one light colour can only be read
// over both with a dark outline round its letters.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../scenes/SceneFixture.h"
#include "../scenes/ScreenBox.h"
#include "app/Game.h"
#include "engine/content/Instantiate.h"
#include "engine/render/LayoutSystem.h"
#include "engine/text/Text.h"
#include "engine/ui/Slider.h"

namespace {

using scenetest::Box;
using scenetest::Object;
using scenetest::OnScreen;

class BarCounts : public scenetest::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        vellmark::RegisterTypes();
        canvas = Stage(*world);
        world->FinishBuilding(canvas);
        Frames(1);
    }
    Object* canvas = nullptr;
};

bool Light(const engine::Color& c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b > 0.6f; }

TEST_F(BarCounts, ACountOverABarIsLightAndOutlined) {
    // Every shipped template with a bar and a count over it.
    const char* templates[] = {
        "Cards/CardDisplay_Full", "Cards/CardDisplay_Shop", "Shop/ShopDetailCard",   "TvBox/CardRow",
        "Chests/ProgressBarCard", "Quests/QuestRow",        "Quests/AchievementRow", "Quests/QuestChest",
    };
    for (const char* name : templates) {
        SCOPED_TRACE(name);
        Object* made = engine::Instantiate(name, canvas);
        ASSERT_NE(made, nullptr);
        made->SetActive(true);
        for (int pass = 0; pass < 2; ++pass) engine::LayoutSystem::Run(*made);
        int counts = 0;
        for (engine::Slider* bar : made->GetComponentsInChildren<engine::Slider>(true)) {
            const Box track = OnScreen(bar->GetObject());
            for (engine::Text* text : made->GetComponentsInChildren<engine::Text>(true)) {
                // A count stands over the bar's middle; a caption beside it
                // or a button under it does not, and the note shown in the
                // bar's place once it is full is hidden while the bar shows.
                if (!text->GetObject()->ActiveInHierarchy()) continue;
                const Box letters = OnScreen(text->GetObject());
                const float middle = (track.y0 + track.y1) / 2;
                if (!letters.Meets(track) || letters.y0 > middle || letters.y1 < middle) continue;
                ++counts;
                const std::string what = text->GetObject()->Name() + " over " + bar->GetObject()->Name();
                EXPECT_TRUE(Light(text->GetColor())) << what << " is drawn dark, lost on the filled part";
                EXPECT_GT(text->OutlineWidth(), 0) << what << " has no outline, lost on the pale part";
            }
        }
        EXPECT_GT(counts, 0) << "the template has a count over a bar";
        Object::Destroy(made);
        Frames(1);
    }
}

}  // namespace
