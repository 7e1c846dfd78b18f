/*
 * Checks the small HUD parts one at a time: unread badges, the achievement badge, the side panel,
 * the star slider and the title logo. Each test builds its own objects, fills in the references
 * that content would normally supply, and then drives the part by direct calls or by stepping
 * frames. Outside sources such as the claimable count and the player's level are replaced with
 * lambdas that read local variables, so a test changes the input by assigning to the local.
 */
#include <gtest/gtest.h>

#include "HudFixture.h"
#include "engine/content/Resources.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "foundation/achievement/AchievementManager.h"
#include "scenes/hud/CampaignSlider.h"
#include "scenes/hud/GameTitle.h"
#include "scenes/hud/HudItem.h"
#include "scenes/hud/Sidebar.h"

using hudtest::HudFixture;

namespace {
struct HudItems : HudFixture {};
}  // namespace

TEST_F(HudItems, BadgesShowTheCountUpToNinePlus) {
    auto* item = Make<HudItem_Inbox>("Inbox");
    item->_txtUnread = engine::Ref<engine::Text>(Make<engine::Text>("Count", item->GetObject()));
    // The background is the count's own object here, so hiding it for zero hides the text as well.
    item->_imgbg = engine::Ref<engine::Object>(item->_txtUnread->GetObject());
    struct Case {
        int count;
        const char* text;
        bool shown;
    };
    // Nine is the last count shown as itself. The 1 follows 250 on purpose of order: the badge
    // must drop its plus sign again, and 0 and -3 must then blank a text that was showing.
    for (const Case& c : {Case{9, "9", true}, Case{10, "9+", true}, Case{250, "9+", true}, Case{1, "1", true},
                          Case{0, "", false}, Case{-3, "", false}}) {
        item->SetUnread(c.count);
        EXPECT_EQ(item->_txtUnread->GetText(), c.text) << c.count;
        EXPECT_EQ(item->_imgbg->ActiveSelf(), c.shown) << c.count;
    }
}

TEST_F(HudItems, TheAchievementBadgeFollowsWhatIsReadyToClaim) {
    auto* item = Make<HudItem_Achievement>("Achievements");
    item->_txtUnread = engine::Ref<engine::Text>(Make<engine::Text>("Count", item->GetObject()));
    int ready = 3;
    // The badge asks this again while frames run, so raising ready from 3 to 12 needs no event to
    // turn "3" into "9+".
    HudScreens::claimableCount = [&] { return ready; };
    Frames(1);
    EXPECT_EQ(item->_txtUnread->GetText(), "3");
    ready = 12;
    Frames(1);
    EXPECT_EQ(item->_txtUnread->GetText(), "9+");
}

TEST_F(HudItems, TheAchievementBadgeHearsTheChecksOncePerShowUntilHidden) {
    using namespace Qirv::Achievement;
    engine::Register<AchievementManager>();
    // Two lines, reached at levels 2 and 3.
    auto container = std::make_unique<AchievementData_Container>();
    for (int at : {2, 3}) {
        auto step = std::make_unique<AchievementAsset>();
        step->Id = "Achievement.Level." + std::to_string(at);
        step->Type = AchievementType::LevelUp;
        step->Value = at;
        const std::string name = "step/" + step->Id;
        // Resources takes ownership of the asset; the returned pointer is what the group, and
        // later the container, refers to.
        auto* added = static_cast<AchievementAsset*>(engine::Resources::Add(std::move(step), name));
        auto group = std::make_unique<AchievementAssetGroup>();
        group->Assets.emplace_back(added);
        const std::string key = "Level" + std::to_string(at);
        auto* line = static_cast<AchievementAssetGroup*>(engine::Resources::Add(std::move(group), "line/" + key));
        container->Data.set(key, engine::Ref<AchievementAssetGroup>(line));
    }
    engine::Resources::Add(std::move(container), AchievementData_Container::kContainerAsset);
    // Level 1 is below both steps, so nothing is done until a test step raises it.
    std::optional<int> level = 1;
    AchievementSources::playerLevel = [&] { return level; };
    auto* manager = Make<AchievementManager>("Achievement checks");
    // Runs after the container and the level source are in place, since the checks draw on both.
    manager->InitializeAchievement();

    auto* item = Make<HudItem_Achievement>("Achievements");
    item->_txtUnread = engine::Ref<engine::Text>(Make<engine::Text>("Count", item->GetObject()));
    // Two shows and one hide must leave one subscription. No frame is stepped in this test, so the
    // "1" can only come from the manager's notice and not from the badge's per-frame reading.
    item->Show();
    item->Show();
    item->Hide();
    level = 2;
    manager->CheckAll();
    EXPECT_EQ(item->_txtUnread->GetText(), "1") << "one show is still subscribed";
    item->Hide();
    // Level 3 completes the second line, so TotalDone reaches 2 while the unsubscribed badge keeps
    // its old "1".
    level = 3;
    manager->CheckAll();
    EXPECT_EQ(manager->TotalDone(), 2);
    EXPECT_EQ(item->_txtUnread->GetText(), "1") << "hidden as often as shown, the badge hears nothing";
    // The source captures a local variable and the fixture's TearDown doesn't reset it, so it is
    // cleared before the test returns.
    AchievementSources::Reset();
}

