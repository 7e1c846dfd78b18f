// The conquest: its state rebuilt from the player's records, the shipped
// map laid out from it (scores, unlocks, the focus), the stage preview of
// a node without a record, the reset's cost, and the king challenge's
// catalogue.
#include "../BattleScreenFixture.h"

#include "battle/BattleTypes.h"
#include "data/DataTypes.h"
#include "data/assets/CardAsset.h"
#include "data/assets/CharacterAsset.h"
#include "data/campaign/StageNodeData.h"
#include "data/player/Player.h"
#include "data/player/TimeCurrency.h"
#include "economy/cards/CardTypes.h"
#include "engine/content/Instantiate.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Object.h"
#include "foundation/json/JsonParser.h"
#include "foundation/ui/SlideView.h"
#include "foundation/ui/SlideViewChild.h"
#include "modes/campaign/CampaignTypes.h"
#include "modes/campaign/StageNode.h"
#include "modes/conquest/ChapterMap_Conquer.h"
#include "modes/conquest/ConquerController.h"
#include "modes/conquest/ConquerLayer.h"
#include "modes/conquest/ConquerManager.h"
#include "modes/conquest/ConquerTypes.h"
#include "modes/conquest/KingChallenge.h"
#include "scenes/hud/HudTypes.h"
#include "scenes/info/InfoTypes.h"
#include "scenes/widgets/TextDisplays.h"
#include "scenes/widgets/WidgetTypes.h"
#include "services/ads/AdTypes.h"

using namespace scenetest;

namespace {

template <class V, class C>
V& FieldOf(C* c, const char* name) {
    const engine::TypeInfo* type = c->Type();
    for (const engine::TypeInfo* t = type; t; t = t->base)
        for (auto& f : t->fields)
            if (f.name == name) return *static_cast<V*>(f.at(type->ToDeclaring(type->fromHandle(c), t)));
    throw std::runtime_error(std::string("no field ") + name);
}

struct Conquest : BattleScreenFixture {
    void SetUp() override {
        SceneFixture::SetUp();
        player = StartBattleScreens({RegisterCampaignTypes, RegisterInfoTypes, RegisterConquerTypes});
    }

    /// A record as the back end writes it, under the stage's id.
    void Record(int stage, const std::string& json) {
        player->Data().Set(ConquerManager::StageId(stage),
                           Qirv::Json::JsonParser::Parse<ConquerProgressData>(std::string_view(json)));
    }

    /// The shipped conquest map, laid out from `manager`.
    ChapterMap_Conquer* Map(ConquerManager& manager) {
        // The map's view takes its touches from the screen's map area.
        engine::Object* canvas = world->Find("Canvas");
        if (!canvas) {
            canvas = world->CreateUnbuilt("Canvas");
            world->FinishBuilding(canvas);
        }
        if (!canvas->Find("MapArea")) world->FinishBuilding(world->CreateUnbuilt("MapArea", canvas));
        engine::Object* made = engine::Instantiate("Conquer/ConquerMap");
        auto* map = made ? made->GetComponent<ChapterMap_Conquer>() : nullptr;
        if (!map) return nullptr;
        map->SetManager(&manager);
        map->SetData("");
        return map;
    }

    static StageNode* Node(ChapterMap_Conquer* map, int n) { return map->StageNodes()[size_t(n - 1)].Get(); }

