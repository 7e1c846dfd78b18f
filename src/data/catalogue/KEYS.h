/*
 * Groups the game's string keys into small structs by subject and exposes one constant instance of
 * each through KEYS, so a caller writes KEYS::PREFS.PROFILE_ID or KEYS::RESOURCE.GOLD. The texts
 * are the default values of ordinary members, so an instance has to exist before a key can be
 * read. DesignCheckPoint, for example, takes its preference keys from here. The literals serve as
 * identifiers, so their exact spelling and case matter more than the member names.
 */
#pragma once
// String keys of the game: resources, shops, armies, back-end request
// fields, rich-text icon tags and stored preferences.

#include <string>

struct AccountDataKey {
    const char* ACCOUNT_TYPE = "AccountType";
    const char* ACCOUNT_ID = "AccountId";
    const char* ACCOUNT_TYPE_ANDROID = "ANDROID";
    const char* ACCOUNT_TYPE_IOS = "IOS";
    const char* ACCOUNT_TYPE_CUSTOM = "CUSTOM";
};

struct PlayerDataKey {
    const char* BUILDING = "Building";
    const char* INVENTORY = "Inventory";
    const char* HERO = "Hero";
    const char* TECH = "Tech";
    const char* RESOURCE = "Resource";
};

// The three attack armies are numbered from 1, while the defence army is a single key without a
// number.
struct ArmyKey {
    const char* ATK_1 = "Army.Attack.1";
    const char* ATK_2 = "Army.Attack.2";
    const char* ATK_3 = "Army.Attack.3";
    const char* DEF = "Army.Defence";
};

/// Rich-text sprite tags, "<sprite name=...>".
struct IconKey {
    // Inserts the sprite name without quotes or escaping, so Tag("gold") gives "<sprite
    // name=gold>". It is static because the member initialisers below call it while the object is
    // still being built. The name must not be null.
    static std::string Tag(const char* sprite) { return std::string("<sprite name=") + sprite + ">"; }
    std::string GOLD = Tag("gold");
    std::string FOOD = Tag("food");
    std::string DIAMOND = Tag("diamond");
    std::string DARK_SOUL = Tag("dark_soul");
    std::string FAME = Tag("fame");
    std::string GOLD_INGOT = Tag("gold_ingot");
    std::string TROPHY = Tag("trophy");
    std::string TIME = Tag("time");
    std::string WARN = Tag("warn");
    std::string CROWN = Tag("crown");
    std::string STAR = Tag("star");
    std::string CARD = Tag("card");
    std::string VIDEO = Tag("video");
    std::string KEY = Tag("key");
    // The sprite is called "xp", not "exp", so the tag cannot be derived from the member's name.
    std::string EXP = Tag("xp");
    std::string HONOR = Tag("honor");
    std::string STEEL = Tag("steel");
    std::string SILK = Tag("silk");
    std::string FUR = Tag("fur");
    std::string TRUFFLE = Tag("truffle");
    std::string JADE = Tag("jade");
};

/// Field names of back-end requests.
struct ServerKey {
    // Requests are matched by these texts, not by the member names, and several differ: QUANTITY
    // is sent as "Qty" and ATK_ARMY as "AttackArmy". Changing a literal changes the request.
    const char* ID = "Id";
    const char* COMMAND = "Command";
    const char* TARGET = "Target";
    const char* RESULT = "Result";
    const char* TURN_COUNT = "TurnCount";
    const char* ATK_ARMY = "AttackArmy";
    const char* DEF_ARMY = "DefenceArmy";
    const char* ATK_CASUALTIES = "AtkCasualties";
    const char* DEF_CASUALTIES = "DefCasualties";
    const char* BATTLE_STATS = "BattleStats";
    const char* METHOD = "Method";
    const char* RECIEPT = "Reciept";
    const char* PACK_ID = "PackId";
    const char* ITEM_ID = "ItemId";
    const char* QUANTITY = "Qty";
    const char* REPLAY_ID = "ReplayId";
    const char* DEVICE_TYPE = "DeviceType";
    const char* TYPE = "Type";
    const char* TOTAL_DEAD = "TotalDead";
    const char* ONE_HIT_DEAD = "OneHitDead";
    const char* BATTLE_ID = "BattleId";
    const char* MAX_DAM = "MaxDam";
    const char* DAMAGE = "Damage";
    const char* CLAN_ID = "ClanId";
    const char* EVENT_CODE = "EventCode";
};

