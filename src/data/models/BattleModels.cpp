/*
 * Registers the eighteen kill counters of BattleStats by text name and member pointer, so code
 * that works through engine::Fields can reach them without naming the struct's members.
 */
#include "data/models/BattleModels.h"

void BattleStats::Describe(engine::Fields<BattleStats>& f) {
    using B = BattleStats;
    // Each name below repeats its member's spelling, so a renamed counter changes twice on its
    // line. A counter added to the struct stays out of the fields until it gets a line here,
    // although the defaulted operator== compares it at once.
    f.Name("BattleStats");
    f.Add("kill_count_any_adventure", &B::kill_count_any_adventure);
    f.Add("kill_count_skr_adventure", &B::kill_count_skr_adventure);
    f.Add("kill_count_inf_adventure", &B::kill_count_inf_adventure);
    f.Add("kill_count_cav_adventure", &B::kill_count_cav_adventure);
    f.Add("kill_count_any_conquest", &B::kill_count_any_conquest);
    f.Add("kill_count_skr_conquest", &B::kill_count_skr_conquest);
    f.Add("kill_count_inf_conquest", &B::kill_count_inf_conquest);
    f.Add("kill_count_cav_conquest", &B::kill_count_cav_conquest);
    // Unlike the kill_count group, this one has adv and gen entries and no any entry.
    f.Add("kill_with_adv_adventure", &B::kill_with_adv_adventure);
    f.Add("kill_with_gen_adventure", &B::kill_with_gen_adventure);
    f.Add("kill_with_skr_adventure", &B::kill_with_skr_adventure);
    f.Add("kill_with_inf_adventure", &B::kill_with_inf_adventure);
    f.Add("kill_with_cav_adventure", &B::kill_with_cav_adventure);
    f.Add("kill_with_adv_conquest", &B::kill_with_adv_conquest);
    f.Add("kill_with_gen_conquest", &B::kill_with_gen_conquest);
    f.Add("kill_with_skr_conquest", &B::kill_with_skr_conquest);
    f.Add("kill_with_inf_conquest", &B::kill_with_inf_conquest);
    f.Add("kill_with_cav_conquest", &B::kill_with_cav_conquest);
}
