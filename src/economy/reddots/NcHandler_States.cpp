/*
 * Evaluates the conditions on research slots, chests, keys, shop offers, army size and the starter
 * package. A test fetches its records anew through the default player or the shop manager, and
 * stops at the first slot or offer that qualifies, except in the academy, which looks at both
 * slots because it also keeps which kind of state it found. The shop conditions share a manager
 * lookup that is settled in OnStart.
 */
#include "economy/reddots/NcHandler_States.h"

#include "data/army/GameUtils_Armies.h"
#include "data/catalogue/Configs.h"
#include "data/catalogue/Define.h"
#include "data/economy/ShopManager.h"
#include "data/economy/ShopModels.h"
#include "data/master/DatabaseManager.h"
#include "data/player/Player.h"
#include "data/player/ProfileData.h"
#include "data/player/TimeCurrency.h"
#include "data/records/CampaignProgressData.h"
#include "data/records/CaravanSlotData.h"
#include "data/records/LootSlotData.h"
#include "data/records/ResearchSlotData.h"
#include "data/records/RewardCacheData.h"
#include "data/root/DataManagement.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"

using Qirv::Notification::NcHandler;

namespace {
// Both conquest conditions read this one counter, so the id must stay the same for the two.
constexpr const char* kKeyCounter = "TimeCurrency.Key";
}

// ---- academy ----

void NcHandler_Academy::Describe(engine::Fields<NcHandler_Academy>& f) {
    f.Base<NcHandler>();
    f.Add("_hasCompleted", &NcHandler_Academy::_hasCompleted).Private();
    f.Add("_hasAvailable", &NcHandler_Academy::_hasAvailable).Private();
}

bool NcHandler_Academy::OnProcess() {
    // Both flags are cleared first so that they describe this evaluation alone;
    // NcIndicator_Academy reads them afterwards to choose its icon. The loop does not stop early,
    // since one slot may be free while the other has finished.
    _hasAvailable = _hasCompleted = false;
    for (const char* id : {Define::Research_Slot_Id_1, Define::Research_Slot_Id_2}) {
        auto slot = Player::GetData<ResearchSlotData>(id);
        if (!slot) continue;
        switch (slot->Status()) {
            case ResearchSlotData::SlotStatus::Available:
                _hasAvailable = true;
                break;
            case ResearchSlotData::SlotStatus::Completed:
                _hasCompleted = true;
                break;
            default:
                break;
        }
    }
    return _hasAvailable || _hasCompleted;
}

// ---- caravan ----

void NcHandler_CaravanChest::Describe(engine::Fields<NcHandler_CaravanChest>& f) { f.Base<NcHandler>(); }

bool NcHandler_CaravanChest::OnProcess() {
    for (const char* id : {_slotId_0, _slotId_1}) {
        auto slot = Player::GetData<CaravanSlotData>(id);
        if (slot && !slot->ChestId.empty()) return true;
    }
    return false;
}

// ---- conquest ----

void NcHandler_Conquest_Chest::Describe(engine::Fields<NcHandler_Conquest_Chest>& f) {
    f.Base<NcHandler>();
    f.Add("ids", &NcHandler_Conquest_Chest::ids);
}

// The list is replaced at start, so ids set earlier do not survive, and until then an empty list
// makes the condition false.
void NcHandler_Conquest_Chest::OnStart() { ids = {"Slot.Loot.1", "Slot.Loot.2", "Slot.Loot.3", "Slot.Loot.4"}; }

bool NcHandler_Conquest_Chest::OnProcess() {
    auto keys = Player::GetData<TimeCurrency>(kKeyCounter);
    if (!keys) return false;
    for (const std::string& id : ids) {
        auto slot = Player::GetData<LootSlotData>(id);
        // The keys are compared with one slot at a time, not with the sum: with 2 keys, slots
        // asking for 3 and 2 hold because of the second. An empty ChestId marks a slot without a
        // chest.
        if (slot && !slot->ChestId.empty() && keys->Value >= slot->KeyReq) return true;
    }
    return false;
}

void NcHandler_Conquest_FullKey::Describe(engine::Fields<NcHandler_Conquest_FullKey>& f) { f.Base<NcHandler>(); }

