// The pre-battle screens with an army-size limit, as shipped: the defence
// set-up (its count, the deploy guard, what Deploy stores, the card
// manager's answer, the merchant's skin) and the event and deck-choice
// screens of the army stand (the Fight rule, the hand-over, the decks, the
// field across a wide window, the way back).

#include <gtest/gtest.h>

#include "../../scenes/ScreenBox.h"
#include "../BattleScreenFixture.h"
#include "battle/BattleTypes.h"
#include "data/DataTypes.h"
#include "data/assets/CardAsset.h"
#include "data/assets/CharacterAsset.h"
#include "data/battle/BattleDataManager.h"
#include "data/campaign/CampaignData.h"
#include "data/economy/ResearchManager.h"
#include "data/player/Player.h"
#include "data/player/ProfileData.h"
#include "data/records/RecordClock.h"
#include "data/records/SkinData.h"
#include "data/root/DataManagement.h"
#include "economy/cards/CardBattle.h"
#include "economy/cards/CardTypes.h"
#include "economy/deck/DeckTypes.h"
#include "economy/reddots/RedDotTypes.h"
#include "engine/anim/Animator.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Transform.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Camera.h"
#include "engine/render/LayoutSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "foundation/localization/Translator.h"
#include "foundation/ui/Toast.h"
#include "foundation/utility/StringUtils.h"
#include "modes/army/ArmyTypes.h"
#include "modes/stageinfo/BattlePreview.h"
#include "modes/stageinfo/StageInfoController.h"
#include "modes/stageinfo/StageInfoLayer_Defensive.h"
#include "modes/stageinfo/StageInfoLayer_Event.h"
#include "modes/stageinfo/StageInfoLayer_Offensive.h"
#include "modes/stageinfo/StageInfoTypes.h"
#include "modes/stageinfo/StageInfo_CardBar.h"
#include "navigation/DpadItem.h"
#include "navigation/DpadLayer.h"
#include "navigation/DpadManager.h"
#include "scenes/hud/HudTypes.h"
#include "scenes/widgets/WidgetTypes.h"

using namespace scenetest;

namespace {

std::shared_ptr<CharData_Server> Slot(const std::string& id, int quantity) {
    return std::make_shared<CharData_Server>(id, 1, quantity);
}

std::shared_ptr<CharData_Battle> Entry(const std::string& id, int quantity) {
    return std::make_shared<CharData_Battle>(id, 1, quantity);
}

const CharData_Battle* Find(const ArmyData_Battle& army, const std::string& id) {
    for (const auto& e : army.charDatas)
        if (e && e->_charId == id) return e.get();
    return nullptr;
}

struct LimitedScreens : BattleScreenFixture {
    Player* player = nullptr;
    std::shared_ptr<BattleDataManager> record;
    std::vector<std::string> loaded;

    void SetUp() override {
        SceneFixture::SetUp();
        player = StartBattleScreens({RegisterRedDotTypes,  // the cards' red dots
                                     RegisterDeckTypes, RegisterArmyTypes});
        auto shipped = engine::SceneLoader::Builder();
        world->SetSceneBuilder([this, shipped](engine::World& w, const std::string& name) {
            loaded.push_back(name);
            // Where the screens lead is noted; those scenes need the whole game.
            if (name == "City" || name == "BattleArena" || name == "ArmyShowcase") return true;
            return shipped(w, name);
        });
        record = DataManagement::Instance()->GetBattleDataManager();
        auto research = DataManagement::Instance()->GetResearchManager();
        if (!research->Initialized()) research->Initialize();
    }

    template <class L>
    L* LayerOfScene() {
        auto all = world->FindObjectsOfType<L>();
        return all.empty() ? nullptr : all.front();
    }

    bool Toasted(const std::string& text) const {
        if (auto* toast = Qirv::Toast::Toast::Instance())
            for (auto* t : toast->GetObject()->GetComponentsInChildren<engine::Text>())
                if (t->GetText().find(text) != std::string::npos) return true;
        return false;
    }

