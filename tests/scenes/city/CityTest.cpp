// The city as shipped: what entering it sets up, the back key's way through
// the side panel, the menu and the quit question, the hub's back button,
// the gated market and academy, the drifting clouds, and where a deed's
// notice passes; and the remote's frame round the quest panel's buttons.
#include "../../engine/render/HiddenDisplay.h"
#include "../CardFrameChecks.h"
#include "../SceneFixture.h"
#include "../ScreenBox.h"
#include "../ScreenTypes.h"

#include <algorithm>
#include <functional>
#include <vector>

#include <fmt/format.h>

#include "battle/BattleTypes.h"
#include "data/DataTypes.h"
#include "data/assets/CardAsset.h"
#include "data/assets/CharacterAsset.h"
#include "data/battle/BattleDataManager.h"
#include "data/campaign/CampaignData.h"
#include "data/catalogue/DesignCheckPoint.h"
#include "data/player/Player.h"
#include "data/records/CampaignProgressData.h"
#include "data/records/CardProgressData.h"
#include "data/records/RewardCacheData.h"
#include "data/records/TechProgressData.h"
#include "data/root/DataManagement.h"
#include "economy/bonus/BonusTypes.h"
#include "economy/cards/CardDisplayVariants.h"
#include "economy/cards/CardTypes.h"
#include "economy/chests/ChestTypes.h"
#include "economy/chests/Popup_ChestInfo.h"
#include "economy/chests/Popup_OpenChest.h"
#include "economy/chests/Popup_RewardCard.h"
#include "economy/deck/DeckTypes.h"
#include "economy/deck/Popup_UpgradeCard.h"
#include "economy/quests/QuestTypes.h"
#include "economy/quests/Sidebar_Quest.h"
#include "economy/reddots/NcHandler_Check.h"
#include "economy/reddots/RedDotTypes.h"
#include "economy/research/Popup_Research.h"
#include "economy/research/Popup_UpgradeItem.h"
#include "economy/research/ResearchTypes.h"
#include "economy/shop/Popup_Shop.h"
#include "economy/shop/ShopDialogs.h"
#include "economy/shop/ShopTypes.h"
#include "economy/training/Popup_TrainTroop.h"
#include "economy/training/Popup_UpgradeTrainer.h"
#include "economy/training/TrainingTypes.h"
#include "engine/anim/Animator.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Resources.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Image.h"
#include "engine/render/LayoutSystem.h"
#include "engine/render/PngReader.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/util/Random.h"
#include "foundation/localization/Translator.h"
#include "foundation/notification/Notification.h"
#include "foundation/ui/GameCanvas.h"
#include "foundation/ui/Toast.h"
#include "modes/army/ArmyTypes.h"
#include "modes/army/Popup_SetupArmy.h"
#include "modes/campaign/CampaignTypes.h"
#include "modes/conquest/ConquerTypes.h"
#include "modes/stageinfo/StageInfoController.h"
#include "modes/stageinfo/StageInfoLayer_Defensive.h"
#include "modes/stageinfo/StageInfoTypes.h"
#include "navigation/DpadIndicator.h"
#include "navigation/DpadItem.h"
#include "navigation/DpadLayer.h"
#include "navigation/DpadManager.h"
#include "navigation/tvbox/Popup_ManageCard_TvBox.h"
#include "navigation/tvbox/TvBoxTypes.h"
#include "scenes/Popup_Confirm.h"
#include "scenes/city/CityCloudAnimation.h"
#include "scenes/city/CityController.h"
#include "scenes/city/CityLayer.h"
#include "scenes/city/CityTypes.h"
#include "scenes/city/Popup_MainCity.h"
#include "scenes/hud/HudTypes.h"
#include "scenes/hud/MainHud.h"
#include "scenes/info/InfoTypes.h"
#include "scenes/settings/Popup_Setting.h"
#include "scenes/widgets/BottomBar.h"
#include "scenes/widgets/ScrollSnapRect.h"
#include "scenes/widgets/WidgetTypes.h"

using namespace scenetest;

namespace {

/// A field of a component through its field table, as content writes it.
template <class V, class C>
V* FieldOf(C* c, const char* name) {
    const engine::TypeInfo* type = c->Type();
    for (const engine::TypeInfo* t = type; t; t = t->base)
        for (auto& f : t->fields)
            if (f.name == name) return static_cast<V*>(f.at(type->ToDeclaring(type->fromHandle(c), t)));
    return nullptr;
}

/// The cloud animation of the scene object of that name.
CityCloudAnimation* Cloud(engine::World& world, std::string_view name) {
    for (CityCloudAnimation* a : world.FindObjectsOfType<CityCloudAnimation>())
        if (a->GetObject()->Name() == name) return a;
    return nullptr;
}

using Qirv::Localization::Translator;
using scenetest::Box;
using scenetest::OnScreen;

/// The tutorial's overlay lives in a higher layer; the city's scene names
/// it, so these tests give the name a plain stand-in.
/// The share of `frame`'s height it runs on under the lowest of the
/// showing `parts`, each of which is expected to stand inside it.
float EmptyShareBelow(const Box& frame, const std::vector<Object*>& parts) {
    float lowest = frame.y0;
    for (Object* part : parts) {
        if (!part->ActiveInHierarchy()) continue;
        const Box box = OnScreen(part);
        EXPECT_TRUE(box.Within(frame)) << part->Name() << " at " << box << " within the frame at " << frame;
        lowest = std::max(lowest, box.y1);
    }
    return (frame.y1 - lowest) / (frame.y1 - frame.y0);
}

struct OverlayStandIn : engine::Component {
    static void Describe(engine::Fields<OverlayStandIn>& f) {
        f.Base<engine::Component>().Name("TutorialCanvas");
        f.Add("arrow", &OverlayStandIn::arrow);
    }
    engine::Ref<engine::Object> arrow;
};
/// The same for the scripted tutorials' chain and their starting receiver.
struct FlowStandIn : engine::Component {
    static void Describe(engine::Fields<FlowStandIn>& f) { f.Base<engine::Component>().Name("TutorialController"); }
};
struct StartStandIn : engine::Component {
    static void Describe(engine::Fields<StartStandIn>& f) {
        f.Base<engine::Component>().Name("NcTutorial");
        f.Add("handlerRef", &StartStandIn::handlerRef);
        f.Add("_tutorialRuntime", &StartStandIn::runtime);
    }
    std::string handlerRef, runtime;  // names only: the real types are not linked here
};

struct City : SceneFixture {
    /// The window takes the shape `w` by `h` and everything on it is laid
    /// out for it (the layout pass runs before drawing; these frames draw
    /// nothing).
    void LayOutAt(int w, int h) {
        engine::Screen::SetSize(w, h);
        Frames(3);
        for (engine::Object* root : world->Roots()) engine::LayoutSystem::Run(*root);
    }
    /// A fresh start of the town in `language`, then `open` run and ten
    /// frames drawn: the window then on top, or null when none is.
    engine::Object* OpenAfresh(const char* language, void (*open)()) {
        if (Enter(5) == nullptr) return nullptr;
        Translator::Default().SetCurrentLanguage(language);
        open();
        Frames(10);
        return Top() ? Top()->GetObject() : nullptr;
    }
    void SetUp() override {
        SceneFixture::SetUp();
        RegisterShippedSceneTypes();
        RegisterCityTypes();
        engine::Register<OverlayStandIn>();
        engine::Register<FlowStandIn>();
        engine::Register<StartStandIn>();
        RegisterQuestTypes();  // the quest panel and the run's quest services
        // The city opens the campaign bundle, whose chapter maps are made
        // of the campaign's components.
        RegisterCampaignTypes();
        // Its academy opens the research screen; the HUD's card and
        // research buttons open the remote's screens, made of cards.
        RegisterResearchTypes();
        RegisterCardTypes();
        RegisterTvBoxTypes();
        // Its market is the shop's pop-up, whose chest tiles and the quest
        // chest show the chest screens' graphics.
        RegisterShopTypes();
        RegisterChestTypes();
        RegisterRedDotTypes();  // the buildings' red dots
        RegisterTrainingTypes();
        RegisterBonusTypes();  // the tax collector
        // The HUD's army button opens the army set-up and the deck choice.
        RegisterArmyTypes();
        RegisterDeckTypes();  // the card page a card's Details opens
        world->SetSceneBuilder(engine::SceneLoader::Builder());
        // The lasting services come from the loading screen, as in the game.
        Load("Loading", 3);
    }

    void TearDown() override {
        Player::ClearDefaultData(false);
        SceneFixture::TearDown();
        // The content goes with the fixture: the bundles the screens opened
        // must be opened afresh by the next test, not read where they were.
        CardAsset::Cache().Reset();
        CharacterAsset::CacheBundle().Reset();
        CharacterAsset::ObjectBundle().Reset();
        CampaignData::CampaignCache().Reset();
        CampaignData::EnvironmentCache().Reset();
    }

    /// A fresh game at `level`, then into the city.
    CityController* Enter(int level = 1) {
        Player* player = Player::Create("DefaultPlayer");
        player->ResetData();
        player->Profile()->SetLevel(level);
        BaseController::Controller()->LoadScene(SceneType::City, false, nullptr);
        Frames(20);  // the gate conditions report within a few frames
        auto* city = dynamic_cast<CityController*>(BaseController::Controller());
        EXPECT_NE(city, nullptr);
        return city;
    }

    static Popup* Top() { return PopupNode::Default() ? PopupNode::Default()->Top() : nullptr; }

    /// The barracks opened from the city, and in it the first card's
    /// training offer.
    Popup_UpgradeTrainer* OpenFirstTrainingOffer() {
        Object* canvas = world->Find("Canvas");
        if (!canvas) return nullptr;
        canvas->Find("Buildings/btnTraining")->GetComponent<engine::Button>()->Click();
        Frames(10);
        auto cards = world->FindObjectsOfType<CardDisplay_Train>();
        if (cards.empty()) return nullptr;
        cards.front()->btnSelect->GetObject()->GetComponent<engine::Button>()->Click();
        Frames(10);
        return dynamic_cast<Popup_UpgradeTrainer*>(Top());
    }

    /// The plates of the notices that show now, faint or not.
    static std::vector<Object*> ShownPlates() {
        std::vector<Object*> shown;
        auto* toast = Qirv::Toast::Toast::Instance();
        if (!toast) return shown;
        for (const auto& message : toast->Children()) {
            Object* plate = message ? message->Find("Plate") : nullptr;
            if (!plate || !plate->ActiveInHierarchy()) continue;
            float alpha = 1;
            for (Object* o = plate; o && o != toast->GetObject(); o = o->Parent())
                if (auto* group = o->GetComponent<engine::CanvasGroup>()) alpha *= group->Alpha();
            if (alpha > 0.01f) shown.push_back(plate);
        }
        return shown;
    }

    /// Train tapped twice on an offer the player cannot pay, at `w`x`h`:
    /// the notices' stack, holding the two notices of what is missing, laid
    /// out; null when it is not there. `eachFrame` is handed the plates
    /// that show at every frame from the first tap until the older notice
    /// has settled or gone.
    Qirv::Toast::Toast* TwoMissingNotices(Popup_UpgradeTrainer* offer, int w, int h,
                                          const std::function<void(const std::vector<Object*>&)>& eachFrame = {}) {
        LayOutAt(w, h);
        auto frames = [&](int n) {
            for (int i = 0; i < n; ++i) {
                Frames(1);
                for (engine::Object* root : world->Roots()) engine::LayoutSystem::Run(*root);
                if (eachFrame) eachFrame(ShownPlates());
            }
        };
        offer->_btnUpgrade->Click();
        frames(2);
        offer->_btnUpgrade->Click();
        frames(12);
        auto* toast = Qirv::Toast::Toast::Instance();
        return toast && toast->Children().size() == 2 ? toast : nullptr;
    }

    /// The textures of the training materials' icons.
    static std::vector<engine::platform::TextureId> CostIcons() {
        std::vector<engine::platform::TextureId> icons;
        for (const char* name :
             {"art/cards/steel", "art/cards/silk", "art/cards/fur", "art/cards/truffle", "art/cards/jade"})
            if (engine::Ref<engine::Sprite> icon = engine::Resources::Load<engine::Sprite>(name))
                icons.push_back(icon->TextureId());
        return icons;
    }
    /// Where a text's letters and its inline icons are drawn on the screen.
    struct Drawn {
        Box figures{1e9f, 1e9f, -1e9f, -1e9f}, icon{1e9f, 1e9f, -1e9f, -1e9f};
    };
    static Drawn Draw(engine::Text* text, const std::vector<engine::platform::TextureId>& icons) {
        engine::MeshBuilder mesh;
        text->BuildMesh(mesh);
        engine::Canvas* canvas = text->GetObject()->GetComponentInParent<engine::Canvas>();
        const glm::mat4& toWorld = text->GetObject()->GetTransform()->LocalToWorld();
        Drawn drawn;
        for (const auto& run : mesh.runs) {
            const bool icon = std::find(icons.begin(), icons.end(), run.texture) != icons.end();
            Box& box = icon ? drawn.icon : drawn.figures;
            for (size_t i = run.firstVertex; i < run.firstVertex + run.vertexCount; ++i) {
                const glm::vec4 world = toWorld * glm::vec4(mesh.vertices[i].x, mesh.vertices[i].y, 0, 1);
                const glm::vec2 p = canvas->WorldToScreen(glm::vec3(world));
                box = {std::min(box.x0, p.x), std::min(box.y0, p.y), std::max(box.x1, p.x), std::max(box.y1, p.y)};
            }
        }
        return drawn;
    }

