#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "data/records/BaseServerData.h"
#include "data/records/TechProgressData.h"

namespace Qirv::Json {
class JsonReader;
}

/// The player's profile: name, glory, level and experience, the number of
/// attack decks, gold and diamonds. Kept under "Profile.Default", and
/// written under the same keys it is read by. Every change is shown on the
/// HUD's counter for it, when there is one. Sums stop at the largest int
/// rather than wrap.
class ProfileData : public BaseServerData {
public:
    std::string DisplayName;
    int GloryPoint = 0;
    int gold = 0;
    int diamond = 0;

    int Level() const { return _lvl; }
    int Exp() const { return _exp; }
    int Gold() const { return gold; }
    int Diamond() const { return diamond; }
    int MaxAtkDeckStored() const { return _maxAtkDeck; }
    /// The stored deck count when it is 1, 2 or 3; 1 otherwise.
    int MaxAttackDeck() const { return _maxAtkDeck >= 1 && _maxAtkDeck <= 3 ? _maxAtkDeck : 1; }

    /// Experience needed for the next level, looked up once per level; 0
    /// when the level table does not go that far.
    int ExpReqired();
    void RefreshData();

    /// At most one level a call; the surplus stays. At the table's last
    /// level experience only accumulates.
    void AddExp(int qty);
    void AddGold(int qty, std::string_view purpose = {});
    void AddDiamond(int qty, std::string_view purpose = {});
    /// False, changing nothing, when there is too little gold.
    bool SpendGold(int qty, std::string_view purpose = {});
    void SetGlory(int qty);

    /// The amount kept as a plain text under an event-resource id; 0 when
    /// absent or not a number.
    int GetEventResource(std::string_view id) const;
    void SetupTimeCurrency(const Qirv::Json::JsonReader& reader, std::string_view id, int value, double nextDate);
    void LoadTimeCurrency(std::string_view jsonString);
    /// Always a fresh, empty map.
    std::map<std::string, std::shared_ptr<TechProgressData>> Tech() const { return {}; }

    void SetLevel(int level) { _lvl = level; }
    void SetExp(int exp) { _exp = exp; }
    void SetMaxAtkDeck(int n) { _maxAtkDeck = n; }

    static void Describe(engine::Fields<ProfileData>& f);

private:
    int _lvl = 0;
    int _exp = 0;
    int _maxAtkDeck = 0;
    int _expRequired = 0;
};