    /// Whether the notice's plates stand clear of `what` on the screen: the
    /// short-army notice must not hide the card names or the buttons.
    static bool NoticeClearOf(engine::Object* what) {
        auto* toast = Qirv::Toast::Toast::Instance();
        if (!toast || !what) return false;
        const engine::Rect other = what->GetTransform()->WorldRect();
        for (const auto& message : toast->Children()) {
            if (!message) continue;
            const engine::Rect plate = message->GetTransform()->WorldRect();
            if (plate.x < other.x + other.width && other.x < plate.x + plate.width &&
                plate.y < other.y + other.height && other.y < plate.y + plate.height)
                return false;
        }
        return true;
    }

    /// The defence set-up over a stored army of four swordsmen and four
    /// bowmen (eight places) with Caldor and Vesperin.
    StageInfoLayer_Defensive* EnterDefence() {
        auto army = std::make_shared<ArmyData_Server>();
        army->Inf = Slot("Troop.Inf.Swordsman", 4);
        army->Skr = Slot("Troop.Skr.Bowman", 4);
        army->Gen = Slot("General.Inf.Caldor", 1);
        army->Adv = Slot("Advisor.None.Vesperin", 1);
        player->SetArmySetup("Army.Defence", army);
        BaseController::Controller()->LoadScene(SceneType::StageInfo_Defensive, false, nullptr);
        Frames(10);
        return LayerOfScene<StageInfoLayer_Defensive>();
    }

    /// A sample enemy in the hand-over, then the stand's screen `scene`.
    void EnterStand(const std::string& scene, BattleType type) {
        record->SetBattleType(type);
        record->StageData = nullptr;
        record->SetTechData({}, Team::Player);
        ArmyData_Battle enemy(
            {Entry("Troop.Skr.Bowman", 4), Entry("General.Inf.Caldor", 1), Entry("Troop.Inf.Swordsman", 6)},
            Entry("", 1));
        record->SetArmyData(enemy, Team::Enemy);
        loaded.clear();
        world->LoadScene(scene);
        Frames(30);
    }
};

TEST_F(LimitedScreens, TheDefenceDeploysOnlyAFullArmyAndStoresIt) {
    StageInfoLayer_Defensive* layer = EnterDefence();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->CharSizeTotal(), 12);
    EXPECT_EQ(layer->CharSizeQuantity(), 8);
    EXPECT_EQ(layer->_txtPlayerUnit->text(), Qirv::Utility::StringUtils::FormatAmount(8, 12));
    EXPECT_NE(layer->_txtPlayerUnit->text().find("green"), std::string::npos);
    // The stored amounts stand on the field as stored.
    ASSERT_NE(Find(layer->PlayerArmyData(), "Troop.Inf.Swordsman"), nullptr);
    EXPECT_EQ(Find(layer->PlayerArmyData(), "Troop.Inf.Swordsman")->_quantity, 4);
    ASSERT_TRUE(layer->PlayerArmyData().advisorData);

    loaded.clear();
    layer->OnDeployClick();
    Frames(2);
    EXPECT_TRUE(Toasted("Fill your army before you march"));
    EXPECT_TRUE(NoticeClearOf(layer->CardBar()->GetObject())) << "the notice covers the card names";
    EXPECT_TRUE(NoticeClearOf(layer->GetObject()->Find("btnDeploy")));
    EXPECT_TRUE(loaded.empty());
    EXPECT_EQ(player->GetArmySetup("Army.Defence")->Inf->Quantity(), 4);

    layer->ChangePlayerChar("Troop.Inf.Swordsman", 1, 4, 8);
    EXPECT_EQ(layer->CharSizeQuantity(), 12);
    layer->OnDeployClick();
    Frames(60);
    auto stored = player->GetArmySetup("Army.Defence");
    ASSERT_TRUE(stored->Inf);
    EXPECT_EQ(stored->Inf->Quantity(), 8);
    EXPECT_EQ(stored->Skr->Quantity(), 4);
    EXPECT_EQ(stored->Adv->CharId(), "Advisor.None.Vesperin");
    ASSERT_FALSE(loaded.empty());
    EXPECT_EQ(loaded.back(), "City");
}