    /// A deed's notice shown in the city's notice list and held where it
    /// shows (its clip would take it away after a few seconds).
    Object* HeldNotice() {
        Object* run = world->Find("Quests");
        Object* list = run ? run->Find("Notices/List") : nullptr;
        EXPECT_NE(list, nullptr);
        if (!list) return nullptr;
        Object* notice = engine::Instantiate("Quests/AchievementNotice", list);
        EXPECT_NE(notice, nullptr);
        if (!notice) return nullptr;
        notice->SetActive(true);
        notice->GetComponent<engine::Animator>()->SetEnabled(false);
        return notice;
    }
};

TEST_F(City, EnteringShowsTheMenuWithGoldAndSetsTheCampaignFocus) {
    ASSERT_FALSE(DesignCheckPoint::HasCheckPoint(CheckPoint_General::City));
    CityController* city = Enter();
    ASSERT_NE(city, nullptr);
    EXPECT_TRUE(DesignCheckPoint::HasCheckPoint(CheckPoint_General::City));
    auto* menu = dynamic_cast<Popup_MainCity*>(Top());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(city->MainPopup(), menu);
    EXPECT_EQ(menu->HudFlag(), MainHudDisplayFlag::Bar_Gold);
    ASSERT_NE(MainHud::Default(), nullptr);
    EXPECT_EQ(MainHud::Default()->DisplayFlag(), MainHudDisplayFlag::Bar_Gold);
    EXPECT_EQ(MainHud::Default()->NormalFlag, MainHudDisplayFlag::Bar_Gold);
    // Research stays shut until the second chapter is won.
    ASSERT_NE(menu->AcademyButton(), nullptr);
    EXPECT_FALSE(menu->AcademyButton()->IsInteractable());
    // No focus stored yet: the campaign's first stage.
    auto battle = DataManagement::Instance()->GetBattleDataManager();
    EXPECT_EQ(battle->CampaignId(), "Campaign.1");
    EXPECT_EQ(battle->StageId(), "Campaign.1.Stage.0");
    EXPECT_EQ(CityLayer::Instance(), city->GetCityLayer());
    EXPECT_EQ(CityLayer::Instance()->GetController(), city);
    // The new-shop badge starts hidden and shows once the shop is marked changed.
    Object* badge = menu->GetObject()->Find("Band/btnCardManager/Badge");
    ASSERT_NE(badge, nullptr);
    EXPECT_FALSE(badge->ActiveSelf());
    EXPECT_FALSE(menu->ShopChanged());
    menu->NotiONNewShop();
    EXPECT_TRUE(menu->ShopChanged());
    EXPECT_TRUE(badge->ActiveSelf());
}

TEST_F(City, AStoredFocusIsHandedToTheBattle) {
    Player* player = Player::Create("DefaultPlayer");
    player->ResetData();
    player->SetString("String.LastCampaignFocus", "Campaign.3");
    player->SetString("String.LastStageFocus", "Campaign.3.Stage.4");
    BaseController::Controller()->LoadScene(SceneType::City, false, nullptr);
    Frames(3);
    auto battle = DataManagement::Instance()->GetBattleDataManager();
    EXPECT_EQ(battle->CampaignId(), "Campaign.3");
    EXPECT_EQ(battle->StageId(), "Campaign.3.Stage.4");
}

// The back key reaches the menu first, which asks about the loading
// screen; with the menu gone it closes the quest panel before asking to quit.
TEST_F(City, TheBackKeyGoesPanelFirstThenAsks) {
    CityController* city = Enter();
    ASSERT_NE(city, nullptr);
    auto* menu = dynamic_cast<Popup_MainCity*>(Top());
    ASSERT_NE(menu, nullptr);
    city->BackPressed();
    auto* ask = dynamic_cast<Popup_Confirm*>(Top());
    ASSERT_NE(ask, nullptr) << "the menu asks before leaving";
    ask->BackPressed();  // no
    Frames(2);
    EXPECT_EQ(Top(), menu) << "the menu stays open";

    // The menu makes way for the card screen, which brings it back on closing.
    menu->CardClick();
    Frames(2);
    auto* cards = dynamic_cast<Popup_ManageCard_TvBox*>(Top());
    ASSERT_NE(cards, nullptr);
    cards->BackPressed();
    Frames(2);
    menu = dynamic_cast<Popup_MainCity*>(Top());
    ASSERT_NE(menu, nullptr);
    menu->Popup::Close();  // the menu alone goes, as it does for the card screen
    Frames(2);
    EXPECT_EQ(Top(), nullptr);
    Sidebar* quests = CityLayer::Instance()->QuestSidebar();
    ASSERT_NE(quests, nullptr);
    quests->Show();
    city->BackPressed();
    EXPECT_FALSE(quests->Showed());
    EXPECT_EQ(Top(), nullptr) << "hiding the panel asks nothing";
    city->BackPressed();
    auto* quit = dynamic_cast<Popup_Confirm*>(Top());
    ASSERT_NE(quit, nullptr) << "then the quit question";
    quit->BackPressed();
    Frames(2);
    EXPECT_FALSE(engine::Application::QuitRequested()) << "a no stays in the town";
    city->BackPressed();
    quit = dynamic_cast<Popup_Confirm*>(Top());
    ASSERT_NE(quit, nullptr);
    quit->Confirm();
    EXPECT_TRUE(engine::Application::QuitRequested()) << "a yes leaves the game";
    engine::Application::ClearQuitRequest();
}

// The hub's back button with the menu open leaves for the loading screen
// and takes the menu off the stack; once the menu is gone it is the back key.
TEST_F(City, TheBackButtonTakesTheMenuOffTheStack) {
    CityController* city = Enter();
    ASSERT_NE(city, nullptr);
    ASSERT_EQ(PopupNode::Default()->Count(), 1);
    city->OnBackButtonPressed();
    EXPECT_EQ(PopupNode::Default()->Count(), 0);
    EXPECT_EQ(Top(), nullptr);
    Frames(40);  // the cover closes, then the loading screen loads
    EXPECT_EQ(world->ActiveScene().name, "Loading");
}

TEST_F(City, TheMarketAndAcademyFollowTheirLevelGates) {
    struct Case {
        int level;
        bool shopOpen, academyOpen;
    } cases[] = {{1, false, false}, {3, true, false}, {5, true, true}};
    for (const Case& c : cases) {
        CityController* city = Enter(c.level);
        ASSERT_NE(city, nullptr);
        CityLayer* layer = CityLayer::Instance();
        ASSERT_NE(layer->ShopUnlock(), nullptr) << c.level;
        ASSERT_NE(layer->AcademyUnlock(), nullptr) << c.level;
        EXPECT_EQ(layer->ShopUnlock()->Completed(), c.shopOpen) << c.level;
        EXPECT_EQ(layer->AcademyUnlock()->Completed(), c.academyOpen) << c.level;
        // A building still locked stands greyed; an open one in its colours.
        for (auto [name, open] : {std::pair{"btnShop", c.shopOpen}, std::pair{"btnAcademy", c.academyOpen}}) {
            Object* building = world->Find("Canvas")->Find(std::string("Buildings/") + name);
            ASSERT_NE(building, nullptr) << name;
            auto* image = building->GetComponent<engine::Image>();
            ASSERT_NE(image, nullptr) << name;
            EXPECT_EQ(image->Greyed(), !open) << name << " at level " << c.level;
        }
        logged.clear();
        layer->OnShopButtonClick();
        // A locked market says why; an open one opens the market.
        EXPECT_EQ(!world->FindObjectsOfType<Popup_Shop>().empty(), c.shopOpen) << c.level;
        EXPECT_EQ(world->FindObjectsOfType<Qirv::Toast::Toast>().empty(), c.shopOpen) << c.level;
        logged.clear();
        layer->OnResearchClick();
        // An open academy shows its research screen; a locked one does nothing.
        EXPECT_EQ(!world->FindObjectsOfType<Popup_Research>().empty(), c.academyOpen) << c.level;
        Load("Loading", 3);
    }
}

// Each building's gate indicator hands its own condition to the layer.
TEST_F(City, EachBuildingsIndicatorReachesItsCallback) {
    ASSERT_NE(Enter(), nullptr);
    CityLayer* layer = CityLayer::Instance();
    ASSERT_NE(layer, nullptr);
    struct Case {
        const char* building;
        NcHandler_Check* stored;
    } cases[] = {{"btnShop", layer->ShopUnlock()},     {"btnAcademy", layer->AcademyUnlock()},
                 {"btnGate", layer->GateUnlock()},     {"btnTraining", layer->TrainingUnlock()},
                 {"btnDefence", layer->TowerUnlock()}, {"btnConquest", layer->ConquestUnlock()}};
    for (const Case& c : cases) {
        Object* canvas = world->Find("Canvas");
        ASSERT_NE(canvas, nullptr);
        Object* building = canvas->Find(std::string("Buildings/") + c.building);
        ASSERT_NE(building, nullptr) << c.building;
        auto* receiver = building->GetComponent<Qirv::Notification::NcReceiver>();
        ASSERT_NE(receiver, nullptr) << c.building;
        ASSERT_NE(c.stored, nullptr) << c.building;
        EXPECT_EQ(static_cast<Qirv::Notification::NcHandler*>(c.stored), receiver->Handler()) << c.building;
    }
    // The gate, the barracks, the tower and the conquest stand open at once.
    for (NcHandler_Check* open :
         {layer->GateUnlock(), layer->TrainingUnlock(), layer->TowerUnlock(), layer->ConquestUnlock()})
        EXPECT_TRUE(open->Completed());
}

// The remote walks the city in columns, and a column's controls go from
// the bottom up. The menu keeps to the left edge and the town to the
// middle, so a window of another shape moves the buildings against the
// menu: the columns must stay the same from the squarest window to the
// widest, or the arrows would take another way on each.
TEST_F(City, TheRemoteWalksTheSameColumnsAtEveryWindowShape) {
    using Columns = std::vector<std::vector<std::string>>;
    const Columns expected = {{"btnCardManager", "btnCampaign", "btnBack"},
                              {"btnResearch", "btnConquest"},
                              {"btnSettings", "butClose", "btnDefence"},
                              {"btnHerald", "btnGate"},
                              {"btnShop", "btnAcademy"},
                              {"btnTraining", "btnQuests"},
                              {"btnArmySetup"}};
    ASSERT_NE(Enter(), nullptr);
    Object* canvas = world->Find("Canvas");
    ASSERT_NE(canvas, nullptr);
    auto* layer = canvas->GetComponent<DpadInput::DpadLayerRoot_Horizontal>();
    ASSERT_NE(layer, nullptr);
    for (auto [w, h] : {std::pair{1920, 1080}, std::pair{1024, 768}, std::pair{2400, 1080}, std::pair{1280, 720}}) {
        engine::Screen::SetSize(w, h);
        Frames(3);  // the canvas is laid out again, then the items regrouped
        Columns seen;
        for (int g = 0; g < layer->SpaceCount(); ++g) {
            std::vector<std::string> column;
            // The quest panel's controls wait off screen, out of reach.
            for (const auto& item : layer->GroupItems(g))
                if (item->IsActivated()) column.push_back(item->GetObject()->Name());
            if (!column.empty()) seen.push_back(column);
        }
        EXPECT_EQ(seen, expected) << w << "x" << h;
    }
}

// Between the buildings each arrow goes to the building the player sees
// that way, at every window shape, and an arrow with nothing that way in
// its column is left to the scene: the war camp, alone in its column at the
// right end of the lower row, does not go up. Across, the focus goes back
// to the building it came from when that stands in the column reached,
// else to the nearest there: Right from the Conquest is the Defence beside
// it, as the menu's close control stands lower on the widest window, and
// Left from the research the cards beside it, the campaign standing higher.
TEST_F(City, TheArrowsGoBetweenTheBuildingsAsTheyStand) {
    using Key = DpadInput::DpadKey;
    struct Step {
        const char* from;
        Key key;
        const char* to;                // the same as `from`: the layer leaves the key
        const char* came = "btnBack";  // focused before `from`
    };
    const Step steps[] = {
        {"btnTraining", Key::Up, "btnQuests"},
        {"btnShop", Key::Up, "btnAcademy"},
        {"btnHerald", Key::Up, "btnGate"},
        {"btnQuests", Key::Down, "btnTraining"},
        {"btnAcademy", Key::Down, "btnShop"},
        {"btnGate", Key::Down, "btnHerald"},
        {"btnArmySetup", Key::Up, "btnArmySetup"},
        {"btnArmySetup", Key::Down, "btnArmySetup"},
        {"btnQuests", Key::Up, "btnQuests"},
        {"btnGate", Key::Up, "btnGate"},
        {"btnDefence", Key::Up, "btnDefence"},
        {"btnArmySetup", Key::Left, "btnTraining"},
        {"btnArmySetup", Key::Left, "btnQuests", "btnQuests"},
        {"btnTraining", Key::Right, "btnArmySetup"},
        {"btnGate", Key::Left, "btnDefence"},
        {"btnDefence", Key::Left, "btnConquest"},
        {"btnGate", Key::Right, "btnAcademy"},
        {"btnAcademy", Key::Right, "btnQuests"},
        {"btnConquest", Key::Right, "btnDefence"},
        {"btnConquest", Key::Right, "btnDefence", "btnResearch"},
        {"btnResearch", Key::Left, "btnCardManager", "btnSettings"},
        {"btnResearch", Key::Up, "btnConquest"},
        {"btnCampaign", Key::Right, "btnResearch"},
    };
    ASSERT_NE(Enter(), nullptr);
    Object* canvas = world->Find("Canvas");
    ASSERT_NE(canvas, nullptr);
    auto* layer = canvas->GetComponent<DpadInput::DpadLayerRoot_Horizontal>();
    ASSERT_NE(layer, nullptr);
    auto item = [&](const char* name) -> DpadInput::DpadItem* {
        for (const auto& ref : layer->Items())
            if (ref && ref->GetObject()->Name() == name) return ref.Get();
        return nullptr;
    };
    for (auto [w, h] : {std::pair{1920, 1080}, std::pair{1024, 768}, std::pair{2400, 1080}, std::pair{1280, 720}}) {
        engine::Screen::SetSize(w, h);
        Frames(3);
        for (const Step& step : steps) {
            SCOPED_TRACE(fmt::format("{} by key {} after {} at {}x{}", step.from, int(step.key), step.came, w, h));
            DpadInput::DpadItem* from = item(step.from);
            DpadInput::DpadItem* came = item(step.came);
            ASSERT_NE(from, nullptr);
            ASSERT_NE(came, nullptr);
            layer->FocusItem(came);
            layer->FocusItem(from);
            const int answer = layer->OnKeyPressed(step.key);
            ASSERT_NE(layer->CurrentItem(), nullptr);
            EXPECT_EQ(layer->CurrentItem()->GetObject()->Name(), step.to);
            EXPECT_EQ(answer, std::string(step.to) == step.from ? DpadInput::kNotConsumed : 1);
        }
    }
}

// A building's name ribbon hangs below it: a tap anywhere on the ribbon,
// its middle and its lower part as well as its top edge, opens the
// building, at every window shape.
TEST_F(City, ATapOnANameRibbonOpensItsBuilding) {
    ASSERT_NE(Enter(5), nullptr);
    Object* canvas = world->Find("Canvas");
    ASSERT_NE(canvas, nullptr);
    engine::EventSystem* events = engine::EventSystem::Current();
    ASSERT_NE(events, nullptr);
    const char* buildings[] = {"btnConquest", "btnDefence", "btnGate",     "btnAcademy",  "btnQuests",
                               "btnHerald",   "btnShop",    "btnTraining", "btnArmySetup"};
    for (auto [w, h] : kWindowSizes) {
        LayOutAt(w, h);
        for (const char* name : buildings) {
            Object* building = canvas->Find(std::string("Buildings/") + name);
            ASSERT_NE(building, nullptr) << name;
            Object* plate = building->Find("Plate");
            ASSERT_NE(plate, nullptr) << name;
            const Box b = OnScreen(plate);
            const float x = (b.x0 + b.x1) / 2;
            for (float down : {0.5f, 0.8f}) {
                Object* hit = events->ObjectAt({x, b.y0 + (b.y1 - b.y0) * down});
                while (hit && !hit->GetComponent<engine::Button>()) hit = hit->Parent();
                EXPECT_EQ(hit, building) << name << " at " << down << " of its ribbon, " << w << "x" << h;
            }
        }
        // Catching taps, no ribbon takes one meant for another control.
        for (auto* item : canvas->GetComponentsInChildren<DpadInput::DpadItem>(false)) {
            glm::vec2 at;
            if (!engine::EventSystem::ScreenCenter(item->GetObject(), at)) continue;
            Object* hit = events->ObjectAt(at);
            if (hit && hit->Name() == "Plate") {
                EXPECT_EQ(hit->Parent(), item->GetObject()) << item->GetObject()->Name() << " at " << w << "x" << h;
            }
        }
    }
}

// The barracks' cards show what their next training step costs: the
// figures, as drawn in their font, stand inside the level bar's inner
// track, clear of its dark rim; the material's icon beside them stands
// well taller than they do, so steel, silk and fur tell apart, and where its
// ink falls it keeps inside the bar; and both stay on the card, the bar
// itself on the face below the name, at every window shape.
TEST_F(City, TheBarracksCostsSitOnTheirBarsAndTheirIconsRead) {
    // The numbers are measured in their font, which is read for a renderer.
    const testing_support::ShippedFonts fonts;
    ASSERT_TRUE(fonts);
    ASSERT_NE(Enter(5), nullptr);
    Object* canvas = world->Find("Canvas");
    ASSERT_NE(canvas, nullptr);
    Object* barracks = canvas->Find("Buildings/btnTraining");
    ASSERT_NE(barracks, nullptr);
    barracks->GetComponent<engine::Button>()->Click();
    Frames(10);
    auto cards = world->FindObjectsOfType<CardDisplay_Train>();
    ASSERT_FALSE(cards.empty());
    const std::vector<engine::platform::TextureId> icons = CostIcons();
    // Each material a price can show, with the rows of its picture that
    // hold its ink, read from the picture the icon is drawn from, whole.
    struct Material {
        const char* name;
        int top = -1, bottom = -1, height = 0, priced = 0;
    };
    Material materials[] = {{"steel"}, {"silk"}, {"fur"}, {"truffle"}, {"jade"}};
    const char* content = testing_support::BuiltContentDir();
    ASSERT_NE(content, nullptr);
    for (Material& material : materials) {
        const std::string name = material.name;
        engine::platform::Image picture;
        std::string error;
        ASSERT_TRUE(engine::ReadPng(std::string(content) + "/art/cards/" + name + ".png", picture, error)) << error;
        const engine::Ref<engine::Sprite> sprite = engine::Resources::Load<engine::Sprite>("art/cards/" + name);
        ASSERT_TRUE(sprite) << name;
        ASSERT_EQ(sprite->PixelSize(), glm::vec2(picture.width, picture.height)) << name;
        material.height = picture.height;
        for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < picture.width; ++x)
                if (picture.At(x, y).a > 128) {
                    if (material.top < 0) material.top = y;
                    material.bottom = y;
                }
        ASSERT_GE(material.top, 0) << name << " is drawn";
    }
    for (auto [w, h] : kWindowSizes) {
        LayOutAt(w, h);
        int priced = 0;
        for (CardDisplay_Train* card : cards) {
            engine::Text* cost = card->txtResRequire.Get();
            ASSERT_NE(cost, nullptr);
            if (cost->GetText().find("<sprite") == std::string::npos) continue;
            ++priced;
            const std::string where = card->GetObject()->Name() + fmt::format(" at {}x{}", w, h);
            const Drawn drawn = Draw(cost, icons);
            ASSERT_TRUE(drawn.figures.x0 < drawn.figures.x1 && drawn.icon.x0 < drawn.icon.x1) << where;
            const Box face = OnScreen(card->imgFrame->GetObject());
            EXPECT_TRUE(drawn.figures.Within(face)) << where << ": " << drawn.figures << " on " << face;
            EXPECT_TRUE(drawn.icon.Within(face)) << where << ": " << drawn.icon << " on " << face;
            EXPECT_GE(drawn.icon.y1 - drawn.icon.y0, 18.f) << where;
            // The bar's track lies between its rim's inner edges, a fifth of
            // its height in from its top and its bottom.
            const Box bar = OnScreen(card->imgLevelBar->GetObject());
            const float rim = (bar.y1 - bar.y0) / 5;
            EXPECT_TRUE(bar.Within(face)) << where << ": " << bar << " on " << face;
            EXPECT_GE(bar.y0, OnScreen(card->txtName->GetObject()).y1) << where << ": the bar runs into the name";
            EXPECT_GE(drawn.figures.y0, bar.y0 + rim) << where;
            EXPECT_LE(drawn.figures.y1, bar.y1 - rim) << where;
            // Where the material's ink falls in its picture, it stays inside
            // the bar, a third of a rim clear of the bar's outer edge above
            // and below, and still stands taller than the figures beside it.
            Material* shown = nullptr;
            for (Material& material : materials)
                if (cost->GetText().find(std::string("name=") + material.name + ">") != std::string::npos)
                    shown = &material;
            ASSERT_NE(shown, nullptr) << where << ": " << cost->GetText();
            ++shown->priced;
            const float scale = (drawn.icon.y1 - drawn.icon.y0) / float(shown->height);
            const float inkTop = drawn.icon.y0 + float(shown->top) * scale;
            const float inkBottom = drawn.icon.y0 + float(shown->bottom + 1) * scale;
            const std::string what = std::string(shown->name) + " on " + where;
            EXPECT_GE(inkTop, bar.y0 + rim / 3) << what;
            EXPECT_LE(inkBottom, bar.y1 - rim / 3) << what;
            EXPECT_GE(inkBottom - inkTop, 1.7f * (drawn.figures.y1 - drawn.figures.y0)) << what;
        }
        EXPECT_GT(priced, 0) << w << "x" << h;
    }
    for (const Material& material : materials) EXPECT_GT(material.priced, 0) << "a card priced in " << material.name;
}

