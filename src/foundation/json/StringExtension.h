#pragma once

#include <string_view>

#include "foundation/json/JsonReader.h"

namespace Qirv::Json {

struct StringExtension {
    /// The same as the reader's text constructor.
    static JsonReader ToJsonReader(std::string_view txt) { return JsonReader(txt); }
};

}  // namespace Qirv::Json