/// Durations in milliseconds.
struct TimeKey {
    // The three values are exact as float, but arithmetic on them may not be: near ONE_DAY
    // neighbouring floats are 8 apart, so ONE_DAY + 3 in float gives ONE_DAY again. Convert to
    // double or a 64-bit integer before adding them to a timestamp.
    float ONE_MINUTE = 60000;
    float ONE_HOUR = 3600000;
    float ONE_DAY = 86400000;
};

// The ids do not share one prefix: GLORY and EXP start with "Point.", DARK_SOUL, FAME and
// GOLD_INGOT with "EventResource.", and ADS and CASH have none. A test for a leading "Resource."
// therefore misses these, while a plain search for it also hits "EventResource.Fame" at position
// 5.
struct ResourceKey {
    const char* GOLD = "Resource.Gold";
    const char* DIAMOND = "Resource.Diamond";
    const char* GLORY = "Point.Glory";
    const char* EXP = "Point.Exp";
    const char* KEY = "Resource.Key";
    const char* ADS = "Ads";
    const char* CASH = "Cash";
    const char* HONOR = "Resource.Honor";
    const char* BONUS_GOLD_TIME = "Resource.BonusGoldTime";
    const char* DARK_SOUL = "EventResource.DarkSoul";
    const char* FAME = "EventResource.Fame";
    const char* GOLD_INGOT = "EventResource.GoldIngot";
    const char* STEEL = "Resource.Steel";
    const char* SILK = "Resource.Silk";
    const char* FUR = "Resource.Fur";
    const char* TRUFFLE = "Resource.Truffle";
    const char* JADE = "Resource.Jade";
};

struct MasterdataKey {
    const char* LEVEL = "Lvl";
    const char* COMPLETED_DATE = "CompletedDate";
    const char* COLLECT_DATE = "CollectDate";
    const char* FINISH_TRAIN_DATE = "FinishTrainDate";
    const char* TROOP_TYPE = "TroopType";
    const char* POSITION = "Pos";
    const char* EXP_GAIN = "ExpGain";
};

// These are capitalised, unlike the lower-case words in Define: "Inf" here and Define::InfLC,
// "inf", differ in an exact comparison.
struct BattleKey {
    const char* ATK = "Attack";
    const char* DEF = "Defence";
    const char* INF = "Inf";
    const char* SKR = "Skr";
    const char* CAV = "Cav";
    const char* MERC = "Merc";
    const char* GENERAL = "General";
    const char* ADVISOR = "Advisor";
};

// Both are opening tags only; the caller adds the closing tag where the colour should end.
struct TextKey {
    const char* RED = "<color=red>";
    const char* WHITE = "<color=white>";
};

// Compare whole ids here: "Shop.Event" is also the start of "Shop.EventSpecial", so a prefix test
// for EVENT would accept both.
struct ShopKey {
    const char* SPECIAL = "Shop.Special";
    const char* DIAMOND = "Shop.Diamond";
    const char* GOLD = "Shop.Gold";
    const char* CHEST = "Shop.Chest";
    const char* DAILY = "Shop.Daily";
    const char* FREE = "Shop.Free";
    const char* EVENT = "Shop.Event";
    const char* EVENT_SPECIAL = "Shop.EventSpecial";
    const char* CLAN = "Shop.Clan";
};

// The kind of an offered item, without a dot or a name. RESOURCE is the bare word "Resource",
// which differs from an id such as "Resource.Gold".
struct ShopItemType {
    const char* SPECIAL = "Special";
    const char* RESOURCE = "Resource";
    const char* CHEST = "Chest";
    const char* CARD = "Card";
};

