/*
 * Checks the file helpers and the small utilities beside them: saving and loading in the data
 * folder, zlib compression, stepped interpolation, child removal, sprite pixel placement and
 * resource lookup. The data folder is a global path, so its fixture points it at a fresh temporary
 * folder for each test and resets it afterwards. The other tests call the helpers directly on
 * values built in place. Refused names and broken streams are expected to give false or an empty
 * result, not an exception.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include <unistd.h>

#include "engine/content/TextAsset.h"
#include "engine/core/World.h"
#include "engine/util/Paths.h"
#include "foundation/file/CompressUtils.h"
#include "foundation/file/FileUtils.h"
#include "foundation/file/MathUtils.h"
#include "foundation/file/ResourceUtils.h"
#include "foundation/file/SpriteInfo.h"
#include "foundation/file/TransformCustom.h"

namespace {

struct DataFolder : ::testing::Test {
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("vm_fileutils_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
               std::to_string(::getpid()));
        // Process ids are reused, so a folder left by an earlier run that was cut short could have
        // this very name.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        engine::Paths::SetDataDir(dir);
    }
    void TearDown() override {
        engine::Paths::SetDataDir({});
        std::filesystem::remove_all(dir);
    }
    std::filesystem::path dir;
};

}  // namespace

TEST_F(DataFolder, SavesIntoFoldersAndLoadsBack) {
    // A missing file gives no value, while a file saved empty loads as an empty vector, as the
    // last check shows.
    EXPECT_FALSE(FileUtils::Load("cache/a.bin").has_value());
    std::vector<uint8_t> bytes{0, 1, 2, 255};
    ASSERT_TRUE(FileUtils::Save("cache/a.bin", bytes));
    EXPECT_TRUE(std::filesystem::is_directory(dir / "cache"));
    EXPECT_EQ(FileUtils::Load("cache/a.bin"), bytes);
    ASSERT_TRUE(FileUtils::Save("cache/a.bin", {7}));
    EXPECT_EQ(FileUtils::Load("cache/a.bin"), std::vector<uint8_t>{7}) << "replaced whole";
    ASSERT_TRUE(FileUtils::Save("top.bin", {}));
    EXPECT_EQ(FileUtils::Load("top.bin"), std::vector<uint8_t>{});
}

TEST_F(DataFolder, RefusesNamesThatLeaveTheDataFolder) {
    std::string outside = (dir.parent_path() / "vm_escape.bin").string();
    // Climbs out directly, climbs out through a subfolder, gives an absolute path, climbs with
    // backslashes, and gives no name at all.
    for (const std::string& name : {std::string("../vm_escape.bin"), std::string("cache/../../vm_escape.bin"), outside,
                                    std::string("a\\..\\..\\b"), std::string("")}) {
        EXPECT_FALSE(FileUtils::Save(name, {1})) << name;
        EXPECT_FALSE(FileUtils::Load(name).has_value()) << name;
    }
    // Looks at the disk as well, in case a file was written although Save returned false.
    EXPECT_FALSE(std::filesystem::exists(dir.parent_path() / "vm_escape.bin"));
}

TEST(CompressUtils, RoundTripsAndRefusesBrokenStreams) {
    std::vector<uint8_t> data;
    for (int i = 0; i < 100000; ++i) data.push_back(uint8_t(i % 251));
    std::vector<uint8_t> packed, back;
    CompressUtils::Compress(data, packed);
    ASSERT_GE(packed.size(), 2u);
    EXPECT_EQ(packed[0], 0x78) << "a zlib stream";
    ASSERT_TRUE(CompressUtils::Decompress(packed, back));
    EXPECT_EQ(back, data);
    // Empty input still packs into a real stream that unpacks to nothing. A stream of zero bytes
    // is a different thing and is refused, as the first cut below shows.
    CompressUtils::Compress({}, packed);
    ASSERT_TRUE(CompressUtils::Decompress(packed, back));
    EXPECT_TRUE(back.empty());

    CompressUtils::Compress(data, packed);
    // The last cut removes a single byte of the checksum that ends a zlib stream. All the data is
    // there, but the stream must still be refused and the output left empty.
    for (size_t cut : {size_t(0), size_t(1), size_t(2), packed.size() / 2, packed.size() - 1}) {
        std::vector<uint8_t> part(packed.begin(), packed.begin() + ptrdiff_t(cut));
        EXPECT_FALSE(CompressUtils::Decompress(part, back)) << cut;
        EXPECT_TRUE(back.empty());
    }
    std::mt19937 rng(9);
    for (int i = 0; i < 300; ++i) {
        std::vector<uint8_t> junk = packed;
        // The mask is between 1 and 255, so the chosen byte really changes.
        junk[rng() % junk.size()] ^= uint8_t(1 + rng() % 255);
        if (CompressUtils::Decompress(junk, back)) {
            EXPECT_LE(back.size(), CompressUtils::kMaxOutput);
        }
    }
}

TEST(CompressUtils, BoundsTheOutput) {
    // One byte over the limit. Zeros pack to less than a hundredth of their size, so a small input
    // can ask for a very large output.
    std::vector<uint8_t> huge(CompressUtils::kMaxOutput + 1, 0), packed, back;
    CompressUtils::Compress(huge, packed);
    EXPECT_LT(packed.size(), huge.size() / 100);
    EXPECT_FALSE(CompressUtils::Decompress(packed, back));
    EXPECT_TRUE(back.empty());
}

TEST(MathUtils, LerpStepsWithAMinimumStrideAndLandsOnTheTarget) {
    struct Case {
        float a, b, t, precision, want;
    };
    // From 0 to 10 at 0.01 the step would be 0.1 and is raised to 0.5. From 9.8 a step of 0.5
    // would pass 10, so it stops there. From 10 down to 0 the step of 1 is raised to 2, giving 8.
    // In the last case the natural step of 5 is above the minimum and is kept.
    for (Case c : {Case{0, 10, 0.01f, 0.5f, 0.5f},
                   {9.8f, 10, 0.5f, 0.5f, 10},
                   {10, 0, 0.1f, -2, 8},
                   {3, 3, 0.5f, 1, 3},
                   {0, 10, 0.5f, 0.1f, 5}}) {
        EXPECT_FLOAT_EQ(MathUtils::Lerp(c.a, c.b, c.t, c.precision), c.want) << c.a << " to " << c.b;
    }
}

TEST(TransformCustom, DestroysTheChildrenAndKeepsTheParent) {
    engine::World world;
    engine::Object* parent = world.CreateObject("parent");
    world.CreateObject("a", parent);
    world.CreateObject("b", parent);
    engine::Object* lone = world.CreateObject("lone");
    // Returns the transform it was given, also when there are no children to destroy.
    EXPECT_EQ(&TransformCustom::DestroyChildren(*lone->GetTransform()), lone->GetTransform());
    EXPECT_EQ(&TransformCustom::DestroyChildren(*parent->GetTransform()), parent->GetTransform());
    world.Step(1.0 / 30);
    EXPECT_EQ(parent->GetTransform()->ChildCount(), 0u);
    EXPECT_FALSE(parent->IsDestroying());
}

TEST(SpriteInfo, BoxesAroundThePivotAndPlacesPixels) {
    SpriteInfo info;
    info.size = {4, 2};
    info.pivot = {1, 1};
    // The box is centred on the pivot and still covers the sprite: 1 unit lies left of the pivot
    // and 3 right, so the width is twice 3. The offset is half the size less the pivot, 2 - 1 = 1
    // across and 0 up.
    EXPECT_EQ(info.RealSize(), glm::vec2(6, 2));
    EXPECT_EQ(info.RealOffSet(), glm::vec2(1, 0));

    // A 4 x 4 image; the sprite is its 2 x 2 middle.
    std::vector<engine::Color> image;
    for (int i = 0; i < 16; ++i) image.push_back(engine::Color{float(i), 0, 0, 1});
    // Pixels are stored row by row and each red value is its index, so the crop starts at 1 + 1 *
    // 4 = 5 and ends at 2 + 2 * 4 = 10.
    auto crop = SpriteExtension::CropPixels(image, 4, 4, engine::Rect{1, 1, 2, 2});
    ASSERT_EQ(crop.size(), 4u);
    EXPECT_EQ(crop[0].r, 5);
    EXPECT_EQ(crop[3].r, 10);
    SpriteInfo centred;
    centred.size = {2, 2};
    centred.pivot = {1, 1};
    EXPECT_EQ(centred.PlacePixels(crop, 2, 2, {2, 2}), crop) << "same size, centred pivot: the same pixels";
    // A 2 x 2 sprite centred in 4 x 4 leaves a border of one pixel, so its first pixel lands at
    // column 1 of row 1.
    auto bigger = centred.PlacePixels(crop, 2, 2, {4, 4});
    ASSERT_EQ(bigger.size(), 16u);
    EXPECT_EQ(bigger[0], (engine::Color{0, 0, 0, 0})) << "the border is transparent";
    EXPECT_EQ(bigger[1 + 1 * 4], crop[0]);
    EXPECT_EQ(bigger[2 + 2 * 4], crop[3]);
}

TEST(ResourceUtils, LoadsByPathOrGivesNothing) {
    auto asset = std::make_unique<engine::TextAsset>();
    asset->SetText("shop");
    engine::Resources::Add(std::move(asset), "Shop/Items");
    engine::Ref<engine::TextAsset> found = ResourceUtils::Load<engine::TextAsset>("Shop/Items");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->Text(), "shop");
    EXPECT_FALSE(ResourceUtils::Load<engine::TextAsset>("Shop/Missing"));
    // Resources are shared by the whole process, so the asset is dropped before other tests run.
    engine::Resources::Reset();
}
