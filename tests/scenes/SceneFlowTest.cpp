// Scene changes through the controllers: the scene table, the stack, the
// bundle, the order in which controllers and layers hear of a new scene,
// the cover around animated changes, and the back key.
#include "SceneFixture.h"

#include "engine/content/Instantiate.h"
#include "engine/core/Object.h"
#include "navigation/KeyInput.h"
#include "scenes/BaseController.h"
#include "scenes/CloudEffect.h"
#include "scenes/Layer.h"
#include "scenes/LoadingEffect.h"
#include "scenes/Popup.h"

using namespace scenetest;

namespace {

class ProbeController : public BaseController {
public:
    static void Describe(engine::Fields<ProbeController>& f) { f.Base<BaseController>(); }
    static inline BundlePtr lastBundle;
    static inline bool sawBundle = false;
    static inline Layer* preferred = nullptr;
    int backs = 0;

protected:
    void OnAwake(const BundlePtr& bundle) override {
        lastBundle = bundle;
        sawBundle = true;
        Journal().push_back("controller awake");
    }
    void OnStart() override { Journal().push_back("controller start"); }
    void OnPreferredLayerLoaded(Layer* layer) override {
        preferred = layer;
        Journal().push_back("controller hears layer");
    }
    void OnBackPressed() override { ++backs; }
};

class ProbeLayer : public Layer {
public:
    static void Describe(engine::Fields<ProbeLayer>& f) { f.Base<Layer>(); }

protected:
    void OnAwake() override { Journal().push_back(Name() + " awake"); }
    void OnAttachController(BaseController* c) override {
        Journal().push_back(Name() + (c ? " attached" : " attached to nobody"));
    }
    void OnPostAwake() override { Journal().push_back(Name() + " post-awake"); }
    void OnStart() override { Journal().push_back(Name() + " start"); }
};

class OtherLayer : public ProbeLayer {
public:
    static void Describe(engine::Fields<OtherLayer>& f) { f.Base<ProbeLayer>(); }
};

/// Layer classes ten deep: Deep<10> has Deep<9> ... Deep<0> and Layer above it.
template <int N>
class Deep : public Deep<N - 1> {
public:
    static void Describe(engine::Fields<Deep>& f) { f.template Base<Deep<N - 1>>(); }
};
template <>
class Deep<0> : public Layer {
public:
    static void Describe(engine::Fields<Deep>& f) { f.Base<Layer>(); }
};

struct SceneFlow : SceneFixture {
    void SetUp() override {
        SceneFixture::SetUp();
        ProbeController::lastBundle = nullptr;
        ProbeController::sawBundle = false;
        ProbeController::preferred = nullptr;
        UseTable({{SceneType::Loading, "Loading"},
                  {SceneType::City, "City"},
                  {SceneType::Campaign, "Campaign"},
                  {SceneType::Archery, ""}});
        for (const char* name : {"Loading", "City", "Campaign"})
            scenes[name] = [this](engine::World& w) { BuildScene(w, true); };
    }

    /// A layer that wakes before the controller, then the controller.
    void BuildScene(engine::World& w, bool layerFirst) {
        Object* canvas = Stage(w);
        auto addLayer = [&] { w.CreateUnbuilt("layer", canvas)->AddComponent<ProbeLayer>(); };
        if (layerFirst) addLayer();
        Object* c = w.CreateUnbuilt("Controller", canvas);
        auto* controller = c->AddComponent<ProbeController>();
        controller->SetPreferredLayerType<ProbeLayer>();
        if (!layerFirst) addLayer();
        w.FinishBuilding(canvas);
    }

    ProbeController* Current() { return dynamic_cast<ProbeController*>(BaseController::Controller()); }
    std::vector<SceneType> StackTypes() {
        std::vector<SceneType> out;
        for (auto& row : SceneStackManager::Instance().Stack()) out.push_back(row->Type());
        return out;
    }
};

}  // namespace

// A scene loads in a fixed order whichever of controller and layer wakes
// first: wake, the scene's type to the listeners, the layer attaches (and
// the controller hears of its preferred layer), then the first frames.
TEST_F(SceneFlow, ControllersAndLayersHearOfTheSceneInOrder) {
    scenes["City"] = [this](engine::World& w) { BuildScene(w, false); };
    Load("Loading");
    SceneStackManager::Instance().AddSceneLoadedListener(
        [](SceneType t) { Journal().push_back("listener " + std::to_string(int(t))); });
    Journal().clear();
    Current()->LoadScene(SceneType::City, false, nullptr);
    Frames(2);
    EXPECT_EQ(Journal(),
              (std::vector<std::string>{"controller awake", "layer awake", "listener 1", "controller hears layer",
                                        "layer attached", "layer post-awake", "controller start", "layer start"}));
    EXPECT_EQ(world->ActiveScene().name, "City");
}

