/*
 * Fills a chest information panel from a shop item. UpdateDisplay resolves the item's id to a
 * family and a level record, then works out the gold and cards left after damage, the technology
 * bonus, the price and the guaranteed cards; if either record is missing it falls back to
 * ShowEmpty. One panel at a time is kept as the shared default, claimed in Start unless the panel
 * has opted out.
 */
#include "economy/chests/ChestInfoDisplay.h"

#include <cmath>

#include <fmt/format.h>

#include "data/army/GameUtils_Armies.h"
#include "data/economy/TechModel.h"
#include "data/master/Chests.h"
#include "data/player/Player.h"
#include "data/rules/GameRules.h"
#include "economy/chests/ChestIds.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "foundation/localization/LocalBehaviour.h"

engine::Ref<ChestInfoDisplay> ChestInfoDisplay::_default;

namespace {
// Accepts null and may return null, so callers test only the result.
Qirv::Localization::LocalBehaviour* LocalOf(engine::Component* c) {
    return c ? c->GetObject()->GetComponent<Qirv::Localization::LocalBehaviour>() : nullptr;
}
}  // namespace

void ChestInfo_CardInfo::Describe(engine::Fields<ChestInfo_CardInfo>& f) {
    f.Base<engine::Component>().Name("ChestInfo_CardInfo");
    f.Add("txtCardNumber", &ChestInfo_CardInfo::txtCardNumber);
}

void ChestLeagueInfo::Describe(engine::Fields<ChestLeagueInfo>& f) {
    f.Base<engine::Component>().Name("ChestLeagueInfo");
    f.Add("_imgChest", &ChestLeagueInfo::_imgChest);
    f.Add("_txtQuantity", &ChestLeagueInfo::_txtQuantity);
}

void ChestInfoDisplay::Describe(engine::Fields<ChestInfoDisplay>& f) {
    f.Base<engine::Component>().Name("ChestInfoDisplay");
    f.Add("txtGold", &ChestInfoDisplay::txtGold);
    f.Add("txtCardTotal", &ChestInfoDisplay::txtCardTotal);
    f.Add("txtTitle", &ChestInfoDisplay::txtTitle);
    f.Add("txtPrice", &ChestInfoDisplay::txtPrice);
    f.Add("txtContaintTitled", &ChestInfoDisplay::txtContaintTitled);
    f.Add("cardInfos", &ChestInfoDisplay::cardInfos);
    f.Add("damageInfoDisplay", &ChestInfoDisplay::damageInfoDisplay);
    f.Add("txtDamageInfo", &ChestInfoDisplay::txtDamageInfo);
}

ChestInfoDisplay* ChestInfoDisplay::Default() { return _default.Get(); }

// Destroys the panel's object rather than deactivating it, so it cannot be shown again afterwards.
void ChestInfoDisplay::HideDefault() {
    if (ChestInfoDisplay* panel = _default.Get()) engine::Object::Destroy(panel->GetObject());
}

// Works before or after Start: the flag stops a later claim, and the second step gives up one
// already made. Another panel's claim is left alone.
void ChestInfoDisplay::KeepOutOfDefault() {
    _takesDefault = false;
    if (_default.Get() == this) _default = {};
}

// The latest panel to start replaces the earlier default.
void ChestInfoDisplay::Start() {
    if (_takesDefault) _default = engine::Ref<ChestInfoDisplay>(this);
}

// An index without a row is ignored, so a panel may have fewer rows than the chest has kinds. A
// count of 0 hides the row.
void ChestInfoDisplay::AddCardGuarantied(int index, int cardCount) {
    if (index < 0 || index >= int(cardInfos.size())) return;
    ChestInfo_CardInfo* row = cardInfos[index].Get();
    if (!row) return;
    row->GetObject()->SetActive(cardCount > 0);
    if (row->txtCardNumber) row->txtCardNumber->SetText("x" + std::to_string(cardCount));
}

void ChestInfoDisplay::ShowAmounts(bool on) {
    // Each amount sits with its icon in a group of its own; an unknown chest hides both.
    for (engine::Text* text : {txtGold.Get(), txtCardTotal.Get()}) {
        if (!text) continue;
        engine::Transform* group = text->GetObject()->GetTransform()->Parent();
        // When the text sits directly under this panel, its parent is the panel itself; switching
        // that off would hide everything, so only the text is switched.
        engine::Object* target = group && group->GetObject() != GetObject() ? group->GetObject() : text->GetObject();
        target->SetActive(on);
    }
}

