#pragma once

namespace Qirv::Json {

/// How the record mapping converts a field's value.
enum class JsType { AutoDetect = 0, DateTime = 1, ListString = 2, ListObject = 3, Reader = 4 };

}  // namespace Qirv::Json
