// The chapter maps' landmarks (trees, houses, rocks, ponds, camps...) keep
// off the road and off the stages laid over it. Each map keeps its landmarks
// in one group of class "landmarks"; the map is drawn twice, whole and with
// that group hidden, and the pixels that differ are the landmarks' own. None
// of them may fall on the road's band, which runs through the table's bends,
// or in the room a stage takes: its pad on the art and, over it, the seal,
// the number plate and the stars the game draws at the stage's place.
// Ground patches, water and bridges stay out of the group: they may lie
// under or across the road.
// Each stage has the pad under it that its seal stands on, and no pad lies
// bare of a stage.
#include <gtest/gtest.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "Table.h"
#include "engine/render/PngReader.h"

namespace fs = std::filesystem;

namespace {

struct Point {
    double x = 0, y = 0;
};

/// A map as the table gives it: the art's size and the road's bends, in art
/// pixels from the top left.
struct MapLayout {
    int width = 0, height = 0;
    std::vector<Point> road;
};

/// Where landmark pixels fell where they should not, by what they cover.
struct Hits {
    struct Box {
        int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1, pixels = 0;
    };
    std::map<std::string, Box> at;

    void Add(const std::string& what, int x, int y) {
        Box& b = at[what];
        b.x0 = std::min(b.x0, x), b.y0 = std::min(b.y0, y);
        b.x1 = std::max(b.x1, x), b.y1 = std::max(b.y1, y);
        ++b.pixels;
    }
    std::string Report() const {
        std::ostringstream out;
        for (const auto& [what, b] : at)
            out << "\n  a landmark on " << what << ": " << b.pixels << " pixels within x " << b.x0 << ".." << b.x1
                << ", y " << b.y0 << ".." << b.y1;
        return out.str();
    }
};

// Half the road's width as drawn, its dark edge included.
constexpr double kRoadHalfWidth = 20;
// How far apart (summed over red, green and blue) two drawings of a pixel
// must be for a landmark to show there; a faint edge of smoothing is not one.
constexpr int kInk = 48;

/// The room a stage takes around its place on the art (y down), in pixels:
/// the pad drawn under it and the stars, pennant, seal and number plate the
/// game lays over it. A round part is the ellipse its box holds.
struct Part {
    const char* name;
    double x0, y0, x1, y1;
    bool round;
};
constexpr Part kStageRoom[] = {
    {"stars", -22, -127, 22, -84, false}, {"stars", -64, -111, -20, -68, false},
    {"stars", 20, -111, 64, -68, false},  {"pennant", -3, -63, 36, -26, false},
    {"seal", -47, -37, 47, 57, true},     {"number plate", -52, 75, 52, 115, false},
    {"pad", -88, 18, 88, 82, true},
};

bool InPart(const Part& p, double dx, double dy) {
    if (dx < p.x0 || dx > p.x1 || dy < p.y0 || dy > p.y1) return false;
    if (!p.round) return true;
    const double rx = (p.x1 - p.x0) / 2, ry = (p.y1 - p.y0) / 2;
    const double ux = (dx - p.x0 - rx) / rx, uy = (dy - p.y0 - ry) / ry;
    return ux * ux + uy * uy <= 1;
}

double ToSegment(Point p, Point a, Point b) {
    const double dx = b.x - a.x, dy = b.y - a.y, len = dx * dx + dy * dy;
    const double t = len > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len, 0.0, 1.0) : 0.0;
    return std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
}

/// The landmark pixels that stand on the road or in a stage's room.
Hits Collisions(const engine::platform::Image& whole, const engine::platform::Image& bare, const MapLayout& map,
                const std::vector<Point>& stages, int& landmarkPixels) {
    Hits hits;
    landmarkPixels = 0;
    for (int y = 0; y < whole.height; ++y)
        for (int x = 0; x < whole.width; ++x) {
            const auto a = whole.At(x, y), b = bare.At(x, y);
            if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) <= kInk) continue;
            ++landmarkPixels;
            const Point p{x + 0.5, y + 0.5};
            for (std::size_t i = 1; i < map.road.size(); ++i)
                if (ToSegment(p, map.road[i - 1], map.road[i]) < kRoadHalfWidth)
                    hits.Add("the road from bend " + std::to_string(i) + " to " + std::to_string(i + 1), x, y);
            for (std::size_t s = 0; s < stages.size(); ++s)
                for (const Part& part : kStageRoom)
                    if (InPart(part, p.x - stages[s].x, p.y - stages[s].y))
                        hits.Add("stage " + std::to_string(s + 1) + "'s " + part.name, x, y);
        }
    return hits;
}

fs::path Built() {
    const char* dir = std::getenv("VELLMARK_CONTENT");
    return dir ? fs::path(dir) : fs::path("content");
}

