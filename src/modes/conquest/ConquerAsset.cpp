/*
 * Binds the asset's four template references to field names for the engine: the map and chapter
 * templates are required, the previews are not.
 */
#include "modes/conquest/ConquerAsset.h"

#include "engine/core/Fields.h"

void ConquerAsset::Describe(engine::Fields<ConquerAsset>& f) {
    f.Base<engine::Asset>().Name("ConquerAsset");
    f.Add("_mapRef", &ConquerAsset::_mapRef).Required();
    f.Add("_mapPreview", &ConquerAsset::_mapPreview);
    f.Add("_chapterRef", &ConquerAsset::_chapterRef).Required();
    f.Add("_chapPreview", &ConquerAsset::_chapPreview);
}
