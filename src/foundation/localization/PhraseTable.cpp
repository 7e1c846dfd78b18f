#include "foundation/localization/PhraseTable.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace Qirv::Localization {

PhraseMap PhraseTable::Read(std::string_view json) {
    PhraseMap out;
    nlohmann::ordered_json doc = nlohmann::ordered_json::parse(json, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        engine::log::Warn("localization", "Error deserialize json: {}", json.substr(0, 200));
        return out;
    }
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        const auto& v = it.value();
        if (v.is_string()) out.set(it.key(), v.get<std::string>());
        else if (v.is_null()) out.set(it.key(), "");
        else out.set(it.key(), v.dump());
    }
    return out;
}

}  // namespace Qirv::Localization
