// The remote's stage-info screen as shipped, on a new game's data: the
// first attack deck at the screen's troop size, the enemy from the battle
// hand-over, Fight handing both armies over without storing the army, an
// empty army for a player without a deck, a general alone leaving Fight
// off, a swap through the card wheel taking the old units out first, the
// placeholder advisor left behind, and which cards the bar makes on
// either side.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "../../engine/render/HiddenDisplay.h"
#include "../../foundation/localization/BothLanguages.h"
#include "../../modes/BattleScreenFixture.h"
#include "../../scenes/ScreenBox.h"

#include "battle/BattleTypes.h"
#include "data/DataTypes.h"
#include "data/army/CharData_Server.h"
#include "data/assets/CardAsset.h"
#include "data/assets/CharacterAsset.h"
#include "data/assets/StageData_Editor.h"
#include "data/battle/BattleDataManager.h"
#include "data/campaign/CampaignData.h"
#include "data/player/Player.h"
#include "data/records/CardProgressData.h"
#include "data/root/DataManagement.h"
#include "economy/cards/CardBattle.h"
#include "economy/cards/CardTypes.h"
#include "engine/anim/Animator.h"
#include "engine/content/SceneLoader.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/LayoutSystem.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Application.h"
#include "engine/text/Text.h"
#include "foundation/localization/Translator.h"
#include "modes/battle/BattleModeTypes.h"
#include "modes/battle/Bundle_StageInfo.h"
#include "modes/stageinfo/StageInfoController.h"
#include "modes/stageinfo/StageInfoTypes.h"
#include "modes/stageinfo/StageInfo_CardBar.h"
#include "navigation/DpadDock.h"
#include "navigation/tvbox/StageInfoLayer_TvBox.h"
#include "navigation/tvbox/TvBoxTypes.h"
#include "scenes/hud/HudTypes.h"
#include "scenes/widgets/CardWheel.h"
#include "scenes/widgets/TextDisplays.h"
#include "scenes/widgets/WidgetTypes.h"
#include "services/ads/AdTypes.h"

using namespace scenetest;

namespace {

std::shared_ptr<CharData_Battle> Entry(const std::string& id, int level, int quantity) {
    return std::make_shared<CharData_Battle>(id, level, quantity);
}

std::shared_ptr<CharData_Server> Slot(const std::string& id, int level, int quantity) {
    return std::make_shared<CharData_Server>(id, level, quantity);
}

int QuantityOf(const ArmyData_Battle& army, const std::string& id) {
    for (const auto& e : army.charDatas)
        if (e && e->_charId == id) return e->_quantity;
    return -1;
}

struct TvBoxStageInfo : BattleScreenFixture {
    Player* player = nullptr;
    std::shared_ptr<BattleDataManager> record;

    void SetUp() override {
        SceneFixture::SetUp();
        player = StartBattleScreens({RegisterBattleModeTypes, RegisterTvBoxTypes});
        record = DataManagement::Instance()->GetBattleDataManager();
        // A campaign stage against bowmen, swordsmen, a general and an advisor.
        record->SetBattleType(BattleType::Campaign);
        record->SetCampaignId("Campaign.1");
        record->SetStageId("Campaign.1.Stage.2");
        record->SetArmyData(ArmyData_Battle({Entry("Troop.Skr.Bowman", 1, 6), Entry("General.Inf.Caldor", 2, 3),
                                             Entry("Troop.Inf.Swordsman", 1, 10)},
                                            Entry("Advisor.None.Vesperin", 1, 1)),
                            Team::Enemy);
        record->StageData = std::make_shared<StageData_Editor>();
    }

    StageInfoLayer_TvBox* Enter() {
        Load("StageInfo_TvBox", 30);  // the enemy's figures come one after another
        auto* c = dynamic_cast<StageInfoController*>(BaseController::Controller());
        EXPECT_NE(c, nullptr);
        auto* layer = c ? dynamic_cast<StageInfoLayer_TvBox*>(c->GetLayer()) : nullptr;
        EXPECT_NE(layer, nullptr);
        return layer;
    }

