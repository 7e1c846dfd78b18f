// The conquest: its state rebuilt from the player's records, the shipped
// map laid out from it (scores, unlocks, the focus), the stage preview of
// a node without a record, the reset's cost and its answer, and the king
// challenge's catalogue.
#include "../../engine/core/FieldAccess.h"
#include "../BattleScreenFixture.h"

#include "battle/BattleTypes.h"
#include "data/DataTypes.h"
#include "data/assets/CardAsset.h"
#include "data/assets/CharacterAsset.h"
#include "data/assets/StageData_Editor.h"
#include "data/battle/BattleDataManager.h"
#include "data/campaign/StageNodeData.h"
#include "data/player/Player.h"
#include "data/player/TimeCurrency.h"
#include "economy/cards/CardTypes.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Resources.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Object.h"
#include "engine/render/Canvas.h"
#include "foundation/json/JsonParser.h"
#include "foundation/json/JsonReader.h"
#include "foundation/localization/Translator.h"
#include "foundation/text/TextRichText.h"
#include "foundation/time/ServerTime.h"
#include "foundation/ui/GameCanvas.h"
#include "foundation/ui/SlideView.h"
#include "foundation/ui/SlideViewChild.h"
#include "foundation/ui/Toast.h"
#include "modes/campaign/CampaignTypes.h"
#include "modes/campaign/StageNode.h"
#include "modes/conquest/ChapterMap_Conquer.h"
#include "modes/conquest/ConquerController.h"
#include "modes/conquest/ConquerLayer.h"
#include "modes/conquest/ConquerManager.h"
#include "modes/conquest/ConquerTypes.h"
#include "modes/conquest/KingChallenge.h"
#include "modes/conquest/StageNodeScoreDigits.h"
#include "scenes/Popup_Confirm.h"
#include "scenes/hud/HudTypes.h"
#include "scenes/info/InfoTypes.h"
#include "scenes/widgets/TextDisplays.h"
#include "scenes/widgets/WidgetTypes.h"
#include "services/ads/AdTypes.h"

using namespace scenetest;

namespace {

using testing_support::FieldOf;

// The tests write stage records into the player's data, let a ConquerManager rebuild its state
// from them and then look at what is made of that state. Map lays the shipped map out from a
// manager the test owns, while Screen starts the real controller, which has its own manager. The
// order is the same throughout: Record first, then RefreshData, or the start of the screen, and
// only then the map, because totals and node states are taken from the records at that moment.
struct Conquest : BattleScreenFixture {
    void SetUp() override {
        // The base scene is set up first. The battle screens are then started with the extra type
        // registrations these tests need, and that call returns the player whose data Record
        // writes to.
        SceneFixture::SetUp();
        player = StartBattleScreens({RegisterCampaignTypes, RegisterInfoTypes, RegisterConquerTypes});
    }

    /// A record as the back end writes it, under the stage's id.
    void Record(int stage, const std::string& json) {
        // A second call for the same stage replaces its record. The manager is not told, so a test
        // calls RefreshData before it reads scores or lays out a map.
        player->Data().Set(ConquerManager::StageId(stage),
                           Qirv::Json::JsonParser::Parse<ConquerProgressData>(std::string_view(json)));
    }

    /// The shipped conquest map, laid out from `manager`.
    ChapterMap_Conquer* Map(ConquerManager& manager) {
        // The map's view takes its touches from the screen's map area.
        engine::Object* canvas = world->Find("Canvas");
        // A test may call Map more than once. Canvas and MapArea are looked up first and made only
        // if absent, so a second map shares them; they must exist before the map is instantiated.
        if (!canvas) {
            canvas = world->CreateUnbuilt("Canvas");
            world->FinishBuilding(canvas);
        }
        if (!canvas->Find("MapArea")) world->FinishBuilding(world->CreateUnbuilt("MapArea", canvas));
        engine::Object* made = engine::Instantiate("Conquer/ConquerMap");
        auto* map = made ? made->GetComponent<ChapterMap_Conquer>() : nullptr;
        // Null means that the template or its map component could not be had. Callers assert on it
        // before touching any node.
        if (!map) return nullptr;
        // The manager goes in before SetData, because SetData does the laying out and reads the
        // records through it.
        map->SetManager(&manager);
        map->SetData("");
        return map;
    }

