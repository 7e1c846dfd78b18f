#pragma once

#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "foundation/json/JsonIgnoreAttribute.h"

/// A chapter's star scores as the designer writes them: one per stage, 0 to 9.
class CampaignProgress_Server {
public:
    static constexpr int StageCount = 10;

    std::string Id;
    std::vector<int> Progress = std::vector<int>(StageCount, 0);

    static void Describe(engine::Fields<CampaignProgress_Server>& f) {
        f.Add("Id", &CampaignProgress_Server::Id).Mark<Qirv::Json::JsonIgnoreAttribute>();
        f.Add("Progress", &CampaignProgress_Server::Progress);
    }
};