    // Enters the screen in English and then in Persian, and hands `check`
    // whether the language reads from the right and the screen entered;
    // English is left chosen afterwards.
    template <class Check>
    void InEachLanguage(Check check) {
        using Qirv::Localization::Translator;
        const BothLanguages languages;
        for (const char* language : {Translator::kDefaultLanguage, Translator::kPersian}) {
            SCOPED_TRACE(language);
            const bool persian = ShowLanguage(language);
            StageInfoLayer_TvBox* layer = Enter();
            ASSERT_NE(layer, nullptr);
            check(persian, layer);
        }
        engine::Application::Preferences().SetString(Translator::kLanguageKey, Translator::kDefaultLanguage);
    }

    static std::vector<CardBattle*> Cards(StageInfoLayer_TvBox* layer) {
        std::vector<CardBattle*> out;
        for (CardBattle* card : layer->CardBar()->nodePlayer->GetObject()->GetComponentsInChildren<CardBattle>())
            if (!card->GetObject()->IsDestroying()) out.push_back(card);
        return out;
    }
    static CardBattle* Card(StageInfoLayer_TvBox* layer, const std::string& charId) {
        for (CardBattle* card : Cards(layer))
            if (card->CharId() == charId) return card;
        return nullptr;
    }
    static std::string Label(StageInfoLayer_TvBox* layer) { return layer->_txtPlayerUnit->text(); }
};

}  // namespace

TEST_F(TvBoxStageInfo, TheFirstDeckStandsAtTheTroopSizeAndFightLeavesItStored) {
    StageInfoLayer_TvBox* layer = Enter();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->CurrentArmyData(), player->GetArmySetup("Army.Attack.1"));
    ASSERT_EQ(layer->PlayerDeckModels().size(), 1u);
    EXPECT_EQ(layer->GetBattleType(), BattleType::Campaign);

    // Four places a troop card: four swordsmen and bowmen, two horsemen.
    EXPECT_EQ(layer->InitCharSize(), 4);
    const ArmyData_Battle& army = layer->PlayerArmyData();
    EXPECT_EQ(QuantityOf(army, "Troop.Inf.Swordsman"), 4);
    EXPECT_EQ(QuantityOf(army, "Troop.Skr.Bowman"), 4);
    EXPECT_EQ(QuantityOf(army, "Troop.Cav.Horseman"), 2);
    EXPECT_EQ(QuantityOf(army, "General.Inf.Caldor"), 1);
    ASSERT_TRUE(army.advisorData);
    EXPECT_EQ(army.advisorData->_charId, "Advisor.None.Vesperin");
    EXPECT_EQ(layer->CharSizeQuantity(), 12);
    EXPECT_EQ(Label(layer), "12");
    EXPECT_TRUE(layer->_btnFight->IsInteractable());
    EXPECT_EQ(Cards(layer).size(), 5u);

    // The enemy: troops and the general (as one), by class, the advisor apart.
    const ArmyData_Battle& enemy = layer->EnemyArmyData();
    ASSERT_EQ(enemy.charDatas.size(), 3u);
    // Infantry first, in the order given; the skirmishers after.
    EXPECT_EQ(enemy.charDatas[0]->_charId, "General.Inf.Caldor");
    EXPECT_EQ(enemy.charDatas[1]->_charId, "Troop.Inf.Swordsman");
    EXPECT_EQ(enemy.charDatas[2]->_charId, "Troop.Skr.Bowman");
    EXPECT_EQ(QuantityOf(enemy, "Troop.Inf.Swordsman"), 10);
    EXPECT_EQ(QuantityOf(enemy, "General.Inf.Caldor"), 1);
    ASSERT_TRUE(enemy.advisorData);
    EXPECT_EQ(enemy.advisorData->_charId, "Advisor.None.Vesperin");

    layer->OnStartClick();
    auto handed = record->GetArmyData(Team::Player);
    ASSERT_TRUE(handed);
    EXPECT_EQ(QuantityOf(*handed, "Troop.Inf.Swordsman"), 4);
    EXPECT_EQ(QuantityOf(*handed, "Troop.Cav.Horseman"), 2);
    EXPECT_EQ(record->LimitRound(), 0);
    // The deck keeps what it had.
    EXPECT_EQ(player->GetArmySetup("Army.Attack.1")->Infantry()->Quantity(), 8);
    EXPECT_EQ(player->GetArmySetup("Army.Attack.1")->Cavalry()->Quantity(), 4);
}

