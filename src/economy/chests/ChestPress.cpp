/*
 * Turns presses on a campaign chest into one of two views of the same chest id: a small contents
 * panel made from a template, or the information pop-up. Both are fed a model in which only the id
 * is set, so price and damage stay at the model's defaults. Whether the chest has been claimed is
 * read from the player's records at each call and is not kept here.
 */
#include "economy/chests/ChestPress.h"

#include "data/player/Player.h"
#include "data/records/RewardCacheData.h"
#include "economy/chests/ChestInfoDisplay.h"
#include "economy/chests/Popup_ChestInfo.h"
#include "engine/content/Instantiate.h"
#include "engine/core/Fields.h"

void DescribeEnum(engine::EnumFields<ChestPress::CampaignChestType>& e) {
    e("Silver", ChestPress::CampaignChestType::Silver)("Gold", ChestPress::CampaignChestType::Gold);
}

void ChestPress::Describe(engine::Fields<ChestPress>& f) {
    f.Base<engine::Component>().Name("ChestPress");
    f.Add("_sprNormal", &ChestPress::_sprNormal);
    f.Add("_sprOpened", &ChestPress::_sprOpened);
    f.Add("_txtStar", &ChestPress::_txtStar);
    f.Add("_txtOpen", &ChestPress::_txtOpen);
    f.Add("_goArrow", &ChestPress::_goArrow);
    f.Add("chestInfoMiniRef", &ChestPress::chestInfoMiniRef);
    f.Add("_contentsNode", &ChestPress::_contentsNode);
    f.Add("_chapterId", &ChestPress::_chapterId);
    f.Add("_chestId", &ChestPress::_chestId);
    f.Add("type", &ChestPress::type);
    f.Add("_star", &ChestPress::_star);
    f.Add("_requiredStar", &ChestPress::_requiredStar);
    f.Action("ShowChestInfo", &ChestPress::ShowChestInfo);
    f.Action("OpenChest", &ChestPress::OpenChest);
}

// A button with no chest id counts as not opened, and the records are not searched for it.
bool ChestPress::Opened() const {
    if (_chestId.empty()) return false;
    auto marker = Player::GetData<RewardCacheData>(_chestId);
    return marker && marker->Claimed;
}

void ChestPress::SetData(const std::string&, const std::string&, int) {}

void ChestPress::ShowChestInfo() {
    // Runs before the template check, so the old panel goes even when this chest has none to put
    // in its place.
    ChestInfoDisplay::HideDefault();
    if (!chestInfoMiniRef) return;
    engine::Object* where = _contentsNode ? _contentsNode.Get() : GetObject();
    engine::Object* made = engine::Instantiate(chestInfoMiniRef, where);
    auto* panel = made ? made->GetComponentInChildren<ChestInfoDisplay>(true) : nullptr;
    if (!panel) return;
    ShopItemModel model;
    model._itemId = _chestId;
    panel->UpdateDisplay(model);
}

void ChestPress::OpenChest() {
    ShopItemModel model;
    model._itemId = _chestId;
    Popup_ChestInfo::Create(model, [](PopupResult) {});
}