    // Stages count from 1 and the list from 0, so stage 1 is entry 0. The index is not checked: n
    // must lie between 1 and the number of nodes.
    static StageNode* Node(ChapterMap_Conquer* map, int n) { return map->StageNodes()[size_t(n - 1)].Get(); }

    /// The conquest screen's controller on a canvas of its own, with the
    /// parent of the map and the total score; it starts on the next frame.
    ConquerController* Screen() {
        // Unlike Map, this makes a new canvas on every call, so a test uses it once.
        engine::Object* canvas = world->CreateUnbuilt("Canvas");
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<Qirv::UI::GameCanvas>();
        world->FinishBuilding(world->CreateUnbuilt("MapArea", canvas));
        engine::Object* mapNode = world->CreateUnbuilt("MapNode");
        world->FinishBuilding(mapNode);
        auto* controller = canvas->AddComponent<ConquerController>();
        // The parent of the map is wired before the canvas is finished, so the controller has it
        // when it starts. Callers run frames before asking for ChapterMap or MapObject, which do
        // not exist until then.
        FieldOf<engine::Ref<engine::Object>>(controller, "_mapNode") = mapNode;
        world->FinishBuilding(canvas);
        return controller;
    }

    /// The texts of the toasts shown so far, newest last.
    static std::vector<std::string> Toasts() {
        std::vector<std::string> shown;
        // There is no toast stack until something has made one, which counts as no toasts.
        // Children that are gone or carry no text are passed over.
        if (Qirv::Toast::Toast* stack = Qirv::Toast::Toast::Instance())
            for (const auto& child : stack->Children())
                if (engine::Object* o = child.Get())
                    if (auto* text = o->GetComponentInChildren<engine::Text>()) shown.push_back(text->GetText());
        return shown;
    }