TEST_F(TvBoxStageInfo, APlayerWithoutADeckGetsAnEmptyArmyAndNoFight) {
    player->SetArmySetup("Army.Attack.1", std::make_shared<ArmyData_Server>());
    StageInfoLayer_TvBox* layer = Enter();
    ASSERT_NE(layer, nullptr);
    ASSERT_TRUE(layer->CurrentArmyData());
    EXPECT_TRUE(layer->CurrentArmyData()->IsEmpty());
    EXPECT_TRUE(layer->PlayerDeckModels().empty());
    EXPECT_TRUE(Cards(layer).empty());
    EXPECT_EQ(layer->CharSizeQuantity(), 0);
    EXPECT_EQ(Label(layer), "0");
    EXPECT_FALSE(layer->_btnFight->IsInteractable());
}

TEST_F(TvBoxStageInfo, AGeneralAloneTakesNoSizeSoFightStaysOff) {
    auto army = std::make_shared<ArmyData_Server>();
    army->Gen = Slot("General.Inf.Caldor", 1, 1);
    player->SetArmySetup("Army.Attack.1", army);
    StageInfoLayer_TvBox* layer = Enter();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(QuantityOf(layer->PlayerArmyData(), "General.Inf.Caldor"), 1);
    EXPECT_EQ(layer->CharSizeQuantity(), 0);
    EXPECT_FALSE(layer->_btnFight->IsInteractable());
}

TEST_F(TvBoxStageInfo, TheCardWheelSwapsTheOldUnitsOutBeforeTheNewOnesCome) {
    StageInfoLayer_TvBox* layer = Enter();
    ASSERT_NE(layer, nullptr);
    CardBattle* bowmen = Card(layer, "Troop.Skr.Bowman");
    ASSERT_NE(bowmen, nullptr);
    CardWheel* wheel = bowmen->cardWheel();
    ASSERT_NE(wheel, nullptr);
    // The wheel holds the player's skirmishers.
    EXPECT_EQ(wheel->CardIds(), (std::vector<std::string>{"Card.Bowman", "Card.Longbowman"}));
    CardDisplay* longbow = nullptr;
    for (CardDisplay* entry : wheel->GetObject()->GetComponentsInChildren<CardDisplay>(true))
        if (entry != bowmen && entry->CharId() == "Troop.Skr.Longbowman") longbow = entry;
    ASSERT_NE(longbow, nullptr);

    // Opened by the remote, the pile lights the card it is on.
    DpadInput::DpadDock* dock = wheel->DpadDock();
    ASSERT_NE(dock, nullptr);
    dock->OnEnter();
    Frames();
    auto lit = [&](CardDisplay* entry) { return entry->btnSelect->GetComponent<engine::Button>()->IsFocused(); };
    CardDisplay* bow = nullptr;
    for (CardDisplay* entry : wheel->GetObject()->GetComponentsInChildren<CardDisplay>(true))
        if (entry != bowmen && entry->CharId() == "Troop.Skr.Bowman") bow = entry;
    ASSERT_NE(bow, nullptr);
    EXPECT_TRUE(lit(longbow));
    EXPECT_FALSE(lit(bow));
    dock->OnKeyPressed(DpadInput::DpadKey::Up);
    Frames();
    EXPECT_TRUE(lit(bow));
    EXPECT_FALSE(lit(longbow));
    dock->OnReturn();
    auto* count = layer->_txtPlayerUnit->GetComponent<engine::Animator>();
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->GetCurrentStateInfo(0).name, "Idle");
    longbow->Select();
    Frames();
    // The size stays 12, and the number still swells at the change.
    EXPECT_EQ(count->GetCurrentStateInfo(0).name, "PopOut");

    const ArmyData_Battle& army = layer->PlayerArmyData();
    EXPECT_EQ(QuantityOf(army, "Troop.Skr.Bowman"), -1);
    EXPECT_EQ(QuantityOf(army, "Troop.Skr.Longbowman"), 4);
    EXPECT_EQ(layer->CharSizeQuantity(), 12);
    EXPECT_EQ(bowmen->CharId(), "Troop.Skr.Longbowman");
    EXPECT_EQ(player->GetArmySetup("Army.Attack.1")->Skirmisher()->CharId(), "Troop.Skr.Bowman");
}

