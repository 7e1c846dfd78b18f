/*
 * Reads a date text from left to right into plain fields, then turns those into milliseconds.
 * Parse takes the date, an optional time and an optional zone through one Cursor, and checks the
 * ranges once the whole text has been used up. A failure in any step comes back as nullopt, which
 * IsoDateToDouble answers with the current time. Texts with a zone are computed directly, the
 * others go through the device's zone rules.
 */
#include "foundation/time/TimeConverter.h"

#include <cctype>
#include <ctime>
#include <optional>
#include <string_view>

#include "engine/runtime/Clock.h"

namespace Qirv::Utility {
namespace {

// The fields as written, before any zone shift. A text with no time part keeps the zeros, which
// mean midnight.
struct Parsed {
    int year = 0, month = 0, day = 0;
    int hour = 0, minute = 0, second = 0;
    double fraction = 0;  // of a second
    bool hasZone = false;
    int zoneMinutes = 0;  // east of UTC
};

// A reading position in a text it does not own. Copying it makes a bookmark: callers save a copy
// and assign it back to undo a trial read.
class Cursor {
public:
    explicit Cursor(std::string_view s) : _s(s) {}
    bool AtEnd() const { return _i >= _s.size(); }
    // The '\0' at the end matches no character asked for, so Eat and digit tests fail there
    // without their own bounds check.
    char Peek() const { return AtEnd() ? '\0' : _s[_i]; }
    bool Eat(char c) {
        if (Peek() != c) return false;
        ++_i;
        return true;
    }
    void SkipBlanks() {
        while (!AtEnd() && std::isspace(static_cast<unsigned char>(_s[_i]))) ++_i;
    }
    /// Between `min` and `max` digits as a number.
    std::optional<int> Number(int min, int max) {
        // Stops after `max` digits and leaves the rest unread. Digits read before a failure are
        // not given back. Callers ask for four at most, so the int cannot overflow.
        int value = 0, n = 0;
        while (n < max && !AtEnd() && std::isdigit(static_cast<unsigned char>(_s[_i]))) {
            value = value * 10 + (_s[_i] - '0');
            ++_i;
            ++n;
        }
        if (n < min) return std::nullopt;
        return value;
    }
    double Fraction() {
        // Each digit weighs a tenth of the one before: "25" gives 2 * 0.1 + 5 * 0.01 = 0.25.
        double value = 0, scale = 0.1;
        while (!AtEnd() && std::isdigit(static_cast<unsigned char>(_s[_i]))) {
            value += (_s[_i] - '0') * scale;
            scale /= 10;
            ++_i;
        }
        return value;
    }
    // `word` must be in capitals, since only the text's side is raised to upper case. A mismatch
    // consumes nothing.
    bool EatWord(std::string_view word) {
        if (_s.size() - _i < word.size()) return false;
        for (size_t k = 0; k < word.size(); ++k)
            if (std::toupper(static_cast<unsigned char>(_s[_i + k])) != word[k]) return false;
        _i += word.size();
        return true;
    }

private:
    std::string_view _s;
    size_t _i = 0;
};

bool ParseTime(Cursor& c, Parsed& p, bool allowMeridiem) {
    auto h = c.Number(1, 2);
    if (!h || !c.Eat(':')) return false;
    auto m = c.Number(2, 2);
    if (!m) return false;
    p.hour = *h;
    p.minute = *m;
    if (c.Eat(':')) {
        auto s = c.Number(2, 2);
        if (!s) return false;
        p.second = *s;
        if (c.Eat('.') || c.Eat(',')) p.fraction = c.Fraction();
    }
    if (allowMeridiem) {
        Cursor save = c;
        c.SkipBlanks();
        bool pm = c.EatWord("PM");
        bool am = !pm && c.EatWord("AM");
        if (am || pm) {
            // Checked before the conversion, which would hide a bad hour: 13 PM would come out as
            // 13. After it, 12 AM is 0, 12 PM is 12 and 3 PM is 15.
            if (p.hour < 1 || p.hour > 12) return false;
            p.hour = p.hour % 12 + (pm ? 12 : 0);
        } else {
            c = save;
        }
    }
    return true;
}

bool ParseZone(Cursor& c, Parsed& p) {
    c.SkipBlanks();
    // No zone is a success too; hasZone stays false and the text counts as local time.
    if (c.AtEnd()) return true;
    if (c.Eat('Z') || c.Eat('z')) {
        p.hasZone = true;
        return true;
    }
    int sign = 0;
    if (c.Eat('+'))
        sign = 1;
    else if (c.Eat('-'))
        sign = -1;
    else
        return false;
    auto h = c.Number(2, 2);
    if (!h) return false;
    int minutes = 0;
    // The colon and the minutes are optional: "+03:30" and "+0330" both give 210, "+03" gives 180.
    c.Eat(':');
    if (auto m = c.Number(2, 2)) minutes = *m;
    if (*h > 14 || minutes > 59) return false;
    p.hasZone = true;
    p.zoneMinutes = sign * (*h * 60 + minutes);
    return true;
}

std::optional<Parsed> Parse(std::string_view text) {
    Cursor c(text);
    Parsed p;
    c.SkipBlanks();
    // May be a year or a month; the separator after it decides.
    auto first = c.Number(1, 4);
    if (!first) return std::nullopt;
    bool slashed = false;
    if (c.Eat('-')) {  // yyyy-MM-dd
        auto mo = c.Number(1, 2);
        if (!mo || !c.Eat('-')) return std::nullopt;
        auto d = c.Number(1, 2);
        if (!d) return std::nullopt;
        p.year = *first;
        p.month = *mo;
        p.day = *d;
    } else if (c.Eat('/')) {  // M/d/yyyy
        auto d = c.Number(1, 2);
        if (!d || !c.Eat('/')) return std::nullopt;
        auto y = c.Number(4, 4);
        if (!y) return std::nullopt;
        p.month = *first;
        p.day = *d;
        p.year = *y;
        slashed = true;
    } else {
        return std::nullopt;
    }
    if (c.Eat('T') || c.Eat('t')) {
        if (!ParseTime(c, p, false)) return std::nullopt;
    } else {
        Cursor save = c;
        c.SkipBlanks();
        // After blanks, only a digit starts a time. Anything else is handed back for ParseZone to
        // judge.
        if (std::isdigit(static_cast<unsigned char>(c.Peek()))) {
            if (!ParseTime(c, p, slashed)) return std::nullopt;
        } else {
            c = save;
        }
    }
    if (!ParseZone(c, p)) return std::nullopt;
    c.SkipBlanks();
    if (!c.AtEnd()) return std::nullopt;

    using namespace std::chrono;
    // ok() knows month lengths and leap years, so 2023-02-29 is refused.
    year_month_day ymd{year{p.year}, month{unsigned(p.month)}, day{unsigned(p.day)}};
    if (p.year < 1 || !ymd.ok()) return std::nullopt;
    if (p.hour > 23 || p.minute > 59 || p.second > 59) return std::nullopt;
    return p;
}

}  // namespace

double TimeConverter::IsoDateToDouble(const std::string& timeStr) {
    using namespace std::chrono;
    std::optional<Parsed> p = Parse(timeStr);
    if (!p) return double(engine::Clock::NowMs());  // the game's clock, which a simulated run replaces

    double seconds;
    if (p->hasZone) {
        sys_days days{year_month_day{year{p->year}, month{unsigned(p->month)}, day{unsigned(p->day)}}};
        // A clock east of UTC runs ahead, so its offset is subtracted: 2024-05-01 10:00 at +03:30
        // is day 19844, giving 1714521600 + 36000 - 12600 = 1714545000, or 06:30 UTC.
        seconds = double(days.time_since_epoch().count()) * 86400.0 + p->hour * 3600.0 + p->minute * 60.0 + p->second -
                  p->zoneMinutes * 60.0;
    } else {
        std::tm tm{};
        // tm counts years from 1900 and months from 0, so May 2024 is 124 and 4.
        tm.tm_year = p->year - 1900;
        tm.tm_mon = p->month - 1;
        tm.tm_mday = p->day;
        tm.tm_hour = p->hour;
        tm.tm_min = p->minute;
        tm.tm_sec = p->second;
        tm.tm_isdst = -1;  // let the zone rules decide
        seconds = double(std::mktime(&tm));
    }
    // Both branches yield whole seconds, so the fraction joins here: 0.25 adds 250 ms.
    return (seconds + p->fraction) * 1000.0;
}

}  // namespace Qirv::Utility
