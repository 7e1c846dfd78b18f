/*
 * Turns numbers, durations and names into display text. The language and the rule for names come
 * from functions that other modules set; they are held in function-local statics and asked anew at
 * each use, so a changed language shows in the next text. While none is set, or after an empty
 * function is set, durations use the Latin unit letters and names stay as they are.
 */
#include "foundation/utility/Formatter.h"

#include <cmath>

namespace Qirv::Utility {
namespace {

// Being created on first use, the holder is ready even if a setter is called while other static
// objects are still being built.
std::function<std::string()>& LanguageSource() {
    static std::function<std::string()> source;
    return source;
}

std::function<std::string(std::string_view)>& DisplayNameRule() {
    static std::function<std::string(std::string_view)> rule;
    return rule;
}

std::string Trim(std::string s) {
    size_t b = s.find_first_not_of(" \t\n\r");
    if (b == std::string::npos) return {};
    size_t e = s.find_last_not_of(" \t\n\r");
    return s.substr(b, e - b + 1);
}

}  // namespace

void Formatter::SetLanguageSource(std::function<std::string()> source) { LanguageSource() = std::move(source); }
void Formatter::SetDisplayNameRule(std::function<std::string(std::string_view)> rule) {
    DisplayNameRule() = std::move(rule);
}

std::string Formatter::NumberToString(int64_t number, std::string_view symbol) {
    std::string text = std::to_string(number);
    std::string tail;
    // Moves three digits at a time from the end of text to the front of tail: with ",", 1234567
    // goes from "1234" and ",567" to "1" and ",234,567".
    while (text.size() >= 4) {
        tail = std::string(symbol) + text.substr(text.size() - 3) + tail;
        text.resize(text.size() - 3);
    }
    return Trim(text + tail);
}

Formatter::UnitWords Formatter::GetMetricTimeFormat() { return {"d", "h", "m", "s"}; }
Formatter::UnitWords Formatter::GetRussianTimeFormat() { return {"\u0434", "\u0447", "\u043c", "\u0441"}; }

std::string Formatter::TimeToString(double second) {
    float single = float(second);
    int64_t t = 0;
    if (std::isfinite(single)) {
        double down = std::floor(double(single));
        // Values below 1, infinities and not-a-number leave t at 0, which gives an empty text. The
        // upper bound keeps the conversion to int64_t within range.
        if (down > 0) t = down >= 9.2e18 ? INT64_MAX : int64_t(down);
    }
    auto& source = LanguageSource();
    UnitWords w = source && source() == "Russian" ? GetRussianTimeFormat() : GetMetricTimeFormat();
    std::string text;
    // The comparisons are strict, so a full unit stays in the smaller one: 86400 gives "24h" and
    // 3600 gives "60m". Anything below the second unit is dropped, as in 3661, which gives "1h
    // 1m".
    if (t > ONE_DAY) {
        text = std::to_string(t / ONE_DAY) + w[D];
        int64_t hours = (t % ONE_DAY) / ONE_HOUR;
        if (hours >= 1) text += " " + std::to_string(hours) + w[H];
    } else if (t > ONE_HOUR) {
        text = std::to_string(t / ONE_HOUR) + w[H];
        int64_t minutes = (t % ONE_HOUR) / ONE_MINUTE;
        if (minutes >= 1) text += " " + std::to_string(minutes) + w[M];
    } else {
        int64_t minutes = t / ONE_MINUTE, seconds = t % ONE_MINUTE;
        if (minutes >= 1) text = std::to_string(minutes) + w[M];
        // For 45 seconds this leaves " 45s"; the final Trim removes the leading space.
        if (seconds >= 1) text += " " + std::to_string(seconds) + w[S];
    }
    return Trim(text);
}

std::string Formatter::DeleteNameSuffix(std::string_view name) {
    // Answered before the rule is asked, so the rule is not called with an empty name.
    if (name.empty()) return "Young Prince";
    auto& rule = DisplayNameRule();
    return rule ? rule(name) : std::string(name);
}

}  // namespace Qirv::Utility