// A card of the wheel reads like a line of its language: in Persian the
// portrait leads at the right and the name and level follow at its left.
TEST_F(TvBoxStageInfo, InPersianAWheelCardsPortraitStandsRightOfItsWords) {
    using scenetest::WorldCentreX;
    InEachLanguage([&](bool persian, StageInfoLayer_TvBox* layer) {
        CardBattle* bowmen = Card(layer, "Troop.Skr.Bowman");
        ASSERT_NE(bowmen, nullptr);
        CardWheel* wheel = bowmen->cardWheel();
        ASSERT_NE(wheel, nullptr);
        int seen = 0;
        for (CardDisplay* entry : wheel->GetObject()->GetComponentsInChildren<CardDisplay>(true)) {
            if (entry == bowmen || !entry->btnSelect.Get()) continue;
            engine::Object* plate = entry->btnSelect->GetObject();
            engine::LayoutSystem::Run(*plate);
            engine::Object* portrait = plate->Find("Portrait");
            ASSERT_NE(portrait, nullptr);
            for (const char* words : {"Name", "Level"}) {
                engine::Object* text = plate->Find(words);
                ASSERT_NE(text, nullptr) << words;
                EXPECT_EQ(WorldCentreX(portrait) > WorldCentreX(text), persian) << words;
                const engine::Alignment align = text->GetComponent<engine::Text>()->GetAlignment();
                EXPECT_EQ(align, persian ? engine::Alignment::MiddleRight : engine::Alignment::MiddleLeft) << words;
            }
            ++seen;
        }
        EXPECT_EQ(seen, 2) << "the player's two skirmishers";
    });
}

// A wheel card's name and level, a Persian level's tail too, stand inside
// the gold line round its plate, at every window shape.
TEST_F(TvBoxStageInfo, AWheelCardsWordsStandInsideItsPlatesGoldLine) {
    // The letters' shapes come from the font, which needs a drawing device.
    const testing_support::ShippedFonts fonts;
    ASSERT_TRUE(fonts);
    using Qirv::Localization::Translator;
    // The shipped phrases, in each language: the wheel's cards take their
    // words as the screen makes them.
    for (const char* language : {Translator::kDefaultLanguage, Translator::kPersian}) {
        SCOPED_TRACE(language);
        Translator::Default().SetCurrentLanguage(language);
        StageInfoLayer_TvBox* layer = Enter();
        ASSERT_NE(layer, nullptr);
        CardBattle* bowmen = Card(layer, "Troop.Skr.Bowman");
        ASSERT_NE(bowmen, nullptr);
        CardWheel* wheel = bowmen->cardWheel();
        ASSERT_NE(wheel, nullptr);
        for (auto [w, h] : kWindowSizes) {
            SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
            engine::Screen::SetSize(w, h);
            Frames(2);
            int seen = 0;
            for (CardDisplay* entry : wheel->GetObject()->GetComponentsInChildren<CardDisplay>(true)) {
                if (entry == bowmen || !entry->btnSelect.Get()) continue;
                engine::Object* plate = entry->btnSelect->GetObject();
                engine::LayoutSystem::Run(*plate);
                // The plate's corners keep their drawn size: its gold line
                // runs 13 units in from each edge; the letters may meet its
                // inner edge but never reach its middle.
                const Box frame = OnScreen(plate);
                const float line = 13 * (frame.y1 - frame.y0) / plate->GetTransform()->Size().y;
                for (const char* words : {"Name", "Level"}) {
                    auto* text = plate->Find(words)->GetComponent<engine::Text>();
                    const Box letters = Inked(text);
                    ASSERT_FALSE(letters.Empty()) << words << ": no letters drawn";
                    EXPECT_GE(letters.y0, frame.y0 + line) << "[" << text->GetText() << "] crosses the line above it";
                    EXPECT_LE(letters.y1, frame.y1 - line) << "[" << text->GetText() << "] crosses the line below it, "
                                                           << letters.y1 << " under " << frame.y1 - line;
                }
                ++seen;
            }
            EXPECT_EQ(seen, 2) << "the player's two skirmishers";
        }
    }
    Translator::Default().SetCurrentLanguage(Translator::kDefaultLanguage);
    engine::Screen::SetSize(1920, 1080);
    Frames(1);
}

