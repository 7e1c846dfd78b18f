// Checks what the content build shipped: the index, the files it names and
// the data that refers to images by name.
#include <gtest/gtest.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Relative to the working directory when the variable is not set.
fs::path contentRoot() {
    const char* dir = std::getenv("VELLMARK_CONTENT");
    return dir ? fs::path(dir) : fs::path("content");
}

// A missing index gives an empty list, which the first test reports by name before it looks at
// files.
std::vector<std::string> readIndex() {
    std::ifstream in(contentRoot() / "content.index");
    std::vector<std::string> names;
    for (std::string line; std::getline(in, line);) names.push_back(line);
    return names;
}

// A file shorter than asked for gives back just the bytes it has, so callers check the size.
std::string head(const fs::path& file, std::size_t bytes) {
    std::ifstream in(file, std::ios::binary);
    std::string data(bytes, '\0');
    in.read(data.data(), static_cast<std::streamsize>(bytes));
    data.resize(static_cast<std::size_t>(in.gcount()));
    return data;
}

// Width and height from a PNG's header chunk.
std::pair<int, int> pngSize(const fs::path& file) {
    const std::string h = head(file, 24);
    // Width starts at byte 16 and height at byte 20. A shorter file gives 0 by 0, which leaves no
    // room between a frame's borders.
    if (h.size() < 24) return {0, 0};
    // PNG stores its numbers with the high byte first: 00 00 01 2C is 300. The casts keep bytes
    // from 80 up from turning negative and spoiling the other bits.
    auto be = [&](std::size_t at) {
        return (static_cast<unsigned char>(h[at]) << 24) | (static_cast<unsigned char>(h[at + 1]) << 16) |
               (static_cast<unsigned char>(h[at + 2]) << 8) | static_cast<unsigned char>(h[at + 3]);
    };
    return {be(16), be(20)};
}

}  // namespace

TEST(ContentIndex, NamesEachShippedFileOnceAndInside) {
    const auto names = readIndex();
    ASSERT_FALSE(names.empty()) << "no index under " << contentRoot();
    // The order is part of the contract: the binary searches in this file give wrong answers on an
    // unsorted list.
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
    for (const auto& name : names) {
        SCOPED_TRACE(name);
        const fs::path rel(name);
        EXPECT_TRUE(rel.is_relative());
        EXPECT_EQ(name.find('\\'), std::string::npos);
        // Checked part by part, so a file name that merely contains two dots is still accepted.
        for (const auto& part : rel) EXPECT_NE(part, "..");
        const fs::path file = contentRoot() / rel;
        // Stops at the first missing file, because file_size would throw on it.
        ASSERT_TRUE(fs::is_regular_file(file));
        EXPECT_GT(fs::file_size(file), 0u);
        const auto ext = rel.extension();
        EXPECT_NE(ext, ".svg") << "sources are drawn, not shipped";
        if (ext == ".png") {
            EXPECT_EQ(head(file, 8), "\x89PNG\r\n\x1a\n");
        }
        if (ext == ".wav") {
            // A WAV file opens with RIFF and a four-byte size, so the form's name starts at byte
            // 8.
            EXPECT_EQ(head(file, 12).substr(8), "WAVE");
        }
    }
    for (const char* font :
         {"fonts/NotoSans-Regular.ttf", "fonts/NotoSans-Bold.ttf", "fonts/NotoSansArabic-Regular.ttf",
          "fonts/NotoSansArabic-Bold.ttf", "fonts/DejaVuSans.ttf"})
        EXPECT_TRUE(std::binary_search(names.begin(), names.end(), font)) << font;
}

TEST(ContentData, FramesAndRigNameShippedImagesThatFit) {
    const auto names = readIndex();
    auto shipped = [&](const std::string& n) { return std::binary_search(names.begin(), names.end(), n); };

    const YAML::Node slices = YAML::LoadFile((contentRoot() / "art/ui/slices.yaml").string());
    ASSERT_TRUE(slices.IsMap());
    for (const auto& entry : slices) {
        const auto name = entry.first.as<std::string>();
        SCOPED_TRACE(name);
        ASSERT_TRUE(shipped(name));
        const auto b = entry.second.as<std::vector<int>>();
        ASSERT_EQ(b.size(), 4u);
        const auto [w, h] = pngSize(contentRoot() / name);
        // Entries 0 and 2 are the side borders, 1 and 3 the upper and lower ones. Borders of 10
        // and 10 need an image at least 21 wide, so that one column is left to stretch.
        EXPECT_LT(b[0] + b[2], w) << "no middle column left";
        EXPECT_LT(b[1] + b[3], h) << "no middle row left";
    }

    const YAML::Node rig = YAML::LoadFile((contentRoot() / "art/units/rig.yaml").string());
    std::vector<YAML::Node> parts(rig["parts"].begin(), rig["parts"].end());
    // The mount is kept outside the list of parts in the rig, so it is added here to pass the same
    // checks.
    parts.push_back(rig["mount"]);
    for (const auto& part : parts) {
        const auto image = part["image"].as<std::string>();
        SCOPED_TRACE(image);
        ASSERT_TRUE(shipped(image));
        const auto pivot = part["pivot"].as<std::vector<int>>();
        const auto [w, h] = pngSize(contentRoot() / image);
        // The far edge itself is allowed, so a pivot of 64 is valid on an image 64 wide.
        EXPECT_TRUE(pivot[0] >= 0 && pivot[0] <= w && pivot[1] >= 0 && pivot[1] <= h) << "pivot outside the image";
    }
}