    Player* player = nullptr;
};

TEST_F(Conquest, TheStateComesFromTheRecordsInStageOrder) {
    ConquerManager manager;
    manager.RefreshData();
    EXPECT_EQ(manager.Models().size(), 8u);
    EXPECT_EQ(manager.TotalScore(), 0);
    EXPECT_EQ(manager.EnviromentId(), "");
    EXPECT_FALSE(manager.HasInitData());

    Record(1, R"({"Score":3,"EnvironmentId":"","UsedTroops":["Troop.Inf.Swordsman"]})");
    Record(2, R"({"Score":4,"EnvironmentId":"Environment.Desert.Default"})");
    Record(3, R"({"Score":0,"EnvironmentId":"Environment.Winter.Default"})");
    manager.RefreshData();
    EXPECT_EQ(manager.TotalScore(), 7);
    EXPECT_EQ(manager.EnviromentId(), "Environment.Desert.Default") << "the first one that is not empty";
    EXPECT_TRUE(manager.HasUsedChar("Troop.Inf.Swordsman"));
    EXPECT_TRUE(manager.HasUsedCard("Card.Swordsman"));
    EXPECT_FALSE(manager.HasUsedChar("Troop.Skr.Bowman"));
    ASSERT_NE(manager.GetModel("Conquer.1.Stage.2"), nullptr);
    EXPECT_EQ(manager.GetModel("Conquer.1.Stage.2")->Score(), 4);
    EXPECT_EQ(manager.GetModel("Conquer.1.Stage.5")->Progress(), nullptr);
    EXPECT_EQ(manager.GetModel("Conquer.1.Stage.9"), nullptr);
    EXPECT_EQ(manager.GetStage()->ConquerId(), "Conquer.1.Stage.1");
    EXPECT_FALSE(manager.HasInitData());
    Record(8, "{}");
    EXPECT_TRUE(manager.HasInitData());
    // A refresh starts again: nothing is counted twice.
    manager.RefreshData();
    EXPECT_EQ(manager.TotalScore(), 7);
}

TEST_F(Conquest, TheMapOpensTheFirstStageAndFocusesTheLastOpenOne) {
    ConquerManager manager;
    Record(1, R"({"Score":0,"EnvironmentId":""})");
    Record(2, R"({"Score":0,"EnvironmentId":"Environment.Desert.Default"})");
    manager.RefreshData();
    ChapterMap_Conquer* map = Map(manager);
    ASSERT_NE(map, nullptr);
    ASSERT_EQ(map->StageNodes().size(), 8u);
    EXPECT_TRUE(Node(map, 1)->Unlocked()) << "any record opens the first stage";
    EXPECT_FALSE(Node(map, 2)->Unlocked());
    EXPECT_EQ(map->CurrentFocusedStage(), Node(map, 1));

    // The first one won: it opens the second, which takes the focus.
    Record(1, R"({"Score":3,"EnvironmentId":""})");
    manager.RefreshData();
    map = Map(manager);
    EXPECT_EQ(Node(map, 1)->StarCount(), 3);
    EXPECT_TRUE(Node(map, 2)->Unlocked());
    EXPECT_FALSE(Node(map, 3)->Unlocked());
    EXPECT_EQ(map->CurrentFocusedStage(), Node(map, 2));
    EXPECT_EQ(engine::log::FaultCount(), 0);
}

TEST_F(Conquest, AMapWithoutRecordsStaysLockedAndANodeWithoutOneHasNoPreview) {
    ConquerManager manager;
    manager.RefreshData();
    ChapterMap_Conquer* map = Map(manager);
    ASSERT_NE(map, nullptr);
    for (int n = 1; n <= 8; ++n) EXPECT_FALSE(Node(map, n)->Unlocked()) << n;
    EXPECT_EQ(map->CurrentFocusedStage(), Node(map, 1));
    StageNodeData preview = ConquerController::MakePreviewData(*Node(map, 4), &manager);
    EXPECT_TRUE(preview._armyData->charDatas.empty());
    EXPECT_TRUE(preview._rewardItems.empty());

    Record(4, R"({"EnemyArmy":{"Inf":{"Id":"Troop.Inf.Swordsman","Lvl":2,"Qty":4,"TrainLvl":0}},)"
              R"("Reward":[{"Id":"Resource.Gold","Qty":300}],"Score":0,"EnvironmentId":"Environment.Desert.Default"})");
    manager.RefreshData();
    preview = ConquerController::MakePreviewData(*Node(map, 4), &manager);
    ASSERT_EQ(preview._armyData->charDatas.size(), 1u);
    EXPECT_EQ(preview._armyData->charDatas[0]->_charId, "Troop.Inf.Swordsman");
    ASSERT_EQ(preview._rewardItems.size(), 1u);
    EXPECT_EQ(preview._rewardItems[0].Qty, 300);
    EXPECT_EQ(preview._score, 0);
}

TEST_F(Conquest, TheResetCostsAnAnchorOrDiamondsWhenNoneIsLeft) {
    engine::Object* root = world->CreateUnbuilt("Layer");
    root->GetTransform()->SetIsRect(true);
    auto* layer = root->AddComponent<ConquerLayer>();
    engine::Object* costObject = world->CreateUnbuilt("Cost", root);
    costObject->GetTransform()->SetIsRect(true);
    costObject->AddComponent<engine::Text>();
    auto* cost = costObject->AddComponent<TextUIText>();
    FieldOf<engine::Ref<TextUIText>>(layer, "_txtCost") = cost;
    world->FinishBuilding(root);
    Frames(1);
    auto* text = costObject->GetComponent<engine::Text>();

    // The local save holds no anchors: none is left, and the price is 0.
    layer->RefreshUI();
    EXPECT_EQ(text->GetText(), "0 <sprite name=diamond>");

    auto anchors = std::make_shared<TimeCurrency>();
    anchors->SetMax(5);
    anchors->UpdateValue(1, 0);
    player->Data().Set<TimeCurrency>("TimeCurrency.Anchor", anchors);
    layer->RefreshUI();
    EXPECT_EQ(text->GetText(), "1 <sprite name=anchor>");
}

TEST_F(Conquest, TheChallengeCatalogueListsTheLevelsThatExistInOrder) {
    KingChallengeManager manager;
    std::vector<std::unique_ptr<KingChallengeStageAsset>> stages;
    for (const char* id : {"Challenge.Gold.1", "Challenge.Gold.3", "Challenge.Exp.2"}) {
        stages.push_back(std::make_unique<KingChallengeStageAsset>());
        stages.back()->StageID = id;
        manager.StageDict[id] = stages.back().get();
    }
    EXPECT_EQ(manager.GetStageList("Gold", 3),
              (std::vector<KingChallengeStageAsset*>{stages[0].get(), stages[1].get()}));
    EXPECT_TRUE(manager.GetStageList("Gold", 0).empty());
    EXPECT_EQ(manager.GetStageList("Exp", 5), (std::vector<KingChallengeStageAsset*>{stages[2].get()}));

    // Back and forth between the battle's army and the designer's slots.
    ArmyData_Editor army;
    auto troop = std::make_shared<CharData_Battle>();
    troop->_charId = "General.Inf.Caldor";
    troop->_charType = CharType::General;
    troop->_charClass = CharClass::Inf;
    troop->_level = 3;
    troop->_quantity = 1;
    auto advisor = std::make_shared<CharData_Battle>();
    advisor->_charId = "Advisor.None.Vesperin";
    advisor->_charType = CharType::Advisor;
    advisor->_level = 2;
    advisor->_quantity = 1;
    KingChallengeStageAsset::RestoreArmy(ArmyData_Battle({troop}, advisor), army);
    EXPECT_EQ(army.Gen.Id, "General.Inf.Caldor") << "a general goes to the general's slot, whatever it leads";
    EXPECT_EQ(army.Gen.Lvl, 3);
    EXPECT_EQ(army.Gen.Qty, 1);
    EXPECT_EQ(army.Adv.Id, "Advisor.None.Vesperin");
    EXPECT_EQ(army.Inf.Id, "");
    KingChallengeStageAsset::ResetArmyEditor(army);
    for (const CharData_Editor* slot : {&army.Inf, &army.Skr, &army.Cav, &army.Gen, &army.Adv}) {
        EXPECT_EQ(slot->Id, "");
        EXPECT_EQ(slot->Lvl, 1);
        EXPECT_EQ(slot->Qty, 0);
    }
}

}  // namespace
