// The campaign table: a small campaign becomes its stage, chapter, map and
// framing assets; a bad row names its file and line; and the campaign the
// game ships holds its ten chapters, gives every card a player can earn,
// brings in new enemies chapter by chapter and lays each map's stages out
// along its road without crowding.
#include <gtest/gtest.h>
#include <yaml-cpp/yaml.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Expander.h"

namespace fs = std::filesystem;

namespace {

// Three cards carry the cases below. The Horseman's size OO takes two grid cells a unit, so a row
// of x3 totals 6 where three Swordsmen would total 3. Maelis is a General, which makes her card a
// Hero reward although her class is Cav.
const std::string kRoster =
    "Name,Type,Class,Rarity,Role,Form,Size,Health,Shield,Attack,Delay,Range,Skill,Target,Accuracy,Launch,Speed\n"
    "Swordsman,Troop,Inf,Common,line,S,O,360,0,24,1.0,Melee,Damage,Opponent,Collision,Front,2.0\n"
    "Horseman,Troop,Cav,Common,charge,M,OO,440,0,45,1.5,Charge,Damage,Opponent,Collision,Front,4.0\n"
    "Maelis,General,Cav,Rare,raider,L,O,1600,200,160,6,Charge,Damage,Opponent,Collision,Front,3.5\n";
// Drevik stands in this table and not in the roster, so he has no card. A campaign row names him
// by the last part of his id, and the stage carries the full Enemy.Inf.Drevik.
const std::string kFieldUnits =
    "Id,Type,Form,Size,Health,Shield,Attack,Delay,Range,Skill,Target,Accuracy,Launch,Speed,Projectile\n"
    "Enemy.Inf.Drevik,General,L,O,2600,300,230,7,Melee,Damage,Opponent,Collision,Front,1.9,Sweep\n";
// Only two fields have rows. Desert is left out on purpose of the bad-row test, where it is an
// allowed field name without a table row, while Moon is not an allowed name at all.
const std::string kFields = "Id,Name\nEnvironment.Forest.Default,Forest\nEnvironment.Winter.Default,Winter\n";
const std::string kHead = "Chapter,Stage,Environment,Level,Map,Road,Inf,Skr,Cav,Gen,Adv,Reward\n";
// A blank Stage cell marks a chapter row. The road is in pixels from the art's top left corner: it
// runs 400 right from 1900:1100, then 800 up to 2300:300, and 100 pixels make one world unit.
const std::string kChapter = "1,,Forest,1,4000x2000,1900:1100 2300:1100 2300:300,,,,,,\n";

// The map hands out its tables in name order, so campaign.csv is added before the environments,
// enemy units and roster it refers to. References can therefore be resolved only once all tables
// are in, in Expand, not in Add.
std::map<std::string, std::string> Sources(const std::string& campaign) {
    return {{"roster.csv", kRoster},
            {"field_units.csv", kFieldUnits},
            {"environments.csv", kFields},
            {"campaign.csv", campaign}};
}

// Each call uses a new expander, so no rows carry over between cases. The result maps the path of
// each made file to its text, and a TableError passes through to the caller.
std::map<std::string, std::string> Expand(const std::string& campaign) {
    tables::Expander e;
    for (const auto& [name, text] : Sources(campaign)) e.Add(name, text);
    return e.Expand();
}

// A campaign that is accepted gives back no message, which matches none of the expected errors and
// so fails its case. Exceptions of other types are not caught here and fail the whole test.
std::string ErrorOf(const std::string& campaign) {
    try {
        Expand(campaign);
    } catch (const tables::TableError& err) {
        return err.what();
    }
    return "";
}

}  // namespace

