/*
 * Sorts unit deaths into kill counters and holds the one instance that owns them.
 * Notify_StartBattle clears the counters; Notify_CharacterDead then drops deaths that do not
 * count, finds the killer and hands both units' tags to ProcBattleStats, which picks the counter
 * set for the battle type. Awake, Start and OnDestroy look after the shared instance reference,
 * and the end of a battle leaves the counters as they are.
 */
#include "battle/rules/BehavioralAnalytics.h"

#include "data/army/GameUtils_Ids.h"
#include "engine/core/Object.h"
#include "services/ads/admanager.h"

void BehavioralAnalytics::Describe(engine::Fields<BehavioralAnalytics>& f) { f.Base<engine::Component>(); }

void BehavioralAnalytics::Awake() {
    if (_instance && _instance.Get() != this) {
        // The first instance keeps its place and its counters. The newcomer returns before
        // touching _instance.
        engine::Object::Destroy(GetObject());
        return;
    }
    _instance = engine::Ref<BehavioralAnalytics>(this);
}

void BehavioralAnalytics::Start() {
    // Only a root survives a scene load. The statistics sit inside the
    // battle field, which must go with its scene: keep only their own
    // object, taken out once the field is whole.
    GetObject()->SetParent(nullptr);
    engine::Object::DontDestroyOnLoad(GetObject());
}

void BehavioralAnalytics::OnDestroy() {
    // A refused duplicate is destroyed too, and must not clear the reference to the instance that
    // stays.
    if (_instance.Get() == this) _instance = {};
}

// The counters are overwritten in place, so a reference from GetBattleStats() shows zeros after
// this call. Copy the old battle's numbers first.
void BehavioralAnalytics::Notify_StartBattle() { _battleStats = BattleStats{}; }

void BehavioralAnalytics::Notify_EndBattle(const BattleResultData& /*resultData*/) {
    // The ad facade is optional: a build or a scene without one plays on.
    if (admanager* ads = admanager::Instance()) ads->ShowGenericVideoAd();
}

void BehavioralAnalytics::Notify_CharacterDead(const BattleObjs& battleObjs, const std::string& /*battleId*/,
                                               BattleType battleType, Team team, int /*charUid*/,
                                               const std::string& /*charId*/, CharType charType, CharClass charClass,
                                               const std::vector<HpChangeModel>& hpChangeModels) {
    // The empty check also protects back() below, which needs at least one entry.
    if (team != Team::Enemy || hpChangeModels.empty()) return;
    int killerId = hpChangeModels.back()._ownerId;
    // An owner id of 0 counts as no killer, so the death is left out altogether, even from the
    // "any" counter.
    if (killerId == 0) return;
    auto killer = battleObjs.GetCharBattle(killerId);
    if (!killer) return;
    ProcBattleStats(battleType, GameUtils::Parse_CharTag(charType, charClass), killer->_charTag);
}

// An Inf killed by a Cav in an Arena battle adds one each to kill_count_any_conquest,
// kill_count_inf_conquest and kill_with_cav_conquest.
void BehavioralAnalytics::ProcBattleStats(BattleType battleType, CharTag charTag, CharTag ownerCharTag) {
    struct Set {
        int *any, *inf, *skr, *cav;
        int *withInf, *withSkr, *withCav, *withGen, *withAdv;
    };
    BattleStats& s = _battleStats;
    Set set;
    // The arena is played as the conquest mode, the conquer battle as the adventure.
    if (battleType == BattleType::Arena)
        set = {&s.kill_count_any_conquest, &s.kill_count_inf_conquest, &s.kill_count_skr_conquest,
               &s.kill_count_cav_conquest, &s.kill_with_inf_conquest,  &s.kill_with_skr_conquest,
               &s.kill_with_cav_conquest,  &s.kill_with_gen_conquest,  &s.kill_with_adv_conquest};
    else if (battleType == BattleType::Conquer)
        set = {&s.kill_count_any_adventure, &s.kill_count_inf_adventure, &s.kill_count_skr_adventure,
               &s.kill_count_cav_adventure, &s.kill_with_inf_adventure,  &s.kill_with_skr_adventure,
               &s.kill_with_cav_adventure,  &s.kill_with_gen_adventure,  &s.kill_with_adv_adventure};
    else
        return;

    // Counted before the tags are looked at: a victim that is not Inf, Skr or Cav raises this
    // total alone, so the three class counters can add up to less.
    ++*set.any;
    switch (charTag) {
        case CharTag::Inf:
            ++*set.inf;
            break;
        case CharTag::Skr:
            ++*set.skr;
            break;
        case CharTag::Cav:
            ++*set.cav;
            break;
        default:
            break;
    }
    switch (ownerCharTag) {
        case CharTag::Inf:
            ++*set.withInf;
            break;
        case CharTag::Skr:
            ++*set.withSkr;
            break;
        case CharTag::Cav:
            ++*set.withCav;
            break;
        case CharTag::Gen:
            ++*set.withGen;
            break;
        case CharTag::Adv:
            ++*set.withAdv;
            break;
        default:
            break;
    }
}
