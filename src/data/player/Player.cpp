/*
 * Keeps one default player and moves its records between a JSON text and the typed dictionary
 * _data. Loading clears the dictionary and picks each record's type by the prefix of its id;
 * saving writes the dictionary out under the user name. ResetData and LoadLocalSave then point
 * _profile at the loaded profile record, which SaveGame requires before it writes. Rewards change
 * these same records in memory and end in one save.
 */
#include "data/player/Player.h"

#include <sstream>

#include "data/assets/CardAsset.h"
#include "data/catalogue/Define.h"
#include "data/catalogue/KEYS.h"
#include "data/economy/ShopModels.h"
#include "data/player/ProfileData.h"
#include "data/player/Saturating.h"
#include "data/records/CampaignProgressData.h"
#include "data/records/CardProgressData.h"
#include "data/records/StringServerData.h"
#include "data/records/TechProgressData.h"
#include "engine/content/Resources.h"
#include "engine/content/TextAsset.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/Application.h"
#include "foundation/json/JsonErrors.h"
#include "foundation/json/JsonParser.h"
#include "foundation/json/JsonReader.h"

using Qirv::Json::JsonParser;
using Qirv::Json::JsonReader;
using Qirv::Json::JsonValue;

std::unique_ptr<Player> Player::_default;

namespace {

constexpr const char* kTag = "Player";
// Must begin with "Profile.", or LoadGame would not read the record back.
constexpr const char* kProfileId = "Profile.Default";

// substr cuts the length to what is there, so a text shorter than the prefix compares unequal and
// does not throw.
bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

// A missing resource is logged and gives an empty text; for OwnsAnyListed that is a list without
// lines, so its answer is false.
std::string TextResource(const char* name) {
    engine::Ref<engine::TextAsset> text = engine::Resources::Load<engine::TextAsset>(name);
    if (!text) {
        engine::log::Error(kTag, "text resource {} is missing", name);
        return "";
    }
    return text->Text();
}

template <class T>
void ReadRecord(PlayerData& data, const std::string& id, const JsonValue& value) {
    // A null result stores nothing. An exception passes through to LoadGame, which drops this
    // record and goes on with the next.
    if (std::shared_ptr<T> record = JsonParser::Parse<T>(value)) data.Set(id, record);
}

/// A technology record keeps its level under "Level" when the game wrote
/// it and under "Lvl" when server data did.
void ReadTech(PlayerData& data, const std::string& id, const JsonValue& value) {
    std::shared_ptr<TechProgressData> tech = JsonParser::Parse<TechProgressData>(value);
    if (!tech) return;
    JsonReader reader(value);
    // Read after Parse, so "Level" wins in a record that carries both names.
    if (reader.ContainsKey("Level")) tech->Level = reader.GetInt("Level");
    data.Set(id, tech);
}

}  // namespace

Player::Player(std::string username) : _username(std::move(username)) {}

Player* Player::Create(std::string username) {
    engine::log::Info(kTag, "Current player username = {}", username);
    // The earlier default player is destroyed here, so raw pointers from Default or a former
    // Create must be fetched again.
    _default = std::make_unique<Player>(std::move(username));
    return _default.get();
}

Player* Player::Default() { return _default.get(); }

// The name matters only when a player has to be made; an existing default player keeps its own.
Player* Player::DefaultAtLevel(std::string username, int level) {
    Player* player = Default();
    if (!player) {
        player = Create(std::move(username));
        player->SetProfile(std::make_shared<ProfileData>());
    }
    if (player->Profile()) player->Profile()->SetLevel(level);
    return player;
}

void Player::ClearDefaultData(bool resetCachedId) {
    // Blanks the remembered name only; the save stored under the player's user name stays.
    if (resetCachedId) engine::Application::Preferences().SetString(KEYS::PREFS.PLAYFAB_USERNAME, "");
    _default.reset();
}

void Player::SetPlayerId(std::string playerId) {
    _playerId = std::move(playerId);
    engine::Application::Preferences().SetString(KEYS::PREFS.PLAYFAB_PLAYER_ID, _playerId);
}