std::map<int, MapLayout> Layouts() {
    const auto table = tables::Table::Read(VELLMARK_CONTENT_SOURCES "/data/campaign.csv", "campaign.csv");
    std::map<int, MapLayout> out;
    for (const auto& row : table.Rows()) {
        if (!row.Text("Stage").empty()) continue;
        MapLayout& m = out[row.Int("Chapter")];
        std::sscanf(row.Text("Map").c_str(), "%dx%d", &m.width, &m.height);
        for (const std::string& bend : row.Words("Road")) {
            Point p;
            std::sscanf(bend.c_str(), "%lf:%lf", &p.x, &p.y);
            m.road.push_back(p);
        }
    }
    return out;
}

/// The stages' places on the art, read from the map the game loads: its
/// nodes stand in world units from the art's middle, y up.
std::vector<Point> StagePlaces(int chapter, const MapLayout& layout) {
    const YAML::Node map =
        YAML::LoadFile((Built() / ("bundles/campaign/Map.Campaign." + std::to_string(chapter) + ".yaml")).string());
    const double perUnit = layout.width / map["children"]["Bounds"]["scale"][0].as<double>();
    std::vector<Point> out;
    for (const auto& name : map["components"]["ChapterMap_Campaign"]["_stageNodes"]) {
        const YAML::Node at = map["children"][name.as<std::string>()]["at"];
        out.push_back(
            {layout.width / 2.0 + at[0].as<double>() * perUnit, layout.height / 2.0 - at[1].as<double>() * perUnit});
    }
    return out;
}

/// The value of attribute `name` in the tag text `tag`, or "" without one.
std::string Attribute(const std::string& tag, const std::string& name) {
    for (std::size_t at = tag.find(name + "=\""); at != std::string::npos; at = tag.find(name + "=\"", at + 1)) {
        if (at == 0 || !std::isspace(static_cast<unsigned char>(tag[at - 1]))) continue;
        const std::size_t from = at + name.size() + 2, to = tag.find('"', from);
        return tag.substr(from, to - from);
    }
    return "";
}

/// A length or place in pixels, as a report gives it.
std::string Px(double v) {
    char out[32];
    std::snprintf(out, sizeof out, "%.1f", v == 0 ? 0.0 : v);
    return out;
}

/// The shift a transform makes; false for any transform but a translation.
bool Shift(const std::string& transform, Point& by) {
    by = {};
    if (transform.empty()) return true;
    if (transform.rfind("translate(", 0) != 0 || transform.back() != ')') return false;
    std::string numbers = transform.substr(10, transform.size() - 11);
    std::replace(numbers.begin(), numbers.end(), ',', ' ');
    return std::sscanf(numbers.c_str(), "%lf %lf", &by.x, &by.y) >= 1;
}

/// The centres of the pads (ellipses 86 by 30) a chapter's art draws under
/// its stages, in art pixels from the art's top left: each pad's place with
/// the shifts of the groups round it added up. A pad under a turn or a
/// stretch is left out and named in `trouble`.
std::vector<Point> Pads(const fs::path& svg, std::string& trouble) {
    std::ifstream in(svg);
    const std::string art{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::vector<Point> pads;
    // The shift of each open element, and whether a turn or stretch came in.
    struct Open {
        Point by;
        bool bent;
    };
    std::vector<Open> open{{{}, false}};
    for (std::size_t at = art.find('<'); at != std::string::npos; at = art.find('<', at + 1)) {
        if (art.compare(at, 4, "<!--") == 0) {
            at = art.find("-->", at);
            continue;
        }
        const std::size_t end = art.find('>', at);
        if (end == std::string::npos) break;
        const std::string tag = art.substr(at + 1, end - at - 1);
        at = end;
        if (tag[0] == '/') {
            if (open.size() > 1) open.pop_back();
            continue;
        }
        if (tag[0] == '?' || tag[0] == '!') continue;
        Open here = open.back(), own;
        if (tag.rfind("svg", 0) == 0) {
            // The art's top left is the view box's corner.
            double x = 0, y = 0;
            std::sscanf(Attribute(tag, "viewBox").c_str(), "%lf %lf", &x, &y);
            here.by = {-x, -y};
        }
        here.bent = !Shift(Attribute(tag, "transform"), own.by) || here.bent;
        here.by = {here.by.x + own.by.x, here.by.y + own.by.y};
        if (tag.rfind("ellipse", 0) == 0 && Attribute(tag, "rx") == "86" && Attribute(tag, "ry") == "30") {
            const Point p{std::atof(Attribute(tag, "cx").c_str()) + here.by.x,
                          std::atof(Attribute(tag, "cy").c_str()) + here.by.y};
            if (here.bent)
                trouble += "\n  a pad at " + Px(p.x) + ", " + Px(p.y) + " is turned or stretched";
            else
                pads.push_back(p);
        }
        if (tag.back() != '/') open.push_back(here);
    }
    return pads;
}

/// Draws `svg` whole and without its landmarks, both at once.
void Draw(const fs::path& svg, const fs::path& whole, const fs::path& bare, const fs::path& hide) {
    const auto quoted = [](const fs::path& p) { return "'" + p.string() + "'"; };
    const std::string tool = quoted(VELLMARK_RSVG_CONVERT);
    const std::string cmd = tool + " --format png --output " + quoted(whole) + " " + quoted(svg) + " & w=$!; " + tool +
                            " --stylesheet " + quoted(hide) + " --format png --output " + quoted(bare) + " " +
                            quoted(svg) + " && wait $w";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
}

}  // namespace

