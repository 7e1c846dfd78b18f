// The table expander (a row becomes the asset it describes; a bad row is
// reported with its file and line) and what it shipped: every made asset
// parses, and every name it gives (assets, images, characters, skills,
// phrases) is shipped too.
#include <gtest/gtest.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Expander.h"

namespace fs = std::filesystem;

namespace {

const char* kRosterHead =
    "Name,Type,Class,Rarity,Role,Form,Size,Health,Shield,Attack,Delay,Range,Skill,Target,Accuracy,Launch,Speed\n";

// Expands one table without the others, so these tables must also work when the rest of the
// content is absent.
std::map<std::string, std::string> ExpandOne(const std::string& file, const std::string& text) {
    tables::Expander e;
    e.Add(file, text);
    return e.Expand();
}

// Only Expand stands inside the try, so the errors tested here have to come from expanding and not
// from adding. A set of tables that is accepted gives no message and fails its comparison.
std::string ErrorOf(const std::map<std::string, std::string>& sources) {
    tables::Expander e;
    for (const auto& [name, text] : sources) e.Add(name, text);
    try {
        e.Expand();
    } catch (const tables::TableError& err) {
        return err.what();
    }
    return "";
}

}  // namespace

// One row spreads over several files, and the test follows the references between them to see that
// each number is written in one place and shared from there.
TEST(TableExpander, ARosterRowBecomesCardCharacterSkillAndOneSetOfValues) {
    // The comment line must be skipped, and the quoted role holds a comma that must not split the
    // cell, or each later column would shift by one.
    auto files =
        ExpandOne("roster.csv", std::string(kRosterHead) +
                                    "# a comment line\n"
                                    "Valkyrie,Troop,Cav,Legendary,\"tough, fast\",L,OOOO,480,80,110,1.6,Charge,"
                                    "Damage,Opponent,Collision,Front,4.0\n");
    // The character's id joins type, class and name, while the card's id uses the name alone.
    YAML::Node ch = YAML::Load(files.at("bundles/character_asset/Troop.Cav.Valkyrie.yaml"));
    EXPECT_EQ(ch["type"].as<std::string>(), "CharacterAsset");
    EXPECT_EQ(ch["_cardId"].as<std::string>(), "Card.Valkyrie");
    EXPECT_EQ(ch["_charSize"].as<std::string>(), "OOOO");
    // The character holds a reference to the value and not the number, and the reference becomes a
    // file name once ".yaml" is added.
    const std::string health = ch["_healthFloatAsset"].as<std::string>();
    EXPECT_EQ(health, "data/battle/Health.Troop.Cav.Valkyrie");
    EXPECT_EQ(YAML::Load(files.at(health + ".yaml"))["Value"].as<double>(), 480);

    YAML::Node card = YAML::Load(files.at("bundles/card/Card.Valkyrie.yaml"));
    EXPECT_EQ(card["CharId"].as<std::string>(), "Troop.Cav.Valkyrie");
    EXPECT_EQ(card["Rarity"].as<std::string>(), "Legendary");
    EXPECT_EQ(card["displayName"].as<std::string>(), "card.name.valkyrie");
    // The same card is written under two folders, and the two texts must be identical so that both
    // ways of loading it agree.
    EXPECT_EQ(files.at("CardAsset/Card.Valkyrie.yaml"), files.at("bundles/card/Card.Valkyrie.yaml"));

    // The card shows the very values the battle reads.
    YAML::Node attrs = YAML::Load(files.at("bundles/card/Attribute.Card.Valkyrie.yaml"))["attributes"];
    // Attribute 0 is the health and attribute 2 the attack, so the order of the list matters to
    // the checks below.
    ASSERT_GE(attrs.size(), 3u);
    EXPECT_EQ(attrs[0]["baseAssetValue"].as<std::string>(), health);
    YAML::Node skill = YAML::Load(files.at("Skills/Skill.Troop.Cav.Valkyrie.yaml"));
    EXPECT_EQ(skill["_skillRange"].as<std::string>(), "Charge");
    // The format follows the Range column: a Charge unit shows a charge attack.
    EXPECT_EQ(attrs[2]["formatId"].as<std::string>(), "AttributeFormat.ChargeAttack");
    // Card and skill name the same value asset, so a change of the attack in the roster reaches
    // both.
    EXPECT_EQ(attrs[2]["baseAssetValue"].as<std::string>(), skill["_valueFloatAsset"].as<std::string>());

    // The whole text is compared, which also shows that a list of one id ends without a line
    // break.
    EXPECT_EQ(files.at("card_list_cav.txt"), "Card.Valkyrie");
    EXPECT_EQ(files.at("troop_list_cav.txt"), "Troop.Cav.Valkyrie");
    YAML::Node table = YAML::Load(files.at("BattleData_Container.yaml"));
    EXPECT_EQ(table["type"].as<std::string>(), "FloatValueAsset_Container");
    // The container gathers the battle values by reference, with this unit's health as its first
    // entry.
    EXPECT_EQ(table["values"][0].as<std::string>(), health);
}

