/*
 * Checks the HUD's counters by changing player data, running frames and reading the text, fill or
 * value they then show. Resource and level counters move towards their target over several frames
 * and are found by resource id through ResourceBar::Get. The time bars read TimeCurrency records
 * from the player's data, add what has fallen due and show a countdown. A bar needs its id and its
 * text or image references before its first frame, because that is when it first reads its value.
 */
#include <functional>

#include <gtest/gtest.h>

#include "HudFixture.h"
#include "data/player/TimeCurrency.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "foundation/text/TextRichText.h"
#include "foundation/time/ServerTime.h"
#include "scenes/hud/LevelHud.h"
#include "scenes/hud/TimeBar.h"
#include "scenes/hud/TimeCurrencyBar.h"

using hudtest::HudFixture;

namespace {

struct Counters : HudFixture {
    // Uses the resource id as the object's name too. The caller still has to run a frame before
    // the bar shows an amount.
    ResourceBar* Bar(const char* resId) {
        auto* bar = Make<ResourceBar>(resId);
        bar->resId = resId;
        bar->txtValue = engine::Ref<engine::Text>(Make<engine::Text>("Value", bar->GetObject()));
        return bar;
    }
    /// The shown numbers over the next frames, until they stop changing.
    std::vector<int> Count(ResourceBar* bar) {
        // Stops at the first frame that changes nothing, so a bar already at its target gives an
        // empty list. The limit of 200 frames ends the loop for a bar that never settles.
        std::vector<int> shown;
        for (int i = 0; i < 200; ++i) {
            int before = bar->CurrentValue();
            Frames(1);
            if (bar->CurrentValue() == before) break;
            shown.push_back(bar->CurrentValue());
        }
        return shown;
    }
};

}  // namespace

TEST_F(Counters, ShowTheAmountAtStartAndCountTowardsChanges) {
    profile->gold = 1234567;
    ResourceBar* bar = Bar("Resource.Gold");
    Frames(1);
    EXPECT_EQ(bar->CurrentValue(), 1234567);  // no counting at start
    EXPECT_EQ(bar->txtValue->GetText(), "1 234 567");

    profile->gold = 0;
    // The amount was written straight to the profile's field, so the bar is told by hand; AddGold
    // further down does this itself.
    bar->RefreshValue();
    auto down = Count(bar);
    ASSERT_GE(down.size(), 3u);
    // A big difference closes by a sixteenth per frame in whole numbers: 1234567 / 16 is 77160, so
    // the first number shown is 1157407.
    EXPECT_EQ(down.front(), 1234567 - 1234567 / 16);
    EXPECT_EQ(down.back(), 0);
    // Sorted when read backwards, meaning the count never rises on its way down.
    EXPECT_TRUE(std::is_sorted(down.rbegin(), down.rend()));

    profile->AddGold(100000);  // the profile finds the counter through the registry
    auto up = Count(bar);
    EXPECT_EQ(up.front(), 6250);
    // The step is worked out anew from what remains: 93750 / 16 is 5859, so 6250 is followed by
    // 12109.
    EXPECT_EQ(up[1], 6250 + (100000 - 6250) / 16);
    EXPECT_EQ(up.back(), 100000);
    EXPECT_EQ(bar->txtValue->GetText(), "100 000");
}

TEST_F(Counters, SmallChangesStepByAQuarterThenSnap) {
    ResourceBar* bar = Bar("Resource.Diamond");
    Frames(1);
    struct Case {
        int from, to;
        std::vector<int> shown;
    };
    // A difference of 5 moves by 5 / 4 = 1, and the remaining 4 is taken at once, giving 1, 5.
    // From 4 to 40 the steps of 4 and 4 match an eighth of 36 and 32; then quarters of 28 and 21
    // give 7 and 5, so 8, 12, 19, 24.
    for (const Case& c : {Case{0, 5, {1, 5}}, Case{5, 9, {9}}, Case{9, 4, {8, 4}}, Case{4, 40, {8, 12, 19, 24}}}) {
        bar->SetValue(c.from);
        // Lets the bar come to rest on the starting value, so the list below holds the second
        // change alone.
        Count(bar);
        bar->SetValue(c.to);
        auto shown = Count(bar);
        // Cuts the list to the expected length, so the last row checks just the beginning of its
        // count. A list that is too short still fails.
        shown.resize(std::min(shown.size(), c.shown.size()));
        EXPECT_EQ(shown, c.shown) << c.from << " -> " << c.to;
    }
}

