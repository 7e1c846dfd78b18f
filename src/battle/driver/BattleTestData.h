#pragma once
// Prepared test battles: each names the attacking army, the defending army
// and the battlefield. The data root keeps one list for the run; it is read
// from JSON of the form {"Data": [{"Attacker": {...}, "Defender": {...},
// "Environment": {...}}, ...]}, each army in its stored slot form.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/army/ArmyData_Server.h"
#include "data/assets/StageData_Editor.h"
#include "data/root/IManager.h"
#include "engine/core/Fields.h"

class BattleInfo {
public:
    std::shared_ptr<ArmyData_Server> Attacker;
    std::shared_ptr<ArmyData_Server> Defender;
    /// Null when the battle names none (the forest then).
    std::shared_ptr<BattleEnvironment> Environment;

    static void Describe(engine::Fields<BattleInfo>& f) {
        f.Add("Attacker", &BattleInfo::Attacker);
        f.Add("Defender", &BattleInfo::Defender);
        f.Add("Environment", &BattleInfo::Environment);
    }
};

class BattleTestData : public IManager {
public:
    BattleTestData() = default;

    std::vector<std::shared_ptr<BattleInfo>> Battles;

    /// Replaces the list with the battles under "Data" of the JSON text.
    /// JSON errors (a value of the wrong kind) reach the caller.
    void LoadFromData(std::string_view jsonString);
    /// The battle at that index, or null.
    std::shared_ptr<BattleInfo> Get(int index) const;
};