// The card bar keeps the field's order in either language, as the battle's
// card bars do: the player's row runs from the advisor at the left to the
// infantry at the right, nearest the enemy, and the enemy's row from its
// infantry at the left; Persian turns neither row round.
TEST_F(TvBoxStageInfo, InEitherLanguageTheCardBarKeepsTheFieldsOrder) {
    using scenetest::WorldCentreX;
    InEachLanguage([&](bool persian, StageInfoLayer_TvBox* layer) {
        (void)persian;
        StageInfo_CardBar* bar = layer->CardBar();
        for (engine::Transform* node : {bar->nodePlayer.Get(), bar->nodeEnemy.Get()}) {
            ASSERT_NE(node, nullptr);
            const bool enemy = node == bar->nodeEnemy.Get();
            SCOPED_TRACE(node->GetObject()->Name());
            if (enemy) {
                bar->Enemy_ShowCards(false);
                Frames(2);
            }
            engine::LayoutSystem::Run(*node->GetObject());
            std::vector<std::pair<float, std::string>> cards;
            for (CardBattle* card : node->GetObject()->GetComponentsInChildren<CardBattle>())
                if (!card->GetObject()->IsDestroying() && card->GetObject()->ActiveSelf())
                    cards.emplace_back(WorldCentreX(card->GetObject()), card->CharId());
            ASSERT_GE(cards.size(), 2u);
            std::sort(cards.begin(), cards.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
            const std::string& nearest = enemy ? cards.front().second : cards.back().second;
            EXPECT_NE(nearest.find("Inf."), std::string::npos)
                << nearest << ": the infantry's card stands nearest the other army";
        }
    });
}

TEST_F(TvBoxStageInfo, ThePlaceholderAdvisorStaysBehindAtFight) {
    StageInfoLayer_TvBox* layer = Enter();
    ASSERT_NE(layer, nullptr);
    layer->SetAdvisor(Team::Player, "Advisor.None.EmptyAdv", 1);
    layer->OnStartClick();
    auto handed = record->GetArmyData(Team::Player);
    ASSERT_TRUE(handed);
    EXPECT_TRUE(!handed->advisorData || handed->advisorData->_charId != "Advisor.None.EmptyAdv");
}

// Opened from the conquest map, the remote's screen takes the stage's troop
// size; its card bar bars no troop, whatever the stage forbids.
TEST_F(TvBoxStageInfo, AConquestStageBringsItsTroopSizeButBarsNoTroop) {
    record->SetBattleType(BattleType::Conquer);
    auto conquest = std::make_shared<Bundle_StageInfo_Conquer>();
    conquest->_type = StageInfoType::Conquer;
    conquest->_initCharSize = 6;
    conquest->_fobiddenTroop = "skr";
    auto shipped = engine::SceneLoader::Builder();
    world->SetSceneBuilder([shipped](engine::World& w, const std::string& name) {
        return shipped(w, name == "StageInfo" ? std::string("StageInfo_TvBox") : name);
    });
    BaseController::Controller()->LoadScene(SceneType::StageInfo, false,
                                            std::make_shared<BundleData>(std::shared_ptr<Bundle_StageInfo>(conquest)));
    Frames(30);
    auto* c = dynamic_cast<StageInfoController*>(BaseController::Controller());
    ASSERT_NE(c, nullptr);
    auto* layer = dynamic_cast<StageInfoLayer_TvBox*>(c->GetLayer());
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->InitCharSize(), 6);
    EXPECT_NE(Card(layer, "Troop.Skr.Bowman"), nullptr);
    EXPECT_EQ(QuantityOf(layer->PlayerArmyData(), "Troop.Skr.Bowman"), 6);
    EXPECT_EQ(QuantityOf(layer->PlayerArmyData(), "Troop.Inf.Swordsman"), 6);
}

// Retreat from a campaign stage goes back to its chapter's map; the deck
// on the screen is not stored.
TEST_F(TvBoxStageInfo, RetreatGoesBackToTheChaptersMap) {
    StageInfoLayer_TvBox* layer = Enter();
    ASSERT_NE(layer, nullptr);
    std::vector<std::string> loaded;
    auto shipped = engine::SceneLoader::Builder();
    world->SetSceneBuilder([&](engine::World& w, const std::string& name) {
        loaded.push_back(name);
        return name == "Campaign" || shipped(w, name);
    });
    layer->ChangePlayerChar("Troop.Inf.Swordsman", 1, 4, 0);
    layer->OnRetreatClick();
    Frames(90);
    ASSERT_FALSE(loaded.empty());
    EXPECT_EQ(loaded.back(), "Campaign");
    EXPECT_EQ(player->GetArmySetup("Army.Attack.1")->Infantry()->Quantity(), 8);
}

