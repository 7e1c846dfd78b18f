#include "foundation/utility/Formatter.h"

#include <cmath>

#include "foundation/localization/Translator.h"

namespace Qirv::Utility {
namespace {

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
    while (text.size() >= 4) {
        tail = std::string(symbol) + text.substr(text.size() - 3) + tail;
        text.resize(text.size() - 3);
    }
    return Trim(text + tail);
}

Formatter::UnitWords Formatter::GetMetricTimeFormat() { return {"d", "h", "m", "s"}; }
Formatter::UnitWords Formatter::GetRussianTimeFormat() { return {"\u0434", "\u0447", "\u043c", "\u0441"}; }
// Day, hour, minute, second: whole words, as Persian has no unit letters.
Formatter::UnitWords Formatter::GetPersianTimeFormat() {
    return {"\u0631\u0648\u0632", "\u0633\u0627\u0639\u062a", "\u062f\u0642\u06cc\u0642\u0647",
            "\u062b\u0627\u0646\u06cc\u0647"};
}

std::string Formatter::TimeToString(double second) {
    float single = float(second);
    int64_t t = 0;
    if (std::isfinite(single)) {
        double down = std::floor(double(single));
        if (down > 0) t = down >= 9.2e18 ? INT64_MAX : int64_t(down);
    }
    auto& source = LanguageSource();
    const std::string language = source ? source() : std::string();
    const bool persian = language == Qirv::Localization::Translator::kPersian;
    UnitWords w = language == "Russian" ? GetRussianTimeFormat()
                  : persian             ? GetPersianTimeFormat()
                                        : GetMetricTimeFormat();
    // A unit letter follows its number closely; a Persian word stands apart.
    const std::string gap = persian ? " " : "";
    auto unit = [&](int64_t count, int which) { return std::to_string(count) + gap + w[which]; };
    std::string text;
    if (t > ONE_DAY) {
        text = unit(t / ONE_DAY, D);
        int64_t hours = (t % ONE_DAY) / ONE_HOUR;
        if (hours >= 1) text += " " + unit(hours, H);
    } else if (t > ONE_HOUR) {
        text = unit(t / ONE_HOUR, H);
        int64_t minutes = (t % ONE_HOUR) / ONE_MINUTE;
        if (minutes >= 1) text += " " + unit(minutes, M);
    } else {
        int64_t minutes = t / ONE_MINUTE, seconds = t % ONE_MINUTE;
        if (minutes >= 1) text = unit(minutes, M);
        if (seconds >= 1) text += " " + unit(seconds, S);
    }
    text = Trim(text);
    // Persian comes shaped, in drawing order, as every Persian phrase does,
    // so it reads right whether it is shown alone or fills a phrase's item.
    if (persian && !text.empty()) return Qirv::Localization::Translator::ConvertoIranLanguage(text);
    return text;
}

std::string Formatter::DeleteNameSuffix(std::string_view name) {
    if (name.empty()) return "Young Prince";
    auto& rule = DisplayNameRule();
    return rule ? rule(name) : std::string(name);
}

}  // namespace Qirv::Utility
