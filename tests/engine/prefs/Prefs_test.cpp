/*
 * Exercises Prefs, a key-value settings store, against real files in temporary folders. Most tests
 * write through one instance and then open a second one on the same folder, which shares nothing
 * with the first but the files, so its getters show what really reached the disk. Failures are
 * staged by passing a FailingFileOps to the constructor, arming it before the step under test and,
 * where recovery matters, disarming it and writing again. Save is judged by its result, Flush by
 * Unsaved, by the files or by the number of file calls counted.
 */
#include "engine/prefs/Prefs.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "../util/TempDir.h"
#include "FailingFileOps.h"
#include "engine/core/Log.h"

using engine::Prefs;
using testing_support::FailingFileOps;
using testing_support::ReadText;
using testing_support::SimulatedCrash;
using testing_support::TempDir;
using testing_support::WriteText;
namespace fs = std::filesystem;

namespace {

// Counts the error lines the log receives while it lives.
class ErrorCounter {
public:
    // The sink captures this, so the counter has to stay at its address until the destructor takes
    // the sink out again.
    ErrorCounter() {
        _id = engine::log::AddSink([this](engine::LogLevel level, std::string_view, std::string_view) {
            if (level == engine::LogLevel::Error) ++errors;
        });
    }
    // Without the removal the log would go on calling a lambda whose object is gone.
    ~ErrorCounter() { engine::log::RemoveSink(_id); }
    int errors = 0;

private:
    int _id;
};

// Picks out files by the ".bad-" in their names. Directory order is unspecified, so callers index
// the result only after checking that it holds exactly one path.
std::vector<fs::path> setAside(const fs::path& dir) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (entry.path().filename().string().find(".bad-") != std::string::npos) found.push_back(entry.path());
    }
    return found;
}

// What a store holds, read through the public getters, for comparing states.
using Snapshot = std::map<std::string, std::string>;
Snapshot snapshot(const Prefs& p, const std::vector<std::string>& keys) {
    Snapshot s;
    for (const auto& k : keys) {
        // Absent keys are left out, so a deleted key differs from one that holds a default.
        if (!p.HasKey(k)) continue;
        s[k] = std::to_string(p.GetInt(k, INT_MIN)) + "|" + std::to_string(p.GetFloat(k, NAN)) + "|" +
               p.GetString(k, "<none>");
    }
    return s;
}

}  // namespace

TEST(Prefs, ValuesRoundTripByKind) {
    TempDir dir;
    using namespace std::string_literals;
    // The s suffix keeps the full length. The value has a NUL after its first three characters,
    // where a plain C string would end.
    const std::string oddKey = "ctl\x01\n\t\"\\ key \xc3\xa9\xe2\x82\xac"s;
    const std::string oddValue = "nul\0 \x1f bell\x07 \xf0\x9f\x8f\xb0 \"q\" \\"s;
    {
        Prefs p(dir.path());
        p.SetInt("int", 3);
        p.SetInt("min", INT_MIN);
        p.SetInt("max", INT_MAX);
        p.SetFloat("whole", 2.0f);
        p.SetFloat("tenth", 0.1f);
        // Close to the largest float, about 3.4e38. The floats are compared exactly below, so the
        // text on disk must carry enough digits to give back the same value.
        p.SetFloat("huge", 3e38f);
        p.SetFloat("tiny", -1.5e-30f);
        p.SetString("empty", "");
        p.SetString(oddKey, oddValue);
        p.SetString("", "empty key");
        EXPECT_TRUE(p.Unsaved());
        EXPECT_TRUE(p.Save());
        EXPECT_FALSE(p.Unsaved());
    }
    Prefs p(dir.path());
    EXPECT_EQ(p.GetInt("int"), 3);
    EXPECT_EQ(p.GetInt("min"), INT_MIN);
    EXPECT_EQ(p.GetInt("max"), INT_MAX);
    EXPECT_EQ(p.GetFloat("whole"), 2.0f);
    EXPECT_EQ(p.GetFloat("tenth"), 0.1f);
    EXPECT_EQ(p.GetFloat("huge"), 3e38f);
    EXPECT_EQ(p.GetFloat("tiny"), -1.5e-30f);
    EXPECT_EQ(p.GetString("empty", "x"), "");
    EXPECT_EQ(p.GetString(oddKey), oddValue);
    EXPECT_EQ(p.GetString(""), "empty key");

    // A value keeps its kind: asking for another one gives the default.
    EXPECT_EQ(p.GetFloat("int", -1), -1);
    EXPECT_EQ(p.GetInt("whole", -1), -1);
    EXPECT_EQ(p.GetString("int", "d"), "d");
    EXPECT_EQ(p.GetInt("absent", 42), 42);

    // On disk an int has no decimal point and a float has one.
    const std::string text = ReadText(dir / "preferences.json");
    // The comma after 3 and 0.1 proves that the number ends there: 3.0 or 0.10000000149 would not
    // match. The pattern for "whole" has no comma, so it also matches a last entry.
    EXPECT_NE(text.find("\"int\": 3,"), std::string::npos) << text;
    EXPECT_NE(text.find("\"whole\": 2.0"), std::string::npos) << text;
    EXPECT_NE(text.find("\"tenth\": 0.1,"), std::string::npos) << text;
}

