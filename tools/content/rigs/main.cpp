// vellmark-rigs: turns the unit rig table (content/art/units/rig.yaml) into
// one battle graphic template per character and side,
// "bundles/character/Unit.<character id>.<blue|red>.yaml", and lists what it
// wrote for the content index.
//
//   vellmark-rigs CONTENT_DIR OUT_DIR LIST_FILE
//
// Each graphic is a "Figure" node holding the parts in the rig's order,
// back to front, each a sprite placed so that its pivot pixel lands on its
// slot; weapons and held things hang from "Figure/Arm" and "Figure/Hand",
// pivoted on the grip, so the shared unit animations can swing them. The
// art is drawn facing right; the battle expects a graphic to face left and
// turns it to the right itself, so every figure is mirrored here.
// Sizes come from the part's SVG (its width and height, times its @Nx zoom).

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Sprites are drawn at 100 pixels a world unit; every figure is shrunk to
// this share of that. The general rig's parts are drawn larger already.
constexpr double kFigureScale = 0.42;
constexpr double kPixel = 0.01;

struct Size {
    double w = 0, h = 0;
};

std::string Fmt(double v) {
    if (std::fabs(v) < 5e-5) v = 0;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.4f", v);
    std::string s = buf;
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s == "-0" ? "0" : s;
}

bool ReadSize(const fs::path& contentDir, const std::string& png, Size& out) {
    std::string stem = png.substr(0, png.size() - 4);
    fs::path svg = contentDir / (stem + ".svg");
    double zoom = 1;
    if (!fs::exists(svg)) {
        for (int z = 2; z <= 4 && !fs::exists(svg); ++z) {
            svg = contentDir / (stem + "@" + std::to_string(z) + "x.svg");
            zoom = z;
        }
        if (!fs::exists(svg)) return false;
    }
    std::ifstream in(svg);
    std::string head(2048, '\0');
    in.read(head.data(), std::streamsize(head.size()));
    head.resize(size_t(in.gcount()));
    std::smatch m;
    static const std::regex w(R"(<svg[^>]*\swidth="([0-9.]+))"), h(R"(<svg[^>]*\sheight="([0-9.]+))");
    if (!std::regex_search(head, m, w)) return false;
    out.w = std::stod(m[1]) * zoom;
    if (!std::regex_search(head, m, h)) return false;
    out.h = std::stod(m[1]) * zoom;
    return true;
}

