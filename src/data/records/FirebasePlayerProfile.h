/*
 * Gathers clan membership, the open card request and the donation counts as plain values and
 * registers them by name. Empty ids and zeros are the starting state. No method links the fields,
 * so code that changes one, such as the request id, has to update the related ones itself.
 */
#pragma once

#include <string>

#include "engine/core/Fields.h"

/// The player's clan standing: membership, the open card request and donations.
class FirebasePlayerProfile {
public:
    std::string ClanId;
    std::string CurrentRequestCardId;
    std::string CurrentRequestId;
    int CurrentRequestCardDonated = 0;
    double NextRequestDate = 0;
    int DailyDonated = 0;
    double NextResetDonateDate = 0;

    static void Describe(engine::Fields<FirebasePlayerProfile>& f) {
        f.Add("ClanId", &FirebasePlayerProfile::ClanId);
        f.Add("CurrentRequestCardId", &FirebasePlayerProfile::CurrentRequestCardId);
        f.Add("CurrentRequestId", &FirebasePlayerProfile::CurrentRequestId);
        f.Add("CurrentRequestCardDonated", &FirebasePlayerProfile::CurrentRequestCardDonated);
        f.Add("NextRequestDate", &FirebasePlayerProfile::NextRequestDate);
        f.Add("DailyDonated", &FirebasePlayerProfile::DailyDonated);
        f.Add("NextResetDonateDate", &FirebasePlayerProfile::NextResetDonateDate);
        // Private to other C++ code, yet registered, so code that works from the field list can
        // still reach it.
        f.Add("_oldClanId", &FirebasePlayerProfile::_oldClanId).Private();
    }

private:
    std::string _oldClanId;
};
