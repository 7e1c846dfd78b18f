/*
 * Fills the league reward window in one pass: Show writes the title, builds the two chest rows
 * through AddChests, then writes four fixed card limits. The league's index only affects the chest
 * counts; the card limits are the same for each league. Unset labels, chest groups and nodes are
 * tolerated, so a partly wired window still shows the rest.
 */
#include "modes/inbox/Popup_LeagueRewardInfo.h"

#include "economy/chests/ChestInfoDisplay.h"
#include "engine/content/Instantiate.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"

namespace {
// The card donation and request limits of a clan member, by rarity.
constexpr int kCommonDonate = 10;
constexpr int kRareDonate = 1;
constexpr int kCommonRequest = 10;
constexpr int kRareRequest = 1;

void SetText(const engine::Ref<engine::Text>& text, int value) {
    if (engine::Text* t = text.Get()) t->SetText(std::to_string(value));
}
}  // namespace

void Popup_LeagueRewardInfo::Describe(engine::Fields<Popup_LeagueRewardInfo>& f) {
    f.Base<Popup>().Name("Popup_LeagueRewardInfo");
    f.Add("_battleRewardNode", &Popup_LeagueRewardInfo::_battleRewardNode);
    f.Add("_defendRewardNode", &Popup_LeagueRewardInfo::_defendRewardNode);
    f.Add("_battleRewardChestList", &Popup_LeagueRewardInfo::_battleRewardChestList);
    f.Add("_defebdRewardChestList", &Popup_LeagueRewardInfo::_defebdRewardChestList);
    f.Add("_templateChestInfo", &Popup_LeagueRewardInfo::_templateChestInfo);
    f.Add("_txtCardCommonDonate", &Popup_LeagueRewardInfo::_txtCardCommonDonate);
    f.Add("_txtCardRareDonate", &Popup_LeagueRewardInfo::_txtCardRareDonate);
    f.Add("_txtCardCommonRequest", &Popup_LeagueRewardInfo::_txtCardCommonRequest);
    f.Add("_txtCardRareRequest", &Popup_LeagueRewardInfo::_txtCardRareRequest);
}

void Popup_LeagueRewardInfo::Show(const std::string& name, int index) {
    Popup::Show();
    if (engine::Text* title = txtTitle.Get()) title->SetText(name);
    // The same index serves both lists, so each group's Data must be ordered by league in the same
    // way.
    AddChests(_battleRewardChestList, _battleRewardNode.Get(), index);
    AddChests(_defebdRewardChestList, _defendRewardNode.Get(), index);
    SetText(_txtCardCommonDonate, kCommonDonate);
    SetText(_txtCardRareDonate, kRareDonate);
    SetText(_txtCardCommonRequest, kCommonRequest);
    SetText(_txtCardRareRequest, kRareRequest);
}

void Popup_LeagueRewardInfo::AddChests(const std::vector<engine::Ref<ChestInfoGroupAsset>>& groups,
                                       engine::Transform* node, int index) {
    // Without the template neither row gets chests, but Show still goes on to the card limits.
    if (!_templateChestInfo) return;
    for (const auto& ref : groups) {
        ChestInfoGroupAsset* group = ref.Get();
        if (!group) continue;
        // With no node set, the chest hangs directly under the popup's own object.
        engine::Object* made = engine::Instantiate(_templateChestInfo, node ? node->GetObject() : GetObject());
        auto* info = made ? made->GetComponent<ChestLeagueInfo>() : nullptr;
        if (!info) continue;
        // A group without a picture of its own keeps the template's.
        if (info->_imgChest && group->displayImgLeagueInfo)
            info->_imgChest->SetSprite(group->displayImgLeagueInfo.Get());
        // A league past the group's chests shows no count rather than another league's.
        const bool known = index >= 0 && size_t(index) < group->Data.size() && group->Data[size_t(index)];
        // With three entries in Data, index 2 reads the last one, and a CardCount of 5 shows as
        // "x5". Index 3, a negative index or a null entry gives an empty text, which also wipes
        // whatever the template's label held.
        if (info->_txtQuantity)
            info->_txtQuantity->SetText(known ? "x" + std::to_string(group->Data[size_t(index)]->CardCount) : "");
    }
}
