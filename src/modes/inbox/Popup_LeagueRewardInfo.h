#pragma once
// Popup_LeagueRewardInfo: what a league gives: one chest for battles and
// one for defences per chest group, each with its card count at the
// league's place, and the card donation and request limits.

#include <string>
#include <vector>

#include "data/master/Chests.h"
#include "engine/content/Template.h"
#include "engine/core/Transform.h"
#include "engine/text/Text.h"
#include "scenes/Popup.h"

class Popup_LeagueRewardInfo : public Popup {
public:
    static void Describe(engine::Fields<Popup_LeagueRewardInfo>& f);

    void Show(const std::string& name, int index);

    engine::Ref<engine::Transform> _battleRewardNode;
    engine::Ref<engine::Transform> _defendRewardNode;
    std::vector<engine::Ref<ChestInfoGroupAsset>> _battleRewardChestList;
    std::vector<engine::Ref<ChestInfoGroupAsset>> _defebdRewardChestList;
    engine::Ref<engine::Template> _templateChestInfo;
    engine::Ref<engine::Text> _txtCardCommonDonate;
    engine::Ref<engine::Text> _txtCardRareDonate;
    engine::Ref<engine::Text> _txtCardCommonRequest;
    engine::Ref<engine::Text> _txtCardRareRequest;

private:
    using Popup::Show;
    void AddChests(const std::vector<engine::Ref<ChestInfoGroupAsset>>& groups, engine::Transform* node, int index);
};
