#pragma once

#include <string_view>

namespace Qirv::Json {

/// Milliseconds since 1970 (UTC) of an ISO 8601 date or date-time
/// ("2024-03-01", "2024-03-01T10:20:30.5Z", "...+03:30"). A text without a
/// zone is local time. Text that is no date gives the current time.
double IsoDateToMillis(std::string_view text);

}  // namespace Qirv::Json
