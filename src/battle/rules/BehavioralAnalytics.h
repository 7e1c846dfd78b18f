#pragma once
// BehavioralAnalytics: counts, per battle, which enemy units died and what
// kind of unit dealt the killing blow, for the arena and conquest battles,
// and asks for one interstitial advertisement when a battle ends. One
// instance lives for the whole run on a persistent object; a later copy
// destroys its own object. The driver copies the counters into the
// battle's result.

#include <string>
#include <vector>

#include "battle/BattleObjs.h"
#include "data/battle/BattleType.h"
#include "data/models/BattleModels.h"
#include "engine/core/Component.h"

class BattleResultData;

class BehavioralAnalytics : public engine::Component {
public:
    static void Describe(engine::Fields<BehavioralAnalytics>& f);

    /// The live instance, or null.
    static BehavioralAnalytics* Instance() { return _instance.Get(); }

    BattleStats& GetBattleStats() { return _battleStats; }
    const BattleStats& GetBattleStats() const { return _battleStats; }

    /// Fresh counters for the battle that is loading.
    void Notify_StartBattle();
    /// Asks the ad facade for one interstitial; without one, nothing.
    void Notify_EndBattle(const BattleResultData& resultData);
    /// Counts an enemy's death by the unit that dealt its last change of hit points.
    void Notify_CharacterDead(const BattleObjs& battleObjs, const std::string& battleId, BattleType battleType,
                              Team team, int charUid, const std::string& charId, CharType charType, CharClass charClass,
                              const std::vector<HpChangeModel>& hpChangeModels);
    /// Adds one kill of a unit tagged charTag by one tagged ownerCharTag.
    void ProcBattleStats(BattleType battleType, CharTag charTag, CharTag ownerCharTag);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static inline engine::Ref<BehavioralAnalytics> _instance;
    BattleStats _battleStats;
};
