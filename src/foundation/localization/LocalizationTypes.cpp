/*
 * Registers the font, language asset and component types, then adds a string check that tests
 * phrase keys against the English table.
 */
#include "foundation/localization/LocalizationTypes.h"

#include <memory>

#include "engine/content/ContentHooks.h"
#include "engine/text/Font.h"
#include "foundation/localization/LocalText.h"
#include "foundation/localization/LocalTextRich.h"
#include "foundation/localization/LocalTextRichUI.h"
#include "foundation/localization/PhraseTableCheck.h"
#include "foundation/localization/RtlMirror.h"
#include "foundation/localization/TranslatorAsset.h"

namespace Qirv::Localization {

void RegisterLocalizationTypes() {
    // A second call must do nothing, or the string check would be added again.
    static bool done = false;
    if (done) return;
    done = true;
    engine::Register<engine::Font>();
    engine::Register<OutlineStyle>();
    engine::Register<TranslatorAsset>();
    engine::Register<LocalBehaviour>();
    engine::Register<LocalText>();
    engine::Register<LocalTextRich>();
    engine::Register<LocalTextRichUI>();
    engine::Register<RtlMirror>();

    // The English table is read at the first phrase key the check meets.
    auto validator = std::make_shared<std::unique_ptr<PhraseKeyValidator>>();
    // Copies of this closure share one validator through the shared pointer, so the table is not
    // read again for each copy.
    engine::ContentHooks::AddStringCheck(
        [validator](const engine::TypeInfo& owner, const engine::FieldInfo& field, std::string_view value) {
            // "phrase" is the name LocalBehaviour::Describe gives the key's field. An empty result
            // reports no problem, so other strings pass.
            if (field.name != "phrase" || !owner.IsA(engine::TypeOf<LocalBehaviour>())) return std::string();
            if (!*validator) *validator = std::make_unique<PhraseKeyValidator>(PhraseKeyValidator::FromShipped());
            return (*validator)->Problem(value);
        });
}

}  // namespace Qirv::Localization