// Covers both shapes of level table: upgrades become records in one container, and training rows
// become a file each with a container that lists them.
TEST(TableExpander, LevelTablesBecomeKeyedRecords) {
    auto files =
        ExpandOne("card_upgrades.csv", "Rarity,Level,CardReq,GoldCost,ExpGain\nEpic,1,1,0,0\nEpic,2,2,400,25\n");
    YAML::Node data = YAML::Load(files.at("CardUpgradeData_Container.yaml"))["Data"];
    // The key joins rarity and level, so the second Epic row is found under Card.Epic.2 whatever
    // its place in the table.
    EXPECT_EQ(data["Card.Epic.2"]["GoldCost"].as<int>(), 400);
    EXPECT_EQ(data["Card.Epic.2"]["CardReq"].as<int>(), 2);

    // The map is replaced by the result of a new expander, so nothing of the upgrade table is left
    // in it.
    files = ExpandOne("training.csv", "Group,Level,ExpGain,Resource,Qty\nGen,1,5,Resource.Jade,10\n");
    YAML::Node train = YAML::Load(files.at("data/train/Train.Gen.1.yaml"));
    EXPECT_EQ(train["ResReq"]["Id"].as<std::string>(), "Resource.Jade");
    EXPECT_EQ(YAML::Load(files.at("TroopTrain_Container.yaml"))["cardTrainAssets"][0].as<std::string>(),
              "data/train/Train.Gen.1");
}

// The reported line is the one an editor shows: blank and comment lines count although they hold
// no data.
TEST(TableExpander, ABadRowNamesItsFileAndLine) {
    // A correct row that some cases put before the faulty one, so that the fault is a clash with
    // an earlier row.
    const std::string row = "Bowman,Troop,Skr,Common,r,S,O,70,0,18,1.2,Ranged,Damage,Opponent,Collision,Top,1.8\n";
    struct Case {
        const char* what;
        std::map<std::string, std::string> sources;
        std::string error;
    };
    const std::vector<Case> cases = {
        {"unknown rarity",
         {{"roster.csv", std::string(kRosterHead) + "\n" +
                             "Bowman,Troop,Skr,Mythic,r,S,O,70,0,18,1.2,Ranged,Damage,Opponent,Collision,Top,1.8\n"}},
         "roster.csv:3: 'Rarity' is 'Mythic', not one of Common, Rare, Epic, Legendary"},
        {"troop without class",
         {{"roster.csv", std::string(kRosterHead) +
                             "Bowman,Troop,None,Common,r,S,O,70,0,18,1.2,Ranged,Damage,Opponent,Collision,Top,1.8\n"}},
         "roster.csv:2: a troop has the class Inf, Skr or Cav"},
        {"not a number",
         {{"roster.csv", std::string(kRosterHead) +
                             "Bowman,Troop,Skr,Common,r,S,O,many,0,18,1.2,Ranged,Damage,Opponent,Collision,Top,1.8\n"}},
         "roster.csv:2: 'Health' is not a number: 'many'"},
        {"short row",
         {{"roster.csv", std::string(kRosterHead) + "Bowman,Troop,Skr\n"}},
         "roster.csv:2: the row has 3 cells, the table 17 columns"},
        {"card twice",
         {{"roster.csv", std::string(kRosterHead) + row + row}},
         "roster.csv:3: the card 'Card.Bowman' is listed twice"},
        {"role taken",
         {{"roster.csv", std::string(kRosterHead) + row +
                             "Archer,Troop,Skr,Common,r,S,O,70,0,18,1.2,Ranged,Damage,Opponent,Collision,Top,1.8\n"}},
         "roster.csv:3: 'Bowman' already has the role 'r'"},
        {"id leaving its folder",
         {{"roster.csv", std::string(kRosterHead) +
                             "../Bow,Troop,Skr,Common,r,S,O,70,0,18,1.2,Ranged,Damage,Opponent,Collision,Top,1.8\n"}},
         "roster.csv:2: 'Name' holds '/': ids use letters, digits, '.', '_' and '-'"},
        {"level gap",
         {{"card_upgrades.csv", "Rarity,Level,CardReq,GoldCost,ExpGain\nRare,1,1,0,0\nRare,3,4,150,10\n"}},
         "card_upgrades.csv:3: the Rare rows run 1, 2, 3... without gaps; expected 2"},
        {"missing column",
         {{"player_levels.csv", "# levels\nLevel,ReqExp\n1,30\n"}},
         "player_levels.csv:2: the column 'ArmySize' is missing"},
        {"league with an unknown card",
         {{"roster.csv", std::string(kRosterHead) + row},
          {"leagues.csv",
           "Id,Name,GpRequired,GpBuffer,WinGold,Cards\nLeague.1,Bronze,0,0,20,Card.Bowman Card.Nobody\n"}},
         "leagues.csv:2: 'Card.Nobody' is not a card of the roster"},
        {"unknown table", {{"units.csv", "A\n1\n"}}, "units.csv:0: is not a table the content build knows"},
    };
    for (const auto& c : cases) EXPECT_EQ(ErrorOf(c.sources), c.error) << c.what;
}

// ---- what the content build shipped ------------------------------------------