// A refused call logs one error and changes nothing: NaN, infinity, a bad value and a bad key make
// four, and speed keeps its earlier 1.5 instead of being dropped.
TEST(Prefs, RefusesWhatTheFileCannotHold) {
    TempDir dir;
    ErrorCounter log;
    Prefs p(dir.path());
    p.SetFloat("speed", 1.5f);
    p.SetFloat("speed", NAN);
    p.SetFloat("speed", INFINITY);
    p.SetString("name", "bad \xff utf-8");
    // C0 80 is an overlong encoding of NUL, which UTF-8 forbids, just as it has no use for the
    // byte FF above.
    p.SetInt("bad key \xc0\x80", 1);
    EXPECT_EQ(log.errors, 4);
    EXPECT_EQ(p.GetFloat("speed"), 1.5f);
    EXPECT_FALSE(p.HasKey("name"));
    ASSERT_TRUE(p.Save());
    EXPECT_EQ(Prefs(dir.path()).GetFloat("speed"), 1.5f);
}

TEST(Prefs, DeletingAndWritingOnlyWhatChanged) {
    TempDir dir;
    FailingFileOps ops;
    Prefs p(dir.path(), ops);
    // Count every file call; the failure point is never reached.
    ops.Arm(1'000'000);
    p.Flush();
    EXPECT_EQ(ops.Count(), 0);
    p.SetInt("a", 1);
    p.SetString("b", "two");
    p.Flush();
    // One full write's calls serve as the unit for the rest of the test, so totals of 2 and 3
    // times this number mean two and three writes.
    int perWrite = ops.Count();
    EXPECT_GT(perWrite, 0);
    p.SetInt("a", 1);  // the same value: nothing to write
    p.Flush();
    EXPECT_EQ(ops.Count(), perWrite);

    p.DeleteKey("a");
    // Deleting an absent key is harmless, and both deletes together cost a single write at the
    // next Flush.
    p.DeleteKey("never there");
    EXPECT_FALSE(p.HasKey("a"));
    p.Flush();
    EXPECT_EQ(ops.Count(), 2 * perWrite);
    EXPECT_FALSE(Prefs(dir.path()).HasKey("a"));
    EXPECT_EQ(Prefs(dir.path()).GetString("b"), "two");

    p.DeleteAll();
    p.Flush();
    EXPECT_FALSE(Prefs(dir.path()).HasKey("b"));
    // The store is already empty, so this second DeleteAll must not cause a fourth write.
    p.DeleteAll();
    p.Flush();
    EXPECT_EQ(ops.Count(), 3 * perWrite);
}