// A card's level stands inside the disc at its level bar's left end, a
// level of two figures as well as one of one, on the faces of the town's
// cards and of the stage's card bar, at every window shape.
TEST_F(City, ACardsLevelFitsInsideItsDisc) {
    const testing_support::ShippedFonts fonts;
    ASSERT_TRUE(fonts);
    ASSERT_NE(Enter(5), nullptr);
    Object* canvas = world->Find("Canvas");
    ASSERT_NE(canvas, nullptr);
    for (const char* face : {"Cards/CardDisplay_Train", "StageInfo/CardEnemy"}) {
        Object* card = engine::Instantiate(face, canvas);
        ASSERT_NE(card, nullptr) << face;
        auto* level = card->Find("Body/Level")->GetComponent<engine::Text>();
        Object* bar = card->Find("Body/LevelBar");
        ASSERT_TRUE(level && bar) << face;
        for (const char* figures : {"7", "18"})
            for (auto [w, h] : kWindowSizes) {
                level->SetText(figures);
                LayOutAt(w, h);
                const std::string where = fmt::format("{} level {} at {}x{}", face, figures, w, h);
                // The disc is drawn at the bar's left end, as tall as the bar,
                // with an ink rim a tenth of its height thick.
                glm::vec3 corners[4];
                bar->GetTransform()->WorldCorners(corners);
                const float left = std::min(corners[0].x, corners[2].x);
                const float height = std::abs(corners[2].y - corners[0].y);
                const float centre = left + height / 2, inside = height * 0.8f;
                engine::MeshBuilder mesh;
                level->BuildMesh(mesh);
                const glm::mat4& toWorld = level->GetObject()->GetTransform()->LocalToWorld();
                float x0 = 1e9f, x1 = -1e9f;
                for (const auto& v : mesh.vertices) {
                    const float x = (toWorld * glm::vec4(v.x, v.y, 0, 1)).x;
                    x0 = std::min(x0, x);
                    x1 = std::max(x1, x);
                }
                ASSERT_LT(x0, x1) << "nothing drawn, " << where;
                // Across the figures' height a round disc is narrower than
                // across its middle: four fifths of its inside is the room.
                EXPECT_LE(x1 - x0, inside * 0.8f) << where;
                EXPECT_NEAR((x0 + x1) / 2, centre, inside * 0.1f) << where;
            }
        engine::Object::Destroy(card);
        Frames(1);
    }
}

// The chapter chest's caption and its Open control's, a Persian one's tail
// too, stand inside the gold line round their plates, at every window shape.
TEST_F(City, TheChapterChestsCaptionsStandInsideTheirPlatesGoldLine) {
    const testing_support::ShippedFonts fonts;
    ASSERT_TRUE(fonts);
    ASSERT_NE(Enter(5), nullptr);
    Object* canvas = world->Find("Canvas");
    ASSERT_NE(canvas, nullptr);
    Object* chest = engine::Instantiate("Chests/ChapterChest", canvas);
    ASSERT_NE(chest, nullptr);
    // Each plate's corners keep their drawn size: the chest's gold line runs
    // 13 units above its foot, the button's 34; letters may meet a line's
    // inner edge but never reach its middle.
    const std::pair<const char*, float> plates[] = {{"Chest", 13}, {"btnOpen", 34}};
    for (const char* language : {"English", "Iran"})
        for (auto [w, h] : kWindowSizes) {
            Translator::Default().SetCurrentLanguage(language);
            LayOutAt(w, h);
            SCOPED_TRACE(fmt::format("{} at {}x{}", language, w, h));
            for (auto [path, line] : plates) {
                Object* plate = chest->Find(path);
                ASSERT_NE(plate, nullptr) << path;
                auto* caption = plate->Find("Label")->GetComponent<engine::Text>();
                const Box frame = OnScreen(plate);
                const float foot = frame.y1 - line * (frame.y1 - frame.y0) / plate->GetTransform()->Size().y;
                const Box letters = Inked(caption);
                ASSERT_FALSE(letters.Empty()) << path;
                EXPECT_LE(letters.y1, foot) << path << ": [" << caption->GetText() << "] crosses the line below it, "
                                            << letters.y1 << " under " << foot;
                // Both plates' upper lines run 24 units or less under their tops.
                EXPECT_GE(letters.y0, frame.y0 + 24 * (frame.y1 - frame.y0) / plate->GetTransform()->Size().y)
                    << path << ": [" << caption->GetText() << "] crosses the line above it";
            }
        }
    Translator::Default().SetCurrentLanguage("English");
    engine::Object::Destroy(chest);
    Frames(1);
}

// The training offer's two cards draw their cost smaller than the
// barracks does: the figures, as drawn in their font, stand inside the
// level bar's inner track, clear of its dark rim, at every window shape.
TEST_F(City, TheTrainingOffersCostFiguresSitInsideTheirBars) {
    const testing_support::ShippedFonts fonts;
    ASSERT_TRUE(fonts);
    ASSERT_NE(Enter(5), nullptr);
    Popup_UpgradeTrainer* offer = OpenFirstTrainingOffer();
    ASSERT_NE(offer, nullptr);
    const std::vector<engine::platform::TextureId> icons = CostIcons();
    for (auto [w, h] : kWindowSizes) {
        LayOutAt(w, h);
        for (CardDisplay_Train* card : {offer->_cardCurrentLevel.Get(), offer->_cardNextLevel.Get()}) {
            ASSERT_NE(card, nullptr);
            engine::Text* cost = card->txtResRequire.Get();
            ASSERT_NE(cost, nullptr);
            ASSERT_NE(cost->GetText().find("<sprite"), std::string::npos) << cost->GetText();
            // The bar's track lies between its rim's inner edges, a fifth of
            // its height in from its top and its bottom.
            glm::vec3 corners[4];
            card->imgLevelBar->GetObject()->GetTransform()->WorldCorners(corners);
            const float bottom = std::min(corners[0].y, corners[2].y), top = std::max(corners[0].y, corners[2].y);
            const float rim = (top - bottom) / 5;
            engine::MeshBuilder mesh;
            cost->BuildMesh(mesh);
            const glm::mat4& toWorld = cost->GetObject()->GetTransform()->LocalToWorld();
            float low = 1e9f, high = -1e9f;
            for (const auto& run : mesh.runs) {
                if (std::find(icons.begin(), icons.end(), run.texture) != icons.end()) continue;
                for (size_t i = run.firstVertex; i < run.firstVertex + run.vertexCount; ++i) {
                    const float y = (toWorld * glm::vec4(mesh.vertices[i].x, mesh.vertices[i].y, 0, 1)).y;
                    low = std::min(low, y);
                    high = std::max(high, y);
                }
            }
            const std::string where = card->GetObject()->Name() + fmt::format(" at {}x{}", w, h);
            ASSERT_LT(low, high) << "no figures drawn, " << where;
            EXPECT_GE(low, bottom + rim) << where;
            EXPECT_LE(high, top - rim) << where;
        }
    }
}

// A training offer the player cannot pay says what is missing in a notice
// that leaves the price, its heading, the train button and both cards in
// sight: the newest notice and the one it pushes up, at every window shape.
TEST_F(City, TheTrainingOffersNoticeLeavesThePriceAndTheButtonInSight) {
    ASSERT_NE(Enter(5), nullptr);
    Popup_UpgradeTrainer* offer = OpenFirstTrainingOffer();
    ASSERT_NE(offer, nullptr);
    ASSERT_FALSE(offer->EnoughRes()) << "a new player holds no training resource";
    Object* price = offer->_txtUpgradePrice->GetObject();
    const std::vector<Object*> kept = {price, price->Find("PriceLabel"), offer->_btnUpgrade->GetObject(),
                                       offer->_cardCurrentLevel->GetObject(), offer->_cardNextLevel->GetObject()};
    for (auto [w, h] : kWindowSizes) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        const Box screen{0, 0, float(w), float(h)};
        int frame = 0;
        auto* toast = TwoMissingNotices(offer, w, h, [&](const std::vector<Object*>& shown) {
            ++frame;
            for (Object* notice : shown) {
                const Box plate = OnScreen(notice);
                EXPECT_TRUE(plate.Within(screen)) << plate << " at frame " << frame;
                for (Object* part : kept)
                    EXPECT_FALSE(plate.Meets(OnScreen(part)))
                        << plate << " over " << part->Name() << " " << OnScreen(part) << " at frame " << frame;
            }
        });
        ASSERT_TRUE(toast) << "two notices of what is missing";
        engine::Object::Destroy(toast->GetObject());
        Frames(1);
    }
}