namespace {

// The content folder must have been built before the tests run; without the variable it is sought
// under the working directory.
fs::path Root() {
    const char* dir = std::getenv("VELLMARK_CONTENT");
    return dir ? fs::path(dir) : fs::path("content");
}

// Binary mode keeps line breaks as they are on disk, which the checks on the last character of a
// list need. A file that cannot be opened reads as empty text and raises no error, so callers test
// for that.
std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// A last line without a line break is kept, and a line break at the very end adds no blank entry.
// Empty text gives no lines.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}

// The tests share one reading of the index, the table list and the phrases. These are static
// because the framework makes a new fixture object for each test, and the tests only read them.
class Shipped : public ::testing::Test {
protected:
    // Runs once, before the first test of the suite.
    static void SetUpTestSuite() {
        for (const auto& n : Lines(Read(Root() / "content.index"))) index.insert(n);
        // The list lies beside the content folder and not in it: for a root of "content" the path
        // is content-staging/tables.list. It names the files made from tables, with their
        // extensions.
        made = Lines(Read(Root().parent_path() / "content-staging" / "tables.list"));
        for (const char* lang : {"English", "Iran"}) {
            YAML::Node table =
                YAML::LoadFile((Root() / "Localizations/Sources" / (std::string(lang) + ".json")).string());
            // Only the keys are kept. The checks ask whether a phrase exists in a language, not
            // what it says.
            for (const auto& kv : table) phrases[lang].insert(kv.first.as<std::string>());
        }
    }
    // Wants a reference without its extension, where Has below wants the full file name. Mixing
    // the two up makes Has report a file that is there as missing.
    static YAML::Node Asset(const std::string& name) { return YAML::LoadFile((Root() / (name + ".yaml")).string()); }
    static bool Has(const std::string& file) { return index.count(file) != 0; }

    static std::set<std::string> index;
    static std::vector<std::string> made;
    static std::map<std::string, std::set<std::string>> phrases;
};
// Static members of this kind need one definition outside the class.
std::set<std::string> Shipped::index;
std::vector<std::string> Shipped::made;
std::map<std::string, std::set<std::string>> Shipped::phrases;

}  // namespace

TEST_F(Shipped, EveryMadeAssetParsesAndEveryNameItGivesResolves) {
    // An unreadable table list would leave the loop below with nothing to do and the test would
    // pass, so a minimum is asked for first.
    ASSERT_GT(made.size(), 100u) << "the table list is missing beside " << Root();
    // Fields that name another asset (".yaml") or an image (".png").
    const std::set<std::string> assetFields = {"_healthFloatAsset", "_shieldFloatAsset", "_delayFloatAsset",
                                               "_valueFloatAsset",  "CharIdRef",         "attribute",
                                               "stepValueAsset",    "baseAssetValue"};
    const std::set<std::string> listFields = {
        "values",          "cardTrainAssets", "Data",         "Packages",     "ResearchUpgradeData",
        "InfantryItems",   "SkirmisherItems", "CalvaryItems", "GeneralItems", "AdvisorItems",
        "ManagementItems", "Cards",           "_stages",      "_chapters"};
    const std::set<std::string> imageFields = {"icon", "LevelBar", "CardBack", "_background"};
    const std::set<std::string> phraseFields = {"displayName", "shortName",   "Description",
                                                "phrase",      "Phrase",      "name",
                                                "description", "DisplayName", "DisplayDamagedName"};
    // Declared before it is given its body, because the lambda calls itself through this variable.
    std::function<void(const std::string&, const YAML::Node&, const std::string&)> check;
    // Walks a document down to its plain values. type stays that of the whole document, while key
    // is the nearest field name, so the entries of a list are judged by the name of the list: each
    // item under _stages is checked as _stages.
    check = [&](const std::string& type, const YAML::Node& n, const std::string& key) {
        if (n.IsMap()) {
            for (const auto& kv : n) check(type, kv.second, kv.first.as<std::string>());
        } else if (n.IsSequence()) {
            for (const auto& item : n) check(type, item, key);
        } else if (n.IsScalar()) {
            const std::string v = n.as<std::string>();
            // The display names of formats and the names of leagues and
            // fields are plain text, not phrases.
            // A chapter's name is a phrase.
            bool plain = (key == "displayName" && type == "CardAttributeFormat") || key == "Name" ||
                         (key == "_name" && type != "ChapterAsset");
            // Tested apart from the chain below, because _name is not among the phrase fields: in
            // other assets it holds plain text.
            if (key == "_name" && type == "ChapterAsset") {
                for (const char* lang : {"English", "Iran"})
                    EXPECT_TRUE(phrases[lang].count(v)) << lang << " lacks " << v;
            }
            // The first branch that fits decides, so a value is checked as one kind of reference
            // only. In a chest container each value except the type counts as an asset name,
            // whatever its field.
            if (assetFields.count(key) || listFields.count(key) || (type == "ChestInfo_Container" && key != "type"))
                EXPECT_TRUE(Has(v + ".yaml")) << type << "." << key << " names " << v;
            else if (imageFields.count(key) || (key == "Value" && type == "Qirv.ReferenceValue.SpriteAsset"))
                EXPECT_TRUE(Has(v + ".png")) << type << "." << key << " shows " << v;
            else if (key == "formatId")
                EXPECT_TRUE(Has("AttributeFormat/" + v + ".yaml")) << v;
            else if (phraseFields.count(key) && !plain) {
                for (const char* lang : {"English", "Iran"})
                    EXPECT_TRUE(phrases[lang].count(v)) << lang << " lacks " << v;
            }
        }
    };
    for (const auto& file : made) {
        SCOPED_TRACE(file);
        EXPECT_TRUE(Has(file));
        // Lists such as card_list_inf.txt are tables' output too, but they hold no YAML, so it is
        // enough that they are shipped. The size is tested first because subtracting 5 from a
        // shorter length would wrap round.
        if (file.size() < 5 || file.substr(file.size() - 5) != ".yaml") continue;
        YAML::Node doc;
        // The node is declared outside so that it can still be used after the macro. A parse error
        // fails this test with the file's name from the trace.
        ASSERT_NO_THROW(doc = YAML::LoadFile((Root() / file).string()));
        // The chapter maps are templates; the game's check loads those.
        if (file.rfind("bundles/campaign/Map.", 0) == 0) continue;
        ASSERT_TRUE(doc["type"]) << "not a data asset";
        // The walk starts with no field name, since the document itself stands under none.
        check(doc["type"].as<std::string>(), doc, "");
    }
}