    Player* player = nullptr;
};

TEST_F(Conquest, TheStateComesFromTheRecordsInStageOrder) {
    ConquerManager manager;
    manager.RefreshData();
    // There is a model for each of the eight stages whether or not it has a record. A stage
    // without one has a model whose Progress is null, as stage 5 shows below.
    EXPECT_EQ(manager.Models().size(), 8u);
    EXPECT_EQ(manager.TotalScore(), 0);
    EXPECT_EQ(manager.EnviromentId(), "");
    EXPECT_FALSE(manager.HasInitData());

    Record(1, R"({"Score":3,"EnvironmentId":"","UsedTroops":["Troop.Inf.Swordsman"]})");
    Record(2, R"({"Score":4,"EnvironmentId":"Environment.Desert.Default"})");
    Record(3, R"({"Score":0,"EnvironmentId":"Environment.Winter.Default"})");
    manager.RefreshData();
    // 3 + 4 + 0 = 7, with the stages that have no record adding nothing.
    EXPECT_EQ(manager.TotalScore(), 7);
    EXPECT_EQ(manager.EnviromentId(), "Environment.Desert.Default") << "the first one that is not empty";
    EXPECT_TRUE(manager.HasUsedChar("Troop.Inf.Swordsman"));
    // The record names the troop, "Troop.Inf.Swordsman", and the card is matched to it without the
    // class part: "Card.Swordsman".
    EXPECT_TRUE(manager.HasUsedCard("Card.Swordsman"));
    EXPECT_FALSE(manager.HasUsedChar("Troop.Skr.Bowman"));
    ASSERT_NE(manager.GetModel("Conquer.1.Stage.2"), nullptr);
    EXPECT_EQ(manager.GetModel("Conquer.1.Stage.2")->Score(), 4);
    EXPECT_EQ(manager.GetModel("Conquer.1.Stage.5")->Progress(), nullptr);
    // Stage 9 is past the last one, so there is no model at all, in contrast to stage 5, which has
    // a model without progress.
    EXPECT_EQ(manager.GetModel("Conquer.1.Stage.9"), nullptr);
    EXPECT_EQ(manager.GetStage()->ConquerId(), "Conquer.1.Stage.1");
    EXPECT_FALSE(manager.HasInitData());
    // HasInitData turns on the record of the last stage, and an empty one is enough: what counts
    // is that it exists. It is read straight from the player's data, so the answer changes without
    // a refresh.
    Record(8, "{}");
    EXPECT_TRUE(manager.HasInitData());
    // A refresh starts again: nothing is counted twice.
    manager.RefreshData();
    EXPECT_EQ(manager.TotalScore(), 7);
    // A damaged save's scores stop at the top instead of wrapping negative.
    Record(4, R"({"Score":2147483647})");
    manager.RefreshData();
    // The first stages already give 7, so adding 2147483647 would pass the largest int. The sum
    // has to be limited as it is built, since a signed overflow could not be put right afterwards.
    EXPECT_EQ(manager.TotalScore(), 2147483647);
}

TEST_F(Conquest, TheMapOpensTheFirstStageAndFocusesTheLastOpenOne) {
    ConquerManager manager;
    Record(1, R"({"Score":0,"EnvironmentId":""})");
    Record(2, R"({"Score":0,"EnvironmentId":"Environment.Desert.Default"})");
    manager.RefreshData();
    ChapterMap_Conquer* map = Map(manager);
    ASSERT_NE(map, nullptr);
    ASSERT_EQ(map->StageNodes().size(), 8u);
    // Both records have a score of 0. Stage 1 opens because records exist, but stage 2 needs a
    // score on the stage before it, and its own record does not help.
    EXPECT_TRUE(Node(map, 1)->Unlocked()) << "any record opens the first stage";
    EXPECT_FALSE(Node(map, 2)->Unlocked());
    EXPECT_EQ(map->CurrentFocusedStage(), Node(map, 1));

    // The first one won: it opens the second, which takes the focus.
    Record(1, R"({"Score":3,"EnvironmentId":""})");
    // The new score reaches the nodes through a refresh followed by a new map. The pointer is
    // replaced, so later checks look at the second map and not at the first.
    manager.RefreshData();
    map = Map(manager);
    EXPECT_EQ(Node(map, 1)->StarCount(), 3);
    // The won stronghold spells its score over its seal; the others show none.
    Frames(1);
    auto digits = [&](int n) { return Node(map, n)->GetComponentInChildren<StageNodeScoreDigits>(); };
    ASSERT_NE(digits(1), nullptr);
    EXPECT_EQ(digits(1)->Shown(), "3");
    EXPECT_TRUE(digits(1)->GetObject()->Find("Plate")->ActiveSelf());
    // A score of 0 is spelled as an empty text and takes the plate away with it, so an open stage
    // that is not yet won looks bare.
    EXPECT_EQ(digits(2)->Shown(), "");
    EXPECT_FALSE(digits(2)->GetObject()->Find("Plate")->ActiveSelf());
    digits(2)->Show(12);
    EXPECT_EQ(digits(2)->Shown(), "12");
    digits(2)->Show(123456);
    // Scores too long for the plate are held at 9999. Cutting digits off would turn 123456 into a
    // believable but wrong number such as 1234.
    EXPECT_EQ(digits(2)->Shown(), "9999");
    EXPECT_TRUE(Node(map, 2)->Unlocked());
    EXPECT_FALSE(Node(map, 3)->Unlocked());
    EXPECT_EQ(map->CurrentFocusedStage(), Node(map, 2));
    // The count covers the whole test, so a fault logged while either map was being instantiated
    // fails it too.
    EXPECT_EQ(engine::log::FaultCount(), 0);
}

TEST_F(Conquest, AMapWithoutRecordsStaysLockedAndANodeWithoutOneHasNoPreview) {
    ConquerManager manager;
    manager.RefreshData();
    ChapterMap_Conquer* map = Map(manager);
    ASSERT_NE(map, nullptr);
    for (int n = 1; n <= 8; ++n) EXPECT_FALSE(Node(map, n)->Unlocked()) << n;
    // With every node locked there is no last open one, and the focus falls back to the first
    // stage, so the map always has somewhere to stand.
    EXPECT_EQ(map->CurrentFocusedStage(), Node(map, 1));
    // The preview of a stage without a record still has an army object, only with no one in it.
    // Code that shows the preview can go through both lists without a special case.
    StageNodeData preview = ConquerController::MakePreviewData(*Node(map, 4), &manager);
    EXPECT_TRUE(preview._armyData->charDatas.empty());
    EXPECT_TRUE(preview._rewardItems.empty());

    Record(4, R"({"EnemyArmy":{"Inf":{"Id":"Troop.Inf.Swordsman","Lvl":2,"Qty":4,"TrainLvl":0}},)"
              R"("Reward":[{"Id":"Resource.Gold","Qty":300}],"Score":0,"EnvironmentId":"Environment.Desert.Default"})");
    manager.RefreshData();
    // The map was laid out before this record existed and is not rebuilt. The preview still finds
    // the army and the reward, because it looks the record up through the manager on each call.
    preview = ConquerController::MakePreviewData(*Node(map, 4), &manager);
    // The record fills only the infantry slot, so the army has one entry and the unfilled slots
    // leave no blanks in it.
    ASSERT_EQ(preview._armyData->charDatas.size(), 1u);
    EXPECT_EQ(preview._armyData->charDatas[0]->_charId, "Troop.Inf.Swordsman");
    ASSERT_EQ(preview._rewardItems.size(), 1u);
    EXPECT_EQ(preview._rewardItems[0].Qty, 300);
    EXPECT_EQ(preview._score, 0);
}

TEST_F(Conquest, TheScreenBuildsTheRecordsBattlefieldAndFightsOnlyAnOpenStageWithoutAScore) {
    // The four kinds of stage the test needs: 1 is won, 2 is open because 1 is won, 4 is locked
    // because 3 has no score, and 3 has no record at all.
    Record(1, R"({"Score":3,"TroopSize":8,"EnvironmentId":""})");
    Record(2, R"({"EnemyArmy":{"Inf":{"Id":"Troop.Inf.Swordsman","Lvl":2,"Qty":4,"TrainLvl":0}},)"
              R"("Score":0,"TroopSize":8,"EnvironmentId":"Environment.Desert.Default"})");
    Record(4, R"({"Score":0,"TroopSize":8,"EnvironmentId":"Environment.Winter.Default"})");
    ConquerController* screen = Screen();
    Frames(2);
    ASSERT_NE(screen->ChapterMap(), nullptr);
    ASSERT_NE(screen->MapObject(), nullptr);
    // Stage 1 names no environment, so the search goes on to stage 2 and stops there. Winter, on
    // stage 4, is not reached.
    EXPECT_NE(screen->MapObject()->Name().find("Desert"), std::string::npos)
        << "the first battlefield named in stage order: " << screen->MapObject()->Name();
    EXPECT_EQ(screen->Manager()->TotalScore(), 3);
    ChapterMap_Conquer* map = screen->ChapterMap();
    BattleDataManager* handOver = BattleDataManager::Instance();
    ASSERT_NE(handOver, nullptr);
    // The battle type is set to something the conquest would never choose, so that any hand-over
    // by the three refused stages below would show as a change.
    handOver->SetBattleType(BattleType::Campaign);

    // A stronghold already won is only said to be free, even though it is open.
    ASSERT_TRUE(Node(map, 1)->Unlocked());
    // The score is looked at before the lock. Stage 1 is open, so a test for the lock alone would
    // have let it be fought again.
    screen->OnStageSelected(Node(map, 1));
    // A locked one says so in red, after the enemy's techs were emptied.
    handOver->SetTechData({TechData{}}, Team::Enemy);
    screen->OnStageSelected(Node(map, 4));
    // The one tech put in above is gone although the stage was refused: the enemy's techs are
    // cleared before the lock is checked. A refused click therefore still changes the hand-over
    // data.
    EXPECT_TRUE(handOver->GetTechData(Team::Enemy).empty());
    // One the conquest holds no record of is no stage at all.
    screen->OnStageSelected(Node(map, 3));
    Frames(1);
    const std::vector<std::string> toasts = Toasts();
    // Three stages were picked and two toasts appeared, so the stage without a record is dropped
    // silently. The order of the texts follows the order of the clicks.
    ASSERT_EQ(toasts.size(), 2u);
    EXPECT_EQ(toasts[0], Qirv::Localization::Translator::Default().GetTranslation("common.liberated"));
    EXPECT_EQ(toasts[1], Qirv::Localization::Translator::Default().GetTranslation("popup.stage.req_complete"));
    EXPECT_EQ(handOver->GetBattleType(), BattleType::Campaign) << "no battle is handed over";

    // The open one without a score is handed to the stage-info screen.
    screen->OnStageSelected(Node(map, 2));
    EXPECT_EQ(handOver->GetBattleType(), BattleType::Conquer);
    // The conquest uses the stage's id for the defender as well, and leaves the campaign id empty
    // so that the battle is not taken for a campaign stage.
    EXPECT_EQ(handOver->StageId(), "Conquer.1.Stage.2");
    EXPECT_EQ(handOver->DefenderId(), "Conquer.1.Stage.2");
    EXPECT_EQ(handOver->CampaignId(), "");
    EXPECT_EQ(engine::log::FaultCount(), 0);
}

TEST_F(Conquest, TheResetCostsAnAnchorOrDiamondsWhenNoneIsLeft) {
    engine::Object* root = world->CreateUnbuilt("Layer");
    root->GetTransform()->SetIsRect(true);
    auto* layer = root->AddComponent<ConquerLayer>();
    engine::Object* costObject = world->CreateUnbuilt("Cost", root);
    costObject->GetTransform()->SetIsRect(true);
    costObject->AddComponent<engine::Text>();
    auto* cost = costObject->AddComponent<TextUIText>();
    // The cost label is wired before the layer is finished. Its text is written by RefreshUI, so
    // the test calls that after each change to the records.
    FieldOf<engine::Ref<TextUIText>>(layer, "_txtCost") = cost;
    world->FinishBuilding(root);
    Frames(1);
    auto* text = costObject->GetComponent<engine::Text>();

    // The local save holds no anchors: none is left, and the price is 0.
    layer->RefreshUI();
    // The diamond price comes from the anchor record. With no record there is neither an anchor to
    // spend nor a price to read, which gives the 0.
    EXPECT_EQ(text->GetText(), "0 <sprite name=diamond>");

    auto anchors = std::make_shared<TimeCurrency>();
    anchors->SetMax(5);
    anchors->UpdateValue(1, 0);
    player->Data().Set<TimeCurrency>("TimeCurrency.Anchor", anchors);
    layer->RefreshUI();
    // As soon as an anchor is there the price is given in anchors, and the diamond price is not
    // shown.
    EXPECT_EQ(text->GetText(), "1 <sprite name=anchor>");
}

// The reset's question: a no leaves the map; a yes rebuilds it from the
// records, and with no anchor left only when the diamonds cover the price.
TEST_F(Conquest, TheResetRebuildsTheMapOnlyOnAYesThatCanBePaid) {
    Record(2, R"({"Score":0,"TroopSize":8,"EnvironmentId":"Environment.Desert.Default"})");
    // This record holds a diamond price but no anchors yet, so at first a reset can only be paid
    // for in diamonds, at 80.
    const Qirv::Json::JsonReader price(R"({"Max": 5, "DiamondCost": 80, "RefreshInterval": 3600000})");
    auto anchors = std::make_shared<TimeCurrency>(&price);
    player->Data().Set<TimeCurrency>("TimeCurrency.Anchor", anchors);
    ConquerController* screen = Screen();
    Frames(2);
    engine::Object* root = world->CreateUnbuilt("Layer");
    root->GetTransform()->SetIsRect(true);
    auto* layer = root->AddComponent<ConquerLayer>();
    world->FinishBuilding(root);
    Frames(1);
    auto question = [&] {
        std::vector<Popup_Confirm*> open;
        // A pop-up that has been closed can still be found while it is being destroyed, so those
        // are left out. Anything other than exactly one open question counts as none.
        for (Popup_Confirm* p : world->FindObjectsOfType<Popup_Confirm>())
            if (!p->GetObject()->IsDestroying()) open.push_back(p);
        return open.size() == 1 ? open[0] : nullptr;
    };
    std::vector<std::string> shown;
    // One whole round: click reset, wait for the question, answer it and let the result play out.
    // It returns false if no question came up, which the callers turn into a failed assertion.
    auto answer = [&](bool yes) {
        layer->OnResetClick();
        Frames(1);
        Popup_Confirm* ask = question();
        if (!ask) return false;
        if (yes)
            ask->Confirm();
        else
            ask->Close();
        Frames(2);
        // The toasts are read shortly after the answer and before the long wait, so that shown
        // holds what the answer itself brought up. The 90 frames then let things settle before the
        // next question.
        shown = Toasts();
        Frames(90);
        return true;
    };

    // The map object's address serves as its identity: the same pointer means that the map was
    // kept, another one that it was built again.
    engine::Object* map = screen->MapObject();
    ASSERT_NE(map, nullptr);
    // No anchor left and too few diamonds: a yes only warns.
    ASSERT_LT(player->Diamond(), 80);
    ASSERT_TRUE(answer(true));
    EXPECT_EQ(screen->MapObject(), map);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], Qirv::Localization::Translator::Default().GetTranslation("common.not_enough_diamond"));

    // Tops the player up to exactly the price. A player with 30 diamonds would get 50, so this
    // also shows that having just enough is enough.
    player->Profile()->AddDiamond(80 - player->Diamond());
    ASSERT_TRUE(answer(false));
    EXPECT_EQ(screen->MapObject(), map) << "a no keeps the map";
    ASSERT_TRUE(answer(true));
    ASSERT_NE(screen->MapObject(), nullptr);
    EXPECT_NE(screen->MapObject(), map) << "paid in diamonds: the map is built afresh";
    // The yes only checks that the price can be met and rebuilds the map from the local records.
    // The balance is not changed by it, and the anchor count below is treated the same way.
    EXPECT_EQ(player->Diamond(), 80) << "the reset itself takes nothing";

    // With an anchor: the question asks for it, and a yes rebuilds.
    map = screen->MapObject();
    // The test kept the shared pointer it gave to the player's data, so it can change the record
    // in place. The next refill is put one RefreshInterval ahead of the server's clock.
    anchors->UpdateValue(1, Qirv::PlayFab::ServerTime::Now() + 3600000);
    ASSERT_TRUE(answer(false));
    EXPECT_EQ(screen->MapObject(), map);
    ASSERT_TRUE(answer(true));
    EXPECT_NE(screen->MapObject(), map);
    EXPECT_EQ(anchors->Value, 1);
    EXPECT_EQ(engine::log::FaultCount(), 0);
}

