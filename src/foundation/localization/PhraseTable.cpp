#include "foundation/localization/PhraseTable.h"

#include "engine/core/Log.h"
#include "foundation/json/JsonErrors.h"
#include "foundation/json/JsonReader.h"

namespace Qirv::Localization {

PhraseMap PhraseTable::Read(std::string_view json) {
    PhraseMap out;
    // Text that does not parse reads as an empty object (the reader logs it).
    Json::JsonReader reader(json);
    try {
        for (const std::string& key : reader.Keys()) out.set(key, reader.GetString(key));
    } catch (const Json::JsonError&) {
        engine::log::Warn("localization", "a phrase table must be one JSON object: {}", json.substr(0, 200));
        out.clear();
    }
    return out;
}

}  // namespace Qirv::Localization
