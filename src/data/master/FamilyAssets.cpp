/*
 * Builds the icon table from the asset's list on the first call and keeps it.
 */
#include "data/master/FamilyAssets.h"

const engine::OrderedMap<std::string, engine::Ref<engine::Sprite>>& ClanIconGroupAsset::IconDict() {
    if (!_built) {
        _built = true;
        for (const auto& icon : Data) _iconDict.set(icon.ClanIconId, icon.ClanIconImage);
    }
    return _iconDict;
}