TEST_F(Conquest, TheChallengeCatalogueListsTheLevelsThatExistInOrder) {
    KingChallengeManager manager;
    // The vector owns the stages and the dictionary only points at them. Each stage is allocated
    // on its own, so its address stays good while the vector grows.
    std::vector<std::unique_ptr<KingChallengeStageAsset>> stages;
    for (const char* id : {"Challenge.Gold.1", "Challenge.Gold.3", "Challenge.Exp.2"}) {
        stages.push_back(std::make_unique<KingChallengeStageAsset>());
        stages.back()->StageID = id;
        manager.StageDict[id] = stages.back().get();
    }
    // The second argument is the highest level to try. Levels 1 to 3 are looked up by id,
    // "Challenge.Gold.2" is missing and is skipped without a null in the list, and the search does
    // not stop at the gap.
    EXPECT_EQ(manager.GetStageList("Gold", 3),
              (std::vector<KingChallengeStageAsset*>{stages[0].get(), stages[1].get()}));
    EXPECT_TRUE(manager.GetStageList("Gold", 0).empty());
    // A limit above the highest level is harmless: of Exp 1 to 5 only 2 exists.
    EXPECT_EQ(manager.GetStageList("Exp", 5), (std::vector<KingChallengeStageAsset*>{stages[2].get()}));

    // Back and forth between the battle's army and the designer's slots.
    ArmyData_Editor army;
    auto troop = std::make_shared<CharData_Battle>();
    troop->_charId = "General.Inf.Caldor";
    // The general is given the infantry class on purpose. The type has to be looked at before the
    // class, or it would land in the infantry slot, which is checked to be empty further down.
    troop->_charType = CharType::General;
    troop->_charClass = CharClass::Inf;
    troop->_level = 3;
    troop->_quantity = 1;
    auto advisor = std::make_shared<CharData_Battle>();
    advisor->_charId = "Advisor.None.Vesperin";
    advisor->_charType = CharType::Advisor;
    advisor->_level = 2;
    advisor->_quantity = 1;
    // The advisor is handed over apart from the troops and goes to a slot of its own. The result
    // is written into army, the last argument.
    KingChallengeStageAsset::RestoreArmy(ArmyData_Battle({troop}, advisor), army);
    EXPECT_EQ(army.Gen.Id, "General.Inf.Caldor") << "a general goes to the general's slot, whatever it leads";
    EXPECT_EQ(army.Gen.Lvl, 3);
    EXPECT_EQ(army.Gen.Qty, 1);
    EXPECT_EQ(army.Adv.Id, "Advisor.None.Vesperin");
    EXPECT_EQ(army.Inf.Id, "");
    // An emptied slot has no id and a quantity of 0, but its level is 1 and not 0. All five slots
    // are checked, including those that RestoreArmy never filled.
    KingChallengeStageAsset::ResetArmyEditor(army);
    for (const CharData_Editor* slot : {&army.Inf, &army.Skr, &army.Cav, &army.Gen, &army.Adv}) {
        EXPECT_EQ(slot->Id, "");
        EXPECT_EQ(slot->Lvl, 1);
        EXPECT_EQ(slot->Qty, 0);
    }
}