// With no defending army the card bar says so and the keys start on Change
// army; Deploy still answers, with what the army lacks, and stores nothing.
TEST_F(LimitedScreens, TheCardBarSaysSoWhileTheTownHasNoDefendingArmy) {
    StageInfoLayer_Defensive* stocked = EnterDefence();
    ASSERT_NE(stocked, nullptr);
    ASSERT_TRUE(stocked->_emptyNotice);
    EXPECT_FALSE(stocked->_emptyNotice->ActiveSelf());

    player->SetArmySetup("Army.Defence", std::make_shared<ArmyData_Server>());
    BaseController::Controller()->LoadScene(SceneType::StageInfo_Defensive, false, nullptr);
    Frames(10);
    StageInfoLayer_Defensive* layer = LayerOfScene<StageInfoLayer_Defensive>();
    ASSERT_NE(layer, nullptr);
    ASSERT_TRUE(layer->_emptyNotice);
    EXPECT_TRUE(layer->_emptyNotice->ActiveSelf());
    auto* keys = world->Find("Canvas")->GetComponent<DpadInput::DpadLayer>();
    ASSERT_TRUE(keys && keys->CurrentItem());
    EXPECT_EQ(keys->CurrentItem()->GetObject()->Name(), "btnSelectArmy");
    engine::Object* deployObject = layer->GetObject()->Find("btnDeploy");
    ASSERT_NE(deployObject, nullptr);
    auto* deploy = deployObject->GetComponent<engine::Button>();
    ASSERT_NE(deploy, nullptr);
    EXPECT_TRUE(deploy->IsInteractable()) << "an empty field's Deploy still answers";
    loaded.clear();
    deploy->Click();
    Frames(2);
    EXPECT_TRUE(Toasted("Fill your army before you march"));
    EXPECT_TRUE(loaded.empty());
    EXPECT_TRUE(player->GetArmySetup("Army.Defence")->IsEmpty());

    // An army chosen in the card manager takes the notice's place.
    auto chosen = std::make_shared<ArmyData_Server>();
    chosen->Inf = Slot("Troop.Inf.Swordsman", 4);
    chosen->Gen = Slot("General.Inf.Caldor", 1);
    layer->OnSetupArmyResult("Army.Defence", chosen);
    Frames(2);
    EXPECT_FALSE(layer->_emptyNotice->ActiveSelf());
    EXPECT_EQ(layer->CharSizeQuantity(), 0);
}

TEST_F(LimitedScreens, TheCardManagersAnswerChangesTheScreenOnlyForOtherCharacters) {
    StageInfoLayer_Defensive* layer = EnterDefence();
    ASSERT_NE(layer, nullptr);
    // The same characters at other amounts: nothing changes.
    auto same = std::make_shared<ArmyData_Server>(static_cast<const IArmyData&>(*layer->CurrentArmyData()));
    same->Inf->SetQuantity(12);
    layer->Battle()->GetObject()->SetActive(false);
    layer->OnSetupArmyResult("Army.Defence", same);
    EXPECT_EQ(layer->CharSizeQuantity(), 8);
    EXPECT_TRUE(layer->Battle()->GetObject()->ActiveSelf());

    // Longbowmen for the bowmen: the troops start again from nothing.
    auto other = std::make_shared<ArmyData_Server>(*same);
    other->Skr = Slot("Troop.Skr.Longbowman", 4);
    layer->OnSetupArmyResult("Army.Defence", other);
    Frames(2);
    EXPECT_EQ(layer->CharSizeQuantity(), 0);
    EXPECT_EQ(Find(layer->PlayerArmyData(), "Troop.Skr.Bowman"), nullptr);
    ASSERT_NE(Find(layer->PlayerArmyData(), "Troop.Skr.Longbowman"), nullptr);
    EXPECT_EQ(Find(layer->PlayerArmyData(), "Troop.Skr.Longbowman")->_quantity, 0);
    EXPECT_EQ(layer->CurrentArmyData()->Skr->CharId(), "Troop.Skr.Bowman");
    // Nothing is stored before Deploy.
    EXPECT_EQ(player->GetArmySetup("Army.Defence")->Skr->CharId(), "Troop.Skr.Bowman");

    // Choosing the starting army again brings its bowmen back.
    layer->OnSetupArmyResult("Army.Defence", same);
    Frames(2);
    EXPECT_EQ(Find(layer->PlayerArmyData(), "Troop.Skr.Longbowman"), nullptr);
    ASSERT_NE(Find(layer->PlayerArmyData(), "Troop.Skr.Bowman"), nullptr);
}

