/*
 * Gathers compile-time string and number constants in one struct, so code names a container,
 * folder, slot or event through Define instead of repeating the literal. The struct holds no
 * mutable state and has no methods. Its members are constexpr, so they can be used in constant
 * expressions and during static initialisation without an order to observe.
 */
#pragma once
// Fixed names of the game: data containers and folders, the words of
// character ids, slot ids and event keys.

#include <array>

struct Define {
    static constexpr const char* LEAGUE_CONTAINER_ASSET = "League_Container";
    static constexpr const char* CAMPAIGN_ASSET = "CampaignData_Container";
    static constexpr const char* ACHIEVEMENT_CONTAINER_ASSET = "AchievementData_Container";
    static constexpr const char* SCENE_ASSET = "SceneAsset.Main";
    static constexpr const char* CSVFolder = "CSV";
    static constexpr const char* CardAssetFolder = "CardAsset";
    static constexpr const char* HeroesAssetFolder = "Heroes/Assets";
    // Templates and assets share the folder text "Skills"; moving one of them means changing its
    // constant alone, and the other keeps pointing at the old folder.
    static constexpr const char* SkillsTemplateFolder = "Skills";
    static constexpr const char* SkillAssetFolder = "Skills";
    static constexpr const char* ShopAssetFolder = "Shop";
    static constexpr const char* CharIdAssetFolder = "CharIds";

    // These words are lower case, while a character id may be capitalised as in
    // "Enemy.<class>.<name>", so fold the id's case before comparing. Compare through std::string
    // or std::string_view: == on two of these pointers compares addresses, not letters.
    static constexpr const char* TroopLC = "troop";
    static constexpr const char* MercLC = "merc";
    static constexpr const char* GeneralLC = "general";
    /// Units with no card: an enemy general ("Enemy.<class>.<name>") fights
    /// as a general, a summoned unit ("Summon.<class>.<name>") as a troop.
    static constexpr const char* EnemyLC = "enemy";
    static constexpr const char* SummonLC = "summon";
    static constexpr const char* AdvisorLC = "advisor";
    static constexpr const char* AdvLC = "adv";
    static constexpr const char* GenLC = "gen";
    static constexpr const char* InfLC = "inf";
    static constexpr const char* SkrLC = "skr";
    static constexpr const char* CavLC = "cav";
    static constexpr const char* PrefixCardId = "Card";

    static constexpr int GroupId_Infantry = 1;
    static constexpr int GroupId_Skirmisher = 2;
    static constexpr int GroupId_Calvary = 3;
    static constexpr int Max_Crown_For_Campaign_Stage = 3;
    // The prefix ends in its dot, so a suffix is appended directly: "Package.Silver." plus "3"
    // gives "Package.Silver.3".
    static constexpr const char* Campaign_ChestId_Prefix_Silver = "Package.Silver.";
    static constexpr const char* Campaign_ChestId_Prefix_Gold = "Package.Gold.";

    static constexpr const char* Scout_Slot_Id_1 = "Slot.Loot.1";
    static constexpr const char* Scout_Slot_Id_2 = "Slot.Loot.2";
    static constexpr const char* Scout_Slot_Id_3 = "Slot.Loot.3";
    static constexpr const char* Scout_Slot_Id_4 = "Slot.Loot.4";
    // Index i holds slot number i + 1, so Scout_Slot_Ids[0] is "Slot.Loot.1". Raising the array
    // size without adding an entry would leave a null pointer at the end.
    static constexpr std::array<const char*, 4> Scout_Slot_Ids{Scout_Slot_Id_1, Scout_Slot_Id_2, Scout_Slot_Id_3,
                                                               Scout_Slot_Id_4};
    static constexpr const char* Research_Slot_Id_1 = "Slot.Research.1";
    static constexpr const char* Research_Slot_Id_2 = "Slot.Research.2";

    static constexpr const char* CLAN_BOSS_STAGE_1 = "boss_stage_1";
    static constexpr const char* CLAN_BOSS_STAGE_2 = "boss_stage_2";
    static constexpr const char* CLAN_BOSS_STAGE_3 = "boss_stage_3";
    static constexpr const char* BattleTag_Replay_Attack = "ReplayAttack";
    static constexpr const char* BattleTag_Replay_Defend = "ReplayDefend";

    static constexpr const char* EventKey_BattleEvent = "BATTLE_EVENT";
    static constexpr const char* EventKey_ShopDiscountEvent = "SHOP_DISCOUNT_EVENT";
    static constexpr const char* EventKey_RushEvent = "RUSH_EVENT";
    static constexpr const char* EventKey_ArcheryEvent = "ARCHERY_EVENT";
    static constexpr const char* EventKey_ClanBossEvent = "CLAN_BOSS_EVENT";
};
