/*
 * Checks master-data lookups and the master-data check against small YAML and JSON contents. A
 * test usually lists its files as path and text and mounts them before it builds a
 * DatabaseManager, because the tables are read from the mounted content. One shared set of tables
 * feeds the lookup tests. For CheckMasterData that set grows into a small complete game that must
 * raise no problem, and the game is then broken one way at a time to see that the right problem is
 * reported. The fixture drops the resource and bundle caches at each mount, so one content cannot
 * answer for another.
 */
#include "data/master/DatabaseManager.h"

#include "MasterFixture.h"
#include "data/master/FamilyAssets.h"
#include "data/master/Leagues.h"
#include "data/master/MasterDataCheck.h"
#include "data/master/RewardPackages.h"
#include "data/master/ValueAssets.h"
#include "engine/content/Resources.h"
#include "foundation/utility/referencevalue/SpriteAsset.h"

namespace {

// Containers name their entries by path without the .yaml ending. A battle value is later found by
// the last part of that path, a chest by its ChestId field. Fire.3 leaves its ratios out and so
// runs on the type's defaults, while Fire.4 sets both.
const Files kTables = {
    {"PlayerLevelData_Container.yaml",
     "type: PlayerLevelData_Container\nData:\n  Player.Level.1: {ReqExp: 10, ArmySize: 20}\n"
     "  Player.Level.2: {ReqExp: 30, ArmySize: 24}\n"},
    {"CardUpgradeData_Container.yaml",
     "type: CardUpgradeData_Container\nData:\n  Card.Legendary.10: {CardReq: 4, GoldCost: 900, ExpGain: 7}\n"
     "  Card.Common.1: {CardReq: 2, GoldCost: 5, ExpGain: 1}\n"},
    {"train/Train.Inf.2.yaml", "type: TroopTrainAsset\nExpGain: 3\nResReq: {Id: Resource.Gold, Qty: 50}\n"},
    {"train/Train.Inf.2b.yaml", "type: TroopTrainAsset\nExpGain: 4\n"},
    {"TroopTrain_Container.yaml", "type: TroopTrain_Container\ncardTrainAssets: [train/Train.Inf.2]\n"},
    {"chests/Fire.3.yaml", "type: ChestInfoAsset\nChestId: Chest.Fire.3\nCardCount: 20\n"},
    {"chests/Fire.4.yaml", "type: ChestInfoAsset\nChestId: Chest.Fire.4\nCardCount: 3\nRareRatio: 0.5\nEpicRatio: 0\n"},
    {"chests/Fire.yaml", "type: ChestInfoGroupAsset\nChestGroupId: Chest.Fire\nData: [chests/Fire.3, chests/Fire.4]\n"},
    {"ChestInfo_Container.yaml", "type: ChestInfo_Container\nChestGroups: {Chest.Fire: chests/Fire}\n"},
    {"values/Health.Inf.Swordsman.yaml", "type: FloatValueAsset\nValue: 1\n"},
    {"values/Skill.Knight.Taunt.WaitTime.yaml", "type: FloatValueAsset\nValue: 2.5\n"},
    {"BattleData_Container.yaml",
     "type: FloatValueAsset_Container\nvalues: [values/Health.Inf.Swordsman, values/Skill.Knight.Taunt.WaitTime]\n"},
};

// The typed lookups lead from their arguments to a dotted key: Legendary and 10 reach the row
// Card.Legendary.10, and Inf and 2 reach Train.Inf.2.
TEST_F(MasterDataTest, TablesAreLookedUpByTheirDottedIds) {
    Mount(kTables);
    DatabaseManager db;
    ASSERT_NE(db.GetPlayerLevelData(2), nullptr);
    EXPECT_EQ(db.GetPlayerLevelData(2)->ArmySize, 24);
    // A level without a row answers null; the nearest row does not stand in for it.
    EXPECT_EQ(db.GetPlayerLevelData(0), nullptr);
    ASSERT_NE(db.GetCardUpgradeData(CardRarity::Legendary, 10), nullptr);
    EXPECT_EQ(db.GetCardUpgradeData(CardRarity::Legendary, 10)->GoldCost, 900);
    // Level 10 exists for Legendary alone, so this fails if the rarity is left out of the key.
    EXPECT_EQ(db.GetCardUpgradeData(CardRarity::Epic, 10), nullptr);
    ASSERT_NE(db.GetCardTrainerAsset(CharClass::Inf, 2), nullptr);
    EXPECT_EQ(db.GetCardTrainerAsset(CharClass::Inf, 2)->ResReq.Qty, 50);
    EXPECT_EQ(db.GetCardTrainUpgradeData("Train.Inf.2b"), nullptr);  // shipped, but not in the container
    EXPECT_EQ(db.TroopTrainAssets().size(), 1u);
    // The misses above are ordinary answers, so none of them may log a fault. The count runs from
    // the fixture's SetUp.
    EXPECT_EQ(NewFaults(), 0);
}

// Callers may ask before any table exists: pointer lookups then answer null and battle values
// answer 0, with no table needed first.
TEST_F(MasterDataTest, MissingTablesAnswerNullAndZero) {
    Mount({});
    DatabaseManager db;
    EXPECT_EQ(db.GetPlayerLevelData(1), nullptr);
    EXPECT_EQ(db.GetCardUpgradeData("Card.Common.1"), nullptr);
    EXPECT_EQ(db.ChestInfoContainer(), nullptr);
    EXPECT_EQ(db.GetBattleValue("Health.Inf.Swordsman"), 0.f);
}

// A chest id is resolved in two steps. Its leading part picks the group, Chest.Fire for
// Chest.Fire.9, and the whole id then picks the chest inside it. The group can therefore be found
// while the chest is not.
TEST_F(MasterDataTest, ChestsAreFoundByGroupThenByWholeId) {
    Mount(kTables);
    DatabaseManager db;
    ChestInfo_Container* chests = db.ChestInfoContainer();
    ASSERT_NE(chests, nullptr);
    EXPECT_NE(chests->GetChestInfoGroup("Chest.Fire.9"), nullptr);
    EXPECT_EQ(chests->GetChestInfo("Chest.Fire.9"), nullptr);
    EXPECT_EQ(chests->GetChestInfoGroup("Chest.Ice.1"), nullptr);
    // An id with no second part names no group, and the lookup must cope with the missing part.
    EXPECT_EQ(chests->GetChestInfoGroup("Chest"), nullptr);

    // Twenty cards with the default ratios give 2 rare cards and nothing left over, and no whole
    // epic card but a 0.2 chance of one. That fits dividing the card count by 10 and by 100: the
    // whole part is guaranteed and the rest becomes the chance.
    ChestInfoAsset* three = chests->GetChestInfo("Chest.Fire.3");
    ASSERT_NE(three, nullptr);
    EXPECT_EQ(three->Rare(), 2);
    EXPECT_EQ(three->RareChance(), 0);
    EXPECT_EQ(three->Epic(), 0);
    EXPECT_DOUBLE_EQ(three->EpicChance(), 0.2);
    ChestInfoAsset* four = chests->GetChestInfo("Chest.Fire.4");
    // The ratio divides the card count, so 3 cards at a ratio of 0.5 give 3 / 0.5 = 6, more than
    // the chest's own count, with no remainder left as a chance.
    EXPECT_EQ(four->Rare(), 6);
    EXPECT_EQ(four->RareChance(), 0);
    EXPECT_EQ(four->Epic(), 0);  // a ratio of 0 guarantees nothing
    EXPECT_EQ(four->EpicChance(), 0);
    // The dictionary counts chests and not groups: the single group Chest.Fire holds two.
    EXPECT_EQ(chests->GetDataObject().size(), 2u);
}

TEST_F(MasterDataTest, BattleValuesComeFromTheTableUnderTheAssetsName) {
    Mount(kTables);
    DatabaseManager db;
    EXPECT_FLOAT_EQ(db.GetBattleValue("Skill.Knight.Taunt.WaitTime"), 2.5f);
    // A name missing from the table reads as 0, the same as a stored 0. HasBattleValue is the way
    // to tell the two apart.
    EXPECT_EQ(db.GetBattleValue("Skill.MiniStone.Taunt.WaitTime"), 0.f);
    // The cast picks the overload that takes an asset, since a bare nullptr does not say which
    // pointer type is meant. A null asset reads as 0.
    EXPECT_EQ(db.GetBattleValue(static_cast<const FloatValueAsset*>(nullptr), true), 0.f);
    FloatValueAsset named;
    // The folder part of the asset name plays no role in the lookup:
    // elsewhere/Health.Inf.Swordsman is looked up as Health.Inf.Swordsman and gets the table's 1.
    named.SetAssetName("elsewhere/Health.Inf.Swordsman");
    named.Value = 99;  // the asset's own number is not the battle's
    EXPECT_FLOAT_EQ(db.GetBattleValue(&named, true), 1.f);
}

// The special deals: a package is found by its asset name, the first of
// that name winning; the dictionary keeps one entry a name in list order.
TEST_F(MasterDataTest, SpecialDealsAreFoundByTheirAssetNames) {
    // A copy, because the shared tables are constant and the other tests rely on them as they are.
    Files files = kTables;
    files.push_back({"deals/Deal.Starter.yaml", "type: RewardPackageAsset\nItems: [{Id: Resource.Gold, Qty: 100}]\n"});
    // Same file name in another folder, so both packages end up with the asset name Deal.Starter.
    // The different quantities, 100 and 5, show which one was returned.
    files.push_back({"other/Deal.Starter.yaml", "type: RewardPackageAsset\nItems: [{Id: Resource.Gold, Qty: 5}]\n"});
    files.push_back({"deals/Deal.Gems.yaml", "type: RewardPackageAsset\nItems: [{Id: Resource.Diamond, Qty: 30}]\n"});
    files.push_back(
        {"SpecialDeal_Container.yaml",
         "type: RewardPackage_Container\nPackages: [deals/Deal.Starter, deals/Deal.Gems, other/Deal.Starter]\n"});
    Mount(files);
    DatabaseManager db;
    RewardPackage_Container* deals = db.SpecialDealContainer();
    ASSERT_NE(deals, nullptr);
    RewardPackageAsset* starter = deals->GetPackage("Deal.Starter");
    ASSERT_NE(starter, nullptr);
    ASSERT_EQ(starter->Items.size(), 1u);
    EXPECT_EQ(starter->Items[0].Qty, 100) << "the first package of the name wins";
    EXPECT_EQ(deals->GetPackage("Deal.None"), nullptr);
    // Three packages are listed but two names: the second Deal.Starter adds no entry and does not
    // move the first one from its place at the front.
    auto dict = deals->GetDataObject();
    ASSERT_EQ(dict.size(), 2u);
    EXPECT_EQ(dict.entry(0).first, "Deal.Starter");
    EXPECT_EQ(dict.entry(1).first, "Deal.Gems");
    EXPECT_TRUE(db.HasBattleValue("Skill.Knight.Taunt.WaitTime"));
    EXPECT_FALSE(db.HasBattleValue("Skill.MiniStone.Taunt.WaitTime"));
    EXPECT_EQ(NewFaults(), 0);
}

TEST_F(MasterDataTest, AJsonValueTableReplacesTheShippedOne) {
    Mount(kTables);
    DatabaseManager db;
    db.LoadBattleDataContainer("");
    EXPECT_FLOAT_EQ(db.GetBattleValue("Health.Inf.Swordsman"), 1.f);
    // The loaded table takes the place of the old one as a whole and is not merged into it.
    // Taunt.WaitTime was 2.5 in the shipped table and reads 0 afterwards because this JSON does
    // not name it.
    db.LoadBattleDataContainer(R"({"Header": {"Version": 7}, "Data": {"Health.Inf.Swordsman": 340.5}})");
    EXPECT_EQ(db.BattleDataVersion(), 7);
    EXPECT_FLOAT_EQ(db.GetBattleValue("Health.Inf.Swordsman"), 340.5f);
    EXPECT_EQ(db.GetBattleValue("Skill.Knight.Taunt.WaitTime"), 0.f);
    // JSON without a Data block still counts as a new table: the version moves on to 8 and the
    // values of version 7 are gone.
    db.LoadBattleDataContainer(R"({"Header": {"Version": 8}})");
    EXPECT_EQ(db.BattleDataVersion(), 8);
    EXPECT_TRUE(db.BattleMasterData().empty());
}

// Load rebuilds the list from the files in the source folder. An entry that was there before but
// does not lie in that folder has to disappear, and the two files under values take its place.
TEST_F(MasterDataTest, AValueContainerGathersEveryValueOfItsFolderAnew) {
    Mount(kTables);
    auto stale = std::make_unique<FloatValueAsset>();
    stale->Value = 9;
    FloatValueAsset_Container container;
    // The resource cache takes ownership of the asset and hands back a pointer to a more general
    // type, hence the cast. The container holds no more than a reference to it.
    container.values.push_back(engine::Ref<FloatValueAsset>(
        static_cast<FloatValueAsset*>(engine::Resources::Add(std::move(stale), "old/Stale"))));
    // The folder must be set before Load, which gathers from it.
    container._sourceFolder = "values";
    container.Load();
    auto dict = container.GetDataObject();
    EXPECT_EQ(dict.size(), 2u);
    EXPECT_FALSE(dict.contains("Stale"));
    ASSERT_TRUE(dict.contains("Skill.Knight.Taunt.WaitTime"));
    // The dictionary maps the asset name without its folder to the number itself, not to the
    // asset.
    EXPECT_FLOAT_EQ(*dict.find("Skill.Knight.Taunt.WaitTime"), 2.5f);
    EXPECT_FLOAT_EQ(*dict.find("Health.Inf.Swordsman"), 1.f);
    EXPECT_EQ(NewFaults(), 0);
}

// The league id is turned into the resource name LeagueIcons/Icon.<id>. What lies there is a link
// asset whose Value refers to the sprite, so the sprite's own address is what Icon must return.
TEST_F(MasterDataTest, ALeaguesIconIsFoundByItsIdAndKept) {
    Mount({});
    engine::Sprite bronze;
    auto link = std::make_unique<Qirv::ReferenceValue::SpriteAsset>();
    link->Value = engine::Ref<engine::Sprite>(&bronze);
    engine::Resources::Add(std::move(link), "LeagueIcons/Icon.Bronze");
    LeagueData league;
    league.Id = "Bronze";
    EXPECT_EQ(league.Icon(), &bronze);
    // A changed id does not drop the icon already found. An object that is to show another
    // league's icon has to be a new one.
    league.Id = "Silver";
    EXPECT_EQ(league.Icon(), &bronze) << "the icon is looked up once";
    // A fresh object proves that Silver has no icon at all, so the bronze one above can only have
    // come from the kept result.
    LeagueData unknown;
    unknown.Id = "Silver";
    EXPECT_EQ(unknown.Icon(), nullptr);
}

// A small whole game of master data, and ways to break it.
Files Shipped() {
    // The check demands a complete set, so this adds what the lookup tables lack: the remaining
    // containers, which may be empty, and cards, characters, graphics, skills and techs that refer
    // to each other. In a graphicId, {c} is filled with the colour of a side, so both a blue and a
    // red file are needed. The troop tech uses One because its step must be 1, while the health
    // tech may use 0.05.
    Files f = kTables;
    f.insert(
        f.end(),
        {
            {"SpecialDeal_Container.yaml", "type: RewardPackage_Container\n"},
            {"League_Container.yaml", "type: LeagueContainerAsset\n"},
            {"ResearchCostData_Container.yaml", "type: ResearchCostData_Container\n"},
            {"values/Shield.Inf.Swordsman.yaml", "type: FloatValueAsset\nValue: 0\n"},
            {"values/Step.yaml", "type: FloatValueAsset\nValue: 0.05\n"},
            {"bundles/card/Card.Swordsman.yaml",
             "type: CardAsset\nCardId: Card.Swordsman\nCharId: Troop.Inf.Swordsman\n"
             "CharIdRef: links/CharId.Card.Swordsman\n"},
            {"links/CharId.Card.Swordsman.yaml", "type: Qirv.ReferenceValue.StringAsset\nValue: Troop.Inf.Swordsman\n"},
            {"bundles/card/Resource.Gold.yaml", "type: CardAsset\nCardId: Resource.Gold\n"},
            {"bundles/character_asset/Troop.Inf.Swordsman.yaml",
             "type: CharacterAsset\n_cardId: Card.Swordsman\n_healthFloatAsset: values/Health.Inf.Swordsman\n"
             "_shieldFloatAsset: values/Shield.Inf.Swordsman\ngraphicId: Unit.Swordsman.{c}\n"},
            {"bundles/character/Unit.Swordsman.blue.yaml", "name: blue\n"},
            {"bundles/character/Unit.Swordsman.red.yaml", "name: red\n"},
            {"skills/Skill.Slash.yaml",
             "type: SkillAsset\n_valueFloatAsset: values/Health.Inf.Swordsman\n"
             "_delayFloatAsset: values/Skill.Knight.Taunt.WaitTime\n"},
            {"AttributeFormat/AttributeFormat.Health.yaml", "type: CardAttributeFormat\n"},
            {"techs/Rows.yaml",
             "type: CardAtributeAsset\nattributes:\n- {formatId: AttributeFormat.Health, "
             "baseAssetValue: values/Step}\n"},
            {"techs/Tech_Inf_Health.yaml", "type: TechAsset\nstepValueAsset: values/Step\nattribute: techs/Rows\n"},
            {"values/One.yaml", "type: FloatValueAsset\nValue: 1\n"},
            {"techs/Tech_Eco_Troop.yaml",
             "type: TechAsset\ntechType: None\nstepValueAsset: values/One\nattribute: techs/Rows\n"},
            {"ResearchItems.yaml",
             "type: ResearchItemsAsset\nInfantryItems: [techs/Tech_Inf_Health]\n"
             "ManagementItems: [techs/Tech_Eco_Troop]\n"},
        });
    // The general and the advisor of the card lists, the portraits and the
    // rows each card shows.
    const char* people[][2] = {{"Caldor", "General.Inf.Caldor"}, {"Vesperin", "Advisor.None.Vesperin"}};
    // Card and character have to name each other, through CharId on one side and _cardId on the
    // other. The first part of the character id, General or Advisor, matches the card list that
    // each one goes into below.
    for (auto [name, charId] : people) {
        std::string card = std::string("Card.") + name;
        f.push_back(
            {"bundles/card/" + card + ".yaml", "type: CardAsset\nCardId: " + card + "\nCharId: " + charId + "\n"});
        f.push_back({std::string("bundles/character_asset/") + charId + ".yaml",
                     "type: CharacterAsset\n_cardId: " + card +
                         "\n_healthFloatAsset: values/Health.Inf.Swordsman\n"
                         "_shieldFloatAsset: values/Shield.Inf.Swordsman\n"});
    }
    // Resource.Gold needs a portrait like the other cards, but it names no character and passes
    // the check without an attribute list, so the next loop leaves it out.
    for (const char* card : {"Card.Swordsman", "Card.Caldor", "Card.Vesperin", "Resource.Gold"})
        f.push_back({std::string("bundles/card/CardIcon.") + card + ".yaml",
                     "type: Qirv.ReferenceValue.SpriteAsset\nValue: art/Portrait\n"});
    for (const char* card : {"Card.Swordsman", "Card.Caldor", "Card.Vesperin"})
        f.push_back({std::string("bundles/card/Attribute.") + card + ".yaml",
                     "type: CardAtributeAsset\nattributes:\n- {formatId: AttributeFormat.Health, "
                     "baseAssetValue: values/Health.Inf.Swordsman}\n"});
    // One blue pixel: the portrait every card of the small game shows.
    const char png[] =
        "\x89PNG\r\n\x1a\n\x00\x00\x00\x0dIHDR\x00\x00\x00\x01\x00\x00\x00\x01\x08\x06\x00\x00\x00\x1f\x15"
        "\xc4\x89\x00\x00\x00\x0dIDAT\x78\x9c\x63\xd0\xb0\x59\xf0\x1f\x00\x03\x98\x02\x04\x1d\xef\x13\x24\x00"
        "\x00\x00\x00IEND\xae\x42\x60\x82";
    // The picture contains zero bytes, so the length is given explicitly; built from the pointer
    // alone, the string would end at the first of them. The 1 taken off is the terminator that the
    // compiler adds to the literal.
    f.push_back({"art/Portrait.png", std::string(png, sizeof png - 1)});
    // No newline at the end: the check would read the empty rest after it as one more entry and
    // report that '' is no card.
    f.push_back({"card_list_gen.txt", "Card.Caldor"});
    f.push_back({"card_list_adv.txt", "Card.Vesperin"});
    // An army slot may be null, meaning nobody is fielded there, and the check must accept it.
    f.push_back({"player_data.json", R"({"Profile.Default": {}, "Card.Caldor": {"Qty": 1},)"
                                     R"( "Army.Attack.1": {"Inf": {"Id": "Troop.Inf.Swordsman"}, "Skr": null}})"});
    // The shield value is new in this set and characters refer to it, so the table has to list it.
    // The entry is changed in place to keep one entry per path; a second one would also be written
    // to the index twice. Step and One stay out of the table, which is fine for tech rows but not
    // for the rows of a card.
    for (auto& [path, text] : f)
        if (path == "BattleData_Container.yaml")
            text =
                "type: FloatValueAsset_Container\nvalues: [values/Health.Inf.Swordsman, "
                "values/Skill.Knight.Taunt.WaitTime, values/Shield.Inf.Swordsman]\n";
    return f;
}

// Works on its own copy, so the caller's set stays whole for the next case. A path that matches no
// entry changes nothing, and a case with a mistyped path then fails because its expected problem
// never appears.
Files Replace(Files f, const std::string& path, const std::string& text) {
    for (auto& [p, t] : f)
        if (p == path) t = text;
    return f;
}

// The index is written from this list, so a removed entry is missing both on disk and in the
// index.
Files Without(Files f, const std::string& path) {
    std::erase_if(f, [&](const auto& e) { return e.first == path; });
    return f;
}

TEST_F(MasterDataTest, ClanIconsAreKeyedByIdOnFirstUseAndALaterDuplicateWins) {
    // The cache owns these sprites, and each gets its own name so that references to them can be
    // told apart.
    auto sprite = [](const char* name) {
        return engine::Ref<engine::Sprite>(
            static_cast<engine::Sprite*>(engine::Resources::Add(std::make_unique<engine::Sprite>(), name)));
    };
    const engine::Ref<engine::Sprite> lion = sprite("Icon.Lion"), wolf = sprite("Icon.Wolf"),
                                      newLion = sprite("Icon.Lion2"), eagle = sprite("Icon.Eagle");
    ClanIconGroupAsset group;
    // Lion appears twice with different sprites: the entry count drops from three to two, and the
    // later sprite replaces the earlier one.
    group.Data = {{"Lion", lion}, {"Wolf", wolf}, {"Lion", newLion}};
    const auto& icons = group.IconDict();
    ASSERT_EQ(icons.size(), 2u);
    ASSERT_NE(icons.find("Lion"), nullptr);
    EXPECT_EQ(*icons.find("Lion"), newLion);
    EXPECT_EQ(*icons.find("Wolf"), wolf);
    EXPECT_EQ(icons.find("Eagle"), nullptr);

    // Data added after the first call is not picked up, so the list has to be complete before
    // IconDict is first used.
    group.Data.push_back({"Eagle", eagle});
    EXPECT_EQ(&group.IconDict(), &icons);
    EXPECT_EQ(group.IconDict().find("Eagle"), nullptr) << "the dictionary is built once and kept";
}

// The check must stay quiet for contents that are not a game with master data, such as a single
// scene. One card file is enough to switch it on, and then the rest is missing.
TEST_F(MasterDataTest, ContentWithoutMasterDataHasNothingToCheck) {
    Mount({{"scenes/Title.yaml", "name: t\n"}});
    EXPECT_TRUE(CheckMasterData().empty());
    Mount({{"bundles/card/Card.Swordsman.yaml", "type: CardAsset\nCardId: Card.Swordsman\n"}});
    EXPECT_FALSE(CheckMasterData().empty());  // some is shipped, so all of it must be
}

// The broken cases below depend on this one: as the unchanged set raises no problem, whatever they
// report stems from their single change.
TEST_F(MasterDataTest, TheCheckPassesSoundData) {
    Mount(Shipped());
    std::vector<MasterDataProblem> problems = CheckMasterData();
    for (const auto& p : problems) ADD_FAILURE() << p.where << ": " << p.what;
}

// Each case holds a name for the failure message, a whole file set and a piece of text that the
// report must contain. Further problems caused by the same change are allowed, since one broken
// file can upset several links.
TEST_F(MasterDataTest, TheCheckNamesEachBrokenLink) {
    struct Case {
        const char* name;
        Files files;
        const char* expect;
    };
    const Files base = Shipped();
    // Leaving a field out is used as a fault of its own: a FloatValueAsset without Value reads 0,
    // which is how the step of 0 comes about. A value file that exists is not enough either,
    // because the battle table must list it.
    const Case cases[] = {
        {"card without character",
         Replace(base, "bundles/card/Card.Swordsman.yaml",
                 "type: CardAsset\nCardId: Card.Swordsman\nCharId: Troop.Inf.Nobody\n"),
         "no character 'Troop.Inf.Nobody'"},
        {"character without card",
         Replace(base, "bundles/character_asset/Troop.Inf.Swordsman.yaml",
                 "type: CharacterAsset\n_cardId: Card.Nobody\n_healthFloatAsset: values/Health.Inf.Swordsman\n"
                 "_shieldFloatAsset: values/Shield.Inf.Swordsman\n"),
         "no card 'Card.Nobody'"},
        {"value missing from the table",
         Replace(base, "BattleData_Container.yaml",
                 "type: FloatValueAsset_Container\nvalues: [values/Skill.Knight.Taunt.WaitTime, "
                 "values/Shield.Inf.Swordsman]\n"),
         "health: the battle value table has no 'Health.Inf.Swordsman'"},
        {"skill without a delay",
         Replace(base, "skills/Skill.Slash.yaml", "type: SkillAsset\n_valueFloatAsset: values/Health.Inf.Swordsman\n"),
         "delay names no battle value"},
        {"unit graphic for one side only", Without(base, "bundles/character/Unit.Swordsman.red.yaml"),
         "no unit graphic 'Unit.Swordsman.{c}' for the enemy's side"},
        {"tech without a step", Replace(base, "techs/Tech_Inf_Health.yaml", "type: TechAsset\n"), "no step value"},
        {"table not shipped", Without(base, "League_Container.yaml"), "the table 'League_Container' is not shipped"},
        {"unit graphics not shipped",
         Without(Without(base, "bundles/character/Unit.Swordsman.red.yaml"),
                 "bundles/character/Unit.Swordsman.blue.yaml"),
         "the bundle 'character' is not shipped"},
        {"card without a portrait", Without(base, "bundles/card/CardIcon.Card.Caldor.yaml"),
         "no portrait 'CardIcon.Card.Caldor'"},
        {"enemy general without a portrait",
         [&] {
             // This case needs an extra file, which neither helper can add, so a lambda builds the
             // set and is called on the spot.
             Files f = base;
             // The enemy has no card. Its portrait is looked for under the last part of its id,
             // Brute, and that missing picture is the problem expected here.
             f.push_back({"bundles/character_asset/Enemy.Inf.Brute.yaml",
                          "type: CharacterAsset\n_healthFloatAsset: values/Health.Inf.Swordsman\n"
                          "_shieldFloatAsset: values/Shield.Inf.Swordsman\n"});
             return f;
         }(),
         "no portrait 'art/portraits/Brute'"},
        {"card without its rows", Without(base, "bundles/card/Attribute.Card.Vesperin.yaml"),
         "no attribute list 'Attribute.Card.Vesperin'"},
        {"a shown number that is no battle value",
         Replace(base, "bundles/card/Attribute.Card.Swordsman.yaml",
                 "type: CardAtributeAsset\nattributes:\n- {formatId: AttributeFormat.Health, "
                 "baseAssetValue: values/One}\n"),
         "shows 'One', which the battle value table lacks"},
        {"row in a format that is not shipped",
         Replace(base, "techs/Rows.yaml",
                 "type: CardAtributeAsset\nattributes:\n- {formatId: AttributeFormat.Luck, "
                 "baseAssetValue: values/Step}\n"),
         "no attribute format 'AttributeFormat/AttributeFormat.Luck'"},
        {"tech whose step reads 0", Replace(base, "values/Step.yaml", "type: FloatValueAsset\n"),
         "its step is 0, so research would change nothing"},
        {"troop tech with another step", Replace(base, "values/One.yaml", "type: FloatValueAsset\nValue: 0.1\n"),
         "the troops it brings need 1"},
        {"no troop tech",
         Replace(base, "ResearchItems.yaml", "type: ResearchItemsAsset\nInfantryItems: [techs/Tech_Inf_Health]\n"),
         "the management list has no 'Tech_Eco_Troop'"},
        {"card list with a blank line", Replace(base, "card_list_gen.txt", "Card.Caldor\n"), "'' is no card"},
        {"card list of the wrong kind", Replace(base, "card_list_adv.txt", "Card.Caldor"),
         "'Card.Caldor' is not a card of this list's kind"},
        {"new game with a card that does not exist",
         Replace(base, "player_data.json", R"({"Card.Nobody": {"Qty": 1}})"),
         "the new game holds 'Card.Nobody', which is no card"},
        {"new game fielding a stranger",
         Replace(base, "player_data.json", R"({"Army.Attack.1": {"Gen": {"Id": "General.Inf.Nobody"}}})"),
         "Army.Attack.1.Gen fields 'General.Inf.Nobody', which is no character"},
        {"character link pointing elsewhere",
         Replace(base, "links/CharId.Card.Swordsman.yaml",
                 "type: Qirv.ReferenceValue.StringAsset\nValue: Troop.Inf.Pikeman\n"),
         "its character link says 'Troop.Inf.Pikeman' where its character is 'Troop.Inf.Swordsman'"},
        {"card named apart from its id",
         Replace(base, "bundles/card/Resource.Gold.yaml", "type: CardAsset\nCardId: Resource.Diamond\n"),
         "its card id 'Resource.Diamond' is not its name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Mounting inside the loop gives each case a new folder and empty caches, so assets loaded
        // for the case before cannot hide the break.
        Mount(c.files);
        std::vector<MasterDataProblem> problems = CheckMasterData();
        std::string all;
        // Joining place and text in one string lets an expected text run across both, and a
        // failing case prints the full report.
        for (const auto& p : problems) all += p.where + ": " + p.what + "\n";
        EXPECT_NE(all.find(c.expect), std::string::npos) << all;
    }
}

}  // namespace