TEST_F(LimitedScreens, TheMerchantWearsTheCaravanSkin) {
    StageInfoLayer_Defensive* layer = EnterDefence();
    ASSERT_NE(layer, nullptr);
    auto* animator = layer->_Merhcent->GetComponent<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    SkinData active;
    active.EndDate = RecordClock::Now() + 3600;
    SkinData expired;
    expired.Id = "Skin.Caravan.Heaven";
    expired.EndDate = RecordClock::Now() - 1;
    struct Case {
        std::string id;
        const SkinData* skin;
        float expected;
    };
    for (const auto& [id, skin, expected] :
         {Case{"Skin.Caravan.Sanguor", &active, 0.5f}, Case{"Skin.Caravan.Heaven", &active, 1},
          Case{"Skin.Caravan.Other", &active, 1}, Case{"", &active, 0}, Case{"", nullptr, 0},
          Case{"Skin.Caravan.Sanguor", &active, 0.5f}, Case{"", &expired, 0}}) {
        if (skin == &active) active.Id = id;
        layer->SetSkin(skin);
        EXPECT_FLOAT_EQ(animator->GetFloat("Sanguor"), expected) << "'" << id << "'";
    }
}

TEST_F(LimitedScreens, TheEventScreensFightNeedsTheArmyToFillItsLimit) {
    EnterStand("ArmyEventPreview", BattleType::Event);
    auto* layer = LayerOfScene<StageInfoLayer_Event>();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->CharSizeTotal(), 10);
    // The stand's environment went into the hand-over when the screen woke.
    ASSERT_TRUE(record->Enviroment());
    EXPECT_EQ(record->Enviroment().get(), layer->_battleEnviroment.Get());
    // The deck came in with its troops at 0, the enemy from the hand-over.
    EXPECT_EQ(layer->CharSizeQuantity(), 0);
    EXPECT_FALSE(layer->_btnFight->IsInteractable());
    ASSERT_NE(Find(layer->EnemyArmyData(), "Troop.Inf.Swordsman"), nullptr);
    // By class: the infantry general and swordsmen before the bowmen.
    EXPECT_EQ(layer->EnemyArmyData().charDatas.back()->_charId, "Troop.Skr.Bowman");

    struct Step {
        int swordsmen;
        bool fight;
        const char* colour;
    };
    int now = 0;
    for (const Step& s :
         {Step{12, false, "red"}, Step{10, true, "green"}, Step{0, false, "green"}, Step{10, true, "green"}}) {
        layer->ChangePlayerChar("Troop.Inf.Swordsman", 1, now, s.swordsmen);
        now = s.swordsmen;
        EXPECT_EQ(layer->_btnFight->IsInteractable(), s.fight) << s.swordsmen;
        EXPECT_NE(layer->_txtPlayerUnit->text().find(s.colour), std::string::npos) << s.swordsmen;
    }

    // A short army's Fight answers with the notice, over the field.
    loaded.clear();
    layer->ChangePlayerChar("Troop.Inf.Swordsman", 1, now, 6);
    layer->OnStartClick();
    Frames(2);
    EXPECT_TRUE(Toasted("Fill your army before you march"));
    EXPECT_TRUE(NoticeClearOf(layer->CardBar()->GetObject())) << "the notice covers the card names";
    EXPECT_TRUE(NoticeClearOf(layer->_btnFight->GetObject()));
    EXPECT_TRUE(loaded.empty());
    layer->ChangePlayerChar("Troop.Inf.Swordsman", 1, 6, 10);

    layer->OnStartClick();
    Frames(60);
    auto handed = record->GetArmyData(Team::Player);
    ASSERT_TRUE(handed);
    ASSERT_NE(Find(*handed, "Troop.Inf.Swordsman"), nullptr);
    EXPECT_EQ(Find(*handed, "Troop.Inf.Swordsman")->_quantity, 10);
    EXPECT_EQ(record->LimitRound(), 0);
    ASSERT_FALSE(loaded.empty());
    EXPECT_EQ(loaded.back(), "BattleArena");
}