// Checks that cards and characters point at each other, in both directions and in the same order.
TEST_F(Shipped, TheRosterIsCompleteAndItsIdsMeetUp) {
    // The size of the roster by group, 37 cards in all. Adding or removing a card means changing
    // its number here.
    const std::map<std::string, std::size_t> counts = {{"inf", 9}, {"skr", 7}, {"cav", 6}, {"gen", 10}, {"adv", 5}};
    for (const auto& [group, count] : counts) {
        SCOPED_TRACE(group);
        const std::string cards = Read(Root() / ("card_list_" + group + ".txt"));
        const std::string chars = Read(Root() / ("troop_list_" + group + ".txt"));
        ASSERT_FALSE(cards.empty());
        // A line break at the end would hand an extra blank id to a reader that splits the text at
        // line breaks.
        EXPECT_NE(cards.back(), '\n');
        EXPECT_NE(chars.back(), '\n');
        const auto cardIds = Lines(cards), charIds = Lines(chars);
        ASSERT_EQ(cardIds.size(), count);
        ASSERT_EQ(charIds.size(), count);
        // Line i of one list belongs to line i of the other, so a different sort order in either
        // file fails here even when both hold the right ids.
        for (std::size_t i = 0; i < count; ++i) {
            YAML::Node card = Asset("bundles/card/" + cardIds[i]);
            EXPECT_EQ(card["CharId"].as<std::string>(), charIds[i]);
            YAML::Node ch = Asset("bundles/character_asset/" + charIds[i]);
            EXPECT_EQ(ch["_cardId"].as<std::string>(), cardIds[i]);
            EXPECT_TRUE(Has("Skills/Skill." + charIds[i] + ".yaml")) << charIds[i] << " has no skill";
            EXPECT_TRUE(Has("bundles/card/CardIcon." + cardIds[i] + ".yaml"));
            EXPECT_TRUE(Has("bundles/card/Attribute." + cardIds[i] + ".yaml"));
            // Three dotted parts: type, class, name.
            EXPECT_EQ(std::count(charIds[i].begin(), charIds[i].end(), '.'), 2) << charIds[i];
        }
    }
    // These ids have card assets so that they can be shown or granted like cards, but they are no
    // cards of the roster. Hidden tells the two apart.
    for (const char* id : {"Resource.Gold", "Resource.Diamond", "Point.Exp", "AnyCard.Common", "AnyCard.Rare",
                           "AnyCard.Epic", "AnyCard.Legendary", "Card.EmptyAdvisor"}) {
        ASSERT_TRUE(Has(std::string("CardAsset/") + id + ".yaml")) << id;
        EXPECT_TRUE(Asset(std::string("CardAsset/") + id)["Hidden"].as<bool>()) << id;
    }
}

TEST_F(Shipped, BattleValuesLetAFightLastSeveralBlows) {
    // Every unit on the field survives the hardest level-1 troop hit with
    // its counter bonus, yet falls to a steady stream of the lightest.
    double hardest = 0, lightest = 1e9;
    // Filled for each unit read, including those whose attack is left out of the comparison below.
    std::vector<std::pair<std::string, double>> health;
    // The advisor list is not read, so advisors are held to neither bound.
    for (const char* group : {"inf", "skr", "cav", "gen"})
        for (const auto& id : Lines(Read(Root() / (std::string("troop_list_") + group + ".txt")))) {
            YAML::Node ch = Asset("bundles/character_asset/" + id);
            // Recorded before the skip below, so that generals and healers too must withstand the
            // hardest blow. Shields are not counted.
            health.emplace_back(id, Asset(ch["_healthFloatAsset"].as<std::string>())["Value"].as<double>());
            YAML::Node skill = Asset("Skills/Skill." + id);
            // Only troops that deal damage set the bounds. Healers would give the amount they mend
            // and generals are not the ordinary attackers the test is about.
            if (skill["_type"].as<std::string>() != "Damage" || id.rfind("Troop.", 0) != 0) continue;
            double v = Asset(skill["_valueFloatAsset"].as<std::string>())["Value"].as<double>();
            // The factor is the counter bonus: a troop that strikes for 100 counts as 150. The
            // lightest blow is taken without it, so both bounds assume the worse case.
            hardest = std::max(hardest, v * 1.5);
            lightest = std::min(lightest, v);
        }
    ASSERT_FALSE(health.empty());
    // Zero would make the division below meaningless.
    ASSERT_GT(lightest, 0);
    for (const auto& [id, hp] : health) {
        EXPECT_GT(hp, hardest) << id << " falls to one blow";
        // With a lightest blow of 10, for example, a unit must have less than 2000 health.
        EXPECT_LT(hp / lightest, 200) << id << " can hardly be brought down";
    }
}

