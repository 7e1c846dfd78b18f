/*
 * Runs a table of logging calls, one call form to a row, and compares the single record each
 * leaves in the store and whether it also reached the console. A second test makes the conditional
 * calls with a false condition and expects no record, no echo and no count. The calls reach the
 * fixture's store and console without being handed them, so the table test empties both before
 * each row.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "LogFixture.h"
#include "foundation/logging/Log.h"
#include "foundation/logging/LogManager.h"
#include "foundation/logging/LogTag.h"

using namespace Qirv::Logging;

namespace {

struct LogCalls : logtest::LogFixture {};

/// One logging call and the record it must leave.
struct Call {
    const char* name;
    // Wrapped in a function so that rows can hold calls with different arguments; nothing is
    // logged while the table is built, only when the loop runs the row.
    std::function<void()> log;
    LogType type;
    LogColor color;
    // Stays 0 in the rows whose call passes no frame.
    int battleFrame;
    const char* tag;
    // In these rows an Info record is echoed only when the call passes a true console flag.
    // Warnings and errors are echoed regardless, even with the flag false, as in "LogW console".
    bool echoed;  // reaches the console
};

}  // namespace

// The type of the first argument picks the form: true or false is the console flag, a whole number
// is the battle frame, so Print(true, ...) and Print(12, ...) fill different fields. In the LogIf
// forms the leading bool is the condition instead, which is why LogIfI(true, ...) is recorded but
// not echoed.
TEST_F(LogCalls, EveryFormKeepsItsLevelColourFrameAndTag) {
    // The tags are the game's own names; the records keep them as written.
    const Call calls[] = {
        {"Print", [] { Log::Print(LogType::Info, LogTag::Scene, "x"); }, LogType::Info, LogColor::Default, 0, "Scene",
         false},
        {"Print console", [] { Log::Print(true, LogType::Info, LogTag::Scene, "x"); }, LogType::Info, LogColor::Default,
         0, "Scene", true},
        {"Print frame", [] { Log::Print(12, LogType::Warning, LogTag::Battle, "x"); }, LogType::Warning,
         LogColor::Default, 12, "Battle", true},
        {"Print console colour", [] { Log::Print(false, LogColor::Red, LogType::Info, LogTag::Anim, "x"); },
         LogType::Info, LogColor::Red, 0, "Anim", false},
        {"Print colour", [] { Log::Print(LogColor::Blue, LogType::Error, LogTag::Anim, "x"); }, LogType::Error,
         LogColor::Blue, 0, "Anim", true},
        {"Print frame colour", [] { Log::Print(7, LogColor::DarkGreen, LogType::Info, LogTag::Skill, "x"); },
         LogType::Info, LogColor::DarkGreen, 7, "Skill", false},
        {"LogI", [] { Log::LogI("x"); }, LogType::Info, LogColor::Default, 0, "", false},
        {"LogI frame", [] { Log::LogI(3, LogTag::Replay, "x"); }, LogType::Info, LogColor::Default, 3, "Replay", false},
        {"LogI console", [] { Log::LogI(true, LogTag::Replay, "x"); }, LogType::Info, LogColor::Default, 0, "Replay",
         true},
        {"LogI console colour", [] { Log::LogI(true, LogColor::DarkRed, LogTag::Ads, "x"); }, LogType::Info,
         LogColor::DarkRed, 0, "Ads", true},
        {"LogI colour", [] { Log::LogI(LogColor::DarkCyan, LogTag::Ads, "x"); }, LogType::Info, LogColor::DarkCyan, 0,
         "Ads", false},
        {"LogI frame colour", [] { Log::LogI(9, LogColor::Black, LogTag::Ads, "x"); }, LogType::Info, LogColor::Black,
         9, "Ads", false},
        {"LogW", [] { Log::LogW("x"); }, LogType::Warning, LogColor::Default, 0, "", true},
        {"LogW frame", [] { Log::LogW(5, LogTag::Battle, "x"); }, LogType::Warning, LogColor::Default, 5, "Battle",
         true},
        {"LogW console", [] { Log::LogW(false, LogTag::Battle, "x"); }, LogType::Warning, LogColor::Default, 0,
         "Battle", true},
        {"LogE", [] { Log::LogE("x"); }, LogType::Error, LogColor::Default, 0, "", true},
        {"LogIfI", [] { Log::LogIfI(true, LogTag::IAP, "x"); }, LogType::Info, LogColor::Default, 0, "IAP", false},
        {"LogIfI frame", [] { Log::LogIfI(true, 4, LogTag::IAP, "x"); }, LogType::Info, LogColor::Default, 4, "IAP",
         false},
        {"LogIfW", [] { Log::LogIfW(true, LogTag::IAP, "x"); }, LogType::Warning, LogColor::Default, 0, "IAP", true},
        {"LogIfW frame", [] { Log::LogIfW(true, 8, LogTag::IAP, "x"); }, LogType::Warning, LogColor::Default, 8, "IAP",
         true},
        {"LogIfE", [] { Log::LogIfE(true, LogTag::IAP, "x"); }, LogType::Error, LogColor::Default, 0, "IAP", true},
        {"LogIfE frame", [] { Log::LogIfE(true, 6, LogTag::IAP, "x"); }, LogType::Error, LogColor::Default, 6, "IAP",
         true},
    };
    for (const auto& c : calls) {
        // Without emptying both, the second row would already find two records and the echoes of
        // earlier rows.
        store.Clear();
        console.clear();
        c.log();
        // Fatal, because back() below needs a record to exist. The later checks let the loop go
        // on, and the name tells which row failed.
        ASSERT_EQ(store.GetAllLogs().size(), 1u) << c.name;
        const auto& record = store.GetAllLogs().back();
        EXPECT_EQ(record._type, c.type) << c.name;
        EXPECT_EQ(record._color, c.color) << c.name;
        EXPECT_EQ(record._frameBattle, c.battleFrame) << c.name;
        EXPECT_EQ(record._tag, c.tag) << c.name;
        // The stored text is the argument followed by a blank, so "x" is kept as "x ".
        EXPECT_EQ(record._log, "x ") << c.name;
        EXPECT_EQ(console.size(), c.echoed ? 1u : 0u) << c.name;
    }
}

// Each level is tried with and without a battle frame. Nothing is cleared between the calls, so a
// single one that ignored its condition would show in the checks at the end.
TEST_F(LogCalls, ConditionalFormsLogNothingWhenTheConditionIsFalse) {
    Log::LogIfI(false, LogTag::IAP, "x");
    Log::LogIfI(false, 4, LogTag::IAP, "x");
    Log::LogIfW(false, LogTag::IAP, "x");
    Log::LogIfW(false, 8, LogTag::IAP, "x");
    Log::LogIfE(false, LogTag::IAP, "x");
    Log::LogIfE(false, 6, LogTag::IAP, "x");
    EXPECT_TRUE(store.GetAllLogs().empty());
    EXPECT_TRUE(console.empty());
    // The counts are checked apart from the records, so a call that kept no record but still
    // raised a count would fail here.
    EXPECT_EQ(store.WarningCount(), 0);
    EXPECT_EQ(store.ErrorCount(), 0);
}