// Fails, then cuts short, each file call of a write in turn. Whatever the
// point, the next start sees the old settings or the new ones, never a mix
// or nothing; after a failure the next Flush gets the new ones on disk.
TEST(Prefs, EveryInterruptedWriteLeavesTheOldOrTheNewState) {
    // "removed" exists only in the old state and "speed" only in the new one, so a mix of the two
    // matches neither snapshot.
    const std::vector<std::string> keys = {"volume", "name", "speed", "removed"};
    for (auto mode : {FailingFileOps::Mode::Fail, FailingFileOps::Mode::Crash}) {
        std::set<std::string> reached;
        // The loop needs no knowledge of how many calls a write makes: it ends at the first n that
        // Save finishes without reaching.
        for (int n = 1;; ++n) {
            SCOPED_TRACE(testing::Message()
                         << (mode == FailingFileOps::Mode::Fail ? "fail" : "crash") << " at call " << n);
            TempDir dir;
            Snapshot before, after;
            {
                // The old state is written with the real file operations, so it is complete on
                // disk before anything is made to fail.
                Prefs old(dir.path());
                old.SetInt("volume", 3);
                old.SetString("name", "old");
                old.SetInt("removed", 1);
                ASSERT_TRUE(old.Save());
                before = snapshot(old, keys);
            }
            FailingFileOps ops;
            bool crashed = false;
            {
                Prefs p(dir.path(), ops);
                p.SetInt("volume", 7);
                p.SetString("name", std::string(5000, 'n'));  // long enough to be written in parts
                p.SetFloat("speed", 1.25f);
                p.DeleteKey("removed");
                after = snapshot(p, keys);
                // If the two states were equal, the check for old or new could not tell them
                // apart.
                ASSERT_NE(before, after);
                // Armed after the constructor and the setters, so call 1 is the first counted call
                // of Save itself.
                ops.Arm(n, mode);
                try {
                    bool saved = p.Save();
                    // Save may report success only if no call failed, not even the last one. A
                    // simulated crash skips this line.
                    EXPECT_EQ(saved, ops.Hit().empty());
                } catch (const SimulatedCrash&) {
                    crashed = true;
                }
                if (ops.Hit().empty()) break;  // every call has had its turn
                reached.insert(ops.Hit());

                // A new instance with ordinary file operations stands for the next start, while p
                // still holds its changes in memory.
                Snapshot seen = snapshot(Prefs(dir.path()), keys);
                EXPECT_TRUE(seen == before || seen == after) << "after a failed " << ops.Hit();

                // After a crash p is not used again, as its process would be gone. After a mere
                // failure it must still be able to write.
                if (!crashed) {
                    ops.Disarm();
                    p.Flush();
                    EXPECT_FALSE(p.Unsaved());
                }
            }
            if (!crashed) {
                EXPECT_EQ(snapshot(Prefs(dir.path()), keys), after);
            }
            // An interrupted write must not leave a file that the next start takes for a damaged
            // one.
            EXPECT_TRUE(setAside(dir.path()).empty());
        }
        // Guards the loop itself: a write that left out a step, such as syncing the directory,
        // would otherwise pass unnoticed.
        EXPECT_EQ(reached, (std::set<std::string>{"open", "write", "fsync", "close", "rename", "dir fsync"}));
    }
}

TEST(Prefs, DamagedFileIsSetAsideAndTheLastGoodStateUsed) {
    // Covers empty and cut-off text, a top level that is no object, value types the store lacks,
    // numbers out of range and invalid UTF-8. 99999999999 exceeds a 32-bit int and 1e300 exceeds a
    // float.
    const std::string damaged[] = {
        "",
        "{\"volume\": 3",
        "[1, 2]",
        "\"text\"",
        "{\"volume\": true}",
        "{\"volume\": null}",
        "{\"volume\": [1]}",
        "{\"volume\": {\"x\": 1}}",
        "{\"volume\": 99999999999}",
        "{\"volume\": 1e300}",
        "{\"name\": \"\xff\"}",
    };
    for (const std::string& bytes : damaged) {
        SCOPED_TRACE(bytes);
        TempDir dir;
        {
            Prefs p(dir.path());
            p.SetInt("volume", 8);
            ASSERT_TRUE(p.Save());
        }
        // Only the main file is overwritten; the 8 expected below has to come from the copy that
        // Save left beside it.
        WriteText(dir / "preferences.json", bytes);

        Prefs p(dir.path());
        EXPECT_EQ(p.GetInt("volume"), 8);
        auto aside = setAside(dir.path());
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(ReadText(aside[0]), bytes);
        // The good state goes back in place at the next frame's end.
        p.Flush();
        EXPECT_EQ(Prefs(dir.path()).GetInt("volume"), 8);
        // Reopening finds a readable file, so nothing more is set aside.
        EXPECT_EQ(setAside(dir.path()).size(), 1u);
    }
}

