#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/army/ArmyData_Server.h"
#include "data/player/PlayerData.h"
#include "data/player/ProfileData.h"
#include "data/records/FirebasePlayerProfile.h"
#include "data/records/RewardItemData.h"

class CardAsset;
class ShopItemModel;

/// The one player of a run. It owns the dictionary of the player's records
/// and its profile, starts a new game from the "player_data" template or
/// continues from the local save, writes the save, and grants rewards.
///
/// The local save is one compact JSON object from record id to record,
/// stored in the preferences under the player's user name. Loading keeps
/// cards, campaign stages, the profile, armies, strings and technologies;
/// other records are written but not read back. A record that cannot be
/// read is logged and left out, and loading never writes: a damaged save
/// stays as it was until the next save point. Nothing is written without a
/// profile, so a failed load cannot overwrite the player's save.
class Player {
public:
    explicit Player(std::string username);

    /// A player of that name becomes the default, replacing any earlier one.
    static Player* Create(std::string username);
    static Player* Default();
    /// The default player at `level`; without one, first a player of that
    /// name with an empty profile, kept in memory only: a show-case's own.
    static Player* DefaultAtLevel(std::string username, int level);
    /// Forgets the default player; optionally forgets the remembered user name too.
    static void ClearDefaultData(bool resetCachedId);

    bool IsNull() const { return _username.empty(); }
    PlayerData& Data() { return _data; }
    const PlayerData& Data() const { return _data; }
    void SetData(PlayerData data) { _data = std::move(data); }
    const std::shared_ptr<ProfileData>& Profile() const { return _profile; }
    void SetProfile(std::shared_ptr<ProfileData> profile) { _profile = std::move(profile); }
    const std::shared_ptr<FirebasePlayerProfile>& FirebaseProfile() const { return _firebaseProfile; }
    void SetFirebaseProfile(std::shared_ptr<FirebasePlayerProfile> p) { _firebaseProfile = std::move(p); }

    int Gold() const { return _profile ? _profile->gold : 0; }
    int Diamond() const { return _profile ? _profile->diamond : 0; }
    int GloryPoint() const { return _profile ? _profile->GloryPoint : 0; }

    const std::string& PlayerId() const { return _playerId; }
    const std::string& Username() const { return _username; }
    const std::string& LinkAccount() const { return _linkedAccount; }
    /// Keeps the id and remembers it in the preferences.
    void SetPlayerId(std::string playerId);
    void SetLinkedAccount(std::string linkedAccount) { _linkedAccount = std::move(linkedAccount); }
    /// Names are kept by the back end; locally this changes nothing.
    void ChangeDisplayName(std::string_view newName);
    /// Only the back end knows the tutorial id; the callback is never called.
    void GetTutorialIdAsync(const std::function<void(std::string)>& callback);

    /// New game from the template, saved at once.
    void ResetData();
    /// Replaces every record with those of a save text.
    void LoadGame(std::string_view jsonString);
    /// Continues from the local save ("{}" when there is none).
    void LoadLocalSave();
    /// Writes the local save; false (and nothing written) without a profile.
    bool SaveGame();

    void SetArmySetup(const std::string& id, std::shared_ptr<ArmyData_Server> army);
    /// The army under the id, made empty and stored when there is none.
    std::shared_ptr<ArmyData_Server> GetArmySetup(const std::string& id);

    /// Grants cards and resources, then saves once.
    void ReceiveRewards(const std::vector<std::shared_ptr<RewardItemData>>& items);
    void AddCard(const std::string& id, int qty);
    void AddResource(std::string_view id, int qty);
    /// Only diamond prices are checked; every other price passes.
    bool CanBuy(std::string_view priceType, float price, std::string& message) const;
    bool CanBuy(const ShopItemModel& item, std::string& message) const;
    bool HasGeneral() const;
    bool HasAdvisor() const;

    /// Rebuilds the cards the player may ask the clan for: owned common and
    /// rare cards of the card catalogue, in catalogue order.
    void RefreshRequestableCards();
    bool IsRequestable(const CardAsset& card) const;
    const std::vector<std::string>& RequestableCards() const { return _requestableCards; }
    bool RequestableCardDirty() const { return _requestableCardDirty; }

    std::string GetString(const std::string& id, const std::string& defaultValue) const;
    void SetString(const std::string& id, std::string value);

    /// The default player's record of kind T under the id, or null.
    template <class T>
    static std::shared_ptr<T> GetData(const std::string& id) {
        Player* p = Default();
        return p ? p->_data.Get<T>(id) : nullptr;
    }

private:
    bool OwnsAnyListed(const char* listName) const;

    std::string _playerId;
    std::string _username;
    std::string _linkedAccount;
    PlayerData _data;
    std::shared_ptr<ProfileData> _profile;
    std::shared_ptr<FirebasePlayerProfile> _firebaseProfile;
    std::vector<std::string> _requestableCards;
    bool _requestableCardDirty = true;

    static std::unique_ptr<Player> _default;
};
