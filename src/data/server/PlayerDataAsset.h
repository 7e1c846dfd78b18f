#pragma once

#include <memory>
#include <string>

#include "data/army/ArmyData_Server.h"
#include "data/records/CampaignProgressData.h"
#include "data/records/CardProgressData.h"
#include "data/server/CampaignProgress_Server.h"
#include "engine/core/Asset.h"
#include "engine/core/OrderedMap.h"
#include "foundation/json/JsonIgnoreAttribute.h"

/// A designer's description of a player's starting state, printable in the
/// form server data takes.
class PlayerDataAsset : public engine::Asset {
public:
    int Lvl = 0;
    int Exp = 0;
    int Gold = 0;
    int Diamond = 0;
    int Gp = 0;
    engine::OrderedMap<std::string, std::shared_ptr<ArmyData_Server>> Army;
    engine::OrderedMap<std::string, std::shared_ptr<CardProgressData>> Card;
    /// By chapter id; turned into per-stage records when printed.
    engine::OrderedMap<std::string, std::shared_ptr<CampaignProgress_Server>> _campaign;
    /// By stage id ("Campaign.1.Stage.0"); rebuilt from the chapters by ToString.
    engine::OrderedMap<std::string, std::shared_ptr<CampaignProgressData>> Campaign;

    /// The asset as JSON: "Lvl", "Exp", "Gold", "Diamond", "Gp", "Army", "Card", "Campaign".
    std::string ToString();
    /// Writes that text to the log.
    void DebugData();

    static void Describe(engine::Fields<PlayerDataAsset>& f) {
        f.Base<engine::Asset>();
        f.Add("Lvl", &PlayerDataAsset::Lvl);
        f.Add("Exp", &PlayerDataAsset::Exp);
        f.Add("Gold", &PlayerDataAsset::Gold);
        f.Add("Diamond", &PlayerDataAsset::Diamond);
        f.Add("Gp", &PlayerDataAsset::Gp);
        f.Add("Army", &PlayerDataAsset::Army);
        f.Add("Card", &PlayerDataAsset::Card);
        f.Add("_campaign", &PlayerDataAsset::_campaign).Mark<Qirv::Json::JsonIgnoreAttribute>("Server");
        f.Add("Campaign", &PlayerDataAsset::Campaign);
    }
};