// The three stage rows differ on purpose: the first leaves its field to the chapter, the second
// names its own field and holds riders, and the last is led by a general.
TEST(CampaignTable, AChapterBecomesItsStagesChapterAssetAndMap) {
    auto files = Expand(kHead + kChapter +
                        "1,0,,,,,Swordsman x4 L1,,,,,Resource.Gold:40 Resource.Exp:3 Card.Swordsman:2\n"
                        "1,1,Winter,,,,,,Horseman x3 L2,,,Card.Maelis:1\n"
                        "1,2,,,,,Swordsman x6 L3,,Horseman x2 L3,Drevik L3,,Resource.Gold:90\n");

    // at() throws when the expander did not make that path, so a missing asset ends the test here
    // instead of being read as a blank document.
    YAML::Node first = YAML::Load(files.at("data/stages/Campaign.1.Stage.0.yaml"));
    EXPECT_EQ(first["type"].as<std::string>(), "StageData_Editor");
    EXPECT_EQ(first["StageId"].as<std::string>(), "Campaign.1.Stage.0");
    // The stage row leaves Environment blank and takes Forest from its chapter row. The short name
    // is widened to the full id used in environments.csv.
    EXPECT_EQ(first["EnvironmentId"].as<std::string>(), "Environment.Forest.Default");
    EXPECT_EQ(first["Army"]["Inf"]["Id"].as<std::string>(), "Troop.Inf.Swordsman");
    EXPECT_EQ(first["Army"]["Inf"]["Qty"].as<int>(), 4);
    // A slot without troops is still written, with a quantity of 0, so readers of a stage find all
    // slots present.
    EXPECT_EQ(first["Army"]["Cav"]["Id"].as<std::string>(), "");
    EXPECT_EQ(first["Army"]["Cav"]["Qty"].as<int>(), 0);
    // Rewards keep the order of the cell, which the indexes below rely on. The assertion stops the
    // test before an index could miss.
    ASSERT_EQ(first["Reward"].size(), 3u);
    EXPECT_EQ(first["Reward"][1]["Id"].as<std::string>(), "Resource.Exp");
    EXPECT_EQ(first["Reward"][1]["Type"].as<std::string>(), "Resource");
    // A card's reward type follows the roster's Type column: Swordsman is a Troop here, and
    // Maelis, a General, is a Hero in the next stage.
    EXPECT_EQ(first["Reward"][2]["Type"].as<std::string>(), "Troop");
    EXPECT_EQ(first["Reward"][2]["Qty"].as<int>(), 2);
    EXPECT_EQ(first["CardReward"].size(), 0u);

    YAML::Node second = YAML::Load(files.at("data/stages/Campaign.1.Stage.1.yaml"));
    // The row's own Winter wins over the chapter's Forest.
    EXPECT_EQ(second["EnvironmentId"].as<std::string>(), "Environment.Winter.Default");
    // Riders count twice in the army's grid cells.
    EXPECT_EQ(second["Army"]["Cav"]["_total"].as<int>(), 6);
    EXPECT_EQ(second["Army"]["Cav"]["Lvl"].as<int>(), 2);
    EXPECT_EQ(second["Reward"][0]["Type"].as<std::string>(), "Hero");

    YAML::Node last = YAML::Load(files.at("data/stages/Campaign.1.Stage.2.yaml"));
    EXPECT_EQ(last["Army"]["Gen"]["Id"].as<std::string>(), "Enemy.Inf.Drevik");
    // A general is written without a count, as in "Drevik L3", and the quantity becomes 1.
    EXPECT_EQ(last["Army"]["Gen"]["Qty"].as<int>(), 1);
    EXPECT_TRUE(last["Army"]["Gen"]["IsHero"].as<bool>());

    YAML::Node chapter = YAML::Load(files.at("bundles/campaign/Asset.Campaign.1.yaml"));
    EXPECT_EQ(chapter["type"].as<std::string>(), "ChapterAsset");
    EXPECT_EQ(chapter["_chapterId"]["_value"].as<std::string>(), "Campaign.1");
    EXPECT_EQ(chapter["_index"].as<int>(), 1);
    // The chapter's name is a phrase key built from its number, to be looked up in the language
    // tables, not the text a player reads.
    EXPECT_EQ(chapter["_name"].as<std::string>(), "campaign.chapter.1");
    ASSERT_EQ(chapter["_stages"].size(), 3u);
    // Assets refer to each other by path without the extension, so ".yaml" is added when a
    // reference is opened.
    EXPECT_EQ(chapter["_stages"][2].as<std::string>(), "data/stages/Campaign.1.Stage.2");
    EXPECT_EQ(chapter["chapterBundleName"].as<std::string>(), "Map.Campaign.1");
    YAML::Node container = YAML::Load(files.at("CampaignData_Container.yaml"));
    EXPECT_EQ(container["_chapters"][0].as<std::string>(), "bundles/campaign/Asset.Campaign.1");

    // The map: the art's size in world units, one node a stage in one chain,
    // spread evenly along the road (its length is 1200 pixels, so a node
    // every 6 units), each framed at the middle of the screen unless that
    // would show past the art's edge: the view is 10.8 units high, so on a
    // map 20 high its middle keeps within 4.6 of the map's. The view is kept
    // over the art alone, so that the screen never shows past it.
    YAML::Node map = YAML::Load(files.at("bundles/campaign/Map.Campaign.1.yaml"));
    EXPECT_EQ(map["components"]["SpriteRenderer"]["sprite"].as<std::string>(), "art/campaign/chapter_1");
    EXPECT_DOUBLE_EQ(map["children"]["Bounds"]["scale"][0].as<double>(), 40);
    EXPECT_DOUBLE_EQ(map["children"]["Bounds"]["scale"][1].as<double>(), 20);
    YAML::Node nodes = map["components"]["ChapterMap_Campaign"]["_stageNodes"];
    ASSERT_EQ(nodes.size(), 3u);
    // Pixels turn into units around the middle of the art, with y pointing up: x = (px - 2000) /
    // 100 and y = (1000 - py) / 100. The second node lies 600 pixels along the road, 400 right and
    // then 200 up, at 2300:900, which gives (3, 1).
    const std::vector<std::pair<double, double>> at = {{-1, -1}, {3, 1}, {3, 7}};
    // The third node at y = 7 would frame past the top edge, so it is held at 20 / 2 - 10.8 / 2 =
    // 4.6. The other two lie within that limit and keep their own height.
    const std::vector<double> framedY = {-1, 1, 4.6};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // Node names count from 1 and stage ids from 0, so "Stage 1" carries Campaign.1.Stage.0.
        const std::string name = "Stage " + std::to_string(i + 1);
        EXPECT_EQ(nodes[i].as<std::string>(), name);
        YAML::Node node = map["children"][name];
        // Looking up a missing key in yaml-cpp gives a node that tests false, and reading a value
        // from it would throw.
        ASSERT_TRUE(node);
        EXPECT_EQ(node["from"].as<std::string>(), "Campaign/StageNode");
        EXPECT_EQ(node["_id"].as<std::string>(), "Campaign.1.Stage." + std::to_string(i));
        EXPECT_FALSE(node["_isTutorial"].as<bool>());
        EXPECT_DOUBLE_EQ(node["at"][0].as<double>(), at[i].first);
        EXPECT_DOUBLE_EQ(node["at"][1].as<double>(), at[i].second);
        // Each node names just the one that follows it, which makes the nodes a single chain, and
        // the last one leads nowhere.
        if (i < 2) {
            ASSERT_EQ(node["_branchNodes"].size(), 1u);
            EXPECT_EQ(node["_branchNodes"][0].as<std::string>(), "Stage " + std::to_string(i + 2));
        } else {
            EXPECT_EQ(node["_branchNodes"].size(), 0u);
        }
        EXPECT_EQ(node["children"]["Name"]["components"]["SpriteRenderer"]["sprite"].as<std::string>(),
                  "art/campaign/node/label_" + std::to_string(i + 1));
        // Each node points to a settings file of its own, again without the extension.
        const std::string focus = node["focusSettings"].as<std::string>();
        YAML::Node frame = YAML::Load(files.at(focus + ".yaml"))["cameraDatas"];
        ASSERT_EQ(frame.size(), 2u);
        for (std::size_t k = 0; k < 2; ++k) {
            // The stored position is the framed point with its signs turned: the third stage,
            // framed at (3, 4.6), is stored as (-3, -4.6). Both camera entries must hold the same
            // point.
            EXPECT_DOUBLE_EQ(frame[k]["cameraPos"][0].as<double>(), -at[i].first);
            EXPECT_DOUBLE_EQ(frame[k]["cameraPos"][1].as<double>(), -framedY[i]);
        }
    }
}