TEST_F(Counters, TheLatestCounterOfAnIdWinsAndAGoneOneReadsAsAbsent) {
    ResourceBar* first = Bar("Point.Glory");
    Frames(1);
    ResourceBar* second = Bar("Point.Glory");
    Frames(1);
    EXPECT_EQ(ResourceBar::Get("Point.Glory"), second);
    engine::Object::Destroy(second->GetObject());
    Frames(1);
    // The first bar is still alive but does not take the id back: the registry holds the latest
    // bar, and once that is gone the id has none.
    EXPECT_EQ(ResourceBar::Get("Point.Glory"), nullptr);
    EXPECT_NE(first, nullptr);
    profile->SetGlory(7);  // no live counter: nothing to tell, nothing fails
    EXPECT_EQ(ResourceBar::Get("Resource.Nothing"), nullptr);
}

TEST_F(Counters, TheLevelBarFillsWithCountedExperience) {
    auto* level = Make<LevelHud>("Level");
    level->resId = "Point.Exp";
    level->imgSlider = engine::Ref<engine::Image>(Make<engine::Image>("Fill", level->GetObject()));
    level->txtLevel = engine::Ref<engine::Text>(Make<engine::Text>("Lvl", level->GetObject()));
    Frames(1);
    profile->AddExp(50);
    Frames(60);
    // 50 points fill half the bar, so level 1 asks for 100. The 60 frames give the count time to
    // arrive, since the fill follows the counted number.
    EXPECT_FLOAT_EQ(level->imgSlider->FillAmount(), 0.5f);
    level->SetValue(100);
    Frames(60);
    EXPECT_FLOAT_EQ(level->imgSlider->FillAmount(), 1.0f);
    EXPECT_EQ(level->txtLevel->GetText(), "1");

    auto veteran = std::make_shared<ProfileData>();  // past the level table: nothing is required
    veteran->SetLevel(7);
    // Swapping the player's profile is enough for the level text to change to 7 by the next check.
    // With no experience required the fill is 0, whatever value is counted.
    player->SetProfile(veteran);
    level->SetValue(30);
    Frames(60);
    EXPECT_FLOAT_EQ(level->imgSlider->FillAmount(), 0.0f);
    EXPECT_EQ(level->txtLevel->GetText(), "7");
}

TEST_F(Counters, TheNamePlaceholderBecomesTheLanguagesDefault) {
    EXPECT_EQ(LevelHud::CheckYoungPrinceName(""), "Young Prince");
    EXPECT_EQ(LevelHud::CheckYoungPrinceName("YoungPrince_12"), "Young Prince");
    EXPECT_EQ(LevelHud::CheckYoungPrinceName("Ana"), "Ana");
}

TEST_F(Counters, AKeyBarShowsValueOverMaxAndTheTimeToTheNextKeyUntilFull) {
    auto* bar = Make<KeyBar>("Keys");
    bar->resId = "TimeCurrency.Key";
    engine::Object* value = Obj("Value", bar->GetObject());
    auto* text = value->AddComponent<engine::Text>();
    auto* filler = value->AddComponent<Qirv::UI::TextRichText>();
    filler->SetTemplate("{0}/{1}");
    // Set by field name through the fixture's helper. The list has one entry for each placeholder
    // in the template: the value and the maximum.
    hudtest::SetField(filler, "texts", std::vector<std::string>{"", ""});
    bar->txtValue = engine::Ref<engine::Text>(text);
    bar->txtTime = engine::Ref<engine::Text>(Make<engine::Text>("Time", bar->GetObject()));
    Frames(1);  // no record yet: the display stays
    EXPECT_TRUE(bar->txtTime->GetObject()->ActiveSelf());

    auto keys = std::make_shared<TimeCurrency>();
    keys->SetMax(5);
    keys->SetRefreshInterval(3600000);
    // The next key is due a whole interval from now, so the value stays at 2 while the test runs.
    keys->UpdateValue(2, Qirv::PlayFab::ServerTime::Now() + 3600000);
    player->Data().Set("TimeCurrency.Key", keys);
    Frames(1);
    EXPECT_EQ(text->GetText(), "2/5");
    EXPECT_TRUE(bar->txtTime->GetObject()->ActiveSelf());
    EXPECT_FALSE(bar->txtTime->GetText().empty());

    // Written directly to the record; the bar reads it again on the next frame and, being full,
    // hides the time.
    keys->Value = 5;
    Frames(1);
    EXPECT_EQ(text->GetText(), "5/5");
    EXPECT_FALSE(bar->txtTime->GetObject()->ActiveSelf());
}

