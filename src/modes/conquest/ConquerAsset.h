#pragma once
// ConquerAsset: the conquest map of one battlefield, loaded as
// "Asset.Conquer." + the field's name ("Forest" for
// "Environment.Forest.Default"): the template of the map's art and the
// template of the map with its eight stage nodes.

#include "engine/content/Template.h"
#include "engine/core/Asset.h"

class ConquerAsset : public engine::Asset {
public:
    static void Describe(engine::Fields<ConquerAsset>& f);

    engine::Template* MapRef() const { return _mapRef.Get(); }
    engine::Template* ChapterRef() const { return _chapterRef.Get(); }

    engine::Ref<engine::Template> _mapRef;
    engine::Ref<engine::Template> _mapPreview;
    engine::Ref<engine::Template> _chapterRef;
    engine::Ref<engine::Template> _chapPreview;
};
