/*
 * Rebuilds the battle list from JSON text and hands out entries by index; the old list goes before
 * parsing, so text without "Data" leaves it empty.
 */
#include "battle/driver/BattleTestData.h"

#include "foundation/json/JsonReader.h"

void BattleTestData::LoadFromData(std::string_view jsonString) {
    Battles.clear();
    Qirv::Json::JsonReader reader(jsonString);
    auto data = reader.Get("Data");
    if (!data) return;
    int n = data->Count();
    for (int i = 0; i < n; ++i) Battles.push_back(data->Deserialize<BattleInfo>(i));
}

std::shared_ptr<BattleInfo> BattleTestData::Get(int index) const {
    if (index < 0 || index >= int(Battles.size())) return nullptr;
    return Battles[size_t(index)];
}
