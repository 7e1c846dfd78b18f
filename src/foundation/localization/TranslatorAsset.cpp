/*
 * Maps a language asset's content fields and parses its phrase table on first use, keeping the
 * result until Reload.
 */
#include "foundation/localization/TranslatorAsset.h"

#include "engine/core/Log.h"
#include "foundation/localization/Translator.h"

namespace Qirv::Localization {

void TranslatorAsset::Describe(engine::Fields<TranslatorAsset>& f) {
    f.Base<engine::Asset>().Name("TranslatorAsset");
    f.Add("DataPath", &TranslatorAsset::DataPath).Required();
    f.Add("Text_FontDict", &TranslatorAsset::Text_FontDict);
    f.Add("OutlineMaterial", &TranslatorAsset::OutlineMaterial);
}

const PhraseMap& TranslatorAsset::Dict() {
    if (!_dict) {
        std::optional<std::string> text = Translator::LoadText(DataPath);
        // A missing table is reported once per load: empty text is parsed and cached, so later
        // look-ups stay quiet until Reload.
        if (!text) engine::log::Error("localization", "missing phrase table {}", DataPath);
        _dict = PhraseTable::Read(text ? *text : std::string());
    }
    return *_dict;
}

}  // namespace Qirv::Localization
