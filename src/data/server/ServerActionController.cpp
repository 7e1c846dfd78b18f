/*
 * Turns a JSON list of requests into changes to the player's records, one element at a time.
 * RunActions looks up the element's type in the table from Kinds, and the maker found there reads
 * the value and builds the matching action, which runs before the next element is read. Three
 * templates cover the value shapes: a record, an integer and a text. A new kind of action needs an
 * entry in that table, since a type without one is passed over.
 */
#include "data/server/ServerActionController.h"

#include <functional>
#include <map>
#include <memory>

#include "data/server/actions/QuitAppAction.h"
#include "data/server/actions/ShowResearchCompleteAction.h"
#include "data/server/actions/UpdateArmyAction.h"
#include "data/server/actions/UpdateCampaignAction.h"
#include "data/server/actions/UpdateCardAction.h"
#include "data/server/actions/UpdateChallengeProgressAction.h"
#include "data/server/actions/UpdateClanIdAction.h"
#include "data/server/actions/UpdateConquerAction.h"
#include "data/server/actions/UpdateExpAction.h"
#include "data/server/actions/UpdateGloryPointAction.h"
#include "data/server/actions/UpdateLeagueAction.h"
#include "data/server/actions/UpdateQuestAction.h"
#include "data/server/actions/UpdateResearchAction.h"
#include "data/server/actions/UpdateResourceAction.h"
#include "data/server/actions/UpdateRewardAction.h"
#include "data/server/actions/UpdateSkinAction.h"
#include "data/server/actions/UpdateSlotAction.h"
#include "data/server/actions/UpdateSlotLootAction.h"
#include "data/server/actions/UpdateTechAction.h"
#include "data/server/actions/UpdateTimeCurrencyAction.h"
#include "engine/core/Log.h"
#include "foundation/json/JsonReader.h"

using Qirv::Json::JsonReader;
using Qirv::PlayFab::ServerAction;

namespace {

/// Builds the action of one element, or null when it cannot be built.
using Maker = std::function<std::unique_ptr<ServerAction>(const std::string& id, const JsonReader& element)>;

// A is the action class and T the record its value is read into. A null maker result means there
// is no usable value, either because the key is absent or because reading gave no record, so
// actions made here start with a payload.
template <class A, class T>
Maker Record() {
    return [](const std::string& id, const JsonReader& e) -> std::unique_ptr<ServerAction> {
        if (!e.ContainsKey("Value")) return nullptr;
        std::shared_ptr<T> payload = e.Deserialize<T>("Value");
        if (!payload) return nullptr;
        return std::make_unique<A>(id, payload);
    };
}

// For actions whose value is a plain number. The key is checked first, so a missing value gives
// null and is not taken for a number such as 0.
template <class A>
Maker Integer() {
    return [](const std::string& id, const JsonReader& e) -> std::unique_ptr<ServerAction> {
        if (!e.ContainsKey("Value")) return nullptr;
        return std::make_unique<A>(id, e.GetInt("Value"));
    };
}

// The text counterpart of Integer, with the same rule for a missing value.
template <class A>
Maker Text() {
    return [](const std::string& id, const JsonReader& e) -> std::unique_ptr<ServerAction> {
        if (!e.ContainsKey("Value")) return nullptr;
        return std::make_unique<A>(id, e.GetString("Value"));
    };
}

// Built on the first call and shared by later ones. Type names must match exactly, including case.
const std::map<std::string, Maker, std::less<>>& Kinds() {
    static const std::map<std::string, Maker, std::less<>> kinds{
        {"Update.Resource", Record<UpdateResourceAction, ResourceChangeData>()},
        {"Update.Campaign", Record<UpdateCampaignAction, CampaignProgressData>()},
        {"Update.Card", Record<UpdateCardAction, CardProgressData>()},
        {"Update.Army", Record<UpdateArmyAction, ArmyData_Server>()},
        {"Update.Slot", Record<UpdateSlotAction, CaravanSlotData>()},
        {"Update.SlotLoot", Record<UpdateSlotLootAction, LootSlotData>()},
        {"Update.Exp", Integer<UpdateExpAction>()},
        {"Update.Glory", Integer<UpdateGloryPointAction>()},
        {"Update.TimeCurrency", Record<UpdateTimeCurrencyAction, TimeCurrencyData>()},
        {"Update.ClanId", Text<UpdateClanIdAction>()},
        {"Update.League", Integer<UpdateLeagueAction>()},
        {"Update.Reward", Record<UpdateRewardAction, RewardCacheData>()},
        {"Update.ConquerProgress", Record<UpdateConquerAction, ConquerProgressData>()},
        {"Update.ChallengeProgress", Record<UpdateChallengeProgressAction, ChallengeProgressData>()},
        {"Update.Skin", Record<UpdateSkinAction, SkinData>()},
        {"Update.Tech", Record<UpdateTechAction, TechProgressData>()},
        {"Update.Research", Record<UpdateResearchAction, ResearchSlotData>()},
        {"Update.Quest", Record<UpdateQuestAction, QuestData>()},
        {"Show.TechUpgrade", Text<ShowResearchCompleteAction>()},
        {"Quit.App",
         [](const std::string& id, const JsonReader&) -> std::unique_ptr<ServerAction> {
             // The only kind that ignores the element, so it needs no value.
             return std::make_unique<QuitAppAction>(id);
         }},
    };
    return kinds;
}

}  // namespace

// For example, {"Type": "Update.Exp", "Id": "x", "Value": 50} finds the Integer maker, which
// builds an UpdateExpAction holding 50, and its Run adds 50 experience. A null reader is an empty
// list.
void ServerActionController::RunActions(const JsonReader* jsonReader) {
    if (!jsonReader) return;
    int n = jsonReader->Count();
    for (int i = 0; i < n; ++i) {
        // Declared outside the try block because the warning and the run below it still need them.
        std::string type, id;
        std::unique_ptr<ServerAction> action;
        // One element of the wrong shape is skipped; the rest of the list
        // still runs. Only the reading is guarded: a fault of an action's own
        // run is not the list's to hide.
        try {
            JsonReader element = jsonReader->Get(i);
            type = element.GetString("Type");
            id = element.GetString("Id");
            auto kind = Kinds().find(type);
            // An unknown type is passed over without a log line, unlike a missing value.
            if (kind == Kinds().end()) continue;
            action = kind->second(id, element);
        } catch (const std::exception& e) {
            engine::log::Warn("ServerAction", "action {} of the list is unreadable and is skipped: {}", i, e.what());
            continue;
        }
        if (!action) {
            engine::log::Warn("ServerAction", "{} for {} carries no value and is skipped", type, id);
            continue;
        }
        // An exception from here leaves RunActions: the elements before this one stay applied and
        // those after it do not run.
        action->Run();
    }
}