// Messages are compared whole, so a change of wording in the expander needs the same change here.
TEST(CampaignTable, ABadRowNamesItsFileAndLine) {
    // A correct stage row, for the cases where the fault lies in the order of the rows and not in
    // a cell.
    const std::string ok = "1,0,,,,,Swordsman x4 L1,,,,,Resource.Gold:40\n";
    // The label in what is printed only when its case fails; rows is the table's text below the
    // head.
    struct Case {
        const char* what;
        std::string rows;
        std::string error;
    };
    const std::vector<Case> cases = {
        {"unknown unit", kChapter + "1,0,,,,,Swordman x4 L1,,,,,\n",
         "campaign.csv:3: 'Inf' names 'Swordman', which is neither a card nor an enemy general"},
        {"unit in another class's slot", kChapter + "1,0,,,,,Horseman x4 L1,,,,,\n",
         "campaign.csv:3: 'Horseman' fights in the Cav slot, not in 'Inf'"},
        {"troop without units", kChapter + "1,0,,,,,Swordsman L1,,,,,\n",
         "campaign.csv:3: 'Inf' gives no number of units (x6)"},
        {"general with units", kChapter + "1,0,,,,,,,,Drevik x2 L1,,\n",
         "campaign.csv:3: 'Gen' is written \"Name LLEVEL\", and 'x2' is not part of that"},
        {"experience no one grants", kChapter + "1,0,,,,,,,,,,Point.Exp:5\n",
         "campaign.csv:3: 'Point.Exp' is never granted; a stage gives experience as 'Resource.Exp'"},
        {"random card", kChapter + "1,0,,,,,,,,,,AnyCard.Rare:1\n",
         "campaign.csv:3: 'AnyCard.Rare' is not something a win grants: gold, diamonds, experience or a card"},
        {"chest", kChapter + "1,0,,,,,,,,,,Chest.Wood.1:1\n",
         "campaign.csv:3: 'Chest.Wood.1' is not something a win grants: gold, diamonds, experience or a card"},
        {"reward without quantity", kChapter + "1,0,,,,,,,,,,Resource.Gold\n",
         "campaign.csv:3: a reward is ID:QTY, not 'Resource.Gold'"},
        {"stage gap", kChapter + ok + "1,2,,,,,Swordsman x4 L1,,,,,\n",
         "campaign.csv:4: stages run 0, 1, 2... without gaps; expected 1"},
        {"chapter gap", "2,,Forest,1,1000x800,100:700 500:700,,,,,,\n",
         "campaign.csv:2: chapters run 1, 2, 3... without gaps; expected 1"},
        {"stage before its chapter", ok, "campaign.csv:2: a stage row comes after its chapter's row"},
        {"unknown field", kChapter + "1,0,Moon,,,,Swordsman x4 L1,,,,,\n",
         "campaign.csv:3: 'Environment' is 'Moon', not one of Forest, Desert, Spring, Winter, Bamboo, Swamp"},
        {"field without its table row", kChapter + "1,0,Desert,,,,Swordsman x4 L1,,,,,\n",
         "campaign.csv:3: the field 'Environment.Desert.Default' is not in environments.csv"},
        {"road off the map", "1,,Forest,1,1000x800,100:700 1200:700,,,,,,\n",
         "campaign.csv:2: the bend '1200:700' lies outside the map"},
        {"chapter without stages",
         kChapter + "2,,Forest,1,1000x800,100:700 500:700,,,,,,\n" + "2,0,,,,,Swordsman x1 L1,,,,,\n",
         "campaign.csv:2: chapter 1 has no stages"},
        {"level past the last", kChapter + "1,0,,,,,Swordsman x4 L14,,,,,\n",
         "campaign.csv:3: 'Inf' asks for level 14; levels end at 13"},
    };
    // EXPECT lets the remaining cases run after one fails.
    for (const auto& c : cases) EXPECT_EQ(ErrorOf(kHead + c.rows), c.error) << c.what;
}

