#pragma once
// PhraseTable: a flat JSON object read into key and text pairs, in the
// order the file gives them. The phrase tables and the language list are of
// this form. A value that is not a string becomes its JSON text, null
// becomes "". Text that is not such an object logs one line and reads as an
// empty table.

#include <string>
#include <string_view>

#include "engine/core/OrderedMap.h"

namespace Qirv::Localization {

using PhraseMap = engine::OrderedMap<std::string, std::string>;

class PhraseTable {
public:
    static PhraseMap Read(std::string_view json);
};

}  // namespace Qirv::Localization