TEST_F(TvBoxStageInfo, AddingAndTakingBackASavedArmyLeavesTheSizeAsItWas) {
    StageInfoLayer_TvBox* layer = Enter();
    ASSERT_NE(layer, nullptr);
    auto saved = std::make_shared<ArmyData_Server>();
    saved->Inf = Slot("Troop.Inf.Swordsman", 1, 3);
    saved->Cav = Slot("Troop.Cav.Horseman", 1, 1);
    const int before = layer->CharSizeQuantity();
    layer->Add_Or_Remove_PlayerChar(saved, true);
    EXPECT_EQ(QuantityOf(layer->PlayerArmyData(), "Troop.Inf.Swordsman"), 7);
    EXPECT_EQ(layer->CharSizeQuantity(), before + 3 + 2);
    layer->Add_Or_Remove_PlayerChar(saved, false);
    EXPECT_EQ(layer->CharSizeQuantity(), before);
    EXPECT_EQ(QuantityOf(layer->PlayerArmyData(), "Troop.Inf.Swordsman"), 4);
}

TEST_F(TvBoxStageInfo, TheBarMakesOwnedHeroesOnTheLeftAndEverySlotOnTheRight) {
    StageInfoLayer_TvBox* layer = Enter();
    ASSERT_NE(layer, nullptr);
    // The player now owns no general and no advisor.
    for (const char* card : {"Card.Caldor", "Card.Vesperin"}) player->Data().Get<CardProgressData>(card)->Lvl = 0;
    auto army = player->GetArmySetup("Army.Attack.1");
    StageInfo_CardBar* bar = layer->CardBar();
    int changes = 0;
    auto count = [&](const std::string&, int, CardBattle*) { ++changes; };

    bar->SetPlayerSide(BattleSide::Left);
    bar->Player_LoadArmy_TvBox(army.get(), count);
    Frames();
    EXPECT_EQ(Cards(layer).size(), 3u);
    EXPECT_EQ(bar->PlayerTroopCards().size(), 3u);
    EXPECT_EQ(changes, 3);

    // On the right every slot is tried; an empty advisor slot gives no card.
    army->Adv = nullptr;
    changes = 0;
    bar->SetPlayerSide(BattleSide::Right);
    bar->Player_LoadArmy_TvBox(army.get(), count);
    Frames();
    EXPECT_EQ(Cards(layer).size(), 4u);
    EXPECT_EQ(changes, 4);
    EXPECT_EQ(bar->PlayerTroopCards().size(), 3u);
}

// A veteran's army runs to three figures: in either language the number
// stands whole inside the army-size badge's gold frame.
TEST_F(TvBoxStageInfo, AThreeFigureArmySizeStaysInsideItsBadge) {
    // The figures take their width from the font, which needs a drawing device.
    const testing_support::ShippedFonts fonts;
    ASSERT_TRUE(fonts);
    // Where a text's letters stand across the screen, by its box, its
    // alignment and the width its words take.
    auto inked = [](engine::Object* o) {
        auto* text = o->GetComponent<engine::Text>();
        const Box box = OnScreen(o);
        const float width = text->PreferredSize().x * (box.x1 - box.x0) / o->GetTransform()->SizeDelta().x;
        const float x0 = box.x0 + (box.x1 - box.x0 - width) * engine::AlignX(text->GetAlignment());
        return std::pair{x0, x0 + width};
    };
    InEachLanguage([&](bool persian, StageInfoLayer_TvBox* layer) {
        using scenetest::WorldCentreX;
        ASSERT_TRUE(layer->_txtPlayerUnit);
        engine::Object* value = layer->_txtPlayerUnit->GetObject();
        engine::Object* badge = value->Parent();
        ASSERT_EQ(badge->Name(), "ArmySize");
        engine::Object* caption = badge->Find("Caption");
        ASSERT_NE(caption, nullptr);
        value->GetComponent<engine::Text>()->SetText("220");
        Frames(2);
        engine::LayoutSystem::Run(*badge);
        // The badge's gold frame lies 14 of its 420 units in from each end.
        const Box frame = OnScreen(badge);
        const float rim = (frame.x1 - frame.x0) * 14 / 420;
        const auto [number0, number1] = inked(value);
        EXPECT_GE(number0, frame.x0 + rim);
        EXPECT_LE(number1, frame.x1 - rim);
        // In Persian the badge turns round: the number stands at its shield's end.
        EXPECT_EQ(WorldCentreX(value) < WorldCentreX(caption), persian);
    });
}