// ---- the campaign as shipped --------------------------------------------------

namespace {

// Without the variable the path is relative, so the tests must then be run from the folder that
// holds content.
fs::path Root() {
    const char* dir = std::getenv("VELLMARK_CONTENT");
    return dir ? fs::path(dir) : fs::path("content");
}

// Takes a reference as assets write it, without the extension. LoadFile throws when the file
// cannot be opened.
YAML::Node Asset(const std::string& name) { return YAML::LoadFile((Root() / (name + ".yaml")).string()); }

bool Shipped(const std::string& file) {
    // The index is read on the first call and kept for the rest of the run. If it cannot be opened
    // the set stays empty and each file counts as not shipped.
    static const std::set<std::string> index = [] {
        std::set<std::string> names;
        std::ifstream in(Root() / "content.index");
        for (std::string l; std::getline(in, l);) names.insert(l);
        return names;
    }();
    return index.count(file) != 0;
}

// stages follows the order of the asset's _stages list, so a stage's place in the vector is also
// its number. YAML nodes are handles to shared data, so copying a chapter does not copy its
// documents.
struct ShippedChapter {
    YAML::Node asset, map;
    std::vector<YAML::Node> stages;
};

// Starts at the container and follows the references from there, so chapters come in the
// container's order and not in that of the folder. Each call reads the files again.
std::vector<ShippedChapter> Chapters() {
    std::vector<ShippedChapter> out;
    for (const auto& ref : Asset("CampaignData_Container")["_chapters"]) {
        ShippedChapter ch;
        ch.asset = Asset(ref.as<std::string>());
        for (const auto& s : ch.asset["_stages"]) ch.stages.push_back(Asset(s.as<std::string>()));
        // The chapter gives its map as a bare bundle name, so the folder is added here.
        ch.map = Asset("bundles/campaign/" + ch.asset["chapterBundleName"].as<std::string>());
        out.push_back(ch);
    }
    return out;
}

// A unit counts when its slot has an id and more than 0 of it. A unit in two slots appears once,
// and a stage that lacks one of the five slots makes the read throw.
std::set<std::string> Units(const YAML::Node& stage) {
    std::set<std::string> ids;
    for (const char* slot : {"Inf", "Skr", "Cav", "Gen", "Adv"}) {
        std::string id = stage["Army"][slot]["Id"].as<std::string>();
        if (!id.empty() && stage["Army"][slot]["Qty"].as<int>() > 0) ids.insert(id);
    }
    return ids;
}

}  // namespace

