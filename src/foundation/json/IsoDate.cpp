/*
 * Reads an ISO 8601 date by fixed character positions and turns it into milliseconds since 1970.
 * The trimmed text is walked from left to right: date, optional time, optional fraction, optional
 * zone. A mismatch on the way returns the game clock's current time instead of raising an error.
 */
#include "foundation/json/IsoDate.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>

#include "engine/runtime/Clock.h"

namespace Qirv::Json {
namespace {

// Reads exactly n digits from position at. A sign, a space or the end of the text inside that span
// gives false, and out may then hold a partial number.
bool Digits(std::string_view s, size_t at, size_t n, int& out) {
    if (at + n > s.size()) return false;
    out = 0;
    for (size_t i = at; i < at + n; ++i) {
        if (s[i] < '0' || s[i] > '9') return false;
        out = out * 10 + (s[i] - '0');
    }
    return true;
}

// The game's clock, so that a simulated run reads the simulated date.
double NowMillis() { return double(engine::Clock::NowMs()); }

}  // namespace

double IsoDateToMillis(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    int y, mo, d, h = 0, mi = 0, sec = 0;
    double fraction = 0;
    if (!Digits(s, 0, 4, y) || s.size() < 10 || s[4] != '-' || !Digits(s, 5, 2, mo) || s[7] != '-' ||
        !Digits(s, 8, 2, d) || mo < 1 || mo > 12 || d < 1 || d > 31)
        return NowMillis();
    size_t i = 10;
    if (i < s.size() && (s[i] == 'T' || s[i] == ' ')) {
        if (!Digits(s, i + 1, 2, h) || i + 3 >= s.size() || s[i + 3] != ':' || !Digits(s, i + 4, 2, mi))
            return NowMillis();
        i += 6;
        if (i < s.size() && s[i] == ':') {
            if (!Digits(s, i + 1, 2, sec)) return NowMillis();
            i += 3;
            if (i < s.size() && s[i] == '.') {
                double scale = 0.1;
                // Each digit weighs a tenth of the one before it: ".25" adds 0.2 and 0.05, which
                // ends up as 250 ms.
                for (++i; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i, scale /= 10)
                    fraction += (s[i] - '0') * scale;
            }
        }
        if (h > 23 || mi > 59 || sec > 60) return NowMillis();
    }
    bool zoned = false;
    int offsetMinutes = 0;
    if (i < s.size()) {
        if (s[i] == 'Z' && i + 1 == s.size()) {
            zoned = true;
        } else if ((s[i] == '+' || s[i] == '-') && i + 6 == s.size() && s[i + 3] == ':') {
            int oh, om;
            if (!Digits(s, i + 1, 2, oh) || !Digits(s, i + 4, 2, om)) return NowMillis();
            // "+03:30" gives 210 and "-03:30" gives -210. The offset is subtracted below, so 10:20
            // at +03:30 becomes 06:50 UTC.
            offsetMinutes = (s[i] == '-' ? -1 : 1) * (oh * 60 + om);
            zoned = true;
        } else {
            return NowMillis();
        }
    }
    std::tm tm{};
    tm.tm_year = y - 1900;
    tm.tm_mon = mo - 1;
    tm.tm_mday = d;
    tm.tm_hour = h;
    tm.tm_min = mi;
    tm.tm_sec = sec;
    double seconds;
    if (zoned) {
        seconds = double(timegm(&tm)) - offsetMinutes * 60.0;
    } else {
        // A negative value makes mktime work out whether daylight saving applies on that date; the
        // zero left by the initialiser would declare standard time.
        tm.tm_isdst = -1;
        seconds = double(mktime(&tm));
    }
    return (seconds + fraction) * 1000.0;
}

}  // namespace Qirv::Json
