#pragma once

#include <memory>
#include <vector>

#include "data/army/CharData_Battle.h"
#include "data/army/CharData_Server.h"
#include "data/army/IArmyData.h"
#include "data/records/BaseServerData.h"

class ArmyData_Battle;

/// A stored army: five slots, each a CharData_Server or nothing. Kept in
/// the player's records under "Army.Attack.1" to "Army.Attack.3" and
/// "Army.Defence".
class ArmyData_Server : public BaseServerData, public IArmyData {
public:
    ArmyData_Server() = default;
    /// Copies every slot that is there, empty ones too; missing ones stay missing.
    explicit ArmyData_Server(const IArmyData& from);
    explicit ArmyData_Server(const ArmyData_Battle& from);
    ArmyData_Server(const std::vector<std::shared_ptr<CharData_Battle>>& list,
                    const std::shared_ptr<CharData_Battle>& advisor);

    std::shared_ptr<CharData_Server> Inf;
    std::shared_ptr<CharData_Server> Skr;
    std::shared_ptr<CharData_Server> Cav;
    std::shared_ptr<CharData_Server> Gen;
    std::shared_ptr<CharData_Server> Adv;

    ICharData* Infantry() const override { return Inf.get(); }
    ICharData* Skirmisher() const override { return Skr.get(); }
    ICharData* Cavalry() const override { return Cav.get(); }
    ICharData* Advisor() const override { return Adv.get(); }
    ICharData* General() const override { return Gen.get(); }
    bool IsEmpty() const override;
    bool Equals(const IArmyData& other, CharDataCompareType type) const override;

    /// Files each battle entry into its slot by its stored type and class;
    /// later entries win, slots nothing matched keep what they held.
    void Parse(const std::vector<std::shared_ptr<CharData_Battle>>& list,
               const std::shared_ptr<CharData_Battle>& advisor);

    static bool CompareCharData(const ICharData* a, const ICharData* b, CharDataCompareType type);

    static void Describe(engine::Fields<ArmyData_Server>& f) {
        f.Base<BaseServerData>();
        f.Add("Inf", &ArmyData_Server::Inf);
        f.Add("Skr", &ArmyData_Server::Skr);
        f.Add("Cav", &ArmyData_Server::Cav);
        f.Add("Gen", &ArmyData_Server::Gen);
        f.Add("Adv", &ArmyData_Server::Adv);
    }
};
