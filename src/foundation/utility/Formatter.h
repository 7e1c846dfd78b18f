#pragma once
// Numbers with a digit-grouping symbol, and durations as short texts of one
// or two units, for every countdown, timer bar and resource counter.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace Qirv::Utility {

class Formatter {
public:
    static constexpr int64_t ONE_MINUTE = 60;
    static constexpr int64_t ONE_HOUR = 3600;
    static constexpr int64_t ONE_DAY = 86400;
    static constexpr int D = 0, H = 1, M = 2, S = 3;

    using UnitWords = std::array<std::string, 4>;

    /// Digits with `digitGroupingSymbol` between groups of three from the right.
    static std::string NumberToString(int64_t number, std::string_view digitGroupingSymbol);
    /// "1d 1h", "59m 59s", "60m": the largest unit and the next when it is
    /// at least 1; "" for nothing, negative or not a number.
    static std::string TimeToString(double second);
    static UnitWords GetMetricTimeFormat();
    static UnitWords GetRussianTimeFormat();
    /// "Young Prince" for an empty name, else the name without its generated suffix.
    static std::string DeleteNameSuffix(std::string_view name);

    /// Where the current language comes from (the translator sets it);
    /// "English" until then.
    static void SetLanguageSource(std::function<std::string()> source);
    /// How a display name loses its generated suffix (the game rules set it);
    /// the name unchanged until then.
    static void SetDisplayNameRule(std::function<std::string(std::string_view)> rule);
};

}  // namespace Qirv::Utility
