// The roster's portraits, as the build ships them, laid out on one contact
// sheet (portrait_sheet.png in the test's working folder) for a person to
// look over; the test itself asks that each listed card has a portrait of
// its own that shows something.

#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>

#include "../master/MasterFixture.h"
#include "data/assets/CardAsset.h"
#include "engine/content/TextAsset.h"
#include "engine/render/Sprite.h"
#include "foundation/utility/referencevalue/SpriteAsset.h"

namespace {

// Appends one PNG chunk to the string: length, type, data, checksum. The length counts the data
// alone while the CRC covers the type and the data, so both are joined in body first. Exactly four
// characters of type are read, so it must have at least that many.
void Chunk(std::string& png, const char* type, const std::string& data) {
    auto be32 = [&](uint32_t v) {
        for (int s = 24; s >= 0; s -= 8) png += char((v >> s) & 0xFF);
    };
    be32(uint32_t(data.size()));
    std::string body = std::string(type, 4) + data;
    png += body;
    be32(uint32_t(crc32(0, reinterpret_cast<const Bytef*>(body.data()), uInt(body.size()))));
}

/// An 8-bit RGBA PNG of the pixels (top row first).
std::string EncodePng(int width, int height, const std::vector<uint8_t>& rgba) {
    std::string raw;
    for (int y = 0; y < height; ++y) {
        // Every PNG row starts with its own filter byte, so a row takes width * 4 + 1 bytes here,
        // not width * 4.
        raw += char(0);  // no filter
        raw.append(reinterpret_cast<const char*>(rgba.data()) + size_t(y) * width * 4, size_t(width) * 4);
    }
    uLongf size = compressBound(uLong(raw.size()));
    std::string packed(size, '\0');
    // compress2 takes the buffer's capacity in size and puts the packed length there. Without the
    // resize below, the unused tail would go into the IDAT chunk as zero bytes.
    compress2(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(raw.data()),
              uLong(raw.size()), 9);
    packed.resize(size);
    std::string header;
    for (uint32_t v : {uint32_t(width), uint32_t(height)})
        for (int s = 24; s >= 0; s -= 8) header += char((v >> s) & 0xFF);
    // Bit depth 8, colour type 6 (RGBA), then zeros for compression, filter and interlace. The
    // explicit length of 5 is needed, since a plain C string would end at the first zero byte.
    header += std::string("\x08\x06\x00\x00\x00", 5);
    std::string png = "\x89PNG\r\n\x1a\n";
    Chunk(png, "IHDR", header);
    Chunk(png, "IDAT", packed);
    Chunk(png, "IEND", "");
    return png;
}

// Collects the card ids group by group, one per line. A group without a list is skipped, so a
// build with no lists gives an empty result, on which the test skips rather than fails.
std::vector<std::string> ListedCards() {
    std::vector<std::string> ids;
    for (const char* group : {"inf", "skr", "cav", "gen", "adv"}) {
        auto list = engine::Resources::Load<engine::TextAsset>(std::string("card_list_") + group);
        if (!list) continue;
        std::istringstream lines(list->Text());
        for (std::string id; std::getline(lines, id);) ids.push_back(id);
    }
    return ids;
}

TEST_F(MasterDataTest, EveryRosterCardHasAPortraitOfItsOwn) {
    std::optional<std::filesystem::path> dir = engine::Paths::FindContent();
    ASSERT_TRUE(dir) << "no built content found";
    ResetCaches();
    engine::Resources::Reset();
    ASSERT_TRUE(engine::Resources::Mount(dir->string()));
    std::vector<std::string> ids = ListedCards();
    if (ids.empty()) GTEST_SKIP() << "this build ships no roster";
    EXPECT_EQ(ids.size(), 37u);

    constexpr int kCell = 160, kColumns = 8;
    // Rounds up so that a part-filled last row has room: 37 cards give (37 + 7) / 8 = 5 rows, a
    // sheet of 1280 x 800.
    const int rows = int(ids.size() + kColumns - 1) / kColumns;
    const int width = kCell * kColumns, height = kCell * rows;
    std::vector<uint8_t> sheet(size_t(width) * height * 4, 0);
    for (size_t i = 0; i < sheet.size(); i += 4)
        sheet[i] = 230, sheet[i + 1] = 214, sheet[i + 2] = 178, sheet[i + 3] = 255;

    engine::AssetBundle* bundle = engine::AssetBundle::LoadNow(CardAsset::Cache().Folder());
    ASSERT_NE(bundle, nullptr);
    // Holds whole pixel buffers, so two cards with the same image under different names are still
    // found: the second insert reports false.
    std::set<std::vector<uint8_t>> seen;
    for (size_t n = 0; n < ids.size(); ++n) {
        SCOPED_TRACE(ids[n]);
        ASSERT_TRUE(bundle->LoadAsset<CardAsset>(ids[n]));
        auto icon = bundle->LoadAsset<Qirv::ReferenceValue::SpriteAsset>("CardIcon." + ids[n]);
        ASSERT_TRUE(icon);
        engine::Sprite* sprite = icon->Value.Get();
        ASSERT_NE(sprite, nullptr);
        ASSERT_TRUE(sprite->texture);
        std::vector<uint8_t> pixels;
        ASSERT_TRUE(sprite->texture->ReadPixels(pixels));
        const int w = sprite->texture->width, h = sprite->texture->height;
        ASSERT_GT(w, 0);
        size_t opaque = 0;
        // Starts at 3 and steps by 4 to read alpha only. The check below divides by 4 for the
        // pixel count and again for a quarter of it: a 256 x 256 image needs more than 16384 such
        // pixels.
        for (size_t i = 3; i < pixels.size(); i += 4) opaque += pixels[i] > 128;
        EXPECT_GT(opaque, pixels.size() / 4 / 4) << "a portrait shows a figure, not an empty frame";
        EXPECT_TRUE(seen.insert(pixels).second) << "each card has a portrait of its own";

        // Scaled into its cell by nearest pixel, over the parchment.
        const int x0 = int(n % kColumns) * kCell, y0 = int(n / kColumns) * kCell;
        for (int y = 0; y < kCell - 8; ++y)
            for (int x = 0; x < kCell - 8; ++x) {
                // The portrait is stretched to 152 x 152 whatever its shape. Multiplying before
                // dividing keeps the index in range: for h = 256 the last row, y = 151, reads
                // source row 254.
                const uint8_t* p = &pixels[(size_t(y * h / (kCell - 8)) * w + size_t(x * w / (kCell - 8))) * 4];
                uint8_t* q = &sheet[(size_t(y0 + 4 + y) * width + size_t(x0 + 4 + x)) * 4];
                // Blends by the portrait's alpha and leaves the sheet's own alpha at 255. Black at
                // alpha 128 over 230 gives 230 * 127 / 255 = 114.
                for (int c = 0; c < 3; ++c) q[c] = uint8_t((p[c] * p[3] + q[c] * (255 - p[3])) / 255);
            }
    }
    // Reached even after a failed EXPECT, so a duplicate or near-empty portrait can still be
    // looked at; a failed ASSERT returns before the sheet is written.
    std::ofstream("portrait_sheet.png", std::ios::binary) << EncodePng(width, height, sheet);
    std::cout << "contact sheet: " << (std::filesystem::current_path() / "portrait_sheet.png").string() << "\n";
}

}  // namespace
