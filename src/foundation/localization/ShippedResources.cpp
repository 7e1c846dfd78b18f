// The shipped content behind the translator: text resources and language
// assets found by name in the content index.

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "foundation/localization/TranslatorAsset.h"

namespace Qirv::Localization {

std::optional<std::string> DefaultLoadText(std::string_view name) {
    engine::log::Error("localization", "no content loader for {}", name);
    return std::nullopt;
}

TranslatorAsset* DefaultLoadAsset(std::string_view name) {
    engine::log::Error("localization", "no content loader for {}", name);
    return nullptr;
}

}  // namespace Qirv::Localization