TEST_F(Shipped, BattleValuesLetInfantryMeetTheEnemyAndNoHealerOutlastAnAttacker) {
    // Nothing limits a battle's length, so the values must end it: every
    // unit moves at the speed its card shows, infantry crosses the gap
    // between the two front lines (6, less a blow's reach of 1) within the
    // 5 s the battle gives it, and no healer mends as fast as the weakest
    // lone troop strikes, or the two could trade blows for ever.
    double weakest = 1e9;
    // Healers are gathered first and compared after the loop, because the weakest attacker is
    // known only when all units have been read.
    std::vector<std::pair<std::string, double>> healers;
    for (const char* group : {"inf", "skr", "cav", "gen"})
        for (const auto& id : Lines(Read(Root() / (std::string("troop_list_") + group + ".txt")))) {
            SCOPED_TRACE(id);
            // This is the unit's own object, apart from the character asset that describes it. Its
            // speed is copied there from the tables, and the check below shows that the two agree.
            YAML::Node unit = YAML::LoadFile((Root() / "bundles/character" / ("Obj." + id + ".yaml")).string());
            // Without this entry the unit would not move at the speed its card shows, and the read
            // below would throw.
            ASSERT_TRUE(unit["components"]["Movement"]["speed"]) << "no speed of its own";
            double speed = unit["components"]["Movement"]["speed"].as<double>();
            EXPECT_DOUBLE_EQ(speed, Asset("data/battle/Speed." + id)["Value"].as<double>());
            EXPECT_GT(speed, 0);
            // The class is the middle part of the id, so infantry generals are held to the same
            // limit as infantry troops.
            if (id.find(".Inf.") != std::string::npos) {
                // The gap left is 5 units in 5 seconds, so the slowest speed allowed is 1.
                EXPECT_GE(speed * 5, 6.0 - 1.0) << "too slow to reach";
            }
            YAML::Node skill = Asset("Skills/Skill." + id);
            // Strength over time is the amount of one use divided by its delay: 110 every 1.6
            // seconds makes 68.75 a second.
            double perSecond = Asset(skill["_valueFloatAsset"].as<std::string>())["Value"].as<double>() /
                               Asset(skill["_delayFloatAsset"].as<std::string>())["Value"].as<double>();
            // Any unit that heals is gathered here, generals too, but only troops lower the
            // weakest attack. A general that deals damage is left out of both.
            if (skill["_type"].as<std::string>() == "Healing")
                healers.emplace_back(id, perSecond);
            else if (id.rfind("Troop.", 0) == 0)
                weakest = std::min(weakest, perSecond);
        }
    // Without a healer the comparison would have nothing to test and would pass.
    ASSERT_FALSE(healers.empty());
    for (const auto& [id, perSecond] : healers) EXPECT_LT(perSecond, weakest) << id;
}

