#pragma once
// Date texts from records and server notices to milliseconds since 1970.

#include <chrono>
#include <string>

namespace Qirv::Utility {

class TimeConverter {
public:
    TimeConverter() = delete;

    static constexpr std::chrono::system_clock::time_point dateSince1970{};

    /// Milliseconds since 1970 (UTC) of the date in `timeStr`, fraction kept.
    /// ISO 8601 date-times ("2024-05-01T10:00:00Z", "2024-05-01 10:00:00+03:30",
    /// "2024-05-01") and "M/d/yyyy [h:mm[:ss] [AM|PM]]" are understood; a
    /// text without a zone is local time. Text that is no date gives the
    /// current time: a bad date must not stop a record from loading.
    static double IsoDateToDouble(const std::string& timeStr);
};

}  // namespace Qirv::Utility