// A deed reached just before Train is tapped on an offer the player cannot
// pay: the deed's notice and the notices of what is missing stand apart,
// and no notice that shows, at any frame while the second arrives and the
// first gives way, stands over the title, the close control or the values,
// at every window shape in both languages.
TEST_F(City, ADeedsNoticeAndTheTrainingOffersNoticeStandApart) {
    for (const char* language : {"English", Translator::kPersian}) {
        ASSERT_NE(Enter(5), nullptr);
        Translator::Default().SetCurrentLanguage(language);
        Object* deed = HeldNotice();
        ASSERT_NE(deed, nullptr);
        Popup_UpgradeTrainer* offer = OpenFirstTrainingOffer();
        ASSERT_NE(offer, nullptr);
        ASSERT_FALSE(offer->EnoughRes());
        Object* root = offer->GetObject();
        for (auto [w, h] : kWindowSizes) {
            SCOPED_TRACE(fmt::format("{}x{} in {}", w, h, language));
            std::vector<Object*> kept;
            for (const char* part : {"Frame/Ribbon", "Frame/Ribbon/Title", "Frame/butClose", "Frame/Body/Stats"}) {
                kept.push_back(root->Find(part));
                ASSERT_NE(kept.back(), nullptr) << part;
            }
            int frame = 0;
            auto* toast = TwoMissingNotices(offer, w, h, [&](const std::vector<Object*>& shown) {
                ++frame;
                const Box plate = OnScreen(deed);
                for (Object* notice : shown) {
                    const Box note = OnScreen(notice);
                    EXPECT_FALSE(note.Meets(plate))
                        << "the notice at " << note << " meets the deed's at " << plate << " at frame " << frame;
                    for (Object* o : kept)
                        EXPECT_FALSE(note.Meets(OnScreen(o)))
                            << note << " over " << o->Name() << " " << OnScreen(o) << " at frame " << frame;
                }
            });
            ASSERT_TRUE(toast) << "two notices of what is missing";
            engine::Object::Destroy(toast->GetObject());
            Frames(1);
        }
        Load("Loading", 3);
    }
    Translator::Default().SetCurrentLanguage("English");
}

// The academy opens with its first cell chosen; a tap on another takes
// the choice there, so that one cell alone shows as chosen, and opens that
// tech's pop-up, whose upgrade button hands the cell back to the screen.
TEST_F(City, ATappedAcademyCellIsTheOnlyOneShownChosenAndOpensItsTech) {
    ASSERT_NE(Enter(5), nullptr);
    Player::Default()->Profile()->gold = 30000;
    CityLayer::Instance()->OnResearchClick();
    Frames(5);
    auto screens = world->FindObjectsOfType<Popup_Research>();
    ASSERT_EQ(screens.size(), 1u);
    Popup_Research* screen = screens.front();
    auto* layer = screen->GetObject()->GetComponent<DpadInput::DpadLayer>();
    ASSERT_NE(layer, nullptr);
    const auto& cells = screen->ItemUIs();
    ASSERT_GE(cells.size(), 4u);
    auto chosen = [&] {
        std::vector<ResearchItemUI*> out;
        for (ResearchItemUI* cell : cells) {
            auto* button = cell->GetComponent<engine::Button>();
            Object* ring = cell->GetObject()->Find("FocusRing");
            EXPECT_EQ(button->IsFocused(), ring && ring->ActiveSelf()) << cell->TechId();
            if (button->IsFocused()) out.push_back(cell);
        }
        return out;
    };
    EXPECT_EQ(chosen(), std::vector<ResearchItemUI*>{cells.front()});
    for (ResearchItemUI* tapped : {cells[3], cells[1]}) {
        tapped->GetComponent<engine::Button>()->Click();
        Frames(2);
        auto* tech = dynamic_cast<Popup_UpgradeItem*>(Top());
        ASSERT_NE(tech, nullptr) << tapped->TechId();
        EXPECT_EQ(tech->txtDesc->PhraseName(), tapped->Asset()->Description());
        tech->Close();
        Frames(5);  // the screen takes the keys back and refocuses its cell
        EXPECT_EQ(chosen(), std::vector<ResearchItemUI*>{tapped}) << tapped->TechId();
        ASSERT_NE(layer->CurrentItem(), nullptr);
        EXPECT_EQ(layer->CurrentItem()->GetObject(), tapped->GetObject());
    }
    // Both slots are unused: the upgrade is offered and answers the screen,
    // which asks for the research and redraws (no service stands behind it
    // here, so nothing more changes).
    ResearchItemUI* cell = cells.front();
    Popup_UpgradeItem* tech = screen->OpenTech(cell);
    ASSERT_NE(tech, nullptr);
    ASSERT_TRUE(tech->btnUpgrade->GetObject()->ActiveSelf());
    Frames(3);
    ASSERT_GT(screen->TimeCounter(), 0.f);
    tech->btnUpgrade->Click();
    EXPECT_EQ(screen->TimeCounter(), 0.f) << "the research was asked for and the slots redrawn";
    Frames(1);
    EXPECT_EQ(Top(), screen) << "the tech's pop-up closed";
}

// The city's fight control goes straight to the stage's set-up screen.
TEST_F(City, GoingToBattleOpensTheStageSetUp) {
    RegisterStageInfoTypes();
    RegisterInfoTypes();
    ASSERT_NE(Enter(), nullptr);
    CityLayer::Instance()->OnGoToBattle();
    Frames(40);
    EXPECT_NE(dynamic_cast<StageInfoController*>(BaseController::Controller()), nullptr);
}

// A building that takes the whole screen (the conquest, the defence) hands
// the remote's focus back to itself when the player comes back to the
// city; a city entered any other way starts on the campaign.
TEST_F(City, ComingBackFromAFullScreenBuildingFocusesThatBuilding) {
    struct Case {
        const char* building;
        void (*leave)();
    } cases[] = {{"btnConquest", [] { CityLayer::Instance()->OnConquerClick(); }},
                 {"btnDefence", [] { CityLayer::Instance()->OnSetupDefendArmy(); }}};
    RegisterConquerTypes();  // the two screens of their own, and the conquest's guide
    RegisterStageInfoTypes();
    RegisterInfoTypes();
    auto focused = [&]() -> std::string {
        Object* canvas = world->Find("Canvas");
        auto* layer = canvas ? canvas->GetComponent<DpadInput::DpadLayerRoot_Horizontal>() : nullptr;
        DpadInput::DpadItem* item = layer ? layer->CurrentItem() : nullptr;
        return item ? item->GetObject()->Name() : "(none)";
    };
    ASSERT_NE(Enter(), nullptr);
    Frames(5);
    EXPECT_EQ(focused(), "btnCampaign");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.building);
        c.leave();
        Frames(20);
        ASSERT_EQ(dynamic_cast<CityController*>(BaseController::Controller()), nullptr) << "the city was left";
        BaseController::Controller()->LoadScene(SceneType::City, false, nullptr);
        Frames(25);
        EXPECT_EQ(focused(), c.building);
        // Once only: the next way into the city starts on the campaign.
        BaseController::Controller()->LoadScene(SceneType::City, false, nullptr);
        Frames(25);
        EXPECT_EQ(focused(), "btnCampaign");
    }
}

// The town offers the starter chest once the first chapter's sixth stage is
// won: its information with no close control, left by Open or back. The
// answer marks the package claimed for the run, so the next visit offers
// nothing; a new run without the mark offers it again.
TEST_F(City, TheStarterChestIsOfferedOnceTheSixthStageIsWon) {
    auto enterWith = [&](std::vector<const char*> won) {
        Player* player = Player::Create("DefaultPlayer");
        player->ResetData();
        player->Profile()->SetLevel(1);
        for (const char* stage : won) {
            auto record = std::make_shared<CampaignProgressData>();
            record->Score = 3;
            player->Data().Set(stage, record);
        }
        BaseController::Controller()->LoadScene(SceneType::City, false, nullptr);
        Frames(60);  // the town's conditions are polled one a frame
        return dynamic_cast<Popup_ChestInfo*>(Top());
    };
    auto claimed = [] {
        auto marker = Player::Default()->Data().Get<RewardCacheData>("Pack.Gold.0");
        return marker && marker->Claimed;
    };
    EXPECT_EQ(enterWith({"Campaign.1.Stage.4"}), nullptr) << "the fifth stage is not enough";
    EXPECT_FALSE(claimed());

    Popup_ChestInfo* offer = enterWith({"Campaign.1.Stage.4", "Campaign.1.Stage.5"});
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->ChestId(), "Chest.Fire.1");
    ASSERT_NE(offer->CloseButton(), nullptr);
    EXPECT_FALSE(offer->CloseButton()->GetObject()->ActiveSelf()) << "no close control";
    EXPECT_TRUE(claimed()) << "the package is claimed as soon as it is offered";
    offer->BackPressed();
    Frames(5);
    EXPECT_EQ(dynamic_cast<Popup_ChestInfo*>(Top()), nullptr);
    EXPECT_TRUE(world->FindObjectsOfType<Popup_OpenChest>().empty()) << "back leaves the chest shut";

    // Back in town in the same run: nothing more.
    BaseController::Controller()->LoadScene(SceneType::City, false, nullptr);
    Frames(60);
    EXPECT_NE(dynamic_cast<Popup_MainCity*>(Top()), nullptr) << "the menu alone";
    EXPECT_TRUE(world->FindObjectsOfType<Popup_ChestInfo>().empty());

    // A new run keeps no claim: the offer comes again, and Open opens that chest.
    offer = enterWith({"Campaign.1.Stage.5"});
    ASSERT_NE(offer, nullptr);
    offer->_btnOpen->Click();
    Frames(10);
    auto* opening = dynamic_cast<Popup_OpenChest*>(Top());
    ASSERT_NE(opening, nullptr);
    EXPECT_FALSE(opening->Opened()) << "the chest waits for its rewards";
}

TEST_F(City, TheLevelConditionNeedsAProfile) {
    Object* o = world->CreateUnbuilt("Gate");
    auto* gate = o->AddComponent<NcHandler_CheckLevel>();
    world->FinishBuilding(o);
    EXPECT_FALSE(gate->Process() && gate->Completed()) << "no player, no pass";
    Player* player = Player::Create("DefaultPlayer");
    player->ResetData();
    player->Profile()->SetLevel(99);
    EXPECT_FALSE(gate->Completed());
    gate->Process();
    EXPECT_TRUE(gate->Completed()) << "a requirement of 0 passes any profile";
}

// A cloud with two crossings takes them in turn; with one it repeats it.
TEST_F(City, CloudsAlternateBetweenTheirCrossings) {
    for (int pairs : {1, 2}) {
        CityController* city = Enter();
        ASSERT_NE(city, nullptr);
        CityCloudAnimation* anim = Cloud(*world, "Cloud 1");
        ASSERT_NE(anim, nullptr);
        if (pairs == 1) {
            // Trim to one crossing through the field table, as content would.
            auto* points = FieldOf<std::vector<CloudPointPair>>(anim, "_cloudPoint");
            ASSERT_NE(points, nullptr);
            points->resize(1);
        }
        std::vector<int> seen;
        for (int i = 0; i < 5; ++i) {
            anim->Init();
            seen.push_back(anim->Pair());
        }
        for (size_t i = 1; i < seen.size(); ++i) {
            if (pairs == 1)
                EXPECT_EQ(seen[i], 0);
            else
                EXPECT_NE(seen[i], seen[i - 1]) << "crossing " << i;
        }
        Load("Loading", 3);
    }
}

// A deed's notice passes where it hides nothing a player may press: in the
// city and over the academy's research screen, at every window shape the
// game is made for, it stays on the screen clear of every control, and of
// the research slots and the screen's title.
TEST_F(City, ADeedsNoticeHidesNothingInTheCityOrTheAcademy) {
    ASSERT_NE(Enter(5), nullptr);
    Object* notice = HeldNotice();
    ASSERT_NE(notice, nullptr);
    for (bool academy : {false, true}) {
        if (academy) CityLayer::Instance()->OnResearchClick();
        Frames(10);
        Popup_Research* research = world->FindObjectOfType<Popup_Research>();
        ASSERT_EQ(research != nullptr, academy);
        for (auto [w, h] : kWindowSizes) {
            SCOPED_TRACE(fmt::format("{}x{}{}", w, h, academy ? " in the academy" : ""));
            LayOutAt(w, h);
            const Box screen{0, 0, float(w), float(h)};
            const Box plate = OnScreen(notice);
            EXPECT_TRUE(plate.Within(screen)) << "the notice is cut by the screen's edge";
            int controls = 0;
            for (engine::Button* button : world->FindObjectsOfType<engine::Button>()) {
                // A pop-up's dim backdrop closes it wherever it is pressed.
                if (button->GetObject()->Name() == "Backdrop") continue;
                const Box box = OnScreen(button->GetObject());
                if (!box.Meets(screen)) continue;  // the quest panel waits off screen
                ++controls;
                EXPECT_FALSE(plate.Meets(box)) << "the notice hides " << button->GetObject()->Name();
            }
            EXPECT_GT(controls, 10) << "the controls the notice is measured against";
            for (const char* part : {"Frame/Body/Slot1", "Frame/Body/Slot2", "Frame/Ribbon/Title"}) {
                if (!research) break;
                Object* o = research->GetObject()->Find(part);
                ASSERT_NE(o, nullptr) << part;
                EXPECT_FALSE(plate.Meets(OnScreen(o))) << "the notice hides " << part;
            }
        }
    }
}

// The gold tip opens under its counter and below the place where a deed's
// notice passes, so that a notice passing just then hides none of it, at
// every window shape the game is made for and in both languages.
TEST_F(City, TheGoldTipStandsClearOfAPassingDeedsNotice) {
    for (const char* language : {"English", Translator::kPersian}) {
        ASSERT_NE(Enter(5), nullptr);
        Translator::Default().SetCurrentLanguage(language);
        Object* notice = HeldNotice();
        ASSERT_NE(notice, nullptr);
        MainHud* hud = MainHud::Default();
        ASSERT_NE(hud, nullptr);
        for (auto [w, h] : kWindowSizes) {
            SCOPED_TRACE(fmt::format("{}x{} in {}", w, h, language));
            LayOutAt(w, h);
            hud->goldBar->ShowInfo();
            Frames(1);
            for (Object* root : world->Roots()) engine::LayoutSystem::Run(*root);
            Object* tip = Qirv::UI::GameCanvas::Default()->CurrentTip();
            ASSERT_NE(tip, nullptr);
            const Box note = OnScreen(tip), plate = OnScreen(notice), gold = OnScreen(hud->goldBar->GetObject());
            EXPECT_FALSE(note.Meets(plate)) << "the notice at " << plate << " hides the tip at " << note;
            EXPECT_TRUE(note.Within(Box{0, 0, float(w), float(h)})) << "the tip at " << note << " is cut";
            EXPECT_GE(note.y0, gold.y1) << "the tip stands under its counter";
            EXPECT_TRUE(note.x0 < gold.x1 && gold.x0 < note.x1) << "the tip stands under its counter";
            Qirv::UI::GameCanvas::Default()->HideAllInfo();
            Frames(1);
        }
        Load("Loading", 3);
    }
    Translator::Default().SetCurrentLanguage("English");
}

