/*
 * Offers pretty-printing of JSON text as one call that forwards to JsonWriter.
 */
#pragma once

#include <string>
#include <string_view>

#include "foundation/json/JsonWriter.h"

namespace Qirv::Json {

struct JsonHelper {
    static std::string ToPrettyJson(std::string_view str) { return JsonWriter::ConvertToPretty(str); }
};

}  // namespace Qirv::Json
