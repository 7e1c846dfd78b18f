/*
 * Gathers what a raid preview shows in one record. Its three shared pointers start null, so they
 * have to be checked before use, while the amounts start at zero. Describe takes in the base's
 * fields before its own.
 */
#pragma once

#include <memory>

#include "data/player/ProfileData.h"
#include "data/records/BaseServerData.h"
#include "data/records/ResourceServerData.h"
#include "foundation/json/JsonHeaderAttribute.h"

/// A raid preview: both players, the gold at stake and the glory to win or lose.
class ScoutData : public BaseServerData {
public:
    std::shared_ptr<ResourceServerData> Resource;
    std::shared_ptr<ProfileData> AttackerProfile;
    std::shared_ptr<ProfileData> DefenderProfile;
    int WinGp = 0;
    int LoseGp = 0;
    int WinGold = 0;

    static void Describe(engine::Fields<ScoutData>& f) {
        using Qirv::Json::JsonHeaderAttribute;
        f.Base<BaseServerData>();
        f.Add("Resource", &ScoutData::Resource);
        // The two profiles carry a JSON header that differs from their member name, so renaming a
        // member must leave the header as it is.
        f.Add("AttackerProfile", &ScoutData::AttackerProfile).Mark<JsonHeaderAttribute>("Attack");
        f.Add("DefenderProfile", &ScoutData::DefenderProfile).Mark<JsonHeaderAttribute>("Defence");
        f.Add("WinGp", &ScoutData::WinGp);
        f.Add("LoseGp", &ScoutData::LoseGp);
        f.Add("WinGold", &ScoutData::WinGold);
    }
};
