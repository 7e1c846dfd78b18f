/*
 * Checks how a name is joined to a root folder, how the content folder is found and how the data
 * folder is chosen and made. The folder tests work in a fresh temporary tree, and the environment
 * variables they change are put back at the end of their scope. The data folder override outlasts
 * a single call, so the test that sets it also sets it back to an empty path.
 */
#include "engine/util/Paths.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "ScopedEnv.h"
#include "TempDir.h"

using engine::Paths;
using testing_support::ScopedEnv;
using testing_support::TempDir;
using testing_support::WriteText;
namespace fs = std::filesystem;

TEST(Paths, SafeJoinKeepsNamesUnderTheRoot) {
    const fs::path root = "/games/vellmark/data";
    struct Case {
        std::string name;
        std::optional<std::string> joined;
    };
    // Whole path parts are judged, not letters: "a..b" is a plain name, while "slots/.." is
    // refused although it leads no higher than the root. The explicit length 3 keeps the embedded
    // null, where a bare literal would end at "a".
    const Case cases[] = {
        {"save.json", "/games/vellmark/data/save.json"},
        {"slots/1/save.json", "/games/vellmark/data/slots/1/save.json"},
        {"..hidden", "/games/vellmark/data/..hidden"},
        {"a..b", "/games/vellmark/data/a..b"},
        {"", std::nullopt},
        {"/etc/passwd", std::nullopt},
        {"..", std::nullopt},
        {"../save.json", std::nullopt},
        {"slots/../../x", std::nullopt},
        {"slots/..", std::nullopt},
        {"..\\x", std::nullopt},
        {"a\\b", std::nullopt},
        {std::string("a\0b", 3), std::nullopt},
    };
    for (const Case& c : cases) {
        auto joined = Paths::SafeJoin(root, c.name);
        if (c.joined) {
            ASSERT_TRUE(joined.has_value()) << c.name;
            EXPECT_EQ(joined->string(), *c.joined);
        } else {
            EXPECT_FALSE(joined.has_value()) << c.name;
        }
    }
}

TEST(Paths, ContentIsTheFirstCandidateWithAMarker) {
    TempDir tmp;
    const fs::path prefix = tmp.path();
    const fs::path exeDir = prefix / "bin";
    fs::create_directories(exeDir);
    // Makes the folder too if it is missing, since WriteText creates parent folders.
    auto mark = [](const fs::path& dir) { WriteText(dir / "content.index", "x\n"); };

    EXPECT_FALSE(Paths::FindContent(exeDir, "").has_value());

    // A folder without the marker does not count.
    fs::create_directories(exeDir / "content");
    // Markers are added from the last choice to the first and stay in place, so each result shows
    // the newer folder outranking those before it: `share/vellmark`, then `content` beside `bin`,
    // then `content` inside `bin`.
    mark(prefix / "share" / "vellmark");
    EXPECT_EQ(Paths::FindContent(exeDir, ""), prefix / "share" / "vellmark");
    mark(prefix / "content");
    EXPECT_EQ(Paths::FindContent(exeDir, ""), prefix / "content");
    mark(exeDir / "content");
    EXPECT_EQ(Paths::FindContent(exeDir, ""), exeDir / "content");

    // The variable wins when its folder holds the marker, and is passed
    // over when it does not.
    mark(prefix / "elsewhere");
    EXPECT_EQ(Paths::FindContent(exeDir, (prefix / "elsewhere").string()), prefix / "elsewhere");
    EXPECT_EQ(Paths::FindContent(exeDir, (prefix / "nothing").string()), exeDir / "content");

    // Without arguments the search reads the real variable.
    ScopedEnv env("VELLMARK_CONTENT");
    ::setenv("VELLMARK_CONTENT", (prefix / "elsewhere").c_str(), 1);
    EXPECT_EQ(Paths::FindContent(), prefix / "elsewhere");
}

TEST(Paths, DataFolderFollowsTheEnvironmentAndIsPrivate) {
    TempDir tmp;
    ScopedEnv xdg("XDG_DATA_HOME"), home("HOME");
    ::setenv("HOME", (tmp / "home").c_str(), 1);

    ::setenv("XDG_DATA_HOME", (tmp / "xdg").c_str(), 1);
    EXPECT_EQ(Paths::DefaultDataDir(), tmp / "xdg" / "vellmark");
    ::setenv("XDG_DATA_HOME", "relative/dir", 1);  // not absolute: ignored
    EXPECT_EQ(Paths::DefaultDataDir(), tmp / "home" / ".local" / "share" / "vellmark");
    ::unsetenv("XDG_DATA_HOME");
    // This call makes the folder as well as naming it; its mode is checked below with those of the
    // override.
    fs::path made = Paths::DataDir();
    EXPECT_EQ(made, tmp / "home" / ".local" / "share" / "vellmark");

    // An override is made on first use, with its missing parents, 0700.
    Paths::SetDataDir(tmp / "custom" / "profile");
    EXPECT_EQ(Paths::DataDir(), tmp / "custom" / "profile");
    for (const fs::path& dir : {made, tmp / "custom", tmp / "custom" / "profile"}) {
        struct stat st;
        // A failed stat would leave `st` unset, so the test must stop here.
        ASSERT_EQ(::stat(dir.c_str(), &st), 0) << dir;
        // The mask drops the file type bits that st_mode also carries, leaving the permissions
        // alone.
        EXPECT_EQ(st.st_mode & 0777, 0700u) << dir;
    }
    Paths::SetDataDir({});

    // A file where the folder should be is an error, not a silent success.
    WriteText(tmp / "taken", "x");
    Paths::SetDataDir(tmp / "taken");
    EXPECT_THROW(Paths::DataDir(), fs::filesystem_error);
    Paths::SetDataDir({});
}
