/*
 * Keeps five figures that start at zero and lists each in Describe under its own member name; a
 * new figure needs its own Add line there to be part of the described fields.
 */
#pragma once

#include "engine/core/Fields.h"

/// A player's standing figures as the back end counts them.
class ProfileStats {
public:
    int ThreeCrownWins = 0;
    int CaravanRaided = 0;
    int CaravanDefended = 0;
    int HighestPoint = 0;
    int TotalDonations = 0;

    static void Describe(engine::Fields<ProfileStats>& f) {
        f.Add("ThreeCrownWins", &ProfileStats::ThreeCrownWins);
        f.Add("CaravanRaided", &ProfileStats::CaravanRaided);
        f.Add("CaravanDefended", &ProfileStats::CaravanDefended);
        f.Add("HighestPoint", &ProfileStats::HighestPoint);
        f.Add("TotalDonations", &ProfileStats::TotalDonations);
    }
};
