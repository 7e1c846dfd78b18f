/*
 * Covers the label that tells how long ago a moment was, through TimeToString, which is given both
 * times in milliseconds, and through SetTimestamp, which measures against the server clock and
 * writes to the Text on the same object.
 */
#include "foundation/text/ElapsedTime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/text/Text.h"
#include "foundation/time/ServerTime.h"

namespace {

using Qirv::ElapsedTime;

// Units are cut, not rounded: 25 hours give 1 day, and 9 weeks and 6 days still give 9 weeks.
TEST(ElapsedTimeLabel, SaysHowLongAgoInTheLargestWholeUnit) {
    engine::World world;
    auto* label = world.CreateObject("Ago")->AddComponent<ElapsedTime>();
    const double now = 1'800'000'000'000.0;
    struct Case {
        double ago;
        const char* text;
    } cases[] = {
        {30 * ElapsedTime::ONE_SECOND, "a few seconds agos"},
        {59 * ElapsedTime::ONE_MINUTE, "59 minutes ago"},
        {25 * ElapsedTime::ONE_HOUR, "1 days ago"},
        {ElapsedTime::ONE_WEEK + 3 * ElapsedTime::ONE_DAY, "1 weeks ago"},
        {9 * ElapsedTime::ONE_WEEK + 6 * ElapsedTime::ONE_DAY, "9 weeks ago"},
        {-5 * ElapsedTime::ONE_HOUR, "a few seconds agos"},  // in the future
        {std::numeric_limits<double>::quiet_NaN(), "a few seconds agos"},
    };
    for (const auto& c : cases) EXPECT_EQ(label->TimeToString(now - c.ago, now), c.text) << c.ago;
}

TEST(ElapsedTimeLabel, OldMomentsShowTheirDateInTheLabelsCulture) {
    engine::World world;
    auto* label = world.CreateObject("Ago")->AddComponent<ElapsedTime>();
    const double stamp = 1'700'000'000'000.0;  // 2023-11-14 22:13:20 UTC
    // At ten weeks, one day past the longest case above, the text turns from weeks into a date.
    EXPECT_EQ(label->TimeToString(stamp, stamp + 10 * ElapsedTime::ONE_WEEK), "11/14/2023 10:13:20 PM");
    label->_languageCode = "en-GB";
    EXPECT_EQ(label->TimeToString(stamp, stamp + 20 * ElapsedTime::ONE_WEEK), "14/11/2023 22:13:20");
}

TEST(ElapsedTimeLabel, SettingTheStampShowsItsTextAtOnce) {
    engine::World world;
    engine::Object* o = world.CreateUnbuilt("Ago");
    auto* text = o->AddComponent<engine::Text>();
    auto* label = o->AddComponent<ElapsedTime>();
    label->_min_ago = "{0} min";
    world.FinishBuilding(o);
    // The extra 5000 milliseconds make the age 3 minutes 5 seconds, so the result stays 3 unless
    // 55 more seconds pass before the clock is read again.
    label->SetTimestamp(Qirv::PlayFab::ServerTime::Now() - 3 * ElapsedTime::ONE_MINUTE - 5000);
    EXPECT_EQ(text->GetText(), "3 min");
    label->_min_ago = "{0} minutes";
    EXPECT_EQ(text->GetText(), "3 min");  // no update by itself
    label->Refresh();
    EXPECT_EQ(text->GetText(), "3 minutes");
}

}  // namespace