TEST_F(Conquest, TheDesignerPicksABannedTroopByClassAndAnEnvironmentFromTheBattlefields) {
    EXPECT_EQ(
        KingChallengeStageAsset::ExclusiveTroops(),
        (ChoiceList{
            {"Infantry", "inf"}, {"Skirmisher", "skr"}, {"Cavalry", "cav"}, {"General", "gen"}, {"Advisor", "adv"}}));
    // The addresses are compared, not the contents: the designer's list is the battlefields' own
    // map, so a battlefield added there can be chosen here without a second list to keep up.
    EXPECT_EQ(&KingChallengeStageAsset::EnvironmentsMap(), &BattleEnvironment::EnvironmentsMap());
}

TEST_F(Conquest, TheShippedChallengeCatalogueIsReadOnceByStageId) {
    // Only asks whether the shipped container can be found by its type and name. It is not loaded,
    // and the rest of the test works with a container of its own under the same name.
    EXPECT_FALSE(
        engine::Resources::FindFile(engine::TypeOf<KingChallenge_Container>(), "KingChallenge_Container").empty());
    auto container = std::make_unique<KingChallenge_Container>();
    for (const char* id : {"Challenge.Gold.1", "Challenge.Gold.2"}) {
        auto stage = std::make_unique<KingChallengeStageAsset>();
        stage->StageID = id;
        // Resources takes over the stage and returns it by its base type, hence the cast. The
        // container only refers to it.
        auto* added = static_cast<KingChallengeStageAsset*>(
            engine::Resources::Add(std::move(stage), std::string("KingChallenge/Stage.") + id));
        container->kingChallengeStageAssets.emplace_back(added);
    }
    engine::Resources::Add(std::move(container), "KingChallenge_Container");
    // The manager reads the container when it is first made. An instance left from earlier would
    // not know the one just added, so it is dropped before Instance is called.
    KingChallengeManager::Reset();
    KingChallengeManager& manager = KingChallengeManager::Instance();
    EXPECT_EQ(&KingChallengeManager::Instance(), &manager);
    ASSERT_EQ(manager.StageDict.size(), 2u);
    EXPECT_EQ(manager.GetStageList("Gold", 2).size(), 2u);
    auto byName = engine::Resources::Load<KingChallenge_Container>("KingChallenge_Container")->GetDataObject();
    // These keys come from the name a stage was registered under, without its folder, and not from
    // its StageID as in StageDict. The count is asserted first, because indexing a missing key
    // would insert a null and the next line would follow it.
    ASSERT_EQ(byName.count("Stage.Challenge.Gold.2"), 1u);
    EXPECT_EQ(byName["Stage.Challenge.Gold.2"]->StageID, "Challenge.Gold.2");
    // Drops the manager, so that a later test does not get one filled with this test's stages.
    KingChallengeManager::Reset();
}