// The stack keeps every scene left behind, even the one reloaded; the
// bundle goes to the next controller only.
TEST_F(SceneFlow, TheStackOnlyGrowsAndTheBundleReachesTheNextController) {
    Load("Loading");
    auto bundle = std::make_shared<BundleData>(std::vector<std::any>{std::string("Campaign.1"), true});
    Current()->LoadScene(SceneType::City, false, nullptr);
    Frames(2);
    EXPECT_TRUE(ProbeController::sawBundle);
    EXPECT_EQ(ProbeController::lastBundle, nullptr);

    Current()->LoadScene(SceneType::Campaign, false, bundle);
    Frames(2);
    ASSERT_NE(ProbeController::lastBundle, nullptr);
    const auto* parts = ProbeController::lastBundle->As<std::vector<std::any>>();
    ASSERT_TRUE(parts);
    EXPECT_EQ(std::any_cast<std::string>((*parts)[0]), "Campaign.1");
    EXPECT_EQ(ProbeController::lastBundle->As<int>(), nullptr);  // a wrong guess reads as absent

    Current()->LoadScene(SceneType::Campaign, false, nullptr);
    Frames(2);
    EXPECT_EQ(StackTypes(), (std::vector<SceneType>{SceneType::City, SceneType::Campaign}));
    EXPECT_TRUE(SceneStackManager::Instance().HasBackScene());
    EXPECT_EQ(SceneStackManager::Instance().Stack()[1], SceneStackManager::Instance().CurrentData());

    // A type without a row, or with an empty path, changes nothing.
    Current()->LoadScene(SceneType::Conquer, false, nullptr);
    Current()->LoadScene(SceneType::Archery, false, nullptr);
    EXPECT_FALSE(world->IsSceneLoadPending());
    EXPECT_EQ(StackTypes().size(), 2u);

    // Going back loads the top row and files the scene being left in its
    // place, so the depth holds; a cleared stack has nowhere to go back to.
    SceneStackManager& stack = SceneStackManager::Instance();
    std::shared_ptr<SceneData> top = stack.Stack().back();
    stack.PopScene();
    EXPECT_TRUE(world->IsSceneLoadPending());
    EXPECT_EQ(stack.CurrentData(), top);
    EXPECT_EQ(StackTypes().size(), 2u);
    Frames(2);
    ASSERT_NE(Current(), nullptr);
    EXPECT_TRUE(Current()->HasBackScene());
    stack.Clear();
    EXPECT_FALSE(Current()->HasBackScene());
    EXPECT_EQ(stack.CurrentData(), nullptr);
    stack.PopScene();
    EXPECT_FALSE(world->IsSceneLoadPending());
}

TEST_F(SceneFlow, PreferredLayerIsFoundUpToNineClassesAbove) {
    struct Case {
        const engine::TypeInfo* preferred;
        bool heard;
    } cases[] = {
        {engine::TypeOf<Deep<10>>(), true},    {engine::TypeOf<Deep<7>>(), true},  // the third ancestor
        {engine::TypeOf<Deep<1>>(), true},                                         // the ninth
        {engine::TypeOf<Deep<0>>(), false},                                        // the tenth is too far
        {engine::TypeOf<OtherLayer>(), false}, {nullptr, false},
    };
    Load("Loading");
    for (const Case& c : cases) {
        ProbeController::preferred = nullptr;
        Current()->SetPreferredLayerType(c.preferred);
        Layer* layer = Make<Deep<10>>(*world, "deep");
        EXPECT_EQ(ProbeController::preferred == layer, c.heard) << (c.preferred ? c.preferred->name : "none");
    }
}

// Layers made after their scene loaded attach while they wake; of two
// layers only the preferred kind (or a subclass of it) is reported.
TEST_F(SceneFlow, LateLayersAttachAtOnceAndSubclassesCountAsPreferred) {
    Load("Loading");
    Journal().clear();
    ProbeController::preferred = nullptr;
    Deep<3>* plain = Make<Deep<3>>(*world, "plain");
    EXPECT_TRUE(plain->Attached());
    EXPECT_EQ(plain->Controller(), Current());
    EXPECT_EQ(ProbeController::preferred, nullptr);
    OtherLayer* variant = Make<OtherLayer>(*world, "variant");
    EXPECT_EQ(ProbeController::preferred, variant);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"variant awake", "controller hears layer", "variant attached",
                                                   "variant post-awake"}));
}

// An animated change covers the screen first and loads only once covered;
// the cover stays shut until the next scene opens it.
TEST_F(SceneFlow, AnimatedChangeLoadsBehindTheClosedCover) {
    scenes["Loading"] = [this](engine::World& w) {
        BuildScene(w, true);
        engine::Instantiate("Shell/LoadingEffect");
    };
    Load("Loading");
    LoadingEffect* cover = LoadingEffect::Default();
    ASSERT_TRUE(cover);
    Current()->LoadScene(SceneType::City, true, nullptr);
    Frames(3);
    EXPECT_EQ(world->ActiveScene().name, "Loading");  // still closing
    Frames(20);
    EXPECT_EQ(world->ActiveScene().name, "City");
    EXPECT_EQ(LoadingEffect::Default(), cover);  // kept across the load
    EXPECT_TRUE(cover->Effect()->CloudGroup()->ActiveSelf());
    cover->FadeOut(nullptr);
    Frames(20);
    EXPECT_FALSE(cover->Effect()->CloudGroup()->ActiveSelf());
}

