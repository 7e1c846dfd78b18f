#pragma once
// TranslatorAsset: one language's phrase table and the fonts its texts are
// drawn with. The phrase table is a text resource named by DataPath; it is
// parsed at the first look-up and again after Reload.

#include <optional>
#include <string>

#include "engine/core/Asset.h"
#include "engine/core/OrderedMap.h"
#include "engine/text/Font.h"
#include "foundation/localization/PhraseTable.h"

namespace Qirv::Localization {

/// The outline drawn around texts in the language's "Default" fonts.
struct OutlineStyle {
    static void Describe(engine::Fields<OutlineStyle>& f) {
        f.Name("OutlineStyle");
        f.Add("color", &OutlineStyle::color);
        f.Add("width", &OutlineStyle::width);
    }
    engine::Color color{0, 0, 0, 1};
    float width = 0;
};

class TranslatorAsset : public engine::Asset {
public:
    static void Describe(engine::Fields<TranslatorAsset>& f);

    std::string DataPath;
    /// Fonts by alias ("Default", "Title"...).
    engine::OrderedMap<std::string, engine::Ref<engine::Font>> Text_FontDict;
    OutlineStyle OutlineMaterial;

    /// The phrase map, read from DataPath on first use.
    const PhraseMap& Dict();
    bool DictLoaded() const { return _dict.has_value(); }
    /// Forgets the map; the next look-up reads the table again.
    void Reload() { _dict.reset(); }

private:
    std::optional<PhraseMap> _dict;
};

}  // namespace Qirv::Localization