// By keys, in English as in Persian, the event screen starts on the plus
// of the troop card beside Fight, and Right goes on to Fight; Left walks
// every other plus and minus, away from Fight; Up from Fight climbs the cards, the tabs, and the top row's back
// control.
TEST_F(LimitedScreens, TheEventScreensKeysStartBesideFightInBothLanguages) {
    using Qirv::Localization::Translator;
    for (const char* language : {Translator::kDefaultLanguage, Translator::kPersian}) {
        SCOPED_TRACE(language);
        Translator::Default().SetCurrentLanguage(language);
        EnterStand("ArmyEventPreview", BattleType::Event);
        for (engine::Object* root : world->Roots()) engine::LayoutSystem::Run(*root);
        Frames(5);
        auto* layer = LayerOfScene<StageInfoLayer_Event>();
        ASSERT_NE(layer, nullptr);
        DpadInput::DpadLayer* keys = DpadInput::DpadManager::Instance()->RootLayer();
        ASSERT_NE(keys, nullptr);
        auto focused = [&] { return keys->CurrentItem() ? keys->CurrentItem()->GetObject() : nullptr; };
        auto press = [&](engine::Key key) {
            engine::Input::Scripted().KeyPress(key);
            for (int i = 0; i < 60 && engine::Input::Scripted().Busy(); ++i) Frames();
            Frames(2);
        };

        // The troop card whose plus stands nearest Fight, on the screen as laid out.
        const float fightX = WorldCentreX(layer->_btnFight->GetObject());
        engine::Object* beside = nullptr;
        std::vector<engine::Object*> steppers;
        for (const auto& card : layer->CardBar()->PlayerTroopCards()) {
            engine::Object* plus = card->btnPlus->GetObject();
            steppers.push_back(plus);
            steppers.push_back(card->btnMinus->GetObject());
            if (!beside || std::abs(WorldCentreX(plus) - fightX) < std::abs(WorldCentreX(beside) - fightX))
                beside = plus;
        }
        ASSERT_EQ(steppers.size(), 6u);
        EXPECT_EQ(focused(), beside);
        press(engine::Key::Right);
        EXPECT_EQ(focused(), layer->_btnFight->GetObject());

        press(engine::Key::Left);
        std::vector<engine::Object*> walked{focused()};
        for (int i = 0; i < 8; ++i) {
            press(engine::Key::Left);
            if (focused() == walked.back()) break;
            walked.push_back(focused());
            // Away from Fight, step by step.
            EXPECT_LT(std::abs(WorldCentreX(walked[walked.size() - 2]) - fightX),
                      std::abs(WorldCentreX(walked.back()) - fightX));
        }
        std::sort(walked.begin(), walked.end());
        std::sort(steppers.begin(), steppers.end());
        EXPECT_EQ(walked, steppers);

        for (int i = 0; i < 6; ++i) press(engine::Key::Right);
        EXPECT_EQ(focused(), layer->_btnFight->GetObject());
        press(engine::Key::Up);
        ASSERT_NE(focused(), nullptr);
        EXPECT_NE(focused()->Path().find("CardBar"), std::string::npos) << focused()->Path();
        press(engine::Key::Up);
        ASSERT_NE(focused(), nullptr);
        EXPECT_NE(focused()->Path().find("Tabs"), std::string::npos) << focused()->Path();
        press(engine::Key::Up);
        ASSERT_NE(focused(), nullptr);
        EXPECT_EQ(focused()->Name(), "btnBack");
    }
    Translator::Default().SetCurrentLanguage(Translator::kDefaultLanguage);
}

