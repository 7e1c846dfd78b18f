#pragma once

#include <string>
#include <vector>

#include "data/army/ArmyData_Asset.h"
#include "engine/core/Asset.h"
#include "engine/core/OrderedMap.h"

/// Lists of designer armies for new players, under keys of the designer's choosing.
class NoobArmyContainer_Asset : public engine::Asset {
public:
    engine::OrderedMap<std::string, std::vector<engine::Ref<ArmyData_Asset>>> Data;

    const engine::OrderedMap<std::string, std::vector<engine::Ref<ArmyData_Asset>>>& GetDataObject() const {
        return Data;
    }

    static void Describe(engine::Fields<NoobArmyContainer_Asset>& f) {
        f.Base<engine::Asset>().Name("NoobArmyContainer_Asset");
        f.Add("Data", &NoobArmyContainer_Asset::Data);
    }
};