// Hiding a panel that is already hidden still calls the listener: two direct hides make 2, the
// close button 3 and the picked building 4.
TEST_F(HudItems, ASidePanelRepeatsItsEventsOnEveryShowAndHide) {
    auto* panel = Make<Sidebar>("Panel");
    int shown = 0, hidden = 0;
    panel->SetShowListener([&] { ++shown; });
    panel->SetHideListener([&] { ++hidden; });
    panel->Hide();
    panel->Hide();
    EXPECT_EQ(hidden, 2);
    EXPECT_FALSE(panel->Showed());
    panel->Show();
    EXPECT_TRUE(panel->Showed());
    panel->OnCloseClick();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(hidden, 3);
    panel->Show();
    panel->OnCityItemClick();  // a building picked from the panel closes it too
    EXPECT_FALSE(panel->Showed());
    EXPECT_EQ(hidden, 4);
}

TEST_F(HudItems, TheStarSliderReadsWholeStars) {
    auto* slider = Make<CampaignSlider>("Stars");
    auto* bar = Make<engine::Slider>("Bar", slider->GetObject());
    bar->maxValue = 30;
    slider->_starSlider = engine::Ref<engine::Slider>(bar);
    // The slider becomes the default during its first frame, not when it is created, and stops
    // being it once destroyed.
    EXPECT_EQ(CampaignSlider::Default(), nullptr);
    Frames(1);
    EXPECT_EQ(CampaignSlider::Default(), slider);
    // The fraction is dropped, not rounded: 2.7 reads as 2 stars.
    bar->SetValue(2.7f);
    EXPECT_EQ(slider->StarCount(), 2);
    slider->SetStarCount(15);
    EXPECT_FLOAT_EQ(bar->Value(), 15);
    engine::Object::Destroy(slider->GetObject());
    Frames(1);
    EXPECT_EQ(CampaignSlider::Default(), nullptr);
}

namespace {

// The two empty sprites are told apart by address alone. The title stays unbuilt until its
// references are set, because the swap happens as building finishes; the mask starts with no
// sprite and must receive one too.
TEST_F(HudItems, TheTitleShowsTheEditionLogoOnItsLogoAndMask) {
    engine::Sprite standard, china;
    engine::Object* o = world.CreateUnbuilt("Title");
    auto* logo = world.CreateUnbuilt("Logo", o)->AddComponent<engine::Image>();
    auto* mask = world.CreateUnbuilt("Mask", o)->AddComponent<engine::Image>();
    logo->SetSprite(&standard);
    auto* title = o->AddComponent<GameTitle>();
    title->_imgLogo = engine::Ref<engine::Image>(logo);
    title->_imgMask = engine::Ref<engine::Image>(mask);
    title->_title_Default = engine::Ref<engine::Sprite>(&standard);
    title->_title_China = engine::Ref<engine::Sprite>(&china);
    world.FinishBuilding(o);
    EXPECT_EQ(logo->GetSprite(), &china);
    EXPECT_EQ(mask->GetSprite(), &china);
}

}  // namespace