// The herald's offer is headed by the herald's booth: booth, words and
// answer stand one under the other inside the question's body, apart.
TEST_F(City, TheHeraldsOfferShowsItsBoothAboveTheWordsAndTheAnswer) {
    ASSERT_NE(Enter(), nullptr);
    CityLayer::Instance()->OnAdsClick();
    Frames(3);
    auto* offer = dynamic_cast<Popup_Confirm*>(Top());
    ASSERT_NE(offer, nullptr);
    Object* body = offer->GetObject()->Find("Frame/Body");
    ASSERT_NE(body, nullptr);
    auto sprite = engine::Resources::Load<engine::Sprite>("art/city/herald");
    ASSERT_TRUE(sprite);
    Object* booth = nullptr;
    for (size_t i = 0; i < body->ChildCount(); ++i)
        if (auto* image = body->Child(i)->GetComponent<engine::Image>())
            if (image->GetSprite() == sprite.Get()) booth = body->Child(i);
    ASSERT_NE(booth, nullptr) << "the booth heads the offer";
    Object* words = offer->Content()->GetObject();
    Object* answer = body->Find("btnConfirm");
    ASSERT_NE(answer, nullptr);
    for (Object* root : world->Roots()) engine::LayoutSystem::Run(*root);
    const Box b = OnScreen(booth), w = OnScreen(words), a = OnScreen(answer), inside = OnScreen(body);
    EXPECT_LE(b.y1, w.y0) << "the booth at " << b << " stands above the words at " << w;
    EXPECT_LE(w.y1, a.y0) << "the words at " << w << " stand above the answer at " << a;
    for (const Box& part : {b, w, a}) EXPECT_TRUE(part.Within(inside)) << part << " within the body at " << inside;
}

// An ordinary question starts with the focus on its answer, as the herald's
// offer of a video does; one whose yes ends the visit starts on the close
// control, so Escape then Enter does not leave the game.
TEST_F(City, AQuestionStartsOnItsAnswerUnlessYesLeavesTheGame) {
    CityController* city = Enter();
    ASSERT_NE(city, nullptr);
    struct Ask {
        const char* what;
        std::function<void()> ask;
        const char* first;
    };
    const Ask asks[] = {
        {"the herald's offer", [] { CityLayer::Instance()->OnAdsClick(); }, "btnConfirm"},
        {"the leave question", [city] { city->BackPressed(); }, "butClose"},
    };
    for (const auto& [what, ask, first] : asks) {
        ask();
        Frames(4);  // the question's layer takes the keys, then focuses its first item
        auto* question = dynamic_cast<Popup_Confirm*>(Top());
        ASSERT_NE(question, nullptr) << what;
        auto* layer = question->GetComponent<DpadInput::DpadLayer>();
        ASSERT_NE(layer, nullptr) << what;
        ASSERT_NE(layer->CurrentItem(), nullptr) << what;
        EXPECT_EQ(layer->CurrentItem()->GetObject()->Name(), first) << what;
        question->BackPressed();
        Frames(2);
    }
}

// Every screen the town opens keeps its title's caption clear of the
// counters shown above it, at every window shape the game is made for and
// in both languages, where a screen that reads from the right in Persian
// moves its panes under other counters than in English. (The ribbons' tails
// and the close controls' round plates fill only part of their rectangles,
// which may reach under a counter's plaque as drawn.)
TEST_F(City, TheTownsScreensKeepTheirTitlesClearOfTheCounters) {
    struct Screen {
        const char* name;
        void (*open)();
        const char* caption;
    };
    const Screen screens[] = {
        {"the market", [] { CityLayer::Instance()->OnShopButtonClick(); }, "Frame/Ribbon/Title"},
        {"the army set-up", [] { MainHud::Default()->OnSetupArmyClick(); }, "Frame/Ribbon/Title"},
        {"the barracks", [] { MainHud::Default()->OnCardTrainerClick(); }, "Frame/Ribbon/Title"},
        {"the academy", [] { CityLayer::Instance()->OnResearchClick(); }, "Frame/Ribbon/Title"},
        {"the card screen", [] { dynamic_cast<Popup_MainCity*>(Top())->CardClick(); }, "Head/Title/Label"},
        {"the research screen", [] { dynamic_cast<Popup_MainCity*>(Top())->ResearchClick(); }, "Head/Title/Label"},
    };
    for (const char* language : {"English", Translator::kPersian}) {
        for (const Screen& s : screens) {
            // Each fresh start reads the stored language; the screen opens
            // in the one set after it.
            ASSERT_NE(Enter(5), nullptr);
            Translator::Default().SetCurrentLanguage(language);
            s.open();
            Frames(10);
            ASSERT_EQ(Translator::Default().CurrentLanguage(), language) << s.name;
            ASSERT_NE(Top(), nullptr) << s.name;
            Object* root = Top()->GetObject();
            MainHud* hud = MainHud::Default();
            ASSERT_NE(hud, nullptr);
            for (auto [w, h] : kWindowSizes) {
                SCOPED_TRACE(fmt::format("{} at {}x{} in {}", s.name, w, h, language));
                LayOutAt(w, h);
                int counters = 0;
                for (Object* counter :
                     {hud->goldBar->GetObject(), hud->diamondBar->GetObject(), hud->keyBar->GetObject(),
                      hud->honorBar->GetObject(), hud->attemptBar->GetObject(), hud->levelBar->GetObject()}) {
                    if (!counter->ActiveInHierarchy()) continue;
                    ++counters;
                    const Box plate = OnScreen(counter);
                    Object* caption = root->Find(s.caption);
                    ASSERT_NE(caption, nullptr) << s.caption;
                    EXPECT_FALSE(plate.Meets(OnScreen(caption))) << "the counter " << counter->Name() << " at " << plate
                                                                 << " covers the title at " << OnScreen(caption);
                }
                EXPECT_GT(counters, 0) << "the counters the screen is measured against";
            }
            Load("Loading", 3);
        }
    }
    Translator::Default().SetCurrentLanguage("English");
}

// The counters stay shown over the town's framed screens, so each such
// screen's frame, and all it holds, stands below or beside them. The title
// ribbon and the close control ride the frame's top edge; their boxes keep
// a clear sixteen units from every counter's, so the top of the screen
// does not look crowded, and the frame's box never touches one.
TEST_F(City, TheTownsFramedScreensStandClearOfTheCounters) {
    struct Screen {
        const char* name;
        void (*open)();
    };
    const Screen screens[] = {
        {"the market", [] { CityLayer::Instance()->OnShopButtonClick(); }},
        {"the army set-up", [] { MainHud::Default()->OnSetupArmyClick(); }},
        {"the barracks", [] { MainHud::Default()->OnCardTrainerClick(); }},
        {"the academy", [] { CityLayer::Instance()->OnResearchClick(); }},
    };
    // The room each part keeps round it, in the canvas's units.
    const std::pair<const char*, float> parts[] = {{"Frame", 1}, {"Frame/Ribbon", 16}, {"Frame/butClose", 16}};
    for (const char* language : {"English", Translator::kPersian}) {
        for (const Screen& s : screens) {
            Object* root = OpenAfresh(language, s.open);
            ASSERT_NE(root, nullptr) << s.name;
            MainHud* hud = MainHud::Default();
            ASSERT_NE(hud, nullptr);
            for (const auto& [path, room] : parts) ASSERT_NE(root->Find(path), nullptr) << s.name << ": " << path;
            for (auto [w, h] : kWindowSizes) {
                SCOPED_TRACE(fmt::format("{} at {}x{} in {}", s.name, w, h, language));
                LayOutAt(w, h);
                const Box screen{0, 0, float(w), float(h)};
                const float unit = std::min(w / 1920.0f, h / 1080.0f);
                int counters = 0;
                for (Object* counter :
                     {hud->goldBar->GetObject(), hud->diamondBar->GetObject(), hud->keyBar->GetObject(),
                      hud->honorBar->GetObject(), hud->attemptBar->GetObject(), hud->levelBar->GetObject()}) {
                    if (!counter->ActiveInHierarchy()) continue;
                    ++counters;
                    const Box plate = OnScreen(counter);
                    for (const auto& [path, room] : parts) {
                        const Box part = OnScreen(root->Find(path));
                        EXPECT_FALSE(Widened(plate, room * unit).Meets(part))
                            << "the counter " << counter->Name() << " at " << plate << " crowds " << path << " at "
                            << part;
                    }
                }
                EXPECT_GT(counters, 0) << "the counters the screen is measured against";
                for (const auto& [path, room] : parts)
                    EXPECT_TRUE(OnScreen(root->Find(path)).Within(screen)) << path << " is cut by the screen's edge";
            }
            Load("Loading", 3);
        }
    }
    Translator::Default().SetCurrentLanguage("English");
}

// A window opened over one of the town's framed screens leaves only one
// close control and one title ribbon in sight: each of the screen's is
// either hidden, under the window's own or under its frame, or stands well
// away from the window's, never beside it or half under it, where a player
// would wonder which X to press.
TEST_F(City, AWindowOverATownScreenCoversItsCloseAndRibbonOrStandsWellAway) {
    struct Stack {
        const char* name;
        void (*open)();
        std::function<void()> then;
    };
    // Four swordsmen offered for this much gold, as the market's tiles
    // offer them, ten frames on.
    auto offerAt = [this](int price) -> ShopDetailCard* {
        engine::Object* made = engine::Instantiate("Shop/ShopDetailCard");
        auto* offer = made ? made->GetComponentInChildren<ShopDetailCard>(true) : nullptr;
        if (!offer) return nullptr;
        offer->Show(
            "Card.Swordsman", price, "Resource.Gold", 4, [](bool) {}, MainHudDisplayFlag::ShowOnlyResourceNoKey);
        Frames(10);
        return offer;
    };
    const Stack stacks[] = {
        {"the training offer over the barracks", [] { MainHud::Default()->OnCardTrainerClick(); },
         [] {
             auto* barracks = dynamic_cast<Popup_TrainTroop*>(Top());
             ASSERT_NE(barracks, nullptr);
             barracks->ShowUpgradePopup(barracks->AllCards().at("Card.Swordsman").Get());
         }},
        {"a research's page over the academy", [] { CityLayer::Instance()->OnResearchClick(); },
         [] {
             auto* academy = dynamic_cast<Popup_Research*>(Top());
             ASSERT_NE(academy, nullptr);
             ASSERT_FALSE(academy->ItemUIs().empty());
             ASSERT_NE(academy->OpenTech(academy->ItemUIs().front()), nullptr);
         }},
        {"the language choice over the settings", [] { CityLayer::Instance()->OnSettingsClick(); },
         [] {
             auto* settings = dynamic_cast<Popup_Setting*>(Top());
             ASSERT_NE(settings, nullptr);
             settings->OnLanguageClick();
         }},
        {"a card's page over the army set-up", [] { MainHud::Default()->OnSetupArmyClick(); },
         [this] {
             auto* setup = world->FindObjectOfType<Popup_SetupArmy>();
             ASSERT_NE(setup, nullptr);
             setup->OnTroopSlotClick(setup->Slot(0));
             Frames(1);
             for (auto* card : setup->gridTransform->GetObject()->GetComponentsInChildren<CardDisplay>())
                 if (card->CardId() == "Card.Swordsman") setup->SelectCard(card);
             Frames(1);
             ASSERT_NE(CardDisplay_MenuEquip::CurrentMenu(), nullptr);
             CardDisplay_MenuEquip::CurrentMenu()->ShowCardInfo();
         }},
        // The market's tiles open these from the offers the back end sends,
        // which the town's market has none of here; they are opened as its
        // tiles open them.
        {"a card offer over the market", [] { CityLayer::Instance()->OnShopButtonClick(); },
         [] {
             auto tmpl = engine::Resources::Load<engine::Template>("Shop/ShopDetailCard");
             engine::Object* made = tmpl ? engine::Instantiate(tmpl) : nullptr;
             auto* offer = made ? made->GetComponentInChildren<ShopDetailCard>(true) : nullptr;
             ASSERT_NE(offer, nullptr);
             offer->Show(
                 "Card.Swordsman", 300, "Resource.Gold", 4, [](bool) {}, MainHudDisplayFlag::ShowOnlyResourceNoKey);
         }},
        {"a card's page over a card offer over the market", [] { CityLayer::Instance()->OnShopButtonClick(); },
         [&] {
             ShopDetailCard* offer = offerAt(300);
             ASSERT_NE(offer, nullptr);
             ASSERT_TRUE(offer->_btnShowcardDetail);
             offer->_btnShowcardDetail->Click();
             ASSERT_NE(dynamic_cast<Popup_UpgradeCard*>(Top()), nullptr) << "its Details open the card's page";
         }},
        // A price beyond any purse: the buy button asks to pay the rest in
        // diamonds.
        {"the top-up prompt over a card offer over the market", [] { CityLayer::Instance()->OnShopButtonClick(); },
         [&] {
             ShopDetailCard* offer = offerAt(1000000);
             ASSERT_NE(offer, nullptr);
             CurrencyPrompts::Install(&ConfirmCurrencyPrompts::Shared());
             offer->OnBuyClick();
             CurrencyPrompts::Install(nullptr);
             ASSERT_NE(dynamic_cast<Popup_Confirm*>(Top()), nullptr) << "the buy button asks to top the gold up";
         }},
        {"the top-up prompt over the market", [] { CityLayer::Instance()->OnShopButtonClick(); },
         [] { ASSERT_NE(Popup_Confirm::ShowWithGoShop([](PopupResult) {}), nullptr); }},
        {"the top-up prompt over the academy", [] { CityLayer::Instance()->OnResearchClick(); },
         [] { ASSERT_NE(Popup_Confirm::ShowWithMissingGold(500, [](PopupResult) {}), nullptr); }},
        {"a chest's information over the market", [] { CityLayer::Instance()->OnShopButtonClick(); },
         [] {
             ShopItemModel chest;
             chest._itemId = "Chest.Fire.{0}";
             chest._price = 60;
             chest._priceType = "Resource.Diamond";
             ASSERT_NE(Popup_ChestInfo::Create(chest, [](PopupResult) {}), nullptr);
         }},
    };
    // How far apart, in the canvas's units, the two of a kind stand when
    // neither hides the other: two close controls far enough that neither
    // reads as the other's neighbour, two ribbons at least a ribbon's height,
    // so that each reads as its own window's title rather than the two as a
    // stack.
    const std::pair<const char*, float> parts[] = {{"Frame/butClose", 120}, {"Frame/Ribbon", 128}};
    auto gap = [](const Box& a, const Box& b) {
        return std::max(std::max(a.x0 - b.x1, b.x0 - a.x1), std::max(a.y0 - b.y1, b.y0 - a.y1));
    };
    for (const char* language : {"English", Translator::kPersian}) {
        for (const Stack& s : stacks) {
            Object* under = OpenAfresh(language, s.open);
            ASSERT_NE(under, nullptr) << s.name;
            {
                SCOPED_TRACE(s.name);
                s.then();
                if (HasFatalFailure()) return;
            }
            Frames(10);
            // The window right under the new one: the screen, or the window
            // the screen opened that the new one opens from.
            const std::vector<Popup*> open = PopupNode::Default()->PopupList();
            ASSERT_GE(open.size(), 2u) << s.name;
            Object* over = open.back()->GetObject();
            under = open[open.size() - 2]->GetObject();
            for (const auto& [path, apart] : parts) {
                ASSERT_NE(under->Find(path), nullptr) << s.name << ": " << path;
                ASSERT_NE(over->Find(path), nullptr) << s.name << ": " << path;
            }
            for (auto [w, h] : kWindowSizes) {
                SCOPED_TRACE(fmt::format("{} at {}x{} in {}", s.name, w, h, language));
                LayOutAt(w, h);
                const float unit = std::min(w / 1920.0f, h / 1080.0f);
                for (const auto& [path, apart] : parts) {
                    const Box behind = OnScreen(under->Find(path));
                    const Box front = OnScreen(over->Find(path));
                    // Hidden under the new window's own part or under its
                    // frame, which is drawn over all of the one behind.
                    const bool hidden =
                        WithinEither(behind, Widened(front, 1), Widened(OnScreen(over->Find("Frame")), 1));
                    EXPECT_TRUE(hidden || gap(behind, front) >= apart * unit)
                        << path << " at " << front << " stands beside the one behind at " << behind;
                }
            }
            Load("Loading", 3);
        }
    }
    Translator::Default().SetCurrentLanguage("English");
}

