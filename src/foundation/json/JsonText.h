#pragma once
// The text form of a tree value, on which the typed accessors and the
// record mapping rest, and the number texts they parse and print.

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/json/JsonNode.h"

namespace Qirv::Json {

/// Strings as they are, integers in decimal, floating numbers by
/// FormatDouble, booleans "True" or "False", objects and arrays as compact
/// JSON. A null value has none: JsonTypeError.
std::string TextForm(const JsonValue& value);

/// The shortest decimal text that reads back as the same number, with "."
/// as decimal point: 2.0 gives "2", 1.5 "1.5", 100000.0 "100000"; from
/// 1E+15 up and below 1E-05 the exponent form ("1E+20", "1.5E-07").
/// A value that is not finite gives "NaN", "Infinity" or "-Infinity".
std::string FormatDouble(double value);
/// The same with the shortest text for a single-precision value.
std::string FormatFloat(float value);

/// Optional blanks, optional sign, decimal digits, optional blanks.
/// JsonFormatError for other text, JsonOverflowError outside 32 bits.
int32_t ParseInt32(std::string_view text);
/// A decimal number with "." as point, "," as group separator in the whole
/// part, optional sign and exponent, surrounding blanks. JsonFormatError
/// otherwise, JsonOverflowError beyond the type's range.
double ParseDouble(std::string_view text);
float ParseFloat(std::string_view text);
/// "True" or "False" in any letter case, surrounding blanks allowed.
bool ParseBool(std::string_view text);

/// Rounds to the nearest integer, halves to the even neighbour;
/// JsonOverflowError outside 32 bits.
int32_t RoundToInt32(double value);

}  // namespace Qirv::Json