TEST_F(LimitedScreens, TheDeckScreenLoadsTheOnlyDeckOrWaitsForAChoice) {
    // One deck: loaded at once, troops at 0, Fight shown but not yet possible.
    EnterStand("ArmyOffensivePreview", BattleType::Campaign);
    auto* layer = LayerOfScene<StageInfoLayer_Offensive>();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->PlayerDeckModels().size(), 1u);
    EXPECT_TRUE(layer->_btnFight->GetObject()->ActiveSelf());
    EXPECT_FALSE(layer->_btnFight->IsInteractable());
    EXPECT_FALSE(layer->_btnSelectArmy->GetObject()->ActiveSelf());
    ASSERT_NE(Find(layer->PlayerArmyData(), "Troop.Inf.Swordsman"), nullptr);
    EXPECT_EQ(Find(layer->PlayerArmyData(), "Troop.Inf.Swordsman")->_quantity, 0);
    // The enemy's general comes before its troops; the advisor without an id is left out.
    EXPECT_EQ(layer->EnemyArmyData().charDatas.front()->_charId, "General.Inf.Caldor");
    const auto& advisor = layer->EnemyArmyData().advisorData;
    EXPECT_TRUE(!advisor || advisor->_charId.empty());
    // The deck in the player's records keeps its amounts.
    EXPECT_EQ(player->GetArmySetup("Army.Attack.1")->Inf->Quantity(), 8);

    // Two decks: only the choice shows until a deck is picked.
    player->Profile()->SetMaxAtkDeck(2);
    auto second = std::make_shared<ArmyData_Server>();
    second->Inf = Slot("Troop.Inf.Swordsman", 4);
    second->Skr = Slot("Troop.Skr.Longbowman", 4);
    player->SetArmySetup("Army.Attack.2", second);
    EnterStand("ArmyOffensivePreview", BattleType::Arena);
    layer = LayerOfScene<StageInfoLayer_Offensive>();
    ASSERT_NE(layer, nullptr);
    EXPECT_TRUE(layer->_btnSelectArmy->GetObject()->ActiveSelf());
    EXPECT_FALSE(layer->_btnFight->GetObject()->ActiveSelf());
    EXPECT_TRUE(layer->PlayerArmyData().charDatas.empty());
    layer->OnSelectPlayerArmyClick();
    Frames(2);
    ASSERT_TRUE(layer->_deckSelectionUI);
    EXPECT_TRUE(layer->_deckSelectionUI->GetObject()->ActiveSelf());
    layer->_deckSelectionUI->Deck(1)->OnClick();
    Frames(2);
    EXPECT_FALSE(layer->_deckSelectionUI->GetObject()->ActiveSelf());
    ASSERT_NE(Find(layer->PlayerArmyData(), "Troop.Skr.Longbowman"), nullptr);
    EXPECT_FALSE(layer->_btnSelectArmy->GetObject()->ActiveSelf());
    EXPECT_TRUE(layer->_btnFight->GetObject()->ActiveSelf());

    // Fight in the arena keeps the technology lists the record had.
    record->SetTechData({TechData("Tech.Marker", 1)}, Team::Player);
    layer->ChangePlayerChar("Troop.Inf.Swordsman", 1, 0, 12);
    layer->OnStart_Click();
    Frames(2);
    ASSERT_EQ(record->GetTechData(Team::Player).size(), 1u);
    EXPECT_EQ(record->GetTechData(Team::Player).front().Id(), "Tech.Marker");
}