TEST(ShippedCampaign, TenChaptersInTheirOrderEachEndingWithAGeneral) {
    const auto chapters = Chapters();
    ASSERT_EQ(chapters.size(), 10u);
    // Stages in each chapter, in order: 3 x 10 + 12 + 14 x 6 = 126, the total checked at the end.
    // Changing one count means changing that total too.
    const std::vector<std::size_t> counts = {10, 10, 10, 12, 14, 14, 14, 14, 14, 14};
    std::size_t total = 0;
    std::set<std::string> fields;
    for (std::size_t c = 0; c < chapters.size(); ++c) {
        SCOPED_TRACE(c + 1);
        const std::string id = "Campaign." + std::to_string(c + 1);
        const auto& ch = chapters[c];
        EXPECT_EQ(ch.asset["_chapterId"]["_value"].as<std::string>(), id);
        EXPECT_EQ(ch.asset["_index"].as<int>(), int(c + 1));
        // This must stop the test on a mismatch, because back() below needs at least one stage.
        ASSERT_EQ(ch.stages.size(), counts[c]);
        total += ch.stages.size();
        for (std::size_t s = 0; s < ch.stages.size(); ++s) {
            EXPECT_EQ(ch.stages[s]["StageId"].as<std::string>(), id + ".Stage." + std::to_string(s));
            const std::string env = ch.stages[s]["EnvironmentId"].as<std::string>();
            EXPECT_TRUE(Shipped("Environments/" + env + ".yaml")) << env;
            fields.insert(env);
        }
        // Only the last stage is required to have a general; earlier stages may have one as well.
        EXPECT_FALSE(ch.stages.back()["Army"]["Gen"]["Id"].as<std::string>().empty()) << "no general at the end";
    }
    EXPECT_EQ(total, 126u);
    // The set holds each field once, so 6 means that all six kinds turn up somewhere in the
    // campaign.
    EXPECT_EQ(fields.size(), 6u) << "every battle field is fought on";
}