// Samples each family of tables instead of reading all rows, then checks that research stays
// within a player's reach.
TEST_F(Shipped, TablesHoldEveryFamily) {
    YAML::Node upgrades = Asset("CardUpgradeData_Container")["Data"];
    // The last level of each rarity. The row must exist and the next one must not, so a table that
    // is too short and one that is too long both fail. The 13 for Common is also where the
    // campaign's levels end.
    for (const auto& [rarity, top] :
         std::map<std::string, int>{{"Common", 13}, {"Rare", 11}, {"Epic", 8}, {"Legendary", 4}}) {
        EXPECT_TRUE(upgrades["Card." + rarity + "." + std::to_string(top)]) << rarity;
        EXPECT_FALSE(upgrades["Card." + rarity + "." + std::to_string(top + 1)]) << rarity;
    }
    for (const char* g : {"Inf", "Skr", "Cav", "Gen", "Adv"})
        EXPECT_TRUE(Has(std::string("data/train/Train.") + g + ".1.yaml")) << g;
    std::size_t formats = 0;
    // Each comparison gives 0 or 1, so the sum is the number of files in that folder.
    for (const auto& f : index) formats += f.rfind("AttributeFormat/", 0) == 0;
    EXPECT_EQ(formats, 13u);
    for (const char* r : {"Common", "Rare", "Epic", "Legendary"})
        for (const char* k : {"Hero", "Troop"})
            EXPECT_TRUE(Has(std::string("RarityAsset/Rarity.") + r + "." + k + ".yaml"));
    for (const char* e : {"Forest", "Desert", "Spring", "Winter", "Bamboo", "Swamp"})
        EXPECT_TRUE(Has(std::string("Environments/Environment.") + e + ".Default.yaml")) << e;
    EXPECT_GE(Asset("League_Container")["Leagues"].size(), 2u);
    YAML::Node research = Asset("ResearchItems");
    bool troopTech = false;
    // Sets the flag when one entry matches and leaves it set through the rest of the list.
    for (const auto& t : research["ManagementItems"]) troopTech |= t.as<std::string>() == "data/techs/Tech_Eco_Troop";
    EXPECT_TRUE(troopTech);
    for (const char* list : {"InfantryItems", "SkirmisherItems", "CalvaryItems", "GeneralItems", "AdvisorItems"})
        EXPECT_GT(research[list].size(), 0u) << list;

    // Research asks only for player levels the player can reach: levels
    // that exist, within the experience a first run of the campaign gives
    // (docs/content.md keeps the budget).
    const int budget = 1500;
    YAML::Node levels = Asset("PlayerLevelData_Container")["Data"];
    int highest = 0;
    // Finds the highest player level that any research step asks for; the items name their cost
    // files by reference.
    for (const auto& r : Asset("ResearchCostData_Container")["ResearchUpgradeData"])
        highest = std::max(highest, Asset(r.as<std::string>())["LevelReq"].as<int>());
    int exp = 0;
    // Reaching a level means filling the ones below it, so its own requirement is not added: for
    // level 3 the sum is ReqExp of level 1 plus that of level 2. A hole in the level table stops
    // the test.
    for (int l = 1; l < highest; ++l) {
        ASSERT_TRUE(levels["Player.Level." + std::to_string(l)]) << l;
        exp += levels["Player.Level." + std::to_string(l)]["ReqExp"].as<int>();
    }
    // The loop ends one level short, so the level itself is checked here.
    EXPECT_TRUE(levels["Player.Level." + std::to_string(highest)]);
    EXPECT_LE(exp, budget);
}

// Follows the starting save through the same assets the game data is made of: the army must be
// valid, owned and within its size, and the first upgrades must be affordable.
TEST_F(Shipped, ANewGameCanFieldItsArmyAndUpgradeItsFirstInfantryTwice) {
    YAML::Node save = YAML::LoadFile((Root() / "player_data.json").string());
    YAML::Node army = save["Army.Attack.1"];
    // The start of the id that each slot accepts. Generals and advisors are told by their type
    // alone, while troops must also have the class of their slot.
    const std::map<std::string, std::string> slotPrefix = {
        {"Inf", "Troop.Inf."}, {"Skr", "Troop.Skr."}, {"Cav", "Troop.Cav."}, {"Gen", "General."}, {"Adv", "Advisor."}};
    int size = 0;
    std::set<std::string> fielded;
    for (const auto& [slot, prefix] : slotPrefix) {
        SCOPED_TRACE(slot);
        ASSERT_TRUE(army[slot]);
        const std::string id = army[slot]["Id"].as<std::string>();
        // rfind with position 0 looks only at the start of the text, so 0 means that the id begins
        // with the prefix.
        EXPECT_EQ(id.rfind(prefix, 0), 0u) << id;
        EXPECT_GT(army[slot]["Qty"].as<int>(), 0);
        ASSERT_TRUE(Has("bundles/character_asset/" + id + ".yaml"));
        // The army names characters and the save keeps its records by card, so the character asset
        // is used to get from one to the other.
        const std::string card = Asset("bundles/character_asset/" + id)["_cardId"].as<std::string>();
        fielded.insert(card);
        ASSERT_TRUE(save[card]) << card << " has no record";
        EXPECT_GE(save[card]["Lvl"].as<int>(), 1);
        // Generals and advisors take no room in the army; only troops are added up.
        if (prefix.rfind("Troop.", 0) == 0) {
            const std::string s = Asset("bundles/character_asset/" + id)["_charSize"].as<std::string>();
            // A unit takes as many cells as its size has marks, 1, 2 or 4: ten of size O and three
            // of size OO make 10 + 3 * 2 = 16.
            size += army[slot]["Qty"].as<int>() * static_cast<int>(s == "O" ? 1 : s == "OO" ? 2 : 4);
        }
    }
    // A new player is at level 1, so that row gives the limit.
    EXPECT_LE(size, Asset("PlayerLevelData_Container")["Data"]["Player.Level.1"]["ArmySize"].as<int>());
    // Cards the player must own from the start, whether they are in the army or not.
    for (const char* owned : {"Card.Caldor", "Card.Vesperin", "Card.Longbowman"}) {
        ASSERT_TRUE(save[owned]) << owned;
        EXPECT_GE(save[owned]["Lvl"].as<int>(), 1) << owned;
    }
    // The Longbowman is owned but must not be in the army, so a new player has a card left over to
    // put in.
    EXPECT_FALSE(fielded.count("Card.Longbowman"));

    // The first line of the list is the first infantry card. front() relies on the list not being
    // empty, which the roster test checks on its own.
    const std::string first = Lines(Read(Root() / "card_list_inf.txt")).front();
    YAML::Node card = save[first];
    const std::string rarity = Asset("CardAsset/" + first)["Rarity"].as<std::string>();
    YAML::Node rows = Asset("CardUpgradeData_Container")["Data"];
    int copies = 0, gold = 0;
    // A row holds the cost of reaching its level, so a card at level 1 reads rows 2 and 3.
    for (int step = 1; step <= 2; ++step) {
        YAML::Node row = rows["Card." + rarity + "." + std::to_string(card["Lvl"].as<int>() + step)];
        ASSERT_TRUE(row);
        copies += row["CardReq"].as<int>();
        gold += row["GoldCost"].as<int>();
    }
    // Copies and gold are compared with the sum of both steps, since what the first upgrade spends
    // is gone when the second is paid.
    EXPECT_GE(card["Qty"].as<int>(), copies);
    EXPECT_GE(save["Profile.Default"]["gold"].as<int>(), gold);
}

