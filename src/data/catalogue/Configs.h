#pragma once
// The game's fixed tuning, and the links, keys and account ids that come
// with a build. Those last are settings, not code: each is read once, on
// first use, from the stored preferences under "Configs." + its name
// (a build supplies them there) and is empty when none was supplied.

#include <string>
#include <vector>

namespace engine {
class Random;
}

struct Configs {
    // ---- settings supplied with the build
    static const std::string& URL_POLICY();
    static const std::string& URL_TERM();
    static const std::string& URL_STORE_ANDROID();
    static const std::string& URL_STORE_IOS();
    static const std::string& URL_STORE() { return URL_STORE_ANDROID(); }
    static const std::string& URL_APPODEAL_POLICY();
    static const std::string& NETWORK_ENCRYPT_KEY();
    static const std::string& APPODEAL_KEY_ANDROID();
    static const std::string& APPODEAL_KEY_IOS();
    static const std::string& APPODEAL_KEY_KOREA_ANDROID();
    static const std::string& APPODEAL_KEY() { return APPODEAL_KEY_ANDROID(); }
    static const std::string& ENGINE_GAME_ID_ANDROID();
    static const std::string& ENGINE_GAME_ID_IOS();
    static const std::string& ENGINE_GAME_ID() { return ENGINE_GAME_ID_ANDROID(); }
    static const std::string& TAPLIGH_ACTIVATION();
    static const std::string& TAPLIGH_KEY();
    static const std::string& APPSFLYER_KEY();
    static const std::string& APPSFLYER_ANDROID_PACKAGE();
    static const std::string& APPSFLYER_IOS_APPID();
    static const std::string& SUPPORT_EMAIL_DEFAULT();
    static const std::string& SUPPORT_EMAIL_MENA();
    static const std::string& SUPPORT_EMAIL_CHINA() { return SUPPORT_EMAIL_DEFAULT(); }
    static const std::string& SUPPORT_EMAIL() { return SUPPORT_EMAIL_DEFAULT(); }
    /// The back end's test accounts: the setting split at commas.
    static const std::vector<std::string>& BATTLE_TEST_PLAYFAB_IDS();

    /// One test account, each equally likely; "" when none is configured.
    static std::string GetRandomPlayfabId();
    static std::string GetRandomPlayfabId(engine::Random& random);
    static std::string GetRandomPlayfabId(const std::vector<std::string>& ids, engine::Random& random);

    /// The preference key of a setting.
    static std::string SettingKey(const char* name) { return std::string("Configs.") + name; }

    // ---- fixed values
    static constexpr float EcpmForKey_1 = 25.0f;
    static constexpr float EcpmForKey_2 = 50.0f;
    static constexpr int AdRewardedKeyAmmount = 2;
    static constexpr int AdRewardedViewTimes = 2;
    static constexpr double AdRewardedVideoDelay = 43200000;
    static constexpr double PurchasingProductExistedTime = 86400000;
    static constexpr int REQUIRED_CAMPAIGN_UNLOCK_HARD_MODE = 3;
    static inline bool SHOW_DEBUG_DRAW = false;
    static inline bool IGNORE_CHECK_UNLOCK = false;
    static inline bool USE_RANDOM_VAR = false;
    static constexpr int MaxKey = 10;
    static constexpr int MaxTicket = 2;
    static constexpr int MaxAnchor = 2;
    static constexpr int MaxBossAttack = 2;
    static constexpr int TotalGroupUnit = 40;
    static constexpr int MaxCrownChestPerSession = 5;
    static constexpr int DiamondToResetCrownChest = 160;
    static constexpr int MaxClanMember = 50;
    static constexpr const char* SUPPORT_MAIL_APP_TAG = "Vmk";
    static constexpr const char* SUPPORT_MAIL_SUBJECT_TITLE = "Support";
    static constexpr int REPLAY_VERSION_CODE = 2;
};