TEST(ShippedCampaign, RewardsGrantEveryCardAPlayerLacksAndOnlyWhatAWinGrants) {
    // The save is JSON, which the YAML parser reads as well. A card without a record in it is one
    // a new player does not own.
    YAML::Node save = YAML::LoadFile((Root() / "player_data.json").string());
    std::set<std::string> toEarn;
    for (const char* group : {"inf", "skr", "cav", "gen", "adv"}) {
        std::ifstream in(Root() / (std::string("card_list_") + group + ".txt"));
        for (std::string id; std::getline(in, id);)
            if (!save[id]) toEarn.insert(id);
    }
    // Guards the check at the end: if the card lists could not be read, the set would be empty and
    // that check would pass without testing a thing.
    ASSERT_GT(toEarn.size(), 20u);
    int gold = 0, exp = 0;
    for (const auto& ch : Chapters())
        for (const auto& stage : ch.stages) {
            SCOPED_TRACE(stage["StageId"].as<std::string>());
            EXPECT_EQ(stage["CardReward"].size(), 0u);
            bool pays = false;
            for (const auto& r : stage["Reward"]) {
                const std::string id = r["Id"].as<std::string>();
                EXPECT_GT(r["Qty"].as<int>(), 0);
                // The comma joins both steps into one statement, so pays is set only when the
                // reward is gold.
                if (id == "Resource.Gold") gold += r["Qty"].as<int>(), pays = true;
                if (id == "Resource.Exp") exp += r["Qty"].as<int>();
                EXPECT_TRUE(id == "Resource.Gold" || id == "Resource.Exp" || id == "Resource.Diamond" ||
                            Shipped("CardAsset/" + id + ".yaml"))
                    << id;
                // The AnyCard ids have files in CardAsset too, so the check above lets them
                // through and they need to be refused by name.
                EXPECT_EQ(id.rfind("AnyCard.", 0), std::string::npos) << id;
                // Erasing an id that is not in the set does nothing, so repeated cards and
                // resources need no special case.
                toEarn.erase(id);
            }
            EXPECT_TRUE(pays) << "a win pays no gold";
        }
    // The message is built only when the check fails, and then the set has a first element to
    // read.
    EXPECT_TRUE(toEarn.empty()) << "no stage gives " << *toEarn.begin();
    // A first run through the campaign keeps within the experience the
    // research levels are measured against (docs/content.md).
    EXPECT_GT(exp, 500);
    // The same 1500 is the research budget in tables_test.cpp, so the two numbers have to move
    // together.
    EXPECT_LE(exp, 1500);
    EXPECT_GT(gold, 0);
}

// Only the presence of something new is asked for; units from earlier chapters may come back.
TEST(ShippedCampaign, EachChapterBringsInEnemiesNotMetBefore) {
    std::set<std::string> met;
    int chapter = 0;
    for (const auto& ch : Chapters()) {
        ++chapter;
        std::set<std::string> here;
        for (const auto& stage : ch.stages)
            for (const auto& id : Units(stage)) here.insert(id);
        std::size_t fresh = 0;
        // insert().second is true only for an id not met before, so each new unit adds 1 and a
        // known one adds 0. The same step adds the chapter's units to those met.
        for (const auto& id : here) fresh += met.insert(id).second;
        EXPECT_GT(fresh, 0u) << "chapter " << chapter << " fields no new unit";
    }
}

