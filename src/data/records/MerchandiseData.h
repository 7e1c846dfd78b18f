#pragma once

#include <string>

#include "data/records/BaseServerData.h"

/// One item on sale. It carries an id of its own, which is written.
class MerchandiseData : public BaseServerData {
public:
    int Qty = 0;
    std::string Id;
    int Price = 0;
    bool Purchased = false;

    static void Describe(engine::Fields<MerchandiseData>& f) {
        f.Base<BaseServerData>();
        f.Add("Qty", &MerchandiseData::Qty);
        f.Add("Id", &MerchandiseData::Id);
        f.Add("Price", &MerchandiseData::Price);
        f.Add("Purchased", &MerchandiseData::Purchased);
    }
};
