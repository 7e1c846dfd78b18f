/*
 * Checks a clock that counts whole milliseconds, its rounding, and the conversion of date text
 * into milliseconds since the start of 1970 in UTC. Results that depend on the local zone are
 * tested under a zone set for that test alone. The current time cannot be known exactly, so it is
 * compared with readings of the system clock.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <string>

#include "foundation/time/ServerTime.h"
#include "foundation/time/TimeConverter.h"

using Qirv::PlayFab::ServerTime;
using Qirv::Utility::TimeConverter;

namespace {
// Keeps the fraction of a millisecond, so comparisons with whole values have to round it.
double SystemMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// Sets the process's time zone for one test.
class ZoneScope {
public:
    // The zone belongs to the whole process. The old value is copied before setenv, which may
    // invalidate the pointer from getenv, and tzset makes the C library read the new one.
    explicit ZoneScope(const char* tz) {
        if (const char* old = std::getenv("TZ")) _old = old, _had = true;
        setenv("TZ", tz, 1);
        tzset();
    }
    ~ZoneScope() {
        // A variable that was not set has to be removed again, since an empty one is not the same
        // as none.
        if (_had)
            setenv("TZ", _old.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    std::string _old;
    bool _had = false;
};
}  // namespace

TEST(ServerTimeTest, NowIsWholeMillisecondsOfTheDeviceClock) {
    double before = SystemMs();
    double now = ServerTime::Now();
    double after = SystemMs();
    EXPECT_EQ(now, std::floor(now));
    EXPECT_GE(now, std::floor(before));
    // Rounding may lift the value above the later reading by a fraction, so the upper bound is
    // rounded up.
    EXPECT_LE(now, std::ceil(after));
    EXPECT_EQ(ServerTime::ONE_DAY, 24 * ServerTime::ONE_HOUR);
    EXPECT_EQ(ServerTime::ONE_HOUR, 60 * ServerTime::ONE_MINUTE);
}

TEST(ServerTimeTest, HalvesRoundToTheEvenNeighbour) {
    struct Case {
        double in, out;
    } cases[] = {{1000.5, 1000}, {1001.5, 1002}, {1000.49, 1000}, {1000.51, 1001}, {-1000.5, -1000}, {-1001.5, -1002}};
    // Rounding halves up would fail at 1000.5, and rounding them down would fail at 1001.5.
    for (auto c : cases) EXPECT_EQ(ServerTime::RoundMilliseconds(c.in), c.out) << c.in;
}

TEST(TimeConverterTest, DatesWithAZoneNameTheirInstant) {
    // Half past three at +03:30 is midnight in UTC, and so is 23:00 at -0100 on the day before.
    // Offsets work with or without a colon.
    struct Case {
        const char* text;
        double ms;
    } cases[] = {
        {"1970-01-01T00:00:01Z", 1000},          {"1970-01-01T00:00:00.25Z", 250},
        {"1970-01-01T03:30:00+03:30", 0},        {"1969-12-31T23:00:00-0100", 0},
        {"2024-02-29T12:00:00Z", 1709208000000}, {"  2024-02-29 12:00:00z ", 1709208000000},
    };
    for (auto c : cases) EXPECT_DOUBLE_EQ(TimeConverter::IsoDateToDouble(c.text), c.ms) << c.text;
}

TEST(TimeConverterTest, DatesWithoutAZoneAreLocalTime) {
    ZoneScope zone("XYZ-3:30");  // 3 h 30 east of UTC, no summer time
    // Ten o'clock local time is 06:30 in UTC. A date alone means local midnight, and the slashed
    // form puts the month first.
    EXPECT_DOUBLE_EQ(TimeConverter::IsoDateToDouble("2024-05-01T10:00:00"), 1714545000000);
    EXPECT_DOUBLE_EQ(TimeConverter::IsoDateToDouble("2024-05-01"), 1714509000000);
    EXPECT_DOUBLE_EQ(TimeConverter::IsoDateToDouble("5/1/2024 10:00:00 AM"), 1714545000000);
    EXPECT_DOUBLE_EQ(TimeConverter::IsoDateToDouble("5/1/2024 1:30 PM"), 1714557600000);
}

TEST(TimeConverterTest, TextThatIsNoDateGivesTheCurrentTime) {
    // Well-formed but impossible dates count as no date too: 2023 has no 29 February.
    for (const char* text : {"", "soon", "2024-13-01", "2023-02-29T00:00:00Z", "2024-05-01T25:00", "2024-05-01Tnoon"}) {
        double now = SystemMs();
        EXPECT_NEAR(TimeConverter::IsoDateToDouble(text), now, 1000) << text;
    }
}