// A card offer opened over the market walks by keys between its three
// controls: Left and Right between Details and the buy button, Up from the
// buy button to the close control and Down back, at every window shape and
// in both languages.
TEST_F(City, TheArrowsReachEveryControlOfACardOffer) {
    using Key = DpadInput::DpadKey;
    struct Step {
        const char* from;
        Key key;
        const char* to;
    };
    const Step steps[] = {
        {"btnBuy", Key::Left, "btnInfo"},
        {"btnInfo", Key::Right, "btnBuy"},
        {"btnBuy", Key::Up, "butClose"},
        {"butClose", Key::Down, "btnBuy"},
    };
    for (const char* language : {"English", Translator::kPersian}) {
        ASSERT_NE(OpenAfresh(language, [] { CityLayer::Instance()->OnShopButtonClick(); }), nullptr);
        engine::Object* made = engine::Instantiate("Shop/ShopDetailCard");
        auto* offer = made ? made->GetComponentInChildren<ShopDetailCard>(true) : nullptr;
        ASSERT_NE(offer, nullptr);
        offer->Show(
            "Card.Swordsman", 300, "Resource.Gold", 4, [](bool) {}, MainHudDisplayFlag::ShowOnlyResourceNoKey);
        Frames(10);
        auto* layer = made->GetComponent<DpadInput::DpadLayer_Horizontal>();
        ASSERT_NE(layer, nullptr);
        auto item = [&](const char* name) -> DpadInput::DpadItem* {
            for (const auto& ref : layer->Items())
                if (ref && ref->GetObject()->Name() == name) return ref.Get();
            return nullptr;
        };
        for (auto [w, h] : kWindowSizes) {
            LayOutAt(w, h);
            for (const Step& step : steps) {
                SCOPED_TRACE(fmt::format("{} by key {} at {}x{} in {}", step.from, int(step.key), w, h, language));
                DpadInput::DpadItem* from = item(step.from);
                ASSERT_NE(from, nullptr);
                layer->FocusItem(from);
                layer->OnKeyPressed(step.key);
                ASSERT_NE(layer->CurrentItem(), nullptr);
                EXPECT_EQ(layer->CurrentItem()->GetObject()->Name(), step.to);
            }
        }
        Load("Loading", 3);
    }
    Translator::Default().SetCurrentLanguage("English");
}

// A chest's information over the market shows its price with the icon of
// the currency it is paid in, whichever the offer names, so the figure
// never stands alone.
TEST_F(City, AChestsPriceShowsItsCurrencysIcon) {
    const testing_support::ShippedFonts fonts;
    ASSERT_TRUE(fonts);
    const std::pair<const char*, const char*> currencies[] = {
        {"Resource.Gold", "art/shop/gold"},
        {"Resource.Diamond", "art/ui/diamond"},
        {"EventResource.DarkSoul", "art/shop/dark_soul"},
        {"EventResource.Fame", "art/shop/fame"},
        {"EventResource.GoldIngot", "art/shop/gold_ingot"},
        {"Resource.Honor", "art/shop/honor"},
    };
    ASSERT_NE(OpenAfresh("English", [] { CityLayer::Instance()->OnShopButtonClick(); }), nullptr);
    for (const auto& [currency, picture] : currencies) {
        SCOPED_TRACE(currency);
        const engine::Ref<engine::Sprite> icon = engine::Resources::Load<engine::Sprite>(picture);
        ASSERT_TRUE(icon);
        ShopItemModel chest;
        chest._itemId = "Chest.Fire.{0}";
        chest._price = 20;
        chest._priceType = currency;
        Popup_ChestInfo* info = Popup_ChestInfo::Create(chest, [](PopupResult) {});
        ASSERT_NE(info, nullptr);
        Frames(10);
        Object* price = info->GetObject()->Find("Frame/Body/Contents/Price");
        ASSERT_NE(price, nullptr);
        const Drawn drawn = Draw(price->GetComponent<engine::Text>(), {icon->TextureId()});
        EXPECT_FALSE(drawn.figures.Empty()) << "the figure is drawn";
        EXPECT_FALSE(drawn.icon.Empty()) << "and its icon beside it";
        engine::Object::Destroy(info->GetObject());
        Frames(2);
    }
}

// A deed reached just as the player opens a screen from the city passes
// over it without hiding the screen's title, its close control or any
// counter shown above it, at every window shape the game is made for and
// in both languages; the army set-up's five slots, whose row turns round
// in Persian, its hint and Confirm, and the quest panel's heading stay
// wholly clear too, and so do a research's page and the trainer's
// offer, with their values, price and button.
TEST_F(City, ADeedsNoticeLeavesAScreensTitleCloseAndCountersClear) {
    struct Screen {
        const char* name;
        void (*open)();
        // The quest panel slides in over the town; the others are pop-ups.
        bool panel;
        std::vector<const char*> parts;
        // A window that the first one opens, once it has settled.
        void (*then)() = nullptr;
    };
    const Screen screens[] = {
        {"the market", [] { CityLayer::Instance()->OnShopButtonClick(); }, false, {"Frame/Ribbon", "Frame/butClose"}},
        {"the army set-up",
         [] { MainHud::Default()->OnSetupArmyClick(); },
         false,
         {"Frame/Ribbon", "Frame/butClose", "Frame/Body/Slots/Inf", "Frame/Body/Slots/Skr", "Frame/Body/Slots/Cav",
          "Frame/Body/Slots/Gen", "Frame/Body/Slots/Adv", "Frame/Body/Hint", "Frame/Body/btnConfirm"}},
        {"the barracks", [] { MainHud::Default()->OnCardTrainerClick(); }, false, {"Frame/Ribbon", "Frame/butClose"}},
        {"the academy", [] { CityLayer::Instance()->OnResearchClick(); }, false, {"Frame/Ribbon", "Frame/butClose"}},
        {"the card screen",
         [] { dynamic_cast<Popup_MainCity*>(Top())->CardClick(); },
         false,
         {"Head/Title", "Close/butClose"}},
        {"the settings", [] { CityLayer::Instance()->OnSettingsClick(); }, false, {"Frame/Ribbon", "Frame/butClose"}},
        {"the language choice",
         [] {
             CityLayer::Instance()->OnSettingsClick();
             if (auto* settings = dynamic_cast<Popup_Setting*>(Top())) settings->OnLanguageClick();
         },
         false,
         {"Frame/Ribbon", "Frame/butClose"}},
        {"the quest panel",
         [] { CityLayer::Instance()->QuestSidebar()->Show(); },
         true,
         {"Title", "butClose", "DeedsHeading"}},
        // Two windows over the town's screens that hold a place of their
        // own for the notice while they are on top.
        {"a research's page",
         [] { CityLayer::Instance()->OnResearchClick(); },
         false,
         {"Frame/Ribbon", "Frame/butClose", "Frame/Body/Icon", "Frame/Body/Desc", "Frame/Body/Stats", "Frame/Body/Time",
          "Frame/Body/PriceRow", "Frame/Body/btnUpgrade"},
         [] {
             auto* academy = dynamic_cast<Popup_Research*>(Top());
             ASSERT_NE(academy, nullptr);
             ASSERT_FALSE(academy->ItemUIs().empty());
             ASSERT_NE(academy->OpenTech(academy->ItemUIs().front()), nullptr);
         }},
        {"the trainer's offer",
         [] { MainHud::Default()->OnCardTrainerClick(); },
         false,
         {"Frame/Ribbon", "Frame/butClose", "Frame/Body/Current", "Frame/Body/Arrow", "Frame/Body/Next",
          "Frame/Body/Stats", "Frame/Body/Price", "Frame/Body/Price/PriceLabel", "Frame/Body/btnTrain"},
         [] {
             auto* barracks = dynamic_cast<Popup_TrainTroop*>(Top());
             ASSERT_NE(barracks, nullptr);
             barracks->ShowUpgradePopup(barracks->AllCards().at("Card.Swordsman").Get());
             ASSERT_NE(dynamic_cast<Popup_UpgradeTrainer*>(Top()), nullptr);
         }},
    };
    for (const char* language : {"English", Translator::kPersian}) {
        for (const Screen& s : screens) {
            // Each fresh start reads the stored language; the screen opens
            // in the one set after it.
            ASSERT_NE(Enter(5), nullptr);
            Translator::Default().SetCurrentLanguage(language);
            Object* notice = HeldNotice();
            ASSERT_NE(notice, nullptr);
            s.open();
            Frames(10);
            if (s.then) {
                SCOPED_TRACE(s.name);
                s.then();
                if (HasFatalFailure()) return;
                Frames(10);
            }
            ASSERT_EQ(Translator::Default().CurrentLanguage(), language) << s.name;
            Object* root = nullptr;
            if (s.panel) {
                Sidebar* quests = CityLayer::Instance()->QuestSidebar();
                ASSERT_TRUE(quests->Showed()) << s.name;
                root = quests->GetObject();
            } else {
                ASSERT_NE(Top(), nullptr) << s.name;
                root = Top()->GetObject();
            }
            MainHud* hud = MainHud::Default();
            ASSERT_NE(hud, nullptr);
            for (auto [w, h] : kWindowSizes) {
                SCOPED_TRACE(fmt::format("{} at {}x{} in {}", s.name, w, h, language));
                LayOutAt(w, h);
                const Box plate = OnScreen(notice);
                const float unit = std::min(w / 1920.0f, h / 1080.0f);
                EXPECT_TRUE(plate.Within(Box{0, 0, float(w), float(h)})) << "the notice is cut by the screen's edge";
                for (const char* part : s.parts) {
                    Object* o = root->Find(part);
                    ASSERT_NE(o, nullptr) << part;
                    const Box box = OnScreen(o);
                    EXPECT_FALSE(plate.Meets(box)) << "the notice at " << plate << " hides " << part << " at " << box;
                }
                for (Object* counter :
                     {hud->goldBar->GetObject(), hud->diamondBar->GetObject(), hud->keyBar->GetObject(),
                      hud->honorBar->GetObject(), hud->attemptBar->GetObject(), hud->levelBar->GetObject()}) {
                    if (!counter->ActiveInHierarchy()) continue;
                    EXPECT_FALSE(Widened(plate, 16 * unit).Meets(OnScreen(counter)))
                        << "the notice at " << plate << " crowds the counter " << counter->Name() << " at "
                        << OnScreen(counter);
                }
            }
            Load("Loading", 3);
        }
    }
    Translator::Default().SetCurrentLanguage("English");
}

// A deed reached in the city is still being told as the defence opens; it
// passes right of the defence's title and of the title of the card manager
// that Change army opens, clear of their controls, at every window shape
// the game is made for.
TEST_F(City, ADeedsNoticeLeavesTheDefenceAndItsCardManagerClear) {
    RegisterStageInfoTypes();
    RegisterInfoTypes();
    ASSERT_NE(Enter(5), nullptr);
    CityLayer::Instance()->OnSetupDefendArmy();
    Frames(20);
    Object* canvas = world->Find("Canvas");
    ASSERT_NE(canvas, nullptr);
    auto* layer = canvas->GetComponentInChildren<StageInfoLayer_Defensive>(true);
    ASSERT_NE(layer, nullptr) << "the defence opened";
    Object* notice = HeldNotice();
    ASSERT_NE(notice, nullptr);
    auto clear = [&](Object* root, std::initializer_list<const char*> parts) {
        for (auto [w, h] : kWindowSizes) {
            SCOPED_TRACE(fmt::format("{}x{}", w, h));
            LayOutAt(w, h);
            const Box plate = OnScreen(notice);
            EXPECT_TRUE(plate.Within(Box{0, 0, float(w), float(h)})) << "the notice is cut by the screen's edge";
            for (const char* part : parts) {
                Object* o = root->Find(part);
                ASSERT_NE(o, nullptr) << part;
                EXPECT_FALSE(plate.Meets(OnScreen(o))) << "the notice at " << plate << " hides " << part;
            }
        }
    };
    {
        SCOPED_TRACE("the defence");
        clear(canvas,
              {"Screen/btnBack", "Screen/Title", "Screen/ArmySize", "Screen/btnSelectArmy", "Screen/btnDeploy"});
    }
    layer->OnSelectArmyClick();
    Frames(10);
    ASSERT_NE(Top(), nullptr) << "the card manager opened";
    SCOPED_TRACE("the card manager");
    clear(Top()->GetObject(), {"Frame/Ribbon", "Frame/butClose", "Frame/Body/Tabs/Deck1", "Frame/Body/Slots"});
}

