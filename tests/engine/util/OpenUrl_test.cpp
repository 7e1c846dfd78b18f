/*
 * Checks which addresses are accepted for opening and that an accepted one reaches the opener
 * program unchanged. The opener here is a small script in a temporary folder that records its
 * argument count and first argument in a file. The test waits for that file, then compares it with
 * the address it passed.
 */
#include "engine/util/OpenUrl.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <thread>

#include "TempDir.h"

using testing_support::ReadText;
using testing_support::TempDir;
using testing_support::WriteText;
namespace fs = std::filesystem;

TEST(OpenUrl, AcceptsOnlyWebAndMailAddresses) {
    for (const char* ok : {"http://example.org/", "HTTPS://example.org/a?b=c", "mailto:someone@example.org"}) {
        EXPECT_TRUE(engine::IsOpenableUrl(ok)) << ok;
    }
    for (const char* bad : {"", "http://", "file:///etc/passwd", "javascript:alert(1)", "ftp://example.org/", "--help",
                            " https://example.org", "example.org", "httpx://example.org"}) {
        EXPECT_FALSE(engine::IsOpenableUrl(bad)) << bad;
    }
}

// The opener gets the address as its one argument, untouched, and nothing
// in it is read by a shell.
TEST(OpenUrl, PassesTheAddressAsOneArgumentWithoutAShell) {
    TempDir tmp;
    const fs::path out = tmp / "args";
    const fs::path opener = tmp / "opener";
    // The script writes to a side file and renames it, so once `out` exists it is complete; the
    // wait below checks only for existence.
    WriteText(opener, "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '" + out.string() + ".part'\nmv '" + out.string() +
                          ".part' '" + out.string() + "'\n");
    ::chmod(opener.c_str(), 0700);

    const std::string url = "https://example.org/a b;touch " + (tmp / "pwned").string() + "&x=$(touch " +
                            (tmp / "pwned2").string() + ")'\"";
    ASSERT_TRUE(engine::OpenUrl(url, opener.c_str()));
    // Waits up to 500 x 10 ms = 5 s, as the opener may still be running when OpenUrl returns.
    for (int i = 0; i < 500 && !fs::exists(out); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(ReadText(out), "1\n" + url + "\n");
    EXPECT_FALSE(fs::exists(tmp / "pwned"));
    EXPECT_FALSE(fs::exists(tmp / "pwned2"));

    // A refused address never reaches the opener.
    fs::remove(out);
    EXPECT_FALSE(engine::OpenUrl("file:///etc/passwd", opener.c_str()));
    // Gives an opener started by mistake time to leave its file.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(fs::exists(out));

    EXPECT_FALSE(engine::OpenUrl("https://example.org/", (tmp / "missing").c_str()));
}
