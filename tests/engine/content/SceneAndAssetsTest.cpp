/*
 * Covers what is built on top of single templates: scenes that put several roots into a world,
 * data files that become objects of a described class, and bundles that load a folder's assets
 * together. Scenes and bundles are checked after a world step, while data assets are ready as soon
 * as Load returns. Bundle requests are cached by name and last until the resources are reset.
 */
#include "ContentFixtures.h"
#include "engine/content/AssetBundle.h"
#include "engine/content/SceneLoader.h"
#include "engine/content/TextAsset.h"

using namespace engine;
using namespace kindstest;

using ContentScenesAndAssetsTest = ContentTest;

TEST_F(ContentScenesAndAssetsTest, SceneBuildsItsRootsByName) {
    world.SetSceneBuilder(SceneLoader::Builder());
    world.LoadScene("Main");
    world.Step(1.0 / 30);
    EXPECT_EQ(NewFaults(), 0);
    Object* game = world.Find("Game");
    ASSERT_TRUE(game);
    auto* banner = game->GetComponent<Banner>();
    EXPECT_EQ(banner->label.Get(), world.Find("Hud/Score")->GetComponent<Label>()) << "absolute path across roots";
    EXPECT_TRUE(banner->sawLabelInAwake);
    EXPECT_FALSE(SceneLoader::Build(world, "Missing"));
    EXPECT_FALSE(SceneLoader::Build(world, "../scenes/Main"));
}

TEST_F(ContentScenesAndAssetsTest, DataAssetsTakeTheirDescribedClass) {
    Ref<HeroData> hero = Resources::Load<HeroData>("data/hero");
    ASSERT_TRUE(hero);
    EXPECT_EQ(hero->displayName, "Warden");
    EXPECT_EQ(hero->power, 12);
    EXPECT_EQ(hero->portrait, Resources::Load<TestPicture>("art/panel"));
    ASSERT_EQ(hero->perks.size(), 2u);
    EXPECT_EQ(dynamic_cast<Veteran*>(hero->perks[0].get())->medals, 2);
    EXPECT_EQ(hero->perks[1]->id, "p2");
    EXPECT_FALSE(Resources::Load<Template>("data/hero")) << "a data asset is no template";
    // Asking for the base class gives the same cached object, not a second copy.
    EXPECT_EQ(Resources::Load<Asset>("data/hero").Get(), hero.Get());
}

TEST_F(ContentScenesAndAssetsTest, BundleLoadsByTheNextFrameAndIsCached) {
    AssetBundleRequest* req = AssetBundle::LoadAsync("bundles/chapter1");
    ASSERT_TRUE(req);
    EXPECT_FALSE(req->IsDone());
    int completed = 0;
    // Adds 1 only if the request already reads as done inside the callback, so a total of 1 also
    // shows that it was not called twice.
    req->OnCompleted([&](AssetBundleRequest& r) { completed += r.IsDone(); });
    world.Step(1.0 / 30);
    ASSERT_TRUE(req->IsDone());
    EXPECT_EQ(completed, 1);
    EXPECT_FLOAT_EQ(req->Progress(), 1);
    AssetBundle* bundle = req->Bundle();
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->Name(), "bundles/chapter1");
    // An asset answers to its short name within the bundle as well as to its full name, as the
    // next check shows.
    EXPECT_EQ(bundle->LoadAsset<HeroData>("boss")->power, 99);
    EXPECT_TRUE(bundle->LoadAsset<TestPicture>("bundles/chapter1/map"));
    EXPECT_FALSE(bundle->LoadAsset<TestPicture>("boss"));
    EXPECT_EQ(bundle->LoadAllAssets<TextAsset>().size(), 1u);
    EXPECT_EQ(bundle->LoadAllAssets<Asset>().size(), 3u);
    // A trailing slash makes no difference: the very same request comes back.
    EXPECT_EQ(AssetBundle::LoadAsync("bundles/chapter1/"), req);

    AssetBundleRequest* none = AssetBundle::LoadAsync("bundles/none");
    world.Step(1.0 / 30);
    // A bundle that does not exist still completes; the failure shows as a null bundle.
    EXPECT_TRUE(none->IsDone());
    EXPECT_FALSE(none->Bundle());
    Resources::Reset();
    // The reset dropped the mounted folder too, so it has to be mounted again before the bundle
    // can be found.
    ASSERT_TRUE(Resources::Mount(FixtureDir()));
    AssetBundleRequest* again = AssetBundle::LoadAsync("bundles/chapter1");
    EXPECT_FALSE(again->IsDone()) << "a reset forgets the bundles with the assets";
}