// The card page that a card's Details opens over the army set-up shows
// both rows of counters; at every window shape the game is made for, its
// title ribbon and close control stand whole on the screen and clear of
// every counter, so the page can always be read and closed.
TEST_F(City, TheArmySetupsCardPageKeepsItsRibbonAndCloseClearOfTheCounters) {
    ASSERT_NE(Enter(), nullptr);
    MainHud* hud = MainHud::Default();
    ASSERT_NE(hud, nullptr);
    hud->OnSetupArmyClick();
    Frames(3);
    auto* setup = world->FindObjectOfType<Popup_SetupArmy>();
    ASSERT_NE(setup, nullptr);
    setup->OnTroopSlotClick(setup->Slot(0));  // the infantry's cards
    Frames(1);
    CardDisplay* swordsman = nullptr;
    for (auto* card : setup->gridTransform->GetObject()->GetComponentsInChildren<CardDisplay>())
        if (card->CardId() == "Card.Swordsman") swordsman = card;
    ASSERT_NE(swordsman, nullptr);
    setup->SelectCard(swordsman);
    Frames(1);
    CardDisplay_MenuEquip* menu = CardDisplay_MenuEquip::CurrentMenu();
    ASSERT_NE(menu, nullptr);
    menu->ShowCardInfo();
    Frames(3);
    auto* page = world->FindObjectOfType<Popup_UpgradeCard>();
    ASSERT_NE(page, nullptr);
    Object* ribbon = page->GetObject()->Find("Frame/Ribbon");
    ASSERT_NE(ribbon, nullptr);
    ASSERT_NE(page->CloseButton(), nullptr);
    const std::vector<Object*> counters = {hud->goldBar->GetObject(),    hud->diamondBar->GetObject(),
                                           hud->keyBar->GetObject(),     hud->honorBar->GetObject(),
                                           hud->attemptBar->GetObject(), hud->levelBar->GetObject()};
    for (auto [w, h] : kWindowSizes) {
        SCOPED_TRACE(fmt::format("{}x{}", w, h));
        LayOutAt(w, h);
        const Box screen{0, 0, float(w), float(h)};
        int shown = 0;
        for (Object* counter : counters) {
            if (!counter->ActiveInHierarchy()) continue;
            ++shown;
            const Box plate = OnScreen(counter);
            EXPECT_FALSE(plate.Meets(OnScreen(ribbon))) << counter->Name() << " covers the title ribbon";
            EXPECT_FALSE(plate.Meets(OnScreen(page->CloseButton()->GetObject())))
                << counter->Name() << " covers the close control";
        }
        EXPECT_EQ(shown, int(counters.size())) << "the page shows both rows of counters";
        EXPECT_TRUE(OnScreen(ribbon).Within(screen)) << "the title ribbon is cut by the screen's edge";
        EXPECT_TRUE(OnScreen(page->CloseButton()->GetObject()).Within(screen))
            << "the close control is cut by the screen's edge";
        EXPECT_TRUE(OnScreen(page->GetObject()->Find("Frame")).Within(screen))
            << "the page is cut by the screen's edge";
    }
}

// A card's page that offers neither an upgrade nor a use (as over the army
// set-up) closes up under its captions rather than round an empty band,
// while its top stands where the page with buttons has it; every part of
// either page stays inside its frame.
TEST_F(City, ACardPageWithoutButtonsClosesUpUnderItsCaptions) {
    ASSERT_NE(Enter(), nullptr);
    auto open = [](bool offers) {
        engine::Object* made = engine::Instantiate("Deck/Popup_UpgradeCard");
        auto* page = made ? made->GetComponent<Popup_UpgradeCard>() : nullptr;
        if (page) page->ShowWithCardInfo("Card.Swordsman", offers, -1, offers, nullptr);
        return page;
    };
    Popup_UpgradeCard* offering = open(true);
    ASSERT_NE(offering, nullptr);
    Frames(3);
    Popup_UpgradeCard* bare = open(false);
    ASSERT_NE(bare, nullptr);
    Frames(3);
    ASSERT_TRUE(offering->btnUse->GetObject()->ActiveInHierarchy());
    ASSERT_FALSE(bare->btnUse->GetObject()->ActiveInHierarchy());
    ASSERT_FALSE(bare->btnUpgrade->GetObject()->ActiveInHierarchy());
    for (auto [w, h] : kWindowSizes) {
        SCOPED_TRACE(fmt::format("{}x{}", w, h));
        LayOutAt(w, h);
        // How deep the frame runs on under the lowest part it shows.
        auto emptyBelow = [](Popup_UpgradeCard* page) {
            Object* body = page->GetObject()->Find("Frame/Body");
            std::vector<Object*> parts;
            for (size_t i = 0; i < body->ChildCount(); ++i) parts.push_back(body->Child(i));
            return EmptyShareBelow(OnScreen(page->GetObject()->Find("Frame")), parts);
        };
        EXPECT_LT(emptyBelow(offering), 0.125f) << "the page with buttons";
        EXPECT_LT(emptyBelow(bare), 0.125f) << "the page without";
        EXPECT_TRUE(OnScreen(bare->GetObject()->Find("Frame/Ribbon"))
                        .Matches(OnScreen(offering->GetObject()->Find("Frame/Ribbon"))));
        EXPECT_LT(OnScreen(bare->GetObject()->Find("Frame")).y1, OnScreen(offering->GetObject()->Find("Frame")).y1);
    }
}

// A card's page opened by keys starts the remote on its main action: the
// upgrade where one is offered, else the use, and only a page offering
// neither starts on its close control.
TEST_F(City, ACardPageStartsTheRemoteOnItsMainAction) {
    ASSERT_NE(Enter(), nullptr);
    struct Row {
        bool upgrade, use;
        const char* starts;
    };
    for (Row row : {Row{true, true, "btnUpgrade"}, Row{true, false, "btnUpgrade"}, Row{false, true, "btnUse"},
                    Row{false, false, "butClose"}}) {
        SCOPED_TRACE(fmt::format("upgrade {} use {}", row.upgrade, row.use));
        engine::Object* made = engine::Instantiate("Deck/Popup_UpgradeCard");
        auto* page = made ? made->GetComponent<Popup_UpgradeCard>() : nullptr;
        ASSERT_NE(page, nullptr);
        page->ShowWithCardInfo("Card.Swordsman", row.upgrade, -1, row.use, nullptr);
        Frames(10);
        auto* layer = made->GetComponent<DpadInput::DpadLayer>();
        ASSERT_NE(layer, nullptr);
        DpadInput::DpadItem* focused = layer->CurrentItem();
        ASSERT_NE(focused, nullptr);
        EXPECT_EQ(focused->GetObject()->Name(), row.starts);
        page->Close();
        Frames(30);
    }
}

// A cloud starts and ends each crossing wholly out of sight, so that no
// cut edge of it ever shows at a side of the sky: at every window shape,
// and when the window is widened to the widest shape while it is on its way.
TEST_F(City, ACloudComesAndGoesWhollyOutOfSight) {
    for (glm::ivec2 first : {glm::ivec2{1920, 1080}, glm::ivec2{1024, 768}, glm::ivec2{2400, 1080}}) {
        for (bool widened : {false, true}) {
            SCOPED_TRACE(fmt::format("{}x{}{}", first.x, first.y, widened ? ", then widened" : ""));
            LayOutAt(first.x, first.y);
            Enter();
            std::vector<std::pair<CityCloudAnimation*, std::pair<float, float>>> crossings;
            for (const char* name : {"Cloud 1", "Cloud 2"}) {
                CityCloudAnimation* anim = Cloud(*world, name);
                ASSERT_NE(anim, nullptr) << name;
                engine::Random random{7};
                anim->SetRandom(&random);
                // Enough draws to take every crossing both ways.
                for (int i = 0; i < 12; ++i) {
                    anim->Init();
                    crossings.push_back({anim, {anim->GetObject()->GetTransform()->Position().x, anim->Target().x}});
                }
            }
            if (widened) LayOutAt(2400, 1080);
            engine::Camera* camera = engine::Camera::Main();
            ASSERT_NE(camera, nullptr);
            const glm::ivec2 size = widened ? glm::ivec2{2400, 1080} : first;
            const float left = camera->ScreenToWorld({0, 0}).x, right = camera->ScreenToWorld({float(size.x), 0}).x;
            for (const auto& [anim, ends] : crossings) {
                // The widest of the cloud's pictures, half of it either side of its centre.
                float half = 0;
                for (const char* sprite : {"art/city/cloud_a", "art/city/cloud_b"}) {
                    engine::Ref<engine::Sprite> s = engine::Resources::Load<engine::Sprite>(sprite);
                    ASSERT_NE(s, nullptr) << sprite;
                    half = std::max(half, s->rect.width / s->pixelsPerUnit / 2);
                }
                const auto outOfSight = [&](float x) { return x + half <= left || x - half >= right; };
                EXPECT_TRUE(outOfSight(ends.first)) << "a crossing starts in sight at x " << ends.first;
                // The next crossing starts once the cloud is within a unit of its end.
                const float turn = ends.second + (ends.second > ends.first ? -1.f : 1.f);
                EXPECT_TRUE(outOfSight(turn))
                    << "a crossing ends in sight at x " << turn << ", the sky runs from " << left << " to " << right;
            }
        }
    }
}

// An academy tech at its top level offers no research: its pop-up closes
// up under its value rows rather than round the empty band of the time,
// price and button, while its title ribbon stands where the offering
// pop-up has it, over the academy's own; everything it shows stays inside.
TEST_F(City, ATechAtItsTopLevelClosesUpUnderItsValues) {
    ASSERT_NE(Enter(5), nullptr);
    auto top = std::make_shared<TechProgressData>();
    top->Level = 10;
    Player::Default()->Data().Set("Tech_Inf_Health", top);
    CityLayer::Instance()->OnResearchClick();
    Frames(5);
    auto screens = world->FindObjectsOfType<Popup_Research>();
    ASSERT_EQ(screens.size(), 1u);
    auto open = [&](const char* techId) -> Popup_UpgradeItem* {
        for (ResearchItemUI* cell : screens.front()->ItemUIs())
            if (cell->TechId() == techId) return screens.front()->OpenTech(cell);
        return nullptr;
    };
    Popup_UpgradeItem* offering = open("Tech_Inf_MeleeAttack");
    ASSERT_NE(offering, nullptr);
    Popup_UpgradeItem* bare = open("Tech_Inf_Health");
    ASSERT_NE(bare, nullptr);
    ASSERT_TRUE(offering->btnUpgrade->GetObject()->ActiveInHierarchy());
    ASSERT_FALSE(bare->btnUpgrade->GetObject()->ActiveInHierarchy());
    for (auto [w, h] : {std::pair{1920, 1080}, std::pair{1024, 768}}) {
        SCOPED_TRACE(fmt::format("{}x{}", w, h));
        LayOutAt(w, h);
        // How deep the frame runs on under the lowest part it shows.
        auto emptyBelow = [](Popup_UpgradeItem* popup) {
            const Box frame = OnScreen(popup->GetObject()->Find("Frame"));
            // What it shows: the picture, the words, the value rows, the
            // time, the level asked for, the price and the button.
            std::vector<Object*> parts{popup->imgResearchIcon->GetObject(), popup->txtDesc->GetObject(),
                                       popup->txtTime->GetObject(),         popup->txtLvlRequire->GetObject(),
                                       popup->txtPrice->GetObject(),        popup->btnUpgrade->GetObject()};
            for (size_t i = 0; i < popup->statGrid->ChildCount(); ++i)
                parts.push_back(popup->statGrid->Child(i)->GetObject());
            return EmptyShareBelow(frame, parts);
        };
        EXPECT_LT(emptyBelow(offering), 0.125f) << "the tech with its research";
        EXPECT_LT(emptyBelow(bare), 0.25f) << "the tech at its top level";
        EXPECT_TRUE(OnScreen(bare->GetObject()->Find("Frame/Ribbon"))
                        .Matches(OnScreen(offering->GetObject()->Find("Frame/Ribbon"))));
    }
}

// A deed's notice reached while a research's page is on top stands just
// under the page's frame, centred under it, whether the page offers its
// research or, at the top level, ends shorter under its values.
TEST_F(City, ADeedsNoticeStandsJustUnderAResearchPageOfEitherLength) {
    ASSERT_NE(Enter(5), nullptr);
    auto top = std::make_shared<TechProgressData>();
    top->Level = 10;
    Player::Default()->Data().Set("Tech_Inf_Health", top);
    Object* notice = HeldNotice();
    ASSERT_NE(notice, nullptr);
    CityLayer::Instance()->OnResearchClick();
    Frames(5);
    auto screens = world->FindObjectsOfType<Popup_Research>();
    ASSERT_EQ(screens.size(), 1u);
    for (const char* techId : {"Tech_Inf_MeleeAttack", "Tech_Inf_Health"}) {
        Popup_UpgradeItem* page = nullptr;
        for (ResearchItemUI* cell : screens.front()->ItemUIs())
            if (cell->TechId() == techId) page = screens.front()->OpenTech(cell);
        ASSERT_NE(page, nullptr) << techId;
        Frames(15);
        for (auto [w, h] : kWindowSizes) {
            SCOPED_TRACE(fmt::format("{} at {}x{}", techId, w, h));
            LayOutAt(w, h);
            const Box frame = OnScreen(page->GetObject()->Find("Frame")), plate = OnScreen(notice);
            const float unit = std::min(float(w) / 1920, float(h) / 1080);
            EXPECT_GE(plate.y0, frame.y1) << "the notice at " << plate << " over the frame at " << frame;
            EXPECT_LE(plate.y0, frame.y1 + 40 * unit)
                << "the notice at " << plate << " far under the frame at " << frame;
            EXPECT_NEAR((plate.x0 + plate.x1) / 2, (frame.x0 + frame.x1) / 2, 1);
            EXPECT_TRUE(plate.Within(Box{0, 0, float(w), float(h)})) << plate;
        }
        page->Close();
        Frames(15);
    }
}

