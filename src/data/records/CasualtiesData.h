/*
 * Holds separate loss counters that start at 0 and registers each by name; no total is kept, so a
 * caller that wants one has to add them up.
 */
#pragma once

#include "engine/core/Fields.h"

/// Units lost per class in one battle.
class CasualtiesData {
public:
    int Inf = 0;
    int Skr = 0;
    int Cav = 0;
    int Merc = 0;
    int General = 0;

    static void Describe(engine::Fields<CasualtiesData>& f) {
        f.Add("Inf", &CasualtiesData::Inf);
        f.Add("Skr", &CasualtiesData::Skr);
        f.Add("Cav", &CasualtiesData::Cav);
        f.Add("Merc", &CasualtiesData::Merc);
        f.Add("General", &CasualtiesData::General);
    }
};
