#pragma once
// The Persian and right-to-left members of the MonoEx helpers: the shaping
// chain for plain text elements, direction tests and the Persian calendar.

#include <chrono>
#include <string>
#include <string_view>

namespace MonoEx {

/// Farsi yeh for Arabic yeh, shaped for drawing, non-joiners removed.
std::string Persian(std::string_view text);
/// Only the yeh step of Persian.
std::string CleanForPersian(std::string_view text);

/// The first character is a right-to-left one (code above 1000).
bool IsRtl(std::string_view text);
/// Some character is a right-to-left one (code 1000 or more).
bool HasRtl(std::string_view text);

/// "year/month/day hour:minute" in the Persian solar calendar, plain
/// numbers, for the clock time `dateTime` (read without a time zone); ""
/// for a date the calendar does not cover.
std::string GetPersianDateTime(std::chrono::sys_time<std::chrono::milliseconds> dateTime);

}  // namespace MonoEx