// A card at its last training level has no price or button to offer: its
// training pop-up closes up under its values and its card rather than
// round the empty band they leave, while its title ribbon stands where the
// offering pop-up has it; everything it shows stays inside.
TEST_F(City, ACardAtItsLastTrainingLevelClosesUpUnderItsValues) {
    ASSERT_NE(Enter(5), nullptr);
    Player::Default()->Data().Get<CardProgressData>("Card.Bowman")->TrainLvl = 50;  // no step beyond
    MainHud::Default()->OnCardTrainerClick();
    Frames(5);
    auto* trainer = dynamic_cast<Popup_TrainTroop*>(Top());
    ASSERT_NE(trainer, nullptr);
    auto open = [&](const char* cardId) -> Popup_UpgradeTrainer* {
        trainer->ShowUpgradePopup(trainer->AllCards().at(cardId).Get());
        Frames(3);
        return dynamic_cast<Popup_UpgradeTrainer*>(Top());
    };
    Popup_UpgradeTrainer* offering = open("Card.Swordsman");
    ASSERT_NE(offering, nullptr);
    ASSERT_TRUE(offering->CanUpgrade());
    Popup_UpgradeTrainer* bare = open("Card.Bowman");
    ASSERT_NE(bare, nullptr);
    ASSERT_NE(bare, offering);
    ASSERT_FALSE(bare->CanUpgrade());
    for (auto [w, h] : kWindowSizes) {
        SCOPED_TRACE(fmt::format("{}x{}", w, h));
        LayOutAt(w, h);
        // How deep the frame runs on under the lowest part it shows.
        auto emptyBelow = [](Popup_UpgradeTrainer* popup) {
            std::vector<Object*> parts{popup->_cardCurrentLevel->GetObject(), popup->_cardNextLevel->GetObject(),
                                       popup->_txtUpgradePrice->GetObject(), popup->_btnUpgrade->GetObject()};
            for (size_t i = 0; i < popup->_statGrid->ChildCount(); ++i)
                parts.push_back(popup->_statGrid->Child(i)->GetObject());
            return EmptyShareBelow(OnScreen(popup->GetObject()->Find("Frame")), parts);
        };
        EXPECT_LT(emptyBelow(offering), 0.125f) << "the card with its training step";
        EXPECT_LT(emptyBelow(bare), 0.2f) << "the card at its last level";
        EXPECT_TRUE(OnScreen(bare->GetObject()->Find("Frame/Ribbon"))
                        .Matches(OnScreen(offering->GetObject()->Find("Frame/Ribbon"))));
    }
}

// A cloud moves toward its target at a tenth of a unit a second.
TEST_F(City, ACloudDriftsSlowlyTowardItsTarget) {
    Enter();
    CityCloudAnimation* anim = Cloud(*world, "Cloud 1");
    ASSERT_NE(anim, nullptr);
    engine::Object* cloud = anim->GetObject();
    glm::vec3 before = cloud->GetTransform()->Position();
    glm::vec2 target = anim->Target();
    float distance = glm::length(target - glm::vec2(before));
    Frames(30);
    glm::vec3 after = cloud->GetTransform()->Position();
    EXPECT_NEAR(glm::length(target - glm::vec2(after)), distance - CityCloudAnimation::SPEED, 0.01f);
    EXPECT_EQ(after.z, 0);

    // A random offset always has the asked length, in a new direction each time.
    engine::Random random{11};
    anim->SetRandom(&random);
    std::vector<glm::vec2> offsets;
    for (int i = 0; i < 20; ++i) {
        offsets.push_back(anim->RandomPosition(3));
        EXPECT_NEAR(glm::length(offsets.back()), 3, 1e-4f);
    }
    for (size_t i = 1; i < offsets.size(); ++i) EXPECT_NE(offsets[i], offsets[i - 1]);
    anim->SetRandom(nullptr);
}

}  // namespace

// A quest's reward revealed over the open quest panel shades the city and
// the panel as firmly as its colour says; at every window shape the card,
// its count-up bar and its close control stand in the room the panel
// leaves, clear of the panel, and the close stands by the card, clear of
// the HUD's counters.
// The quest panel adds the diamonds to the town's counters; a reward shown
// beside it and put away again leaves them there while the panel is in,
// and the panel's going takes them away.
TEST_F(City, AQuestRewardPutAwayLeavesThePanelsDiamondCounter) {
    ASSERT_NE(Enter(5), nullptr);
    Sidebar_Quest* panel = Sidebar_Quest::Instance();
    ASSERT_NE(panel, nullptr);
    auto diamonds = [] {
        return (int32_t(MainHud::Default()->DisplayFlag()) & int32_t(MainHudDisplayFlag::Bar_Diamond)) != 0;
    };
    ASSERT_FALSE(diamonds());
    panel->OnButtonQuestClick();
    Frames(30);
    ASSERT_TRUE(diamonds());
    Popup_RewardCard* reward = Popup_RewardCard::Create(Popup_RewardCard::kBesideQuestsTemplate);
    ASSERT_NE(reward, nullptr);
    reward->ShowReward(RewardItemData("Resource.Gold", 150));
    Frames(60);
    reward->Close();
    Frames(5);
    EXPECT_TRUE(diamonds()) << "the panel is still in";
    EXPECT_EQ(int32_t(MainHud::Default()->DisplayFlag()) & int32_t(MainHudDisplayFlag::Bar_Gold),
              int32_t(MainHudDisplayFlag::Bar_Gold));
    panel->Hide();
    Frames(30);
    EXPECT_FALSE(diamonds()) << "the panel is gone";
}

TEST_F(City, AQuestRewardShadesThePanelAndKeepsItsCloseToItself) {
    ASSERT_NE(Enter(5), nullptr);
    Sidebar_Quest* panel = Sidebar_Quest::Instance();
    ASSERT_NE(panel, nullptr);
    panel->OnButtonQuestClick();
    Frames(30);  // the panel slides in
    Popup_RewardCard* reward = Popup_RewardCard::Create(Popup_RewardCard::kBesideQuestsTemplate);
    ASSERT_NE(reward, nullptr);
    reward->ShowReward(RewardItemData("Resource.Gold", 150));
    Frames(60);  // the card settles and the close control wakes

    Object* root = reward->GetObject();
    auto* shade = root->Find("Backdrop")->GetComponent<engine::Image>();
    ASSERT_NE(shade, nullptr);
    // A translucent sprite under the colour would thin the shade out.
    EXPECT_EQ(shade->GetSprite(), nullptr);
    EXPECT_GE(shade->GetColor().a, 0.85f);

    Object* close = root->Find("Frame/butClose");
    Object* card = root->Find("Card_OpenChest/Body/Frame");
    Object* wholeCard = root->Find("Card_OpenChest");
    Object* bar = root->Find("Card_OpenChest/Body/Progress");
    Object* panelClose = panel->GetObject()->Find("butClose");
    Object* hud = world->Find("Canvas/HUD");
    ASSERT_TRUE(close && card && wholeCard && bar && panelClose && hud);
    for (auto [w, h] : kWindowSizes) {
        SCOPED_TRACE(fmt::format("{}x{}", w, h));
        LayOutAt(w, h);
        const Box screen{0, 0, float(w), float(h)};
        const Box mine = OnScreen(close);
        EXPECT_TRUE(mine.Within(screen));
        EXPECT_FALSE(mine.Meets(OnScreen(panelClose))) << "two close controls stacked";
        EXPECT_FALSE(mine.Meets(OnScreen(card))) << "the close hides the card";
        const Box shelf = OnScreen(panel->GetObject());
        EXPECT_TRUE(shelf.Within(screen)) << "the panel is not in view";
        EXPECT_FALSE(mine.Meets(shelf)) << "the close lies over the panel at " << mine;
        for (Object* o : {wholeCard, bar}) {
            const Box b = OnScreen(o);
            EXPECT_TRUE(b.Within(screen)) << o->Name() << " is cut by the screen's edge at " << b;
            EXPECT_FALSE(b.Meets(shelf)) << o->Name() << " at " << b << " lies over the panel at " << shelf;
        }
        for (const char* counter : {"Gold", "Diamond"}) {
            Object* o = hud->Find(counter);
            if (o && o->ActiveInHierarchy()) {
                EXPECT_FALSE(mine.Meets(OnScreen(o))) << "the close hides the " << counter << " counter";
            }
        }
        // Beside the card: within a close control's width of its edge.
        const Box by = OnScreen(card);
        EXPECT_LT(mine.x0 - by.x1, mine.x1 - mine.x0);
        EXPECT_LT(mine.y0, by.y0 + (by.y1 - by.y0) / 2);
    }
}

// The quest panel's buttons are drawn large and scaled down; the remote's
// frame goes round each as drawn, not round the size it was drawn at.
TEST_F(City, TheRemotesFrameGoesRoundTheQuestPanelsButtonsAsDrawn) {
    ASSERT_NE(Enter(5), nullptr);
    Sidebar_Quest* panel = Sidebar_Quest::Instance();
    ASSERT_NE(panel, nullptr);
    panel->OnButtonQuestClick();
    Frames(30);  // the panel slides in
    DpadInput::DpadIndicator* indicator = DpadInput::DpadManager::SceneIndicator();
    ASSERT_NE(indicator, nullptr);
    // The claim, open and video buttons show only when something waits;
    // how they are framed does not hang on that.
    std::vector<DpadInput::DpadItem*> items;
    panel->GetObject()->GetComponentsInChildren(items, true);
    for (DpadInput::DpadItem* item : items) item->GetObject()->SetActive(true);
    Frames(2);
    // The daily list stays put away while no order is out.
    std::erase_if(items, [](DpadInput::DpadItem* item) { return !item->GetObject()->ActiveInHierarchy(); });
    int scaled = 0;
    for (auto [w, h] : kWindowSizes) {
        SCOPED_TRACE(fmt::format("{}x{}", w, h));
        LayOutAt(w, h);
        for (DpadInput::DpadItem* item : items) {
            Object* button = item->GetObject();
            if (button->GetTransform()->LocalScale().x != 1) ++scaled;
            indicator->Show(item);
            const Box drawn = OnScreen(button);
            const Box frame = OnScreen(indicator->GetObject());
            EXPECT_NEAR(frame.x1 - frame.x0, drawn.x1 - drawn.x0, 2) << button->Name() << " at " << drawn;
            EXPECT_NEAR(frame.y1 - frame.y0, drawn.y1 - drawn.y0, 2) << button->Name() << " at " << drawn;
        }
    }
    EXPECT_GE(scaled, 4 * 4) << "the claim, open, free points and video buttons were not all found";
}

// The barracks draws its cards smaller than the card template; the
// remote's frame goes round each card as drawn, a little outside it so that
// its band passes above the rarity tab and the crown standing on the card's
// top edge, drawn as one with the card's own mark, and never reaches the
// caption above a group's first card.
TEST_F(City, TheRemotesFrameGoesRoundTheBarracksCardsAsDrawn) {
    ASSERT_NE(Enter(5), nullptr);
    Object* barracks = world->Find("Canvas")->Find("Buildings/btnTraining");
    ASSERT_NE(barracks, nullptr);
    barracks->GetComponent<engine::Button>()->Click();
    Frames(10);
    DpadInput::DpadIndicator* indicator = DpadInput::DpadManager::SceneIndicator();
    ASSERT_NE(indicator, nullptr);
    auto cards = world->FindObjectsOfType<CardDisplay_Train>();
    ASSERT_FALSE(cards.empty());
    for (auto [w, h] : kWindowSizes) {
        SCOPED_TRACE(fmt::format("{}x{}", w, h));
        LayOutAt(w, h);
        // The groups grow round their cards after their column placed them.
        for (int pass = 0; pass < 2; ++pass)
            for (engine::Object* root : world->Roots()) engine::LayoutSystem::Run(*root);
        int firsts = 0;
        for (CardDisplay_Train* card : cards) {
            const std::string name = card->GetObject()->Name();
            Object* select = card->btnSelect->GetObject();
            auto* item = select->GetComponent<DpadInput::DpadItem>();
            ASSERT_NE(item, nullptr);
            indicator->Show(item);
            const Box frame = ExpectFrameRoundCard(indicator, select, name);
            // The caption over the card's group.
            Object* group = card->GetObject()->Parent();
            ASSERT_NE(group, nullptr);
            if (group->GetTransform()->Child(0)->GetObject() != card->GetObject()) continue;
            const std::string groupName = group->Name();
            ASSERT_EQ(groupName.rfind("Group", 0), 0u) << groupName;
            Object* caption = group->Parent()->Find("Header" + groupName.substr(5));
            ASSERT_NE(caption, nullptr) << groupName;
            EXPECT_FALSE(frame.Meets(OnScreen(caption))) << name << " of " << groupName << "'s frame at " << frame
                                                         << " reaches the caption at " << OnScreen(caption);
            ++firsts;
        }
        EXPECT_EQ(firsts, 5) << "each group's first card";
    }
}

// Sent to the diamonds from a gold pack they do not cover, the market turns
// to the diamonds' page through its tab strip: the strip marks that tab and
// the focus stands on it, as when the tab itself is chosen.
// The market opened from the counters' plus over a town screen gives the
// counters back as that screen shows them once it closes: the level, the
// gold and the diamonds with their plus buttons, not the town's gold alone.
TEST_F(City, TheMarketOverATownScreenLeavesThatScreensCountersBehind) {
    struct Case {
        const char* screen;
        std::function<void()> open;
    } cases[] = {{"the academy", [] { CityLayer::Instance()->OnResearchClick(); }},
                 {"the barracks", [] { MainHud::Default()->OnCardTrainerClick(); }}};
    ASSERT_NE(Enter(5), nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        c.open();
        Frames(5);
        Popup* screen = Top();
        ASSERT_NE(screen, nullptr);
        ASSERT_EQ(MainHud::Default()->DisplayFlag(), MainHudDisplayFlag::ShowResourceBarWithLevel);
        MainHud::Default()->OnResourceClick();
        Frames(10);
        auto* shop = dynamic_cast<Popup_Shop*>(Top());
        ASSERT_NE(shop, nullptr);
        shop->Close();
        Frames(5);
        EXPECT_EQ(Top(), screen);
        EXPECT_EQ(MainHud::Default()->DisplayFlag(), MainHudDisplayFlag::ShowResourceBarWithLevel);
        screen->Close();
        Frames(5);
        EXPECT_EQ(MainHud::Default()->DisplayFlag(), MainHudDisplayFlag::Bar_Gold) << "the town's own counters";
    }
}

TEST_F(City, TheMarketSentToTheDiamondsMarksAndFocusesTheirTab) {
    ASSERT_NE(Enter(5), nullptr);
    CityLayer::Instance()->OnShopButtonClick();
    Frames(10);
    auto shops = world->FindObjectsOfType<Popup_Shop>();
    ASSERT_EQ(shops.size(), 1u);
    Popup_Shop* shop = shops[0];
    ASSERT_TRUE(shop->_bottomBar && shop->_diamondContent && shop->_scrollSnapRect);
    BottomBar* bar = shop->_bottomBar.Get();
    shop->ScrollToPage(2);
    Frames(30);
    ASSERT_EQ(bar->CurrentIndex, 2);
    // The page that holds the diamonds' row, counted among the pager's pages.
    int page = -1;
    for (engine::Transform* t = shop->_diamondContent.Get(); t; t = t->Parent())
        if (t->Parent() == shop->_scrollSnapRect->Container()) page = t->SiblingIndex();
    ASSERT_GE(page, 0);
    ASSERT_NE(page, 2);
    shop->ScrolltoDiamond();
    Frames(30);
    EXPECT_EQ(bar->CurrentIndex, page);
    auto* layer = shop->GetComponent<DpadInput::DpadLayer>();
    ASSERT_NE(layer, nullptr);
    ASSERT_NE(layer->CurrentItem(), nullptr);
    EXPECT_EQ(layer->CurrentItem()->GetObject(), bar->icons[size_t(page)].Get());
}