// Mended: a change to a scene without a row, or going back with nothing
// left behind, used to leave the cover shut.
TEST_F(SceneFlow, AnimatedChangeToAMissingSceneOpensTheCoverAgain) {
    scenes["Loading"] = [this](engine::World& w) {
        BuildScene(w, true);
        engine::Instantiate("Shell/LoadingEffect");
    };
    Load("Loading");
    Current()->LoadScene(SceneType::Conquer, true, nullptr);
    Frames(40);
    EXPECT_EQ(world->ActiveScene().name, "Loading");
    EXPECT_FALSE(LoadingEffect::Default()->Effect()->CloudGroup()->ActiveSelf());
    EXPECT_TRUE(Logged("no scene to load"));
    EXPECT_TRUE(SceneStackManager::Instance().Stack().empty());

    // Going back with no scene left behind is dropped the same way.
    Current()->PopScene();
    Frames(40);
    EXPECT_EQ(world->ActiveScene().name, "Loading");
    EXPECT_FALSE(LoadingEffect::Default()->Effect()->CloudGroup()->ActiveSelf());
    EXPECT_TRUE(Logged("no scene to go back to"));
}

// Mended: a row whose scene is not shipped used to leave the world empty
// under a shut cover. The player is taken back where they came from.
TEST_F(SceneFlow, AChangeToAnUnshippedSceneGoesBackAndOpensTheCover) {
    scenes["Loading"] = [this](engine::World& w) {
        BuildScene(w, true);
        engine::Instantiate("Shell/LoadingEffect");
    };
    scenes.erase("Campaign");
    Load("Loading");
    Current()->LoadScene(SceneType::Campaign, true, nullptr);
    Frames(60);
    EXPECT_EQ(world->ActiveScene().name, "Loading");
    ASSERT_TRUE(Current());
    EXPECT_FALSE(LoadingEffect::Default()->Effect()->CloudGroup()->ActiveSelf());
    EXPECT_TRUE(Logged("'Campaign' is not shipped"));
    EXPECT_TRUE(SceneStackManager::Instance().Stack().empty());
}

// Escape reaches the controller only without a remote-control key input;
// the remote's Return always does, and nothing else is taken.
TEST_F(SceneFlow, BackKeysReachTheController) {
    Load("Loading");
    engine::Input::Scripted().KeyPress(engine::Key::Escape);
    Frames(3);
    EXPECT_EQ(Current()->backs, 1);

    auto* keys = Make<DpadInput::KeyInput>(*world, "Keys");  // reads no keys itself
    ProbeController* controller = Current();
    keys->AddListener(controller);
    engine::Input::Scripted().KeyPress(engine::Key::Escape);
    Frames(3);
    EXPECT_EQ(controller->backs, 1);
    EXPECT_FALSE(controller->OnKeyPressed(DpadInput::DpadKey::Enter));
    EXPECT_EQ(controller->KeyInputPriority(), 0);
    keys->InvokeKeyPressed(DpadInput::DpadKey::Return);
    EXPECT_EQ(controller->backs, 2);
}

TEST_F(SceneFlow, ShippedTableHasARowForEveryScene) {
    engine::Resources::Reset();
    const char* content = std::getenv("VELLMARK_CONTENT");
    ASSERT_TRUE(engine::Resources::Mount(content ? content : "content"));
    SceneStackManager::Reset();
    const SceneResource* table = SceneStackManager::Instance().Table();
    ASSERT_TRUE(table);
    for (int v : {0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15}) {
        auto path = table->GetScenePath(SceneType(v));
        ASSERT_TRUE(path) << v;
        int64_t named = 0;
        ASSERT_TRUE(engine::TypeOf<SceneType>()->EnumValue(*path, named)) << *path;
        EXPECT_EQ(named, v) << "a scene file is named after its type";
    }
    EXPECT_FALSE(table->GetScenePath(SceneType(7)));
}

// Objects made outside any scene build (here before the first scene) are
// not waiting for a load notice: the layer attaches while it wakes.
TEST_F(SceneFlow, LayersOutsideASceneBuildAttachAtOnce) {
    auto* controller = Make<ProbeController>(*world, "Controller");
    controller->SetPreferredLayerType<ProbeLayer>();
    ProbeLayer* layer = Make<ProbeLayer>(*world, "layer");
    EXPECT_TRUE(layer->Attached());
    EXPECT_EQ(ProbeController::preferred, layer);
}