// The deck screen's own buttons: the two rows in turn, the last deck
// instead of a choice, and retreat to the stand; the training and event
// screens' close goes there too.
TEST_F(LimitedScreens, TheDeckScreensButtonsSwapTheRowsTakeTheLastDeckAndLeave) {
    player->Profile()->SetMaxAtkDeck(2);
    auto second = std::make_shared<ArmyData_Server>();
    second->Inf = Slot("Troop.Inf.Swordsman", 4);
    second->Skr = Slot("Troop.Skr.Longbowman", 4);
    player->SetArmySetup("Army.Attack.2", second);
    EnterStand("ArmyOffensivePreview", BattleType::Campaign);
    auto* layer = LayerOfScene<StageInfoLayer_Offensive>();
    ASSERT_NE(layer, nullptr);
    StageInfo_CardBar* bar = layer->CardBar();
    ASSERT_TRUE(bar && bar->nodeEnemy && bar->nodePlayer);
    layer->OnShowEnemyInfoClick();
    Frames(30);
    EXPECT_TRUE(bar->nodeEnemy->GetObject()->ActiveSelf());
    EXPECT_FALSE(bar->nodePlayer->GetObject()->ActiveSelf());
    layer->OnShowPlayerArmyClick();
    Frames(30);
    EXPECT_TRUE(bar->nodePlayer->GetObject()->ActiveSelf());
    EXPECT_FALSE(bar->nodeEnemy->GetObject()->ActiveSelf());

    // Two decks and no choice yet: the last deck is the first one, troops at 0.
    ASSERT_TRUE(layer->PlayerArmyData().charDatas.empty());
    layer->OnLastPlayerArmyClick();
    Frames(2);
    ASSERT_NE(Find(layer->PlayerArmyData(), "Troop.Inf.Swordsman"), nullptr);
    EXPECT_EQ(Find(layer->PlayerArmyData(), "Troop.Inf.Swordsman")->_quantity, 0);
    EXPECT_EQ(Find(layer->PlayerArmyData(), "Troop.Skr.Longbowman"), nullptr) << "the second deck's";
    EXPECT_FALSE(layer->_btnSelectArmy->GetObject()->ActiveSelf());
    EXPECT_FALSE(layer->_btnLastArmy->GetObject()->ActiveSelf());
    EXPECT_TRUE(layer->_btnFight->GetObject()->ActiveSelf());
    EXPECT_EQ(player->GetArmySetup("Army.Attack.1")->Inf->Quantity(), 8);

    layer->OnRetreatClick();
    Frames(30);
    ASSERT_FALSE(loaded.empty());
    EXPECT_EQ(loaded.back(), "ArmyShowcase");

    for (const auto& [scene, type] :
         {std::pair{"ArmyTrainingPreview", BattleType::Training}, std::pair{"ArmyEventPreview", BattleType::Event}}) {
        EnterStand(scene, type);
        auto* training = LayerOfScene<StageInfoLayer_Training>();
        ASSERT_NE(training, nullptr) << scene;
        training->OnCloseClick();
        Frames(30);
        ASSERT_FALSE(loaded.empty()) << scene;
        EXPECT_EQ(loaded.back(), "ArmyShowcase") << scene;
    }
}

// Each of the stand's screens paints its field across a window wider than
// the painting, as the game's own pre-battle screen does, and back by key
// returns to the stand, as its back control does, not to the city.
TEST_F(LimitedScreens, TheStandsScreensFillAWideWindowAndGoBackToTheStand) {
    engine::Screen::SetSize(2400, 1080);
    const std::pair<const char*, BattleType> screens[] = {{"ArmyEventPreview", BattleType::Event},
                                                          {"ArmyTrainingPreview", BattleType::Training},
                                                          {"ArmyOffensivePreview", BattleType::Campaign}};
    for (const auto& [scene, type] : screens) {
        EnterStand(scene, type);
        engine::Object* field = world->Find("Field");
        ASSERT_NE(field, nullptr) << scene;
        auto* renderer = field->GetComponent<engine::SpriteRenderer>();
        ASSERT_TRUE(renderer && renderer->GetSprite()) << scene;
        ASSERT_NE(engine::Camera::Main(), nullptr) << scene;
        const engine::Sprite* sprite = renderer->GetSprite();
        const float painted = sprite->PixelSize().x / sprite->pixelsPerUnit * field->GetTransform()->LocalScale().x;
        EXPECT_GE(painted + 1e-3f, 2 * engine::Camera::Main()->HalfExtents().x) << scene;

        BaseController::Controller()->BackPressed();
        Frames(30);
        ASSERT_FALSE(loaded.empty()) << scene;
        EXPECT_EQ(loaded.back(), "ArmyShowcase") << scene;
    }
}

}  // namespace
