/*
 * Checks how a camera size is looked up in a table of aspect ratios: the nearest entry is chosen,
 * entries without a ratio or a size are skipped, and the outputs stay untouched when nothing fits.
 */
#include "foundation/channel/CameraSizeAsset.h"

#include <gtest/gtest.h>

using Qirv::CameraSize::CameraSizeAsset;

namespace {
CameraData Entry(float ratio, float size, glm::vec3 pos = {}, float w = 0, float h = 0) {
    CameraData d;
    d._width = w;
    d._height = h;
    d._ratio = ratio;
    d._cameraSize = size;
    d._cameraPos = pos;
    return d;
}
}  // namespace

TEST(CameraSizeAssetTest, TheNearestUsableRatioWinsTheEarlierOnATie) {
    CameraSizeAsset asset;
    // The last two entries cannot be used, one for its zero size and one for its zero ratio. So
    // 1.7 goes to 1.5, 0.2 away, rather than to its exact match, and 1.75, which is 0.25 from both
    // 1.5 and 2, goes to the earlier one.
    asset.AllRatio() = {Entry(1.5f, 5, {1, 0, 0}), Entry(2.f, 6, {2, 0, 0}), Entry(1.7f, 0), Entry(0, 9)};
    struct Case {
        float ask, size, x;
    } cases[] = {{1.75f, 5, 1}, {1.9f, 6, 2}, {1.7f, 5, 1}, {0.1f, 5, 1}, {9.f, 6, 2}};
    for (auto c : cases) {
        float size = -1;
        glm::vec3 pos{-1};
        ASSERT_TRUE(asset.GetCameraSize(c.ask, size, pos)) << c.ask;
        EXPECT_EQ(size, c.size) << c.ask;
        EXPECT_EQ(pos.x, c.x) << c.ask;
    }
    float size = -1;
    glm::vec3 pos{-1};
    EXPECT_TRUE(asset.GetCameraSize(1920.f, 1080.f, size, pos));
    EXPECT_EQ(size, 6) << "16:9 is nearer 2 than 1.5";
}

TEST(CameraSizeAssetTest, RatiosComeFromWidthAndHeightWhenBothAreSet) {
    CameraSizeAsset asset;
    // 16 and 9 replace the given 3; a width of 0 leaves 1.25 as it was.
    asset.AllRatio() = {Entry(3.f, 5, {}, 16, 9), Entry(1.25f, 6, {}, 0, 9)};
    asset.CalcRatio();
    EXPECT_FLOAT_EQ(asset.AllRatio()[0]._ratio, 16.f / 9);
    EXPECT_FLOAT_EQ(asset.AllRatio()[1]._ratio, 1.25f);
}

TEST(CameraSizeAssetTest, NothingUsableLeavesTheOutputsAlone) {
    for (auto entries : {std::vector<CameraData>{}, std::vector<CameraData>{Entry(1.5f, 0), Entry(2.f, 0)}}) {
        CameraSizeAsset asset;
        asset.AllRatio() = entries;
        float size = 42;
        glm::vec3 pos{7};
        EXPECT_FALSE(asset.GetCameraSize(1.5f, size, pos));
        EXPECT_EQ(size, 42);
        EXPECT_EQ(pos, glm::vec3(7));
    }
}

TEST(CameraSizeAssetTest, SetDataTouchesOnlyAVeryCloseRatio) {
    CameraSizeAsset asset;
    asset.AllRatio() = {Entry(1.5f, 5), Entry(2.f, 6)};
    // A distance of 0.0005 from 2 counts as the same ratio, while 0.002 from 1.5 further down does
    // not.
    asset.SetData(2.0005f, 8, {1, 2, 3});
    EXPECT_EQ(asset.AllRatio()[1]._cameraSize, 8);
    EXPECT_EQ(asset.AllRatio()[1]._cameraPos, glm::vec3(1, 2, 3));
    asset.SetData(1.502f, 9, {});
    EXPECT_EQ(asset.AllRatio()[0]._cameraSize, 5);
}
