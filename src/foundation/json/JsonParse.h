#pragma once
// Turning JSON text into the tree. The first complete value is read and
// whatever follows it is ignored. Raw control characters inside strings
// are accepted, since the writer leaves them unescaped.

#include <string_view>

#include "foundation/json/JsonNode.h"

namespace Qirv::Json {

/// Deepest nesting of arrays and objects a text may have.
inline constexpr int kMaxJsonDepth = 256;

/// The tree of the first value in `text`; a JSON null gives an empty value.
/// Throws JsonParseError when there is no valid first value or it nests
/// deeper than kMaxJsonDepth.
JsonValue ParseJsonText(std::string_view text);

}  // namespace Qirv::Json