TEST_F(Counters, ATicketBarWithoutAFillerStillRefillsAndCountsDown) {
    auto* bar = Make<TicketBar>("Tickets");
    // No resId is set here, yet the bar finds the record stored as "TimeCurrency.Ticket".
    bar->txtValue = engine::Ref<engine::Text>(Make<engine::Text>("Value", bar->GetObject()));
    bar->txtTime = engine::Ref<engine::Text>(Make<engine::Text>("Time", bar->GetObject()));
    auto tickets = std::make_shared<TimeCurrency>();
    tickets->SetMax(5);
    tickets->SetRefreshInterval(3600000);
    tickets->UpdateValue(2, Qirv::PlayFab::ServerTime::Now() - 1000);  // one ticket due
    player->Data().Set("TimeCurrency.Ticket", tickets);
    Frames(1);
    EXPECT_EQ(tickets->Value, 3);
    // One due ticket raises 2 to 3, still below the maximum of 5, so the countdown stays visible.
    EXPECT_TRUE(bar->txtTime->GetObject()->ActiveSelf());
    EXPECT_FALSE(bar->txtTime->GetText().empty());
}

TEST_F(Counters, OnlyTheKeyBarNeedsAFillerAndOnlyItJoinsTheRegistry) {
    struct Row {
        const char* record;
        // A function rather than a finished bar, so that each bar is created in its own turn of
        // the loop.
        std::function<TimeCurrencyBar*()> make;
        bool needsFiller;
    } rows[] = {
        {"TimeCurrency.Key", [&] { return Make<KeyBar>("Keys"); }, true},
        {"TimeCurrency.Anchor", [&] { return Make<AnchorBar>("Anchors"); }, false},
        {"TimeCurrency.BossAttack", [&] { return Make<BossAttackBar>("BossAttacks"); }, false},
    };
    for (const Row& row : rows) {
        TimeCurrencyBar* bar = row.make();
        bar->resId = row.record;
        bar->txtValue = engine::Ref<engine::Text>(Make<engine::Text>("Value", bar->GetObject()));
        bar->txtTime = engine::Ref<engine::Text>(Make<engine::Text>("Time", bar->GetObject()));
        // A marker to show whether the bar wrote its time: if "-" is still there after the frame,
        // it did not.
        bar->txtTime->SetText("-");
        auto record = std::make_shared<TimeCurrency>();
        record->SetMax(5);
        record->SetRefreshInterval(3600000);
        record->UpdateValue(2, Qirv::PlayFab::ServerTime::Now() - 1000);  // one due
        player->Data().Set(row.record, record);
        Frames(1);
        // Without a filler the key bar leaves both the due key and the time text alone, so its
        // record stays at 2. The other bars do without one and refill to 3.
        EXPECT_EQ(record->Value, row.needsFiller ? 2 : 3) << row.record;
        EXPECT_EQ(bar->txtTime->GetText() == "-", row.needsFiller) << row.record;
        EXPECT_EQ(ResourceBar::Get(row.record) == bar, row.needsFiller) << row.record;
    }
}

TEST_F(Counters, ACountdownBarRedrawsOnceASecond) {
    auto* bar = Make<TimeBar>("Countdown");
    bar->imgFront = engine::Ref<engine::Image>(Make<engine::Image>("Front", bar->GetObject()));
    bar->Enable(10, 10, 1);
    Frames(1);
    float first = bar->imgFront->FillAmount();
    Frames(15);
    // Fifteen frames are too few for the next redraw, so the fill must be exactly as it was;
    // thirty more bring it.
    EXPECT_FLOAT_EQ(bar->imgFront->FillAmount(), first);
    Frames(30);
    EXPECT_GT(bar->imgFront->FillAmount(), first);

    bar->Enable(0, 5, 1);  // no total: shown as nothing gone by
    Frames(31);
    EXPECT_FLOAT_EQ(bar->imgFront->FillAmount(), 0.0f);
}
