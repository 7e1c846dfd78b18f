#pragma once
// The king challenge: a battle mode whose stage catalogue and token
// counters the game holds but which no screen opens. Each challenge stage
// is a designed asset ("Challenge." + a resource name + "." + its level);
// the container lists them and the manager finds them by id.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/army/ArmyData_Battle.h"
#include "data/assets/DesignerArmy.h"
#include "data/assets/RewardItemData_Editor.h"
#include "data/player/TimeCurrency.h"
#include "engine/core/Asset.h"
#include "scenes/hud/TimeCurrencyBar.h"

class KingChallengeStageAsset : public engine::Asset {
public:
    static void Describe(engine::Fields<KingChallengeStageAsset>& f);

    ArmyData_Editor EnemyArmy;
    int TroopCount = 0;
    /// The troop code that may not be used ("inf", "skr", "cav", "gen" or "adv").
    std::string FobiddenTroop;
    std::string StageID;
    bool ComingSoon = false;
    std::vector<RewardItemData_Editor> Reward;

    const std::string& EnvironmentId() const { return _environmentId; }
    void SetEnvironmentId(std::string id) { _environmentId = std::move(id); }

    /// The designer's choices of the forbidden troop: label and code.
    static const ChoiceList& ExclusiveTroops();
    /// The battlefields a designer may choose.
    static const ChoiceList& EnvironmentsMap();

    /// Copies an army in battle form into the designer's five slots.
    static void RestoreArmy(const ArmyData_Battle& armyBattle, ArmyData_Editor& armyEditor);
    static void RestoreChar(const CharData_Battle& charBattle, CharData_Editor& charEditor);
    /// Empties the five slots: no id, level 1, no units.
    static void ResetArmyEditor(ArmyData_Editor& armyEditor);
    static void ResetCharEditor(CharData_Editor& charEditor);

private:
    std::string _environmentId;
};

class KingChallenge_Container : public engine::Asset {
public:
    static void Describe(engine::Fields<KingChallenge_Container>& f);

    std::vector<engine::Ref<KingChallengeStageAsset>> kingChallengeStageAssets;

    /// Each stage asset under its object name.
    std::map<std::string, KingChallengeStageAsset*> GetDataObject() const;
};

class KingChallengeManager {
public:
    /// The one catalogue, read from "KingChallenge_Container" on first use.
    static KingChallengeManager& Instance();
    /// Forgets the catalogue (tests).
    static void Reset();

    /// The stages "Challenge." + resource + "." + n that exist, for n from 1 to maxLevel.
    std::vector<KingChallengeStageAsset*> GetStageList(const std::string& resource, int maxLevel) const;

    std::map<std::string, KingChallengeStageAsset*> StageDict;
};

/// The challenge tokens: "value/max" and the time to the next token.
class ChallengeTokenBar : public TimeCurrencyBar {
public:
    static void Describe(engine::Fields<ChallengeTokenBar>& f);
    const char* RecordId() const override { return "TimeCurrency.ChallengeToken"; }
    bool NeedsFiller() const override { return true; }
    /// Offers five tokens for 80 diamonds; the answer buys nothing.
    void BuySweep();

    int _costToken = 80;
    int _tokenperSale = 5;
};

/// The sweep tickets, shown as the tokens are.
class SweepTicketBar : public TimeCurrencyBar {
public:
    static void Describe(engine::Fields<SweepTicketBar>& f);
    const char* RecordId() const override { return "TimeCurrency.SweepTicket"; }
    bool NeedsFiller() const override { return true; }
    /// Does nothing.
    void BuySweep() {}

    int _costSweepTicket = 80;
    int _sweepTickerperSale = 20;
    /// Not read: the bar looks the player's record up every frame.
    std::shared_ptr<TimeCurrency> timeCurrency;
};
