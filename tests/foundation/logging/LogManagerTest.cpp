/*
 * Checks the log store: ids, counts, tag filters, column output, listeners and what reaches the
 * console. Records come in through the Log front end, AddLog or the engine's own log, and are read
 * back from the store, from listener calls or from the lines that the base fixture catches in
 * `console`. The store is shared by all tests and its id counter keeps running, so ids are
 * compared with one read earlier, never with a fixed number. Listeners that capture a test's
 * locals have to be gone when it ends, removed by the test or through the id lists.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LogFixture.h"
#include "engine/core/Log.h"
#include "foundation/logging/Log.h"
#include "foundation/logging/LogContentType.h"
#include "foundation/logging/LogManager.h"

using namespace Qirv::Logging;

namespace {

struct LogStore : logtest::LogFixture {
    void TearDown() override {
        // The store outlives the test: its listeners must not outlive our locals.
        for (auto id : modelIds) store.RemoveListener(id);
        for (auto id : warningIds) store.RemoveWaringCountListener(id);
        for (auto id : errorIds) store.RemoveErrorCountListener(id);
        // The base part goes last: it silences the console and empties the store once the
        // listeners are gone.
        LogFixture::TearDown();
    }
    // Holds the ids of listeners that a test leaves registered. One that the test removes itself
    // needs no entry.
    std::vector<engine::ListenerId> modelIds, warningIds, errorIds;
    // Makes a record with nothing but a tag, which is enough for CheckTag.
    LogModel With(std::string tag) {
        LogModel m;
        m._tag = std::move(tag);
        return m;
    }
};

TEST_F(LogStore, IdsCountOnAcrossClearAndTextsGainASpace) {
    Log::LogI("General", "first");
    int64_t first = store.GetAllLogs().back()._id;
    Log::LogI("General", "second");
    EXPECT_EQ(store.GetAllLogs().back()._id, first + 1);
    EXPECT_EQ(store.GetAllLogs().back()._log, "second ");
    store.Clear();
    EXPECT_TRUE(store.GetAllLogs().empty());
    EXPECT_TRUE(store.Tags().empty());
    Log::LogI("General", "third");
    // Clear empties records and tags but leaves the id counter alone, so an id is not handed out
    // twice: first, first + 1, then first + 2 after the clear.
    EXPECT_EQ(store.GetAllLogs().back()._id, first + 2);
}

TEST_F(LogStore, CountEventsFollowEachWarningAndErrorAndClearIsSilent) {
    std::vector<int> warnings, errors;
    auto w = store.AddWaringCountListener([&](int c) { warnings.push_back(c); });
    errorIds.push_back(store.AddErrorCountListener([&](int c) { errors.push_back(c); }));
    Log::LogW("Battle", "a");
    Log::LogW("Battle", "b");
    Log::LogE("Battle", "c");
    // Each call carries the running total, not a step of one, and warnings and errors are counted
    // apart.
    EXPECT_EQ(warnings, (std::vector<int>{1, 2}));
    EXPECT_EQ(errors, (std::vector<int>{1}));
    store.Clear();
    EXPECT_EQ(store.WarningCount(), 0);
    EXPECT_EQ(store.ErrorCount(), 0);
    // Clear put both counts back to 0 without telling the listeners, otherwise a third entry with
    // 0 would be here.
    EXPECT_EQ(warnings.size(), 2u);
    store.RemoveWaringCountListener(w);
    Log::LogW("Battle", "d");
    EXPECT_EQ(warnings.size(), 2u);
    // Warnings and errors reach the console's warning channel; plain records stay off it.
    ASSERT_EQ(console.size(), 4u);
    for (auto& [warning, line] : console) EXPECT_TRUE(warning) << line;
    // The leading true asks for the console; an info record without it is only stored.
    Log::LogI(true, "Battle", "shown");
    ASSERT_EQ(console.size(), 5u);
    EXPECT_FALSE(console.back().first);
}

TEST_F(LogStore, TagFilterMatchesWholePartsRegardlessOfCaseAndSpace) {
    struct Case {
        const char* filter;
        const char* tag;
        bool passes;
    };
    // The filter is split at "|" and each part is compared whole, so "BattleLog" does not pass for
    // "Battle". "*" lets everything through only when it is the entire filter; as one part among
    // others it is no wildcard. An untagged record passes an empty filter but not a named one.
    for (Case c : {Case{"Battle|skill", "battle", true},
                   {"Battle|skill", " Skill ", true},
                   {"Battle|skill", "BATTLE", true},
                   {"Battle|skill", "BattleLog", false},
                   {"*", "", true},
                   {"", "", true},
                   {" * ", "Scene", true},
                   {"Battle|*", "Scene", false},
                   {"Battle", "", false}})
        EXPECT_EQ(LogManager::CheckTag(With(c.tag), c.filter), c.passes) << c.filter << " / '" << c.tag << "'";
}

TEST_F(LogStore, GetLogByTagsFiltersByLevelAndTags) {
    Log::LogI("", "untagged");
    Log::LogW("Net", "slow");
    Log::LogI("Net", "fine");
    // The filter "net" finds both "Net" records through the same loose comparison, and
    // LogType::All leaves the level out of the choice.
    EXPECT_EQ(store.GetLogByTags("net", LogType::All).size(), 2u);
    EXPECT_EQ(store.GetLogByTags("Net", LogType::Warning).size(), 1u);
    EXPECT_EQ(store.GetLogByTags("", LogType::All).size(), 3u);
    EXPECT_EQ(store.GetLogByTags("Scene|Battle", LogType::All).size(), 0u);
}

TEST_F(LogStore, GetStringPadsTheChosenColumns) {
    store.AddLog({}, LogType::Info, LogColor::Default, "Net", "hello");
    int64_t id = store.GetAllLogs().back()._id;
    std::string idText = std::to_string(id);
    // Ids grow over the whole run, so their width is not known here. The column is at least four
    // wide: 7 becomes "7" and three spaces, while 12345 is not cut.
    idText.resize(std::max<size_t>(4, idText.size()), ' ');
    // An info record shows no word for its type, only padding.
    EXPECT_EQ(store.GetString(LogContentType::Id | LogContentType::Tag | LogContentType::Type),
              idText + " [Net]        hello \n");
    // A record without frames leaves the stack column empty but keeps its space.
    EXPECT_EQ(store.GetString(LogContentType::StackFrame), " hello \n");
    store.AddLog({LogFrame{"ns::Unit", "Unit", "", "Attack", 12}}, LogType::Info, LogColor::Default, "", "x");
    std::string text = store.GetString(LogContentType::StackFrame);
    // The line break in front shows that this is the second record's row. Only function and line
    // number appear here, without the type name that the overlay's stack column shows.
    EXPECT_NE(text.find("\nAttack(12)               x \n"), std::string::npos) << text;
    // GetString reports on the console how many records it wrote. The front entry belongs to the
    // first call, when the store held one; adding the info record printed nothing.
    EXPECT_EQ(console.front().second, "Generate string log for 1lines");
}

TEST_F(LogStore, EditorListenerKeepsTheFirstAndAnyRemoveDropsIt) {
    int first = 0, second = 0;
    store.AddEditorListener([&](const LogModel&) { ++first; });
    // There is a single editor slot and the first listener keeps it, so this one is dropped.
    store.AddEditorListener([&](const LogModel&) { ++second; });
    Log::LogI("x");
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    // Removal takes no id, so any caller empties the slot, whoever filled it.
    store.RemoveEditorListener();
    EXPECT_FALSE(store.HasEditorListener());
    Log::LogI("y");
    EXPECT_EQ(first, 1);
}

TEST_F(LogStore, ListenersSeeTheRecordStoredAndCounted) {
    // The starting values 0 and -1 differ from the expected ones, so the test also fails if the
    // listener is never called.
    size_t seen = 0;
    int count = -1;
    modelIds.push_back(store.AddListener([&](const LogModel& m) {
        // Read inside the call: the record must be stored and counted before listeners run, since
        // they may look at the store.
        seen = store.GetAllLogs().size();
        count = store.ErrorCount();
        EXPECT_EQ(m._type, LogType::Error);
    }));
    Log::LogE("boom");
    EXPECT_EQ(seen, 1u);
    EXPECT_EQ(count, 1);
}

TEST_F(LogStore, PingListenersHearEachPingUntilRemoved) {
    EXPECT_TRUE(LogManager::HasInstance()) << "the fixture's store";
    std::vector<int> heard;
    engine::ListenerId id = store.AddNetworkPingListener([&](int ms) { heard.push_back(ms); });
    store.AddPing(120);
    // A ping of 0 is a value like any other and is passed on.
    store.AddPing(0);
    store.RemoveNetworkPingListener(id);
    store.AddPing(999);
    EXPECT_EQ(heard, (std::vector<int>{120, 0}));
}

TEST_F(LogStore, PrintConsolePutsTheCallerBeforeTheText) {
    LogModel m;
    m._type = LogType::Error;
    // This record does not pass through AddLog, so the space at the end is written by hand, and
    // the printed line keeps it.
    m._log = "broken ";
    m._stackFrames.push_back(LogFrame{"", "", "", "Load", 40});
    store.PrintConsole(m);
    ASSERT_FALSE(console.empty());
    EXPECT_EQ(console.back(), std::make_pair(true, std::string("Load(40): broken ")));
}

TEST_F(LogStore, EngineLinesArriveWithTheirLevelAndTag) {
    // The first argument becomes the tag, and the placeholder is filled in before the text is
    // stored.
    engine::log::Warn("content", "missing {}", "sprite");
    ASSERT_FALSE(store.GetAllLogs().empty());
    const LogModel& m = store.GetAllLogs().back();
    EXPECT_EQ(m._type, LogType::Warning);
    EXPECT_EQ(m._tag, "content");
    EXPECT_EQ(m._log, "missing sprite ");
    EXPECT_EQ(store.WarningCount(), 1);
    EXPECT_TRUE(console.empty());  // the engine printed it already
}

TEST_F(LogStore, ColourArgumentsOpenAndCloseColourTags) {
    Log::LogI("Test", "hp ", engine::Color{1, 0, 0, 1}, 12, engine::Color{0, 0.5f, 1, 1}, "ok");
    // A colour argument opens a tag, the next one closes it and opens its own, and the end of the
    // arguments closes the last, before the added space. A channel of 0.5 is 127.5 of 255 and
    // rounds up to 80 in hex.
    EXPECT_EQ(store.GetAllLogs().back()._log, "hp <color=#FF0000>12</color><color=#0080FF>ok</color> ");
    Log::LogI("Test", "speed ", 1.5f, " x", 0.1, " ", true);
    EXPECT_EQ(store.GetAllLogs().back()._log, "speed 1.5 x0.1 True ");
    EXPECT_EQ(Log::_Color2String(LogColor::DarkOrange), "<color=#CD6600>");
    // Blue has no tag, which is why the panel shows blue records without colour.
    EXPECT_EQ(Log::_Color2String(LogColor::Blue), "");
}

TEST_F(LogStore, TheFrontEndCapturesTheCallStack) {
    Log::LogI("Test", "where");
    const LogModel& m = store.GetAllLogs().back();
    // Whatever frames have names, the front end's own are not among them.
    for (const LogFrame& f : m._stackFrames) {
        EXPECT_FALSE(f._function.empty());
        EXPECT_NE(f._reflectedTypeName, "Log") << f._function;
    }
    // Taken after the record was made, so it is an upper bound for its time stamp. Stamps count
    // milliseconds from year one; one counted from 1970 would miss the lower bound.
    int64_t now = store.Timestamp();
    EXPECT_LE(m._timestamp, now);
    EXPECT_GT(m._timestamp, 62135596800000LL);  // after 1970
}

}  // namespace

namespace {

TEST_F(LogStore, OnlyWarningsErrorsOrAskedForRecordsReachTheConsole) {
    struct Row {
        bool printConsole;
        LogType type;
        bool printed, onWarningChannel;
    } rows[] = {
        {false, LogType::Info, false, false},
        {true, LogType::Info, true, false},
        {false, LogType::Warning, true, true},
        {false, LogType::Error, true, true},
    };
    // The flag decides only for info records, as the first two rows show. Warnings and errors are
    // printed although it is false.
    for (const Row& row : rows) {
        // Emptied for each row, so the size below is 0 or 1 for this record alone.
        console.clear();
        store.AddLog(row.printConsole, {LogFrame{"", "", "", "Tick", 7}}, row.type, LogColor::Default, "Net", "line");
        // The record is stored whether or not it is printed.
        const LogModel& m = store.GetAllLogs().back();
        EXPECT_EQ(m._frameBattle, 0);
        EXPECT_EQ(m._tag, "Net");
        ASSERT_EQ(m._stackFrames.size(), 1u);
        ASSERT_EQ(console.size(), row.printed ? 1u : 0u) << int(row.type) << " " << row.printConsole;
        if (row.printed) {
            EXPECT_EQ(console.back(), std::make_pair(row.onWarningChannel, std::string("Tick(7): line ")));
        }
    }
}

}  // namespace