// Works from the shipped units outward and collects the component names they reach, then asks for
// each listed class by name. A class that no unit reaches any more fails here.
TEST_F(Shipped, EveryAiSpawnerAndSpecialProjectileServesSomeCharacter) {
    // What a character's unit carries: its components and, through each of
    // its skills, the projectile it launches and every child that releases.
    std::map<std::string, std::set<std::string>> usedBy;
    std::function<void(const std::string&, const std::string&, int)> projectile;
    // Follows one projectile and those it releases in turn. A failed assertion leaves this call
    // only, so the search goes on with the next projectile.
    projectile = [&](const std::string& who, const std::string& name, int depth) {
        ASSERT_TRUE(Has(name + ".yaml")) << who << " launches " << name;
        YAML::Node doc = Asset(name);
        for (const auto& kv : doc["components"]) {
            usedBy[kv.first.as<std::string>()].insert(who);
            // Components use either spelling for the projectile they release. The depth limit ends
            // the search when projectiles name each other in a ring; the deepest one read has
            // depth 4.
            for (const char* key : {"projectileRef", "_projectileRef"})
                if (kv.second[key] && depth < 4) projectile(who, kv.second[key].as<std::string>(), depth + 1);
        }
    };
    int units = 0;
    for (const auto& file : index) {
        if (file.rfind("bundles/character/Obj.", 0) != 0) continue;
        // 22 is the length of "bundles/character/Obj." and 5 that of ".yaml", so
        // "bundles/character/Obj.Troop.Inf.Swordsman.yaml" gives Troop.Inf.Swordsman.
        const std::string who = file.substr(22, file.size() - 22 - 5);
        ++units;
        YAML::Node unit = Asset("bundles/character/Obj." + who);
        for (const auto& kv : unit["components"]) usedBy[kv.first.as<std::string>()].insert(who);
        // A unit may have several skills, and each can launch a projectile of its own.
        for (const auto& entry : unit["components"]["Skill"]["skills"]) {
            const std::string skill = entry["skill"].as<std::string>();
            ASSERT_TRUE(Has(skill + ".yaml")) << who << " names " << skill;
            // A skill without a projectile is passed over; the node tests false when the field is
            // missing.
            if (YAML::Node p = Asset(skill)["_projectile"]) projectile(who, p.as<std::string>(), 0);
        }
    }
    // More than the 37 units of the roster, because enemies and summoned units have objects too.
    EXPECT_GT(units, 40);
    for (const char* cls : {"InfantryAI",
                            "SwordsmanAI",
                            "FootKnightAI",
                            "MiniStoneAI",
                            "MinibombAI",
                            "SkirmisherAI",
                            "MatchlockAI",
                            "ChevalierAI",
                            "FireCavalryAI",
                            "HorseArcherAI",
                            "KosuriAI",
                            "NinjaAI",
                            "DrevikAI",
                            "SorhanAI",
                            "FireDragonAI",
                            "TurtleAI",
                            "MaelisAI",
                            "MorishiAI",
                            "OstrandAI",
                            "QadrinAI",
                            "FenwoldAI",
                            "AdvisorAI",
                            "ProjectileSpawner",
                            "ProjSpawner_ArrowRain",
                            "ProjSpawner_Bomb",
                            "ProjSpawner_DefensiveWard",
                            "ProjSpawner_Stoneball",
                            "ProjSpawner_Thunderbolt",
                            "Proj_EasterWind",
                            "Proj_Meteor",
                            "Proj_MorishiBuff",
                            "Proj_Sorhan_Buff",
                            "Projectile_Tiejun"})
        EXPECT_FALSE(usedBy[cls].empty()) << cls << " serves no character";
    // The units that are no card stay out of every list a player sees.
    for (const char* group : {"inf", "skr", "cav", "gen", "adv"})
        for (const auto& id : Lines(Read(Root() / (std::string("troop_list_") + group + ".txt"))))
            EXPECT_TRUE(id.rfind("Enemy.", 0) != 0 && id.rfind("Summon.", 0) != 0) << id << " is listed";
    // Enemies and summoned units still need a character, a skill and a body in red, but no link to
    // a card.
    for (const char* id : {"Enemy.Inf.Drevik", "Enemy.Inf.Morishi", "Enemy.Cav.Dragon", "Enemy.Inf.Turtle",
                           "Summon.Inf.WarDog", "Summon.Inf.Skeleton", "Summon.Inf.SpiritWolf"}) {
        SCOPED_TRACE(id);
        YAML::Node ch = Asset(std::string("bundles/character_asset/") + id);
        EXPECT_FALSE(ch["_cardId"]);
        EXPECT_TRUE(Has(std::string("Skills/Skill.") + id + ".yaml"));
        EXPECT_TRUE(Has(std::string("bundles/character/Unit.") + id + ".red.yaml"));
    }
}