TEST(ShippedCampaign, EachMapLaysItsStagesAlongOneChainInsideTheArt) {
    int chapter = 0;
    for (const auto& ch : Chapters()) {
        SCOPED_TRACE(++chapter);
        const std::string art = ch.map["components"]["SpriteRenderer"]["sprite"].as<std::string>();
        EXPECT_TRUE(Shipped(art + ".png")) << art;
        // The scale of Bounds is the size of the art in world units, with the origin at its
        // middle.
        const double w = ch.map["children"]["Bounds"]["scale"][0].as<double>();
        const double h = ch.map["children"]["Bounds"]["scale"][1].as<double>();
        YAML::Node names = ch.map["components"]["ChapterMap_Campaign"]["_stageNodes"];
        // Names and stages are read side by side below, so their numbers must agree first.
        ASSERT_EQ(names.size(), ch.stages.size());
        std::vector<std::pair<double, double>> at;
        for (std::size_t i = 0; i < names.size(); ++i) {
            YAML::Node node = ch.map["children"][names[i].as<std::string>()];
            ASSERT_TRUE(node) << names[i].as<std::string>();
            EXPECT_EQ(node["_id"].as<std::string>(), ch.stages[i]["StageId"].as<std::string>());
            EXPECT_TRUE(Shipped(node["focusSettings"].as<std::string>() + ".yaml"));
            // Play scripts and the walkthrough find a stage by its name; each
            // stage opens the next and no stage is the walkthrough's.
            EXPECT_EQ(names[i].as<std::string>(), "Stage " + std::to_string(i + 1));
            EXPECT_FALSE(node["_isTutorial"].as<bool>()) << i;
            YAML::Node branches = node["_branchNodes"];
            if (i + 1 < names.size()) {
                ASSERT_EQ(branches.size(), 1u) << i;
                EXPECT_EQ(branches[0].as<std::string>(), names[i + 1].as<std::string>());
            } else {
                EXPECT_EQ(branches.size(), 0u) << "the last stage opens nothing";
            }
            double x = node["at"][0].as<double>(), y = node["at"][1].as<double>();
            // A node with its stars above and its plate below stays on the art.
            EXPECT_LT(std::fabs(x), w / 2 - 1) << i;
            // The upright margin is larger than the sideways one: on a map of 40 by 20, x must
            // stay within 19 and y within 8.5.
            EXPECT_LT(std::fabs(y), h / 2 - 1.5) << i;
            // Each node is measured against the ones before it, which covers each pair once.
            // Neighbours on the road are not the only risk, since a winding road can bring distant
            // stages close together.
            for (const auto& [ox, oy] : at) EXPECT_GT(std::hypot(x - ox, y - oy), 2.2) << "node " << i << " crowds";
            at.emplace_back(x, y);
        }
    }
}

TEST(ShippedCampaign, TheBattleFixturesFightTheShippedStages) {
    // The developer tool's test battles of each chapter's first and last
    // stage: their defenders must still be the stages' armies.
    const fs::path data = VELLMARK_CAMPAIGN_BATTLES;
    std::map<std::string, YAML::Node> byArmy;
    // First and last stages alternate, so battle i belongs to chapter i / 2 + 1: battles 0 and 1
    // are the two ends of chapter 1. A chapter with a single stage would appear twice.
    std::vector<YAML::Node> firstAndLast;
    for (const auto& ch : Chapters()) {
        firstAndLast.push_back(ch.stages.front());
        firstAndLast.push_back(ch.stages.back());
    }
    // Compares id, quantity and level slot by slot and ignores other fields.
    auto same = [](const YAML::Node& fixture, const YAML::Node& stage) {
        for (const char* slot : {"Inf", "Skr", "Cav", "Gen", "Adv"}) {
            const YAML::Node want = stage["Army"][slot];
            const YAML::Node got = fixture[slot];
            const bool empty = want["Id"].as<std::string>().empty();
            // A slot that is empty in the stage must be left out of the fixture altogether, and a
            // filled one must be there. Past this line both sides agree, so the reads below find
            // their keys.
            if (empty != !got) return false;
            if (empty) continue;
            if (got["Id"].as<std::string>() != want["Id"].as<std::string>() ||
                got["Qty"].as<int>() != want["Qty"].as<int>() || got["Lvl"].as<int>() != want["Lvl"].as<int>())
                return false;
        }
        return true;
    };
    // Both files must list the same defenders in the same order.
    for (const char* file : {"chapter_ends_new_army.json", "chapter_ends_upgraded_army.json"}) {
        SCOPED_TRACE(file);
        YAML::Node battles = YAML::LoadFile((data / file).string())["Data"];
        ASSERT_EQ(battles.size(), firstAndLast.size());
        for (std::size_t i = 0; i < battles.size(); ++i)
            EXPECT_TRUE(same(battles[i]["Defender"], firstAndLast[i])) << firstAndLast[i]["StageId"].as<std::string>();
    }
    // This fixture covers each stage of chapter 1, not just its two ends.
    YAML::Node first = YAML::LoadFile((data / "chapter1_new_army.json").string())["Data"];
    const auto chapters = Chapters();
    ASSERT_EQ(first.size(), chapters[0].stages.size());
    for (std::size_t i = 0; i < first.size(); ++i) EXPECT_TRUE(same(first[i]["Defender"], chapters[0].stages[i])) << i;
}
