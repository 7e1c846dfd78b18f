// The shipped content behind the translator: text resources and language
// assets found by name in the content index.

#include <optional>
#include <string>
#include <string_view>

#include "engine/content/Resources.h"
#include "engine/content/TextAsset.h"
#include "foundation/localization/TranslatorAsset.h"

namespace Qirv::Localization {

std::optional<std::string> DefaultLoadText(std::string_view name) {
    engine::Ref<engine::TextAsset> text = engine::Resources::Load<engine::TextAsset>(name);
    if (!text) return std::nullopt;
    return text->Text();
}

TranslatorAsset* DefaultLoadAsset(std::string_view name) {
    return engine::Resources::Load<TranslatorAsset>(name).Get();
}

}  // namespace Qirv::Localization
