/*
 * Lists the fields of a league row that content files can fill and fetches its icon on demand. The
 * cached icon and its flag are left out of that list, so they exist only at run time.
 */
#include "data/master/Leagues.h"

#include "data/assets/CardAsset.h"
#include "foundation/utility/referencevalue/SpriteAsset.h"
#include "engine/content/Resources.h"

void LeagueData::Describe(engine::Fields<LeagueData>& f) {
    f.Name("LeagueData");
    f.Add("Cards", &LeagueData::Cards);
    f.Add("GpRequired", &LeagueData::GpRequired);
    f.Add("GpBuffer", &LeagueData::GpBuffer);
    f.Add("WinGold", &LeagueData::WinGold);
    f.Add("ShopCardCommon", &LeagueData::ShopCardCommon);
    f.Add("ShopCardCommonVar", &LeagueData::ShopCardCommonVar);
    f.Add("ShopCardRare", &LeagueData::ShopCardRare);
    f.Add("ShopCardRareVar", &LeagueData::ShopCardRareVar);
    f.Add("ShopCardEpic", &LeagueData::ShopCardEpic);
    f.Add("ShopCardEpicVar", &LeagueData::ShopCardEpicVar);
    f.Add("Id", &LeagueData::Id);
    f.Add("Name", &LeagueData::Name);
}

engine::Sprite* LeagueData::Icon() {
    if (!_iconLoaded) {
        // Set before the load, so a league whose icon is missing gives null from then on without
        // another look-up.
        _iconLoaded = true;
        if (auto a = engine::Resources::Load<Qirv::ReferenceValue::SpriteAsset>("LeagueIcons/Icon." + Id))
            _icon = a->Value;
    }
    return _icon.Get();
}