TEST_F(Conquest, TheChallengeCountersShowTheirRecordsAndTheTokenOfferBuysNothing) {
    struct Case {
        const char* record;
        std::function<TimeCurrencyBar*(engine::Object*)> make;
    } cases[] = {
        {"TimeCurrency.ChallengeToken", [](engine::Object* o) { return o->AddComponent<ChallengeTokenBar>(); }},
        {"TimeCurrency.SweepTicket", [](engine::Object* o) { return o->AddComponent<SweepTicketBar>(); }},
    };
    // Both bars go through the same steps, first without a record and then with one. The record's
    // name is added to each message to tell which bar failed.
    for (const Case& c : cases) {
        engine::Object* root = world->CreateUnbuilt("Bar");
        root->GetTransform()->SetIsRect(true);
        TimeCurrencyBar* bar = c.make(root);
        engine::Object* value = world->CreateUnbuilt("Value", root);
        value->GetTransform()->SetIsRect(true);
        auto* text = value->AddComponent<engine::Text>();
        text->SetText("-");
        auto* filler = value->AddComponent<Qirv::UI::TextRichText>();
        filler->SetTemplate("{0}/{1}");
        // The template has two places, so the list needs two entries for the value and the maximum
        // to go into.
        FieldOf<std::vector<std::string>>(filler, "texts") = {"", ""};
        engine::Object* time = world->CreateUnbuilt("Time", root);
        time->GetTransform()->SetIsRect(true);
        auto* countdown = time->AddComponent<engine::Text>();
        countdown->SetText("soon");
        bar->txtValue = engine::Ref<engine::Text>(text);
        bar->txtTime = engine::Ref<engine::Text>(countdown);
        world->FinishBuilding(root);
        Frames(1);
        // The dash and "soon" stand for whatever text the scene came with. Finding them after a
        // frame shows that the bar wrote nothing, not that it wrote an empty value.
        EXPECT_EQ(text->GetText(), "-") << c.record << ": without a record the scene's text stays";
        EXPECT_EQ(countdown->GetText(), "soon") << c.record;

        auto record = std::make_shared<TimeCurrency>();
        record->SetMax(5);
        record->SetRefreshInterval(3600000);
        record->UpdateValue(2, Qirv::PlayFab::ServerTime::Now() + 3600000);
        // The record arrives while the bar is already running. One frame later it must be on show,
        // so the bar keeps looking for it and does not settle the matter when it starts.
        player->Data().Set<TimeCurrency>(c.record, record);
        Frames(1);
        EXPECT_EQ(text->GetText(), "2/5") << c.record;
        EXPECT_TRUE(countdown->GetObject()->ActiveSelf()) << c.record;
        // The exact countdown depends on the clock, so the test only asks that the placeholder has
        // been replaced.
        EXPECT_NE(countdown->GetText(), "soon") << c.record << ": the time to the next one";
    }

    auto* tokens = world->CreateObject("Tokens")->AddComponent<ChallengeTokenBar>();
    const int diamonds = player->Profile()->Diamond();
    tokens->BuySweep();
    Frames(1);
    // The cast gives null both when there is no pop-up and when the top one is of another kind, so
    // one assertion covers the two.
    auto* offer = dynamic_cast<Popup_Confirm*>(Popup::Top());
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->Content()->PhraseName(), "title.warning.diamond_for_challenge_token");
    EXPECT_NE(offer->Content()->GetComponent<engine::Text>()->GetText().find('5'), std::string::npos);
    // The offer is closed, not confirmed, and the diamonds are compared with the number noted
    // before it was opened.
    offer->Close();
    Frames(1);
    EXPECT_EQ(player->Profile()->Diamond(), diamonds);

    auto* tickets = world->CreateObject("Tickets")->AddComponent<SweepTicketBar>();
    // The top pop-up is noted before the click and compared by address, so the check holds whether
    // or not another one is still open.
    const Popup* top = Popup::Top();
    tickets->BuySweep();
    Frames(1);
    EXPECT_EQ(Popup::Top(), top) << "the ticket button offers nothing";
    EXPECT_EQ(player->Profile()->Diamond(), diamonds);
    EXPECT_EQ(engine::log::FaultCount(), 0);
}