void Player::ChangeDisplayName(std::string_view newName) {
    std::string name(newName);
    if (name.size() < 2 || name.substr(name.size() - 2) != " _") name += " _";
    (void)name;
}

void Player::GetTutorialIdAsync(const std::function<void(std::string)>&) {}

void Player::ResetData() {
    // The order matters: the profile must come from the fresh records before SaveGame, which
    // refuses to write without one. If the template gives no profile, the records in memory are
    // replaced but the stored save stays.
    LoadGame(TextResource("player_data"));
    _profile = _data.Get<ProfileData>(kProfileId);
    SaveGame();
}

void Player::LoadLocalSave() {
    engine::Prefs& prefs = engine::Application::Preferences();
    std::string text = prefs.HasKey(_username) ? prefs.GetString(_username) : std::string("{}");
    LoadGame(text);
    // LoadGame changes only _data, so without this line _profile would still point at the profile
    // from before the load. It becomes null when the save has none.
    _profile = _data.Get<ProfileData>(kProfileId);
}

void Player::LoadGame(std::string_view jsonString) {
    // Clearing comes before the text is checked, so an unusable text leaves the player with no
    // records, not with the old ones.
    _data.Clear();
    JsonReader reader(jsonString);
    if (!reader.Data() || !reader.Data()->IsObject()) {
        engine::log::Error(kTag, "the save holds no object of records; starting from none");
        return;
    }
    for (const auto& [id, value] : reader.Data()->Members()) {
        try {
            // The prefix alone decides the type, and an id that matches no branch is passed over.
            // Technologies use an underscore where the others use a dot, so "Tech.1" would not be
            // read.
            if (StartsWith(id, "Campaign."))
                ReadRecord<CampaignProgressData>(_data, id, value);
            else if (StartsWith(id, "Card."))
                ReadRecord<CardProgressData>(_data, id, value);
            else if (StartsWith(id, "Profile."))
                ReadRecord<ProfileData>(_data, id, value);
            else if (StartsWith(id, "Army."))
                ReadRecord<ArmyData_Server>(_data, id, value);
            else if (StartsWith(id, "String."))
                ReadRecord<StringServerData>(_data, id, value);
            else if (StartsWith(id, "Tech_"))
                ReadTech(_data, id, value);
        } catch (const std::exception& e) {
            // One bad record must not cost the others.
            _data.Destroy(id);
            engine::log::Error(kTag, "record {} of the save cannot be read and is left out: {}", id, e.what());
        }
    }
}

bool Player::SaveGame() {
    if (!_profile) {
        engine::log::Error(kTag, "no profile: the save is not written");
        return false;
    }
    engine::Application::Preferences().SetString(_username, _data.ToJson());
    return true;
}

void Player::SetArmySetup(const std::string& id, std::shared_ptr<ArmyData_Server> army) { _data.Set(id, army); }

// The caller gets the stored army itself, so edits to a newly made one go into the next save
// without SetArmySetup. The id needs the "Army." prefix to be loaded again.
std::shared_ptr<ArmyData_Server> Player::GetArmySetup(const std::string& id) {
    if (auto army = _data.Get<ArmyData_Server>(id)) return army;
    auto army = std::make_shared<ArmyData_Server>();
    _data.Set(id, army);
    return army;
}

// Null items are skipped, and so are those that hold neither a card nor a resource. The card test
// comes first, so an item that passes both tests is granted as a card.
void Player::ReceiveRewards(const std::vector<std::shared_ptr<RewardItemData>>& items) {
    for (const auto& item : items) {
        if (!item) continue;
        if (item->ContainsCard())
            AddCard(item->Id, item->Qty);
        else if (item->ContainsResource())
            AddResource(item->Id, item->Qty);
    }
    SaveGame();
}