TEST(ShippedCampaign, LandmarksStandOffTheRoadAndTheStages) {
    const struct Scratch {
        fs::path dir = fs::temp_directory_path() / ("vellmark-landmarks-" + std::to_string(::getpid()));
        Scratch() { fs::create_directories(dir); }
        ~Scratch() {
            std::error_code ignored;
            fs::remove_all(dir, ignored);
        }
    } scratchDir;
    const fs::path& scratch = scratchDir.dir;
    const fs::path hide = scratch / "hide.css";
    std::ofstream(hide) << ".landmarks { display: none }\n";
    const auto layouts = Layouts();
    ASSERT_EQ(layouts.size(), 10u);
    for (const auto& [chapter, layout] : layouts) {
        SCOPED_TRACE("chapter " + std::to_string(chapter));
        const fs::path svg =
            fs::path(VELLMARK_CONTENT_SOURCES) / "art/campaign" / ("chapter_" + std::to_string(chapter) + ".svg");
        const fs::path whole = scratch / "whole.png", bare = scratch / "bare.png";
        Draw(svg, whole, bare, hide);
        engine::platform::Image a, b;
        std::string error;
        ASSERT_TRUE(engine::ReadPng(whole.string(), a, error)) << error;
        ASSERT_TRUE(engine::ReadPng(bare.string(), b, error)) << error;
        ASSERT_EQ(a.width, layout.width);
        ASSERT_EQ(a.height, layout.height);
        ASSERT_EQ(b.width, a.width);
        const auto stages = StagePlaces(chapter, layout);
        int landmarks = 0;
        const Hits hits = Collisions(a, b, layout, stages, landmarks);
        // Without the group the test would pass on any map: the landmarks
        // must be found, and be many.
        EXPECT_GT(landmarks, a.width * a.height / 100) << "the map keeps no group of class \"landmarks\"";
        EXPECT_TRUE(hits.at.empty()) << hits.Report();
    }
}

// Every stage's seal stands on a pad the art draws for it, 50 px below the
// stage's place; a pad with no stage over it, or one astray, shows bare.
TEST(ShippedCampaign, EveryStageStandsOnItsPad) {
    constexpr double kBelow = 50, kSlack = 1;
    const auto layouts = Layouts();
    ASSERT_EQ(layouts.size(), 10u);
    for (const auto& [chapter, layout] : layouts) {
        SCOPED_TRACE("chapter " + std::to_string(chapter));
        std::string trouble;
        const auto pads =
            Pads(fs::path(VELLMARK_CONTENT_SOURCES) / "art/campaign" / ("chapter_" + std::to_string(chapter) + ".svg"),
                 trouble);
        const auto stages = StagePlaces(chapter, layout);
        ASSERT_FALSE(stages.empty());
        std::vector<bool> taken(pads.size(), false);
        for (std::size_t s = 0; s < stages.size(); ++s) {
            std::size_t nearest = pads.size();
            double best = 1e9;
            for (std::size_t i = 0; i < pads.size(); ++i) {
                const double off = std::hypot(pads[i].x - stages[s].x, pads[i].y - stages[s].y - kBelow);
                if (off < best) best = off, nearest = i;
            }
            const bool under = nearest < pads.size() && std::abs(pads[nearest].x - stages[s].x) <= kSlack &&
                               std::abs(pads[nearest].y - stages[s].y - kBelow) <= kSlack;
            if (under) {
                taken[nearest] = true;
                continue;
            }
            trouble += "\n  stage " + std::to_string(s + 1) + " has no pad under it";
            if (nearest < pads.size())
                trouble += "; the nearest lies " + Px(pads[nearest].x - stages[s].x) + " px across and " +
                           Px(pads[nearest].y - stages[s].y) + " px below it";
        }
        for (std::size_t i = 0; i < pads.size(); ++i)
            if (!taken[i])
                trouble += "\n  the pad at " + Px(pads[i].x) + ", " + Px(pads[i].y) + " has no stage over it";
        EXPECT_TRUE(trouble.empty()) << trouble;
    }
}