// Holds a ResourceKey of its own, so KEYS::PRICE_TYPE.RESOURCE.GOLD and KEYS::RESOURCE.GOLD are
// the same text, "Resource.Gold". A new entry in ResourceKey appears in both places.
struct PriceType {
    const char* CASH = "Cash";
    ResourceKey RESOURCE;
};

/// Keys of the stored preferences.
struct PrefsKey {
    // Values already stored on a device are found by this exact text. Changing a literal makes the
    // next read miss the old value and fall back to its default.
    const char* PROFILE_ID = "Profilel.Id";
    const char* PLAYFAB_PLAYER_ID = "PlayFab.PlayerId";
    const char* PLAYFAB_USERNAME = "PlayFab.Username";
    const char* PLAYFAB_SERVER_ID = "Playfab.ServerId";
    const char* PLAYFAB_SKIP_TUTORIAL = "PlayFab.SkipTutorial";
    const char* LAST_CAMPAIGN_FOCUS = "LastCampaignFocus";
    const char* LAST_STAGE_FOCUS = "LastStageFocus";
    const char* FLAG_NEW_CARDS = "FlagNewCards";
    const char* LAST_TIME_VIEW_CHAT = "LastTimeViewChat";
    const char* LAST_TIME_VIEW_REQUEST_CARD = "LastTimeViewReqCard";
    const char* AD_REWARDED_KEY = "AdRewardedKey";
    // DesignCheckPoint keeps a set of bits under each of these three keys, so the texts must stay
    // distinct: if start and end shared one, marking a chapter started would also mark it ended.
    const char* CHECK_POINT_GENERAL = "CheckPointGeneral";
    const char* CHECK_POINT_CAMPAIGN_START = "CheckPointCampaignStart";
    const char* CHECK_POINT_CAMPAIGN_END = "CheckPointCampaignEnd";
    const char* RATING_SHOWED = "RatingShowed";
    const char* ACCOUNT_LOGIN_SHOWED = "AccountLoginShowed";
    const char* SCOUT_CHEST_FIRST_OPENED = "ScoutChestFirstOpened";
    const char* COUNTRY_CODE = "CountryCode";
    const char* FIRST_LAUNCH_APP = "FirstLaunchApp";
    const char* LAST_TIME_SHOWED_AD = "LastTimeShowedAd";
};

/// Keys of the account tasks' blackboard.
struct Blackboard {
    // The prefix separates the two sources: "acc_" and "lcl_" entries can sit side by side on one
    // blackboard, so account info from both is held without one overwriting the other.
    const char* ACCOUNT_ACCOUNT_ID = "acc_account_id";
    const char* ACCOUNT_ACCOUNT_INFO = "acc_account_info";
    const char* LOCAL_ACCOUNT_INFO = "lcl_account_info";
    const char* LOCAL_USERNAME = "lcl_username";
    const char* LOCAL_SERVER_ID = "lcl_server_id";
};

struct GameEvent {
    // Other event keys, such as Define::EventKey_RushEvent, are in Define.
    const char* CONQUER = "CONQUER_EVENT";
};

struct KEYS {
    static inline const AccountDataKey ACCOUNT{};
    static inline const PlayerDataKey PLAYER{};
    static inline const ArmyKey ARMY{};
    // Its members are std::string built by Tag at start-up, whereas the other groups hold plain
    // constants. Do not read ICON from another file's static initialiser, which may run before
    // these strings exist.
    static inline const IconKey ICON{};
    static inline const ServerKey SERVER{};
    static inline const TimeKey TIME{};
    static inline const ResourceKey RESOURCE{};
    static inline const MasterdataKey MASTERDATA{};
    static inline const BattleKey BATTLE{};
    static inline const TextKey TEXT_TAG{};
    static inline const ShopKey SHOP{};
    static inline const ShopItemType SHOP_ITEM_TYPE{};
    static inline const PriceType PRICE_TYPE{};
    static constexpr const char* PLAYER_LEVEL_PREFIX = "Player.Level.";
    static inline const PrefsKey PREFS{};
    static inline const Blackboard BLACKBOARD{};
    static inline const GameEvent GAME_EVENT{};
};
