/*
 * Turns the gap between a stored moment and the server's time into a label, using the largest unit
 * that fits and dropping the rest. SetTimestamp stores the moment and calls Refresh, which writes
 * the text to the label found in Awake. Patterns are filled through CompositeFormat, while old
 * moments go to GeneralDateTime.
 */
#include "foundation/text/ElapsedTime.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/core/Object.h"
#include "foundation/text/CompositeFormat.h"
#include "foundation/time/ServerTime.h"

namespace Qirv {
namespace {

// The general date and time of a culture; the game ships "en-US" labels.
std::string GeneralDateTime(double timestamp, const std::string& culture) {
    using namespace std::chrono;
    // The cast needs a finite value in range, which TimeToString checks before calling. No time
    // zone is applied, so the result is in UTC.
    sys_time<milliseconds> at{milliseconds(static_cast<int64_t>(timestamp))};
    // Rounds down, not toward zero, so moments before 1970 keep their day: -1 ms is 23:59:59 on 31
    // December 1969.
    auto day = floor<days>(at);
    year_month_day ymd(day);
    hh_mm_ss<seconds> t(floor<seconds>(at - day));
    int y = static_cast<int>(ymd.year());
    unsigned mo = static_cast<unsigned>(ymd.month()), d = static_cast<unsigned>(ymd.day());
    long h = t.hours().count(), mi = t.minutes().count(), s = static_cast<long>(t.seconds().count());
    if (culture == "en-GB") return fmt::format("{:02}/{:02}/{} {:02}:{:02}:{:02}", d, mo, y, h, mi, s);
    if (culture == "en-US") {
        // Hour 0 shows as 12 AM and hour 13 as 1 PM.
        long h12 = h % 12 == 0 ? 12 : h % 12;
        return fmt::format("{}/{}/{} {}:{:02}:{:02} {}", mo, d, y, h12, mi, s, h < 12 ? "AM" : "PM");
    }
    return fmt::format("{:02}/{:02}/{} {:02}:{:02}:{:02}", mo, d, y, h, mi, s);
}

std::string Fill(const std::string& pattern, int64_t n) {
    // A malformed pattern is shown as it stands instead of an empty label.
    return TextHelpers::CompositeFormat::Format(pattern, {std::to_string(n)}).value_or(pattern);
}

}  // namespace

void ElapsedTime::Describe(engine::Fields<ElapsedTime>& f) {
    f.Base<engine::Component>().Name("ElapsedTime");
    f.Add("week_ago", &ElapsedTime::_week_ago);
    f.Add("day_ago", &ElapsedTime::_day_ago);
    f.Add("hour_ago", &ElapsedTime::_hour_ago);
    f.Add("min_ago", &ElapsedTime::_min_ago);
    f.Add("sec_ago", &ElapsedTime::_sec_ago);
    f.Add("languageCode", &ElapsedTime::_languageCode);
}

void ElapsedTime::Awake() { _text = GetComponent<engine::Text>(); }

void ElapsedTime::SetTimestamp(double timestamp) {
    _timestamp = timestamp;
    Refresh();
}

void ElapsedTime::Refresh() {
    // Without a label, as before Awake, the moment is kept but nothing is shown.
    if (engine::Text* t = _text.Get()) t->SetText(TimeToString(_timestamp));
}

std::string ElapsedTime::TimeToString(double timestamp) const {
    return TimeToString(timestamp, PlayFab::ServerTime::Now());
}

std::string ElapsedTime::TimeToString(double timestamp, double now) const {
    double diff = now - timestamp;
    // Past ten weeks the date shows, so a larger gap needs no exact count.
    diff = std::min(diff, 1e15);
    // A future moment or a NaN counts as no time passed and ends at _sec_ago.
    auto elapsed = std::isfinite(diff) && diff > 0 ? static_cast<int64_t>(std::trunc(diff)) : int64_t{0};
    const auto week = static_cast<int64_t>(ONE_WEEK), dayMs = static_cast<int64_t>(ONE_DAY);
    const auto hour = static_cast<int64_t>(ONE_HOUR), minute = static_cast<int64_t>(ONE_MINUTE);
    // Each remainder feeds the next smaller unit: 93,784,000 ms is 0 weeks and 1 day, leaving
    // 7,384,000 ms, which is 2 hours and 3 minutes. The day pattern is then used with 1.
    int64_t weeks = elapsed / week;
    int64_t rest = elapsed % week;
    int64_t days = rest / dayMs;
    rest %= dayMs;
    int64_t hours = rest / hour;
    rest %= hour;
    int64_t minutes = rest / minute;
    if (weeks >= 10) {
        // The calendar reaches some 30,000 years either side of 1970.
        if (!std::isfinite(timestamp) || std::abs(timestamp) > 9.9e14) return _sec_ago;
        return GeneralDateTime(timestamp, _languageCode);
    }
    if (weeks > 0) return Fill(_week_ago, weeks);
    if (days > 0) return Fill(_day_ago, days);
    if (hours > 0) return Fill(_hour_ago, hours);
    if (minutes > 0) return Fill(_min_ago, minutes);
    return _sec_ago;
}

}  // namespace Qirv