void ChestInfoDisplay::ShowEmpty() {
    if (txtGold) txtGold->SetText("");
    if (txtCardTotal) txtCardTotal->SetText("");
    ShowAmounts(false);
    if (auto* title = LocalOf(txtTitle.Get())) title->SetPhraseName("chest.unknown");
    if (txtPrice) txtPrice->GetObject()->SetActive(false);
    for (int i = 0; i < int(cardInfos.size()); ++i) AddCardGuarantied(i, 0);
    if (txtContaintTitled) txtContaintTitled->SetActive(false);
    if (damageInfoDisplay) damageInfoDisplay->SetActive(false);
}

void ChestInfoDisplay::UpdateDisplay(const ShopItemModel& model) {
    _chestId = ChestIds::WithLeague(model._itemId, 1);
    ChestInfoGroupAsset* group = ChestIds::FindGroup(_chestId);
    ChestInfoAsset* level = ChestIds::FindLevel(_chestId);
    // Both records are needed: the family gives the names, the level gives the amounts.
    _known = group && level;
    if (!_known) {
        engine::log::Warn("chests", "no shipped chest '{}'", _chestId);
        ShowEmpty();
        return;
    }

    ShowAmounts(true);
    int lostGold = 0, lostCards = 0;
    if (model._damaged > 0) {
        // Damage is a fraction of the contents, and the cast drops decimals from the loss. With
        // 0.25 damage, 1000 gold and 10 cards, 250 gold and 2 cards are lost, leaving 750 and 8.
        lostGold = int(model._damaged * double(level->Gold));
        lostCards = int(model._damaged * double(level->CardCount));
        if (damageInfoDisplay) damageInfoDisplay->SetActive(true);
        if (txtDamageInfo) txtDamageInfo->SetParams({std::to_string(lostGold), std::to_string(lostCards)});
    }
    int gold = level->Gold - lostGold;

    // A value of 1 means no bonus, which is also the result when the player has no such
    // technology.
    float techValue = 1;
    if (TechModel* tech = GameUtils::GetPlayerManagerTech(ManagementTech::GoldChest)) techValue = tech->Value();
    // The bonus is taken on the gold left after damage: a value of 1.25 on 750 gives 187.5,
    // rounded to 188 and shown beside the 750, not added into it.
    int bonus = int(std::round((techValue - 1.0f) * float(gold)));
    if (txtGold)
        txtGold->SetText(bonus > 0 ? std::to_string(gold) + " <color=purple>+" + std::to_string(bonus)
                                   : std::to_string(gold) + " ");
    if (txtCardTotal) txtCardTotal->SetText("x" + std::to_string(level->CardCount - lostCards));

    if (auto* title = LocalOf(txtTitle.Get()))
        title->SetPhraseName(model._damaged > 0 ? group->DisplayDamagedName : group->DisplayName);

    if (txtPrice) {
        txtPrice->GetObject()->SetActive(true);
        auto* price = LocalOf(txtPrice.Get());
        // A price of 0 or less reads as free, whatever the price type.
        if (model._price > 0) {
            if (price) {
                price->SetPhraseName("common.param_for_pricetype");
                price->SetParams(
                    {fmt::format("{}", model._price), GameUtils::GetResource_IconFontString(model._priceType)});
            }
            const std::string& type = model._priceType;
            // Only these three currencies are checked against the balance here. A price equal to
            // the balance is affordable, and a missing player or profile counts as a balance of 0.
            if (type == "EventResource.Fame" || type == "EventResource.DarkSoul" || type == "EventResource.GoldIngot") {
                Player* player = Player::Default();
                int balance = player && player->Profile() ? player->Profile()->GetEventResource(type) : 0;
                if (model._price > float(balance)) txtPrice->SetColor(engine::Color{1, 0, 0, 1});
            } else if (type == "Ads") {
                // Replaces the amount phrase set just above, since an advert is watched rather
                // than paid for.
                if (price) price->SetPhraseName("common.video");
            }
        } else if (price) {
            price->SetPhraseName("common.free");
        }
    }

    // The positions are fixed, so cardInfos must list its rows as rare, epic, legendary.
    AddCardGuarantied(0, level->Rare());
    AddCardGuarantied(1, level->Epic());
    AddCardGuarantied(2, level->Legend());

    int inactive = 0;
    for (const auto& row : cardInfos)
        if (!row || !row->GetObject()->ActiveSelf()) ++inactive;
    if (inactive == int(cardInfos.size()) && txtContaintTitled) txtContaintTitled->SetActive(false);
}
