/*
 * Changes the profile's amounts, tells the HUD counters about them, and describes the stored
 * fields for JSON. Experience is measured against _expRequired, a cached requirement that is
 * fetched from the master data and renewed after a level-up. Event resources and time currencies
 * are not fields of the profile: they live in the default player's dictionary, so those methods
 * depend on Player::Default() and allow for its being null.
 */
#include "data/player/ProfileData.h"

#include <charconv>

#include "data/catalogue/KEYS.h"
#include "data/master/DatabaseManager.h"
#include "data/player/Player.h"
#include "data/player/ResourceCounters.h"
#include "data/player/Saturating.h"
#include "data/player/TimeCurrency.h"
#include "engine/core/Log.h"
#include "foundation/json/JsonHeaderAttribute.h"
#include "foundation/json/JsonReader.h"
#include "foundation/json/JsonWriteRule.h"

using Qirv::Json::JsonHeaderAttribute;
using Qirv::Json::JsonNode;
using Qirv::Json::JsonValue;

void ProfileData::Describe(engine::Fields<ProfileData>& f) {
    f.Base<BaseServerData>();
    // The object is built by hand here, while the field list below gives the same keys again, so a
    // new stored field has to be added in both places. _expRequired is in neither, which leaves it
    // at 0 in a fresh profile until it is first asked for.
    f.Mark<Qirv::Json::JsonWriteRule>([](const void* self) -> JsonValue {
        const auto& p = *static_cast<const ProfileData*>(self);
        auto o = JsonNode::MakeObject();
        o->Set("Name", JsonNode::Of(p.DisplayName));
        o->Set("Gp", JsonNode::Of(p.GloryPoint));
        o->Set("Lvl", JsonNode::Of(p._lvl));
        o->Set("Exp", JsonNode::Of(p._exp));
        o->Set("MaxAtkDeck", JsonNode::Of(p._maxAtkDeck));
        o->Set("gold", JsonNode::Of(p.gold));
        o->Set("diamond", JsonNode::Of(p.diamond));
        return o;
    });
    f.Add("DisplayName", &ProfileData::DisplayName).Mark<JsonHeaderAttribute>("Name");
    f.Add("GloryPoint", &ProfileData::GloryPoint).Mark<JsonHeaderAttribute>("Gp");
    f.Add("_lvl", &ProfileData::_lvl).Private().Mark<JsonHeaderAttribute>("Lvl");
    f.Add("_exp", &ProfileData::_exp).Private().Mark<JsonHeaderAttribute>("Exp");
    f.Add("_maxAtkDeck", &ProfileData::_maxAtkDeck).Private().Mark<JsonHeaderAttribute>("MaxAtkDeck");
    f.Add("gold", &ProfileData::gold);
    f.Add("diamond", &ProfileData::diamond);
}

int ProfileData::ExpReqired() {
    // 0 doubles as "not looked up yet", so past the end of the level table each call asks again.
    // Any other value is kept until RefreshData runs; SetLevel does not touch it.
    if (_expRequired != 0) return _expRequired;
    RefreshData();
    return _expRequired;
}

void ProfileData::RefreshData() {
    PlayerLevelData* level = DatabaseManager::Current().GetPlayerLevelData(_lvl);
    _expRequired = level ? level->ReqExp : 0;
}

void ProfileData::AddExp(int qty) {
    _exp = SaturatingAdd(_exp, qty);
    int required = ExpReqired();
    // Past the end of the level table there is no next level: experience
    // just accumulates.
    if (required > 0 && _exp >= required) {
        // With 90 experience, 100 required and a gain of 250, the sum is 340: the level rises by
        // one and 240 stays, even if that already covers the next level.
        _lvl += 1;
        _exp -= required;
        // Has to follow the level change, since the lookup goes by _lvl; otherwise the old
        // requirement would stay cached.
        RefreshData();
    }
    ResourceCounters::SetValue(KEYS::RESOURCE.EXP, _exp);
}

void ProfileData::AddGold(int qty, std::string_view) {
    gold = SaturatingAdd(gold, qty);
    // The counter reads the amount again from the records, so the new sum must be stored before
    // this call. Experience differs: its counter is handed the value.
    ResourceCounters::Refresh(KEYS::RESOURCE.GOLD);
}

void ProfileData::AddDiamond(int qty, std::string_view) {
    diamond = SaturatingAdd(diamond, qty);
    ResourceCounters::Refresh(KEYS::RESOURCE.DIAMOND);
}

bool ProfileData::SpendGold(int qty, std::string_view) {
    if (gold < qty) return false;
    // Negating the smallest int would overflow; a negative spend is a gain.
    gold = qty == INT_MIN ? SaturatingAdd(SaturatingAdd(gold, INT_MAX), 1) : SaturatingAdd(gold, -qty);
    ResourceCounters::Refresh(KEYS::RESOURCE.GOLD);
    return true;
}

void ProfileData::SetGlory(int qty) {
    GloryPoint = qty;
    ResourceCounters::Refresh(KEYS::RESOURCE.GLORY);
}

int ProfileData::GetEventResource(std::string_view id) const {
    Player* player = Player::Default();
    if (!player) return 0;
    auto text = player->Data().Get<std::string>(std::string(id));
    if (!text || text->empty()) return 0;
    int value = 0;
    auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), value);
    // The whole text must be one int: "12a", " 5" and "3000000000" all give 0, while "-5" is
    // accepted.
    if (ec != std::errc() || end != text->data() + text->size()) return 0;
    return value;
}

void ProfileData::SetupTimeCurrency(const Qirv::Json::JsonReader& reader, std::string_view id, int value,
                                    double nextDate) {
    std::string key = std::string("TimeCurrency.") + std::string(id);
    std::optional<Qirv::Json::JsonReader> sub = reader.Get(key);
    // When the reader has nothing under the key, the maximum stays 0, and a later Refresh then
    // adds nothing to a value of 0 or more.
    auto currency = std::make_shared<TimeCurrency>(sub ? &*sub : nullptr);
    currency->UpdateValue(value, nextDate);
    // Replaces an earlier currency under the same key; without a player the new one is simply
    // dropped.
    if (Player* player = Player::Default()) player->Data().Set(key, currency);
}

void ProfileData::LoadTimeCurrency(std::string_view jsonString) {
    // Read and let go: the time currencies arrive with server data instead.
    Qirv::Json::JsonReader reader(jsonString);
    (void)reader;
}
