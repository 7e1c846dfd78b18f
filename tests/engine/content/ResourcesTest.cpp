/*
 * Checks how names lead to assets: a name is the indexed path without its extension, the requested
 * type takes part in finding the file, and repeated loads share one cached object. The tests also
 * try names that leave the content folder or are not in normal form, and assets added by code.
 * Resetting ends the life of all of these, so the last test needs no mount to be left behind.
 */
#include "ContentFixtures.h"
#include "engine/content/TextAsset.h"

using namespace engine;
using namespace kindstest;

using ContentResourcesTest = ContentTest;

TEST_F(ContentResourcesTest, LoadsShippedNamesOnceAndCachesThem) {
    Ref<TestPicture> a = Resources::Load<TestPicture>("art/panel");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->AssetName(), "art/panel");
    EXPECT_EQ(Resources::Load<TestPicture>("art/panel"), a) << "the same name gives the same asset";
    EXPECT_FALSE(Resources::Load<TestPicture>("art/missing"));
    EXPECT_FALSE(Resources::Load<TestPicture>("art/panel.pic")) << "names leave the extension out";
    Ref<TextAsset> table = Resources::Load<TextAsset>("data/table");
    ASSERT_TRUE(table);
    EXPECT_EQ(table->Text(), "{\"rows\": [1, 2, 3]}\n");
    // The name has no extension; the lookup goes by the type and comes back with the .json file.
    EXPECT_EQ(Resources::FindFile(TypeOf<TextAsset>(), "data/table"), "data/table.json");
    EXPECT_EQ(Resources::List("bundles/").size(), 3u);
}

TEST_F(ContentResourcesTest, NamesThatCannotBeShippedAreRefused) {
    // Real files sit behind these names (the index itself, the fixture), yet none may be reached.
    for (const char* name : {"../data/art/panel", "art/../art/panel", "/art/panel", "art\\panel", ""}) {
        EXPECT_FALSE(Resources::IsSafeName(name)) << name;
        EXPECT_FALSE(Resources::Load<TestPicture>(name)) << name;
        EXPECT_FALSE(Resources::Exists(std::string(name) + ".pic")) << name;
    }
    EXPECT_FALSE(Resources::Load<TextAsset>("content")) << "only indexed files are shipped";
    EXPECT_EQ(Resources::PathOf("../content.index"), "");
}

TEST_F(ContentResourcesTest, CodeMadeAssetsAndResetForgetEverything) {
    auto made = std::make_unique<TestPicture>();
    // Ownership moves to the resources, so the raw pointer is good only until the reset below.
    Asset* raw = Resources::Add(std::move(made), "generated/white");
    EXPECT_EQ(Resources::Load<TestPicture>("generated/white").Get(), raw);
    Ref<TestPicture> loaded = Resources::Load<TestPicture>("art/panel");
    Resources::Reset();
    // The Ref itself still exists here; it tests false because the asset it referred to is gone.
    EXPECT_FALSE(loaded) << "a reset destroys the cached assets";
    EXPECT_FALSE(Resources::Load<TestPicture>("generated/white"));
    EXPECT_FALSE(Resources::Exists("art/panel.pic")) << "and forgets the index";
    EXPECT_FALSE(Resources::Mount(FixtureDir() + "/nowhere"));
}