TEST(Prefs, StartsFromTheCopyOrFromNothing) {
    TempDir dir;
    {
        Prefs p(dir.path());
        p.SetString("name", "kept");
        ASSERT_TRUE(p.Save());
    }
    // A lost main file: the copy carries the state.
    fs::remove(dir / "preferences.json");
    EXPECT_EQ(Prefs(dir.path()).GetString("name"), "kept");

    // Both damaged: nothing to start from, and both are kept aside.
    WriteText(dir / "preferences.json", "garbage");
    WriteText(dir / "preferences.json.last-good", "more garbage");
    {
        Prefs p(dir.path());
        EXPECT_FALSE(p.HasKey("name"));
        // Starting empty does not count as a change that needs writing.
        EXPECT_FALSE(p.Unsaved());
    }
    EXPECT_EQ(setAside(dir.path()).size(), 2u);

    // A second damage in the same second gets its own name.
    WriteText(dir / "preferences.json", "again");
    Prefs again(dir.path());
    // Two from before plus this one. A reused name would have replaced an earlier file and left
    // two.
    EXPECT_EQ(setAside(dir.path()).size(), 3u);
}

TEST(Prefs, DamagedFileThatCannotBeMovedIsNeverOverwritten) {
    TempDir dir;
    {
        Prefs p(dir.path());
        p.SetInt("volume", 8);
        ASSERT_TRUE(p.Save());
    }
    WriteText(dir / "preferences.json", "{broken");
    FailingFileOps ops;
    // Armed before the store is constructed, so moving the damaged file fails at startup as well
    // as during Save. Other kinds of call still work.
    ops.Arm(1, FailingFileOps::Mode::Fail, "rename", /*every=*/true);
    Prefs p(dir.path(), ops);
    EXPECT_EQ(p.GetInt("volume"), 8);
    p.SetInt("volume", 9);
    EXPECT_FALSE(p.Save());
    EXPECT_EQ(ReadText(dir / "preferences.json"), "{broken");

    // Once it can be moved, it is, and the write goes through.
    ops.Disarm();
    // One Save now does both jobs: it moves the broken file aside and then writes the 9.
    EXPECT_TRUE(p.Save());
    auto aside = setAside(dir.path());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadText(aside[0]), "{broken");
    EXPECT_EQ(Prefs(dir.path()).GetInt("volume"), 9);
}

TEST(Prefs, FailedWriteIsLoggedAndRetried) {
    TempDir dir;
    ErrorCounter log;
    FailingFileOps ops;
    Prefs p(dir.path(), ops);
    p.SetInt("volume", 4);
    ops.Arm(1, FailingFileOps::Mode::Fail, "open", /*every=*/true);
    p.Flush();
    p.Flush();
    // Each Flush tries again and logs its own failure, so two calls give two errors.
    EXPECT_EQ(log.errors, 2);
    EXPECT_TRUE(p.Unsaved());
    EXPECT_FALSE(fs::exists(dir / "preferences.json"));
    ops.Disarm();
    // No setter is called again: the value from before the failures is still pending and is
    // written now.
    p.Flush();
    EXPECT_FALSE(p.Unsaved());
    EXPECT_EQ(Prefs(dir.path()).GetInt("volume"), 4);
}