bool NcHandler_Conquest_FullKey::OnProcess() {
    Player* player = Player::Default();
    if (!player || player->IsNull()) return false;
    auto keys = player->Data().Get<TimeCurrency>(kKeyCounter);
    if (!keys) return false;
    // Refresh comes before the read so that the comparison uses the count it leaves, not an older
    // one.
    keys->Refresh();
    return keys->Value >= Configs::MaxKey;
}

// ---- daily rewards ----

void NcHandler_DailyUnlock::Describe(engine::Fields<NcHandler_DailyUnlock>& f) {
    f.Base<NcHandler>();
    f.Add("_requiredLeague", &NcHandler_DailyUnlock::_requiredLeague);
}

bool NcHandler_DailyUnlock::OnProcess() {
    Player* player = Player::Default();
    return player && player->Profile() && _requiredLeague < 2;
}

// ---- shop ----

void NcHandler_Shop::Describe(engine::Fields<NcHandler_Shop>& f) { f.Base<NcHandler>(); }

void NcHandler_Shop::OnStart() {
    // This choice is made once. If a data root exists now, its manager is used from here on;
    // otherwise Shops asks for the current instance at each call.
    if (DataManagement* root = DataManagement::Instance()) {
        _shopManager = root->GetShopManager();
        _fromRoot = true;
    }
}

ShopManager* NcHandler_Shop::Shops() const {
    // The weak pointer does not keep the manager alive. Once it has expired this gives null,
    // without falling back to the instance, and the callers treat null as nothing to show.
    if (_fromRoot) return _shopManager.lock().get();
    return ShopManager::Instance();
}

bool NcHandler_Shop::OnProcess() {
    ShopManager* shops = Shops();
    if (!shops) return false;
    // A daily offer must be unpurchased and priced below 0.0001, a margin that lets a float price
    // count as zero. Offers of the free shop are not tested for price.
    if (ShopModel* daily = shops->GetShop("Shop.Daily"))
        for (const auto& item : daily->Items())
            if (item && !item->_purchased && item->_price < 0.0001f) return true;
    if (ShopModel* free = shops->GetShop("Shop.Free"))
        for (const auto& item : free->Items())
            if (item && !item->_purchased) return true;
    return false;
}

void NcHandler_Shop_SpecialDeal::Describe(engine::Fields<NcHandler_Shop_SpecialDeal>& f) { f.Base<NcHandler_Shop>(); }

// Uses the manager lookup inherited from NcHandler_Shop but replaces its test: an unpurchased
// offer is enough here, whatever it costs.
bool NcHandler_Shop_SpecialDeal::OnProcess() {
    ShopManager* shops = Shops();
    ShopModel* special = shops ? shops->GetShop("Shop.Special") : nullptr;
    if (!special) return false;
    for (const auto& item : special->Items())
        if (item && !item->_purchased) return true;
    return false;
}

// ---- defence ----

void NcHandler_Tower::Describe(engine::Fields<NcHandler_Tower>& f) { f.Base<NcHandler>(); }

bool NcHandler_Tower::OnProcess() {
    Player* player = Player::Default();
    if (!player) return false;
    auto army = player->GetArmySetup("Army.Defence");
    PlayerLevelData* level =
        player->Profile() ? DatabaseManager::Current().GetPlayerLevelData(player->Profile()->Level()) : nullptr;
    if (!level) return false;
    // The comparison is strict: with a limit of 20, an army of 19 holds and one of 20 does not.
    return GameUtils::CalcArmySize(*army) < level->ArmySize;
}

// ---- starter chest ----

void NcHandler_UnlockStarterChest::Describe(engine::Fields<NcHandler_UnlockStarterChest>& f) { f.Base<NcHandler>(); }

// The claimed package is tested before the stage, so a won stage cannot bring the offer back.
// Destroy is given the object this component sits on, not just the component, so anything else
// attached to that object goes with it.
bool NcHandler_UnlockStarterChest::OnProcess() {
    auto package = Player::GetData<RewardCacheData>(kPackage);
    if (package && package->Claimed) {
        engine::Object::Destroy(GetObject());
        return false;
    }
    auto stage = Player::GetData<CampaignProgressData>(kStage);
    return stage && stage->Score > 0;
}

// ---- combination ----

void NcHandler_Upgrade::Describe(engine::Fields<NcHandler_Upgrade>& f) { f.Base<NcHandler>(); }