TEST_F(Conquest, AChallengeCounterWithoutItsFillerLeavesTheSceneText) {
    auto record = std::make_shared<TimeCurrency>();
    record->SetMax(5);
    // The record is present and has a value, so the missing filler is the only thing that can keep
    // "2/5" from being shown.
    record->UpdateValue(2, 0);
    player->Data().Set<TimeCurrency>("TimeCurrency.ChallengeToken", record);
    player->Data().Set<TimeCurrency>("TimeCurrency.SweepTicket", record);
    for (bool sweep : {false, true}) {
        engine::Object* root = world->CreateUnbuilt("Bar");
        // The two branches have different pointer types, and the cast on one of them gives the
        // conditional a common type.
        TimeCurrencyBar* bar = sweep ? static_cast<TimeCurrencyBar*>(root->AddComponent<SweepTicketBar>())
                                     : root->AddComponent<ChallengeTokenBar>();
        auto* text = world->CreateUnbuilt("Value", root)->AddComponent<engine::Text>();
        text->SetText("-");
        auto* countdown = world->CreateUnbuilt("Time", root)->AddComponent<engine::Text>();
        countdown->SetText("soon");
        bar->txtValue = engine::Ref<engine::Text>(text);
        bar->txtTime = engine::Ref<engine::Text>(countdown);
        world->FinishBuilding(root);
        Frames(1);
        EXPECT_EQ(text->GetText(), "-") << (sweep ? "tickets" : "tokens");
        // The countdown is left alone as well, and its object stays active: without a filler the
        // bar neither writes to the texts nor hides them, and no fault is logged.
        EXPECT_EQ(countdown->GetText(), "soon") << (sweep ? "tickets" : "tokens");
        EXPECT_TRUE(countdown->GetObject()->ActiveSelf());
    }
    EXPECT_EQ(engine::log::FaultCount(), 0);
}

}  // namespace
