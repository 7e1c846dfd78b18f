// The chapter maps' landmarks (trees, houses, rocks, ponds, camps...) keep
// off the road and off the stages laid over it. Each map keeps its landmarks
// in one group of class "landmarks"; the map is drawn twice, whole and with
// that group hidden, and the pixels that differ are the landmarks' own. None
// of them may fall on the road's band, which runs through the table's bends,
// or in the room a stage takes: its pad on the art and, over it, the seal,
// the number plate and the stars the game draws at the stage's place.
// Ground patches, water and bridges stay out of the group: they may lie
// under or across the road.
#include <gtest/gtest.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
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