// Enemies and summoned units come from tables of their own. The first half checks what they
// produce, the second half the rows that must be refused.
TEST(TableExpander, FieldUnitsAndExtraSkillsMakeCharactersWithoutCards) {
    tables::Expander e;
    e.Add("field_units.csv",
          "Id,Type,Form,Size,Health,Shield,Attack,Delay,Range,Skill,Target,Accuracy,Launch,Speed,Projectile\n"
          "Enemy.Cav.Dragon,General,L,O,5000,400,160,6,Ranged,Damage,Opponent,Miss,Top,1.6,Fireball\n"
          "Summon.Inf.Skeleton,Troop,S,O,220,0,18,1,Melee,Damage,Opponent,Collision,Front,2,Strike\n");
    // The extra skill refers to a unit of the other table by its full id and adds a name of its
    // own.
    e.Add("unit_skills.csv",
          "Id,Name,Attack,Delay,Range,Skill,Target,Accuracy,Launch,Projectile\n"
          "Enemy.Cav.Dragon,Summon,1,0,None,Healing,Ally,Definite,Top,Summon\n");
    auto files = e.Expand();
    YAML::Node dragon = YAML::Load(files.at("bundles/character_asset/Enemy.Cav.Dragon.yaml"));
    EXPECT_EQ(dragon["_type"].as<std::string>(), "General");
    EXPECT_FALSE(dragon["_cardId"]);
    // The placeholder {c} stays in the asset as written; it is not filled in by the expander.
    EXPECT_EQ(dragon["graphicId"].as<std::string>(), "Unit.Enemy.Cav.Dragon.{c}");
    EXPECT_EQ(YAML::Load(files.at("data/battle/Health.Enemy.Cav.Dragon.yaml"))["Value"].as<double>(), 5000);
    // Size O is written as the number 1, the cells one such unit takes.
    EXPECT_EQ(YAML::Load(files.at("data/battle/Size.Summon.Inf.Skeleton.yaml"))["Value"].as<double>(), 1);
    // The file name joins the unit's id and the skill's name, which keeps the extra skill apart
    // from the dragon's main one.
    YAML::Node summon = YAML::Load(files.at("Skills/Skill.Enemy.Cav.Dragon.Summon.yaml"));
    EXPECT_EQ(summon["_projectile"].as<std::string>(), "Battle/Projectiles/Summon");
    EXPECT_TRUE(summon["_allowNullProjectile"].as<bool>());
    EXPECT_EQ(summon["_valueFloatAsset"].as<std::string>(), "data/battle/Skill.Enemy.Cav.Dragon.Summon.Value");
    // The extra skill is added to the main skill from field_units.csv and does not replace it.
    EXPECT_TRUE(files.count("Skills/Skill.Enemy.Cav.Dragon.yaml"));
    // No file made from these two tables may belong to a card or to a list of cards or troops, as
    // players would then see these units among their own.
    for (const auto& [name, text] : files) {
        EXPECT_EQ(name.find("Card"), std::string::npos) << name;
        EXPECT_EQ(name.find("_list_"), std::string::npos) << name;
    }

    const std::string head =
        "Id,Type,Form,Size,Health,Shield,Attack,Delay,Range,Skill,Target,Accuracy,Launch,Speed,Projectile\n";
    // Begins at the comma after the id, so each case puts its own id in front and the rest of the
    // row is known to be valid.
    const std::string tail = ",Troop,S,O,220,0,18,1,Melee,Damage,Opponent,Collision,Front,2,Strike\n";
    // Troop is refused as a first part here, since units of that kind belong to the roster.
    EXPECT_EQ(ErrorOf({{"field_units.csv", head + "Troop.Inf.Skeleton" + tail}}),
              "field_units.csv:2: 'Id' is Enemy.<class>.<name> or Summon.<class>.<name>");
    EXPECT_EQ(ErrorOf({{"field_units.csv", head + "Summon.Inf.Skeleton" + tail + "Summon.Inf.Skeleton" + tail}}),
              "field_units.csv:3: 'Summon.Inf.Skeleton' is listed twice");
    EXPECT_EQ(
        ErrorOf({{"field_units.csv",
                  head + "Summon.Inf.Dog" + ",Troop,S,O,220,0,18,1,Melee,Damage,Opponent,Collision,Front,0,Strike\n"}}),
        "field_units.csv:2: a unit on the field needs a speed above 0");
    // The skill's name becomes part of a file name, so a slash in it would place the file in
    // another folder. The check works on this table alone, without the unit it names.
    EXPECT_EQ(ErrorOf({{"unit_skills.csv",
                        "Id,Name,Attack,Delay,Range,Skill,Target,Accuracy,Launch,Projectile\n"
                        "Enemy.Cav.Dragon,../x,1,0,None,Healing,Ally,Definite,Top,Summon\n"}}),
              "unit_skills.csv:2: 'Name' holds '/': ids use letters, digits, '.', '_' and '-'");
}