void Player::AddCard(const std::string& id, int qty) {
    auto card = _data.Get<CardProgressData>(id);
    if (!card) {
        card = std::make_shared<CardProgressData>();
        // Stored before it is filled; this works because the dictionary and the local pointer
        // share one object.
        _data.Set(id, card);
    }
    card->Qty = SaturatingAdd(card->Qty, qty);
    // The first copy unlocks the card: level 0 becomes 1, while level 7 stays 7. OwnsAnyListed and
    // IsRequestable take a level above 0 as owned.
    card->Lvl = std::max(1, card->Lvl);
}

void Player::AddResource(std::string_view id, int qty) {
    // Without a profile the amount is dropped, as it is for an id that matches none of the three
    // below.
    if (!_profile) return;
    if (id == KEYS::RESOURCE.GOLD)
        _profile->AddGold(qty);
    else if (id == KEYS::RESOURCE.DIAMOND)
        _profile->AddDiamond(qty);
    else if (id == "Resource.Exp")
        _profile->AddExp(qty);
}

bool Player::CanBuy(std::string_view priceType, float price, std::string& message) const {
    // Emptied first, so a caller that reuses the string sees no reason left from an earlier check.
    message = "";
    // An exact match is enough: 50 diamonds pay a price of 50 but not 50.5.
    if (priceType == KEYS::RESOURCE.DIAMOND && price > float(Diamond())) {
        message = "common.not_enough_diamond";
        return false;
    }
    return true;
}

bool Player::CanBuy(const ShopItemModel& item, std::string& message) const {
    return CanBuy(item._priceType, item._price, message);
}

// Expects one card id per line and stops at the first one the player owns.
bool Player::OwnsAnyListed(const char* listName) const {
    std::istringstream lines(TextResource(listName));
    std::string id;
    while (std::getline(lines, id, '\n')) {
        // getline leaves the carriage return of a Windows line ending in place, and with it the id
        // would match no record.
        if (!id.empty() && id.back() == '\r') id.pop_back();
        auto card = _data.Get<CardProgressData>(id);
        if (card && card->Lvl > 0) return true;
    }
    return false;
}

bool Player::HasGeneral() const { return OwnsAnyListed("card_list_gen"); }
bool Player::HasAdvisor() const { return OwnsAnyListed("card_list_adv"); }

bool Player::IsRequestable(const CardAsset& card) const {
    if (card.CardId.empty() || card.CardId.find(Define::PrefixCardId) == std::string::npos) return false;
    if (card.Rarity != CardRarity::Common && card.Rarity != CardRarity::Rare) return false;
    // A record alone is not enough; its level must be above 0.
    auto progress = _data.Get<CardProgressData>(card.CardId);
    return progress && progress->Lvl > 0;
}

void Player::RefreshRequestableCards() {
    _requestableCards.clear();
    const std::string prefix = std::string(Define::CardAssetFolder) + "/";
    for (const std::string& file : engine::Resources::List(prefix)) {
        // Only the last dot is cut, as resources are loaded by name without extension:
        // "a/b.c.asset" becomes "a/b.c".
        size_t dot = file.rfind('.');
        std::string name = dot == std::string::npos ? file : file.substr(0, dot);
        // Goes on only with the file that the name resolves to for a CardAsset, so two files that
        // differ just in extension do not list one card twice.
        if (engine::Resources::FindFile(engine::TypeOf<CardAsset>(), name) != file) continue;
        engine::Ref<CardAsset> card = engine::Resources::Load<CardAsset>(name);
        if (card && IsRequestable(*card)) _requestableCards.push_back(card->CardId);
    }
    // Set on every rebuild, even when the list comes out the same.
    _requestableCardDirty = true;
}

std::string Player::GetString(const std::string& id, const std::string& defaultValue) const {
    auto s = _data.Get<StringServerData>(id);
    // The default stands in for a missing record only; a stored empty text is returned as it is.
    return s ? s->value : defaultValue;
}

void Player::SetString(const std::string& id, std::string value) {
    // Puts a new record in place of the old one, so a pointer fetched earlier keeps the old text.
    // Only ids that start with "String." are loaded back as strings.
    _data.Set(id, std::make_shared<StringServerData>(std::move(value)));
}