std::string Replace(std::string s, const std::string& from, const std::string& to) {
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
    return s;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: vellmark-rigs CONTENT_DIR OUT_DIR LIST_FILE\n";
        return 2;
    }
    const fs::path contentDir = argv[1], outDir = argv[2], listFile = argv[3];
    const fs::path rigFile = contentDir / "art/units/rig.yaml";
    YAML::Node root;
    try {
        root = YAML::LoadFile(rigFile.string());
    } catch (const std::exception& e) {
        std::cerr << rigFile.string() << ": " << e.what() << "\n";
        return 1;
    }
    int errors = 0;
    auto fail = [&](const std::string& what) {
        std::cerr << rigFile.string() << ": " << what << "\n";
        ++errors;
    };

    std::vector<std::string> written;
    for (const auto& entry : root["characters"]) {
        const std::string id = entry.first.as<std::string>();
        const YAML::Node ch = entry.second;
        const std::string rigName = ch["rig"].as<std::string>();
        const YAML::Node rig = root["rigs"][rigName];
        if (!rig) {
            fail(id + ": no rig '" + rigName + "'");
            continue;
        }
        double rx = 0, ry = 0;
        if (rig["rider"]) {
            rx = rig["rider"][0].as<double>();
            ry = rig["rider"][1].as<double>();
        }
        std::vector<std::string> teams;
        for (const auto& t : ch["teams"]) teams.push_back(t.as<std::string>());
        const double figureScale = kFigureScale;
        const double scale = kPixel;

        for (const char* side : {"blue", "red"}) {
            // A side without its own colours wears the other side's.
            std::string team = std::string(side) == "blue" ? "lapis" : "vermilion";
            if (std::find(teams.begin(), teams.end(), team) == teams.end()) team = teams.empty() ? team : teams.front();

            std::ostringstream figure, arm, hand;
            std::string armAt = "[0, 0]", handAt = "[0, 0]", colorTarget;
            int order = 0;
            for (const auto& slotNode : rig["slots"]) {
                const std::string slot = slotNode["slot"].as<std::string>();
                const YAML::Node part = ch["parts"][slot];
                ++order;
                if (!part) continue;
                const std::string image = Replace(part["image"].as<std::string>(), "{team}", team);
                Size size;
                if (!ReadSize(contentDir, image, size)) {
                    fail(id + ": no drawing for " + image);
                    continue;
                }
                double ax = slotNode["at"][0].as<double>(), ay = slotNode["at"][1].as<double>();
                if (slot != "mount") {
                    ax += rx;
                    ay += ry;
                }
                const double px = part["pivot"][0].as<double>(), py = part["pivot"][1].as<double>();
                // Offset of the sprite's centre from its pivot, in rig pixels (y down).
                const double ox = size.w / 2 - px, oy = size.h / 2 - py;
                const std::string sprite = image.substr(0, image.size() - 4);
                // Later parts are nearer: a little smaller z each.
                const std::string z = Fmt(-0.001 * order);
                std::string name = slot;
                name[0] = char(std::toupper(name[0]));
                if (slot == "weapon" || slot == "held") {
                    std::ostringstream& into = slot == "weapon" ? arm : hand;
                    (slot == "weapon" ? armAt : handAt) =
                        "[" + Fmt(ax * scale) + ", " + Fmt(-ay * scale) + ", " + z + "]";
                    into << "          " << name << ":\n"
                         << "            at: [" << Fmt(ox * scale) << ", " << Fmt(-oy * scale) << "]\n"
                         << "            components: {SpriteRenderer: {sprite: " << sprite << "}}\n";
                    continue;
                }
                figure << "      " << name << ":\n"
                       << "        at: [" << Fmt((ax + ox) * scale) << ", " << Fmt(-(ay + oy) * scale) << ", " << z
                       << "]\n"
                       << "        components:\n"
                       << "          SpriteRenderer: {sprite: " << sprite << "}\n";
                if (slot == "body") {
                    figure << "          ColorAnimation: {}\n";
                    colorTarget = name;
                }
            }
            if (colorTarget.empty()) fail(id + ": no body to tint");

            std::ostringstream t;
            t << "# " << id << ", " << side << " side. Made from the unit rig table.\n"
              << "from: Battle/Graphics/UnitGraphic\n"
              << "children:\n"
              << "  Figure:\n"
              << "    scale: [" << Fmt(-figureScale) << ", " << Fmt(figureScale) << "]\n"
              << "    children:\n"
              << figure.str() << "      Arm:\n"
              << "        at: " << armAt << "\n";
            if (!arm.str().empty()) t << "        children:\n" << arm.str();
            t << "      Hand:\n"
              << "        at: " << handAt << "\n";
            if (!hand.str().empty()) t << "        children:\n" << hand.str();
            const std::string rel = "bundles/character/Unit." + id + "." + side + ".yaml";
            fs::create_directories((outDir / rel).parent_path());
            std::string text = t.str();
            // Rewrite only on change, so the content after it is not rebuilt for nothing.
            std::string old;
            if (std::ifstream in(outDir / rel); in) old.assign(std::istreambuf_iterator<char>(in), {});
            if (old != text) std::ofstream(outDir / rel) << text;
            written.push_back(rel);
        }
    }
    if (errors) return 1;
    std::sort(written.begin(), written.end());
    std::ostringstream list;
    for (const auto& w : written) list << w << "\n";
    fs::create_directories(listFile.parent_path());
    std::ofstream(listFile) << list.str();
    return 0;
}
