/*
 * Prepares Persian text for drawing, tests text direction and turns a clock time into a Persian
 * solar date. The text functions decode UTF-8 to code points, work on those and, where they return
 * text, encode it again. Persian also runs the shaper, so its result is in drawing order and must
 * not be passed in a second time. The date path asks Calendar where a year begins, puts both days
 * on one count and splits the difference into month and day.
 */
#include "foundation/text/MonoExPersian.h"

#include <fmt/format.h>

#include <array>
#include <optional>

#include "foundation/text/CodePoints.h"
#include "foundation/text/PersianShaper.h"

namespace MonoEx {
namespace {

// The solar calendar's years and its leap rule follow the break years of the
// 2820-year cycle; this covers every date the game can show.
constexpr std::array<int, 20> kBreaks = {-61,  9,    38,   199,  426,  686,  756,  818,  1111, 1181,
                                         1210, 1635, 2060, 2097, 2192, 2262, 2324, 2394, 2456, 3178};

struct JalaliYear {
    int leap;   // years since the last leap year
    int gy;     // the Gregorian year it begins in
    int march;  // the March day of the Gregorian year on which it begins
};

int Div(int a, int b) { return a / b; }
int Mod(int a, int b) { return a - a / b * b; }

// Counts the leap days of both calendars up to `jy`; their difference moves the new year around 20
// March. For 1403 leapJ and leapG both come to 341, so it begins on 20 March 2024; for 1402 leapG
// is 340, which gives 21 March 2023. Years below -61 or from 3178 on yield nullopt.
std::optional<JalaliYear> Calendar(int jy) {
    int gy = jy + 621;
    int leapJ = -14;
    int jp = kBreaks[0];
    if (jy < jp || jy >= kBreaks.back()) return std::nullopt;
    int jump = 0;
    for (size_t i = 1; i < kBreaks.size(); ++i) {
        int jm = kBreaks[i];
        jump = jm - jp;
        if (jy < jm) break;
        leapJ += Div(jump, 33) * 8 + Div(Mod(jump, 33), 4);
        jp = jm;
    }
    int n = jy - jp;
    leapJ += Div(n, 33) * 8 + Div(Mod(n, 33) + 3, 4);
    if (Mod(jump, 33) == 4 && jump - n == 4) leapJ += 1;
    int leapG = Div(gy, 4) - Div((Div(gy, 100) + 1) * 3, 4) - 150;
    int march = 20 + leapJ - leapG;
    if (jump - n < 6) n = n - jump + Div(jump + 4, 33) * 33;
    int leap = Mod(Mod(n + 1, 33) - 1, 4);
    if (leap == -1) leap = 4;
    return JalaliYear{leap, gy, march};
}

// Days since 1970-01-01 of a Gregorian date, and back.
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // January and February count with the year before, so a leap day falls at the end of the
    // counted year and needs no case of its own.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

bool Rtl(char32_t c, bool strict) { return strict ? c > 1000 : c >= 1000; }

}  // namespace

std::string Persian(std::string_view text) {
    std::u32string s = Qirv::TextHelpers::ToCodePoints(text);
    for (char32_t& c : s)
        if (c == 0x064A) c = 0x06CC;
    // The yeh swap must come first: shaped letters carry other codes, which the comparison above
    // would miss.
    s = Qirv::Localization::PersianShaper::Shape(s);
    // The shaper returns a line without Arabic letters as it was, so a non-joiner can still be
    // present there.
    std::erase(s, U'\u200C');
    return Qirv::TextHelpers::ToUtf8(s);
}

std::string CleanForPersian(std::string_view text) {
    std::u32string s = Qirv::TextHelpers::ToCodePoints(text);
    for (char32_t& c : s)
        if (c == 0x064A) c = 0x06CC;
    return Qirv::TextHelpers::ToUtf8(s);
}

// Expects text in reading order; once shaped, a line's front holds the end of its reading.
bool IsRtl(std::string_view text) {
    std::u32string s = Qirv::TextHelpers::ToCodePoints(text);
    return !s.empty() && Rtl(s.front(), true);
}

bool HasRtl(std::string_view text) {
    for (char32_t c : Qirv::TextHelpers::ToCodePoints(text))
        if (Rtl(c, false)) return true;
    return false;
}

std::string GetPersianDateTime(std::chrono::sys_time<std::chrono::milliseconds> dateTime) {
    using namespace std::chrono;
    auto day = floor<days>(dateTime);
    hh_mm_ss<seconds> time(floor<seconds>(dateTime - day));
    year_month_day ymd(day);
    if (!ymd.ok()) return "";
    int gy = static_cast<int>(ymd.year());
    int jy = gy - 621;
    auto year = Calendar(jy);
    if (!year) return "";
    int64_t today = day.time_since_epoch().count();
    int64_t start = DaysFromCivil(year->gy, 3, static_cast<unsigned>(year->march));
    int64_t k = today - start;
    // A day before the March new year belongs to the previous Persian year. 19 March 2024 gives k
    // = -1 against 1403, then 364 against 1402, which the split below turns into 1402/12/29.
    if (k < 0) {
        jy -= 1;
        year = Calendar(jy);
        if (!year) return "";
        start = DaysFromCivil(year->gy, 3, static_cast<unsigned>(year->march));
        k = today - start;
    }
    // The calendar begins in 622; earlier days have no Persian date.
    if (jy < 1) return "";
    int jm, jd;
    // The first six months have 31 days each, 186 together; the rest are counted in thirties.
    if (k < 186) {
        jm = static_cast<int>(1 + k / 31);
        jd = static_cast<int>(1 + k % 31);
    } else {
        k -= 186;
        jm = static_cast<int>(7 + k / 30);
        jd = static_cast<int>(1 + k % 30);
    }
    return fmt::format("{}/{}/{} {}:{}", jy, jm, jd, time.hours().count(), time.minutes().count());
}

}  // namespace MonoEx
