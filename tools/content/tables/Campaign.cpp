/*
 * Turns the rows of the campaign table into YAML texts, gathered in Out under their paths.
 * ExpandCampaign walks the rows in order: a row with an empty Stage cell opens a chapter, and the
 * numbered rows after it fill that chapter. A stage's own asset is made as its row is read, while
 * the chapter asset, the map and the focus files wait until the next chapter or the end of the
 * table, because they need the full list of stages. Bad cells are reported through Row::Fail, and
 * the code after such a call relies on it not returning.
 */
#include "Campaign.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <vector>

namespace tables {

namespace {

// Art is drawn at 100 pixels a world unit, the sprites' default, and the
// view at scale 1 shows the 1080 canvas units of the screen's height.
constexpr double kPixelsPerUnit = 100;
constexpr double kViewHeight = 10.8;

// FieldId spells these names out again in its message, so a change here needs one there.
const std::vector<std::string> kFields = {"Forest", "Desert", "Spring", "Winter", "Bamboo", "Swamp"};
// These are both column names of the table and keys of the army record, written in this order.
const std::vector<std::string> kSlots = {"Inf", "Skr", "Cav", "Gen", "Adv"};

struct Point {
    double x = 0, y = 0;
};

// The row is kept so that a clash over the stage's focus file, made later, is still reported
// against the stage's own row.
struct Stage {
    std::string id;
    const Row* row = nullptr;
};

// Filled over several rows and written out by ChapterFiles once complete. The row pointers refer
// into the table, which must outlive it.
struct Chapter {
    int number = 0;
    const Row* row = nullptr;
    std::string environment;
    int width = 0, height = 0;
    std::vector<Point> road;  // art pixels, y down
    std::vector<Stage> stages;
};

// Two decimals with the trailing zeros cut: 3.50 becomes 3.5 and 12.00 becomes 12. Values that
// would round to zero are set to 0 first, so "-0" is never written.
std::string Fixed(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", std::fabs(v) < 0.005 ? 0.0 : v);
    std::string s = buf;
    while (s.back() == '0') s.pop_back();
    // The zeros were cut back to the point at most, so 100.00 ends as 100 and not as 1.
    if (s.back() == '.') s.pop_back();
    return s;
}

std::string Fixed4(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.4f", v);
    return buf;
}

int PositiveInt(const Row& row, const std::string& column, const std::string& text) {
    int v = 0;
    auto r = std::from_chars(text.data(), text.data() + text.size(), v);
    // The whole text must be a number that fits an int, so "6a", an empty text and an overflow
    // fail alike.
    if (r.ec != std::errc() || r.ptr != text.data() + text.size() || v <= 0)
        row.Fail("'" + column + "' holds '" + text + "', not a whole number above 0");
    return v;
}

std::string FieldId(const Row& row, const std::string& column, const std::string& field,
                    const CampaignSources& sources) {
    if (std::find(kFields.begin(), kFields.end(), field) == kFields.end())
        row.Fail("'" + column + "' is '" + field + "', not one of Forest, Desert, Spring, Winter, Bamboo, Swamp");
    // "Forest" becomes "Environment.Forest.Default". Being in the list above is not enough; the id
    // must also be among the sources' environments.
    std::string id = "Environment." + field + ".Default";
    if (!sources.environments.count(id)) row.Fail("the field '" + id + "' is not in environments.csv");
    return id;
}

// "3200x1600": the art's size in pixels.
void ParseSize(const Row& row, Chapter& ch) {
    const std::string& text = row.Text("Map");
    std::size_t x = text.find('x');
    if (x == std::string::npos) row.Fail("'Map' is the art's size, WIDTHxHEIGHT, not '" + text + "'");
    // The text is cut at the first 'x', so a second one ends up in the height and is refused
    // there.
    ch.width = PositiveInt(row, "Map", text.substr(0, x));
    ch.height = PositiveInt(row, "Map", text.substr(x + 1));
}

// "300:1200 700:900 ...": the road's bends in art pixels, from the first
// stage to the last.
void ParseRoad(const Row& row, Chapter& ch) {
    for (const std::string& word : row.Words("Road")) {
        std::size_t colon = word.find(':');
        if (colon == std::string::npos) row.Fail("a bend of 'Road' is X:Y, not '" + word + "'");
        Point p{double(PositiveInt(row, "Road", word.substr(0, colon))),
                double(PositiveInt(row, "Road", word.substr(colon + 1)))};
        // Needs the width and height already set, so ParseSize must run before this. PositiveInt
        // also refuses 0, so on a map 3200 wide x runs from 1 to 3199.
        if (p.x >= ch.width || p.y >= ch.height) row.Fail("the bend '" + word + "' lies outside the map");
        ch.road.push_back(p);
    }
    if (ch.road.size() < 2) row.Fail("'Road' needs at least two bends");
}

// Points spaced evenly along the road, its two ends included.
std::vector<Point> AlongRoad(const std::vector<Point>& road, std::size_t count) {
    // Holds the length of road from the start to each bend: for 300:1200 700:900 it is 0 and 500.
    std::vector<double> at{0};
    for (std::size_t i = 1; i < road.size(); ++i)
        at.push_back(at.back() + std::hypot(road[i].x - road[i - 1].x, road[i].y - road[i - 1].y));
    std::vector<Point> out;
    for (std::size_t k = 0; k < count; ++k) {
        // Three stages on 500 pixels of road want 0, 250 and 500. A single stage sits at the
        // start, which also avoids dividing by zero.
        double want = count == 1 ? 0 : at.back() * double(k) / double(count - 1);
        // Finds the bend that ends the stretch holding the wanted distance. The loop stops at the
        // last bend even if rounding puts the distance slightly beyond it.
        std::size_t i = 1;
        while (i + 1 < road.size() && at[i] < want) ++i;
        double span = at[i] - at[i - 1];
        // The share of the stretch already covered: 250 of 500 gives 0.5, the point 500:1050. Two
        // equal bends in a row have no length, and then the first is used.
        double f = span > 0 ? std::clamp((want - at[i - 1]) / span, 0.0, 1.0) : 0;
        out.push_back(
            {road[i - 1].x + (road[i].x - road[i - 1].x) * f, road[i - 1].y + (road[i].y - road[i - 1].y) * f});
    }
    return out;
}

// One army slot: "Swordsman x6 L2" for troops, "Drevik L3" for a general
// or an advisor; an empty cell leaves the slot empty.
std::string ArmySlot(const Row& row, const std::string& slot, const CampaignSources& sources) {
    const bool hero = slot == "Gen" || slot == "Adv";
    Inline out;
    auto words = row.Words(slot);
    if (words.empty()) {
        // An empty slot still writes every key, so the record has the same shape for all five
        // slots.
        out.Str("Id", "").Num("TrainLvl", 0).Num("Lvl", 0).Num("Qty", 0).Num("_total", 0);
        out.Raw("IsHero", hero ? "true" : "false").Str("TroopName", slot);
        return out.Text();
    }
    auto unit = sources.units.find(words[0]);
    if (unit == sources.units.end())
        row.Fail("'" + slot + "' names '" + words[0] + "', which is neither a card nor an enemy general");
    // The unit must belong to the column it is written in, so a general cannot stand in a troop
    // slot.
    if (unit->second.slot != slot)
        row.Fail("'" + words[0] + "' fights in the " + unit->second.slot + " slot, not in '" + slot + "'");
    // Zero means not given yet. The words may come in either order, but a second count or level no
    // longer matches its branch and fails, as does any count for a hero.
    int qty = 0, level = 0;
    for (std::size_t i = 1; i < words.size(); ++i) {
        const std::string& w = words[i];
        if (w.size() > 1 && w[0] == 'x' && !hero && qty == 0)
            qty = PositiveInt(row, slot, w.substr(1));
        else if (w.size() > 1 && w[0] == 'L' && level == 0)
            level = PositiveInt(row, slot, w.substr(1));
        else
            row.Fail("'" + slot + "' is written " + (hero ? "\"Name LLEVEL\"" : "\"Name xUNITS LLEVEL\"") + ", and '" +
                     w + "' is not part of that");
    }
    // A hero is always one unit, set here so that the check for a missing count lets it pass.
    if (hero) qty = 1;
    if (qty == 0) row.Fail("'" + slot + "' gives no number of units (x6)");
    if (level == 0) row.Fail("'" + slot + "' gives no level (L2)");
    if (level > 13) row.Fail("'" + slot + "' asks for level " + std::to_string(level) + "; levels end at 13");
    out.Str("Id", unit->second.charId).Num("TrainLvl", 0).Num("Lvl", level).Num("Qty", qty);
    // The number of soldiers: x6 of a unit of size 10 gives 60. Heroes write 0.
    out.Num("_total", hero ? 0 : qty * unit->second.size);
    out.Raw("IsHero", hero ? "true" : "false").Str("TroopName", slot);
    return out.Text();
}

// "Resource.Gold:80 Resource.Exp:5 Card.Pikeman:2". Only what a win really
// grants belongs here: gold, diamonds, experience and cards.
std::vector<std::string> Rewards(const Row& row, const CampaignSources& sources) {
    std::vector<std::string> lines;
    for (const std::string& word : row.Words("Reward")) {
        // The last colon splits off the quantity: "Resource.Gold:80" is the id "Resource.Gold" and
        // 80.
        std::size_t colon = word.rfind(':');
        if (colon == std::string::npos) row.Fail("a reward is ID:QTY, not '" + word + "'");
        std::string id = word.substr(0, colon);
        int qty = PositiveInt(row, "Reward", word.substr(colon + 1));
        // A card's type comes from its unit: the five characters of "Card." are cut off and the
        // rest is looked up. A unit of the Gen or Adv slot makes it a Hero; any other card, even
        // one without a unit, is a Troop.
        std::string type;
        if (id == "Resource.Gold" || id == "Resource.Diamond" || id == "Resource.Exp")
            type = "Resource";
        else if (id == "Point.Exp")
            row.Fail("'Point.Exp' is never granted; a stage gives experience as 'Resource.Exp'");
        else if (sources.cards.count(id))
            type = sources.units.count(id.substr(5)) && (sources.units.at(id.substr(5)).slot == "Gen" ||
                                                         sources.units.at(id.substr(5)).slot == "Adv")
                       ? "Hero"
                       : "Troop";
        else
            row.Fail("'" + id + "' is not something a win grants: gold, diamonds, experience or a card");
        lines.push_back("- " + Inline().Name("Type", type).Str("Id", id).Num("Qty", qty).Text());
    }
    return lines;
}

std::string StageAsset(const Row& row, const std::string& id, const std::string& environment,
                       const CampaignSources& sources) {
    Doc d("StageData_Editor");
    // Builds one record of records, such as {Inf: {...}, Skr: {...}}, from the cells named in
    // kSlots.
    std::string army = "{";
    for (std::size_t i = 0; i < kSlots.size(); ++i)
        army += (i ? ", " : "") + kSlots[i] + ": " + ArmySlot(row, kSlots[i], sources);
    d.Raw("Army", army + "}");
    d.Block("Reward", Rewards(row, sources));
    // Card rewards are never granted: the list stays empty.
    d.Raw("CardReward", "[]");
    d.Str("StageId", id).Str("EnvironmentId", environment);
    return d.Text();
}

// The chapter's map: the art, the pan-and-zoom view kept inside the art,
// and one node a stage along the road, each opening the next.
void MapFiles(const Chapter& ch, const std::string& chapterId, Out& out) {
    // One point a stage in the same order, so i indexes both lists below.
    const std::vector<Point> at = AlongRoad(ch.road, ch.stages.size());
    std::string names, nodes;
    for (std::size_t i = 0; i < ch.stages.size(); ++i) {
        // Node names and label pictures count from 1 while stage ids count from 0: "Stage 1" of
        // chapter 1 is Campaign.1.Stage.0.
        const std::string name = "Stage " + std::to_string(i + 1);
        names += (i ? ", " : "") + name;
        // From art pixels, counted from the top left with y down, to world units from the middle
        // with y up. On a 3200x1600 map the bend 300:1200 becomes -13, -4.
        const double x = (at[i].x - ch.width / 2.0) / kPixelsPerUnit;
        const double y = (ch.height / 2.0 - at[i].y) / kPixelsPerUnit;
        const std::string focus = "data/campaign/focus/" + ch.stages[i].id;
        // The view frames the node at the middle of the screen, moved only
        // as far as keeps the view on the art: a view 10.8 units high and as
        // wide as the screen's shape makes it.
        std::vector<std::string> frames;
        // One frame for a 16:9 screen and one for 4:3.
        for (double ratio : {1.7778, 1.3333}) {
            // How far the view's middle may move from the art's middle. For art 3200 wide at 16:9
            // that is 16 - 9.6 = 6.4. Art narrower than the view gives 0, which keeps it centred
            // and keeps the clamp's bounds in order.
            const double spanX = std::max(0.0, ch.width / kPixelsPerUnit / 2 - kViewHeight * ratio / 2);
            const double spanY = std::max(0.0, ch.height / kPixelsPerUnit / 2 - kViewHeight / 2);
            // The clamped point is written with its sign flipped: on that map -13, -4 is held to
            // -6.4, -2.6 and comes out as [6.4, 2.6, 0].
            const std::string pos =
                "[" + Fixed(-std::clamp(x, -spanX, spanX)) + ", " + Fixed(-std::clamp(y, -spanY, spanY)) + ", 0]";
            frames.push_back("- {ratio: " + Fixed4(ratio) + ", cameraSize: 1, cameraPos: " + pos + "}");
        }
        out.Put(*ch.stages[i].row, focus + ".yaml",
                Doc("Qirv.CameraSize.CameraSizeAsset").Block("cameraDatas", frames).Text());
        // The last stage opens nothing, so its list of branches is empty.
        std::string next = i + 1 < ch.stages.size() ? "Stage " + std::to_string(i + 2) : "";
        // The nodes are collected here but added only after the "children:" line further down,
        // which is why they are already indented by two.
        nodes += "  " + name + ":\n";
        nodes += "    from: Campaign/StageNode\n";
        nodes += "    at: [" + Fixed(x) + ", " + Fixed(y) + "]\n";
        nodes += "    _id: " + ch.stages[i].id + "\n";
        nodes += "    _isTutorial: false\n";
        nodes += "    _branchNodes: [" + next + "]\n";
        nodes += "    focusSettings: " + focus + "\n";
        nodes += "    children:\n";
        nodes += "      Name: {components: {SpriteRenderer: {sprite: art/campaign/node/label_" + std::to_string(i + 1) +
                 "}}}\n";
    }
    std::string t = "# The map of " + chapterId + ", made from content/data/campaign.csv.\n";
    t += "components:\n";
    t += "  SpriteRenderer: {sprite: art/campaign/chapter_" + std::to_string(ch.number) + ", sortingOrder: -5}\n";
    t += "  SlideView: {boundBox: Bounds, touchArea: /Canvas/MapArea, minScale: 1, maxScale: 1.5}\n";
    t += "  ChapterMap_Campaign:\n";
    // These names must match the keys of the nodes under children.
    t += "    _stageNodes: [" + names + "]\n";
    t += "    _mapPosition: MapPosition\n";
    t += "    _stageNodeStarRef: Campaign/StageNodeStars\n";
    t += "children:\n";
    // The box the view is kept over: the whole art, so that the screen never
    // shows past it.
    t += "  Bounds: {scale: [" + Fixed(ch.width / kPixelsPerUnit) + ", " + Fixed(ch.height / kPixelsPerUnit) + "]}\n";
    t += "  MapPosition: {}\n";
    t += nodes;
    out.Put(*ch.row, "bundles/campaign/Map." + chapterId + ".yaml", t);
}

void ChapterFiles(const Chapter& ch, Out& out, std::vector<std::string>& chapterRefs) {
    if (ch.stages.empty()) ch.row->Fail("chapter " + std::to_string(ch.number) + " has no stages");
    const std::string id = "Campaign." + std::to_string(ch.number);
    std::vector<std::string> stages;
    // The same path under which ExpandCampaign puts the stage's asset, without ".yaml".
    for (const Stage& s : ch.stages) stages.push_back("data/stages/" + s.id);
    Doc d("ChapterAsset");
    d.Raw("_chapterId", Inline().Str("_value", id).Text());
    d.Str("_name", "campaign.chapter." + std::to_string(ch.number));
    d.Bool("_comingSoon", false).Num("_levelRequired", ch.row->Int("Level")).Num("_index", ch.number);
    d.Name("_difficulty", "Normal").Refs("_stages", stages).Str("chapterBundleName", "Map." + id);
    const std::string name = "bundles/campaign/Asset." + id;
    out.Put(*ch.row, name + ".yaml", d.Text());
    // The order of these calls is the order of chapters in the container.
    chapterRefs.push_back(name);
    MapFiles(ch, id, out);
}

}  // namespace

void ExpandCampaign(const Table& t, const CampaignSources& sources, Out& out) {
    t.Require({"Chapter", "Stage", "Environment", "Level", "Map", "Road", "Inf", "Skr", "Cav", "Gen", "Adv", "Reward"});
    std::optional<Chapter> chapter;
    std::vector<std::string> chapterRefs;
    for (const Row& row : t.Rows()) {
        const int number = row.Int("Chapter");
        if (row.Text("Stage").empty()) {
            // Must come before emplace below, which destroys the finished chapter.
            if (chapter) ChapterFiles(*chapter, out, chapterRefs);
            const int expect = chapter ? chapter->number + 1 : 1;
            if (number != expect) row.Fail("chapters run 1, 2, 3... without gaps; expected " + std::to_string(expect));
            chapter.emplace();
            chapter->number = number;
            // Used until after the loop, when the last chapter is written, so the table's rows
            // must stay in place.
            chapter->row = &row;
            chapter->environment = FieldId(row, "Environment", row.Text("Environment"), sources);
            if (row.Int("Level") < 1) row.Fail("'Level' is the player level that opens the chapter, 1 or more");
            ParseSize(row, *chapter);
            ParseRoad(row, *chapter);
            continue;
        }
        if (!chapter) row.Fail("a stage row comes after its chapter's row");
        if (number != chapter->number)
            row.Fail("the stage belongs to chapter " + std::to_string(number) + ", but the rows are of chapter " +
                     std::to_string(chapter->number));
        const int stage = row.Int("Stage");
        // The number must equal the count of stages so far, so the first is 0 and neither gaps nor
        // repeats pass.
        if (stage != int(chapter->stages.size()))
            row.Fail("stages run 0, 1, 2... without gaps; expected " + std::to_string(chapter->stages.size()));
        const std::string field = row.Text("Environment", "");
        // An empty cell takes the chapter's field, which is already a full id; a name given here
        // is checked and expanded first.
        const std::string environment =
            field.empty() ? chapter->environment : FieldId(row, "Environment", field, sources);
        const std::string id = "Campaign." + std::to_string(number) + ".Stage." + std::to_string(stage);
        out.Put(row, "data/stages/" + id + ".yaml", StageAsset(row, id, environment, sources));
        chapter->stages.push_back({id, &row});
    }
    // No chapter row follows the last chapter, so it is written here. A table without rows still
    // gets a container, with an empty list.
    if (chapter) ChapterFiles(*chapter, out, chapterRefs);
    out.Put("CampaignData_Container.yaml", Doc("CampaignData_Container").Refs("_chapters", chapterRefs).Text());
}

}  // namespace tables
