// The stage-info card bar on the shipped card templates: the order of the
// player's row on either side, the troop cards marked over the size limit,
// the forbidden troop and the missing hero cards of the campaign loader,
// the enemy's empty slots and general, the enemy's cards hidden and
// shown again, and each row cleared alone.
#include "../BattleScreenFixture.h"

#include "battle/BattleTypes.h"
#include "data/DataTypes.h"
#include "data/army/ArmyData_Server.h"
#include "data/army/CharData_Server.h"
#include "data/assets/CardAsset.h"
#include "data/assets/CharacterAsset.h"
#include "data/player/Player.h"
#include "data/records/CardProgressData.h"
#include "economy/cards/CardTypes.h"
#include "economy/cards/Popup_CardInfoMini.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Object.h"
#include "foundation/ui/GameCanvas.h"
#include "modes/stageinfo/StageInfoTypes.h"
#include "modes/stageinfo/StageInfo_CardBar.h"
#include "scenes/hud/HudTypes.h"
#include "scenes/widgets/WidgetTypes.h"
#include "services/ads/AdTypes.h"

using namespace scenetest;

namespace {

std::shared_ptr<CharData_Server> Slot(const std::string& id, int quantity) {
    return std::make_shared<CharData_Server>(id, 1, quantity);
}

ArmyData_Server FullArmy() {
    ArmyData_Server a;
    a.Inf = Slot("Troop.Inf.Swordsman", 8);
    a.Skr = Slot("Troop.Skr.Bowman", 8);
    a.Cav = Slot("Troop.Cav.Horseman", 4);
    a.Gen = Slot("General.Inf.Caldor", 1);
    a.Adv = Slot("Advisor.None.Vesperin", 1);
    return a;
}

struct CardBar : BattleScreenFixture {
    void SetUp() override {
        SceneFixture::SetUp();
        StartBattleScreens();
        // A bar of the shipped screen, with its templates.
        engine::Object* root = world->CreateUnbuilt("Bar");
        root->GetTransform()->SetIsRect(true);
        bar = root->AddComponent<StageInfo_CardBar>();
        engine::Object* p = world->CreateUnbuilt("Player", root);
        engine::Object* e = world->CreateUnbuilt("Enemy", root);
        p->GetTransform()->SetIsRect(true);
        e->GetTransform()->SetIsRect(true);
        bar->nodePlayer = p->GetTransform();
        bar->nodeEnemy = e->GetTransform();
        bar->cardPlayerTroopRef = engine::Resources::Load<engine::Template>("Cards/CardBattle_Troop");
        bar->cardPlayerHeroRef = engine::Resources::Load<engine::Template>("Cards/CardBattle_Hero");
        bar->cardConquerPTroopRef = engine::Resources::Load<engine::Template>("StageInfo/CardPlayer");
        bar->cardConquerPHeroRef = bar->cardConquerPTroopRef;
        bar->cardEnemyTroopRef = engine::Resources::Load<engine::Template>("StageInfo/CardEnemy");
        bar->cardEnemyHeroRef = bar->cardEnemyTroopRef;
        world->FinishBuilding(root);
        Frames(1);
    }

    /// The character ids of a row, in order (the cards destroyed this frame left out).
    static std::vector<std::string> Row(engine::Transform* node) {
        std::vector<std::string> ids;
        for (size_t i = 0; i < node->ChildCount(); ++i) {
            engine::Object* o = node->Child(i)->GetObject();
            if (o->IsDestroying()) continue;
            if (auto* c = o->GetComponent<CardBattle>()) ids.push_back(c->CharId());
        }
        return ids;
    }
    std::vector<std::string> TroopCards() const {
        std::vector<std::string> ids;
        for (const auto& c : bar->PlayerTroopCards()) ids.push_back(c->CharId());
        return ids;
    }

    StageInfo_CardBar* bar = nullptr;
};

const std::vector<std::string> kLeftRow = {"Advisor.None.Vesperin", "General.Inf.Caldor", "Troop.Cav.Horseman",
                                           "Troop.Skr.Bowman", "Troop.Inf.Swordsman"};

TEST_F(CardBar, ThePlayersRowReadsFromTheMiddleOutOnEitherSide) {
    ArmyData_Server army = FullArmy();
    bar->Player_LoadArmy(&army, nullptr);
    EXPECT_EQ(Row(bar->nodePlayer.Get()), kLeftRow);
    EXPECT_EQ(TroopCards(),
              (std::vector<std::string>{"Troop.Cav.Horseman", "Troop.Skr.Bowman", "Troop.Inf.Swordsman"}));

    bar->SetPlayerSide(BattleSide::Right);
    bar->Player_LoadArmy(&army, nullptr);
    std::vector<std::string> reversed(kLeftRow.rbegin(), kLeftRow.rend());
    EXPECT_EQ(Row(bar->nodePlayer.Get()), reversed);
    EXPECT_EQ(TroopCards(),
              (std::vector<std::string>{"Troop.Cav.Horseman", "Troop.Skr.Bowman", "Troop.Inf.Swordsman"}));
}

TEST_F(CardBar, OverTheLimitNoTroopCardCanBeRaised) {
    ArmyData_Server army = FullArmy();
    std::vector<std::pair<int, int>> changes;
    bar->Player_LoadArmy(&army, [&](CardBattle*, int from, int to) { changes.emplace_back(from, to); });
    Frames(2);
    auto plusOf = [](const engine::Ref<CardBattle>& c) {
        return c->btnPlus->GetObject()->GetComponent<engine::Button>();
    };
    ASSERT_EQ(bar->PlayerTroopCards().size(), 3u);
    bar->SetCardOverSize(true);
    for (const auto& c : bar->PlayerTroopCards()) EXPECT_FALSE(plusOf(c)->Interactable()) << c->CharId();
    bar->SetCardOverSize(false);
    for (const auto& c : bar->PlayerTroopCards()) EXPECT_TRUE(plusOf(c)->Interactable()) << c->CharId();
    // The amount listener hears the cards' steps: horsemen take two places, so two come at a time.
    bar->PlayerTroopCards()[0]->OnPlusClick();
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0], std::make_pair(4, 6));

    // Only heroes: no troop card to mark, and marking changes nothing.
    ArmyData_Server heroes;
    heroes.Gen = Slot("General.Inf.Caldor", 1);
    heroes.Adv = Slot("Advisor.None.Vesperin", 1);
    bar->Player_LoadArmy(&heroes, nullptr);
    EXPECT_TRUE(bar->PlayerTroopCards().empty());
    bar->SetCardOverSize(true);
}

TEST_F(CardBar, TheCampaignLoaderLeavesOutTheForbiddenTroopAndUnownedHeroes) {
    ArmyData_Server army = FullArmy();
    bar->Player_LoadArmy_Conquer(&army, nullptr, "skr");
    EXPECT_EQ(Row(bar->nodePlayer.Get()), (std::vector<std::string>{"Advisor.None.Vesperin", "General.Inf.Caldor",
                                                                    "Troop.Cav.Horseman", "Troop.Inf.Swordsman"}));
    EXPECT_EQ(TroopCards(), (std::vector<std::string>{"Troop.Cav.Horseman", "Troop.Inf.Swordsman"}));

    // Without any advisor card the advisor's card is not made, though the army names one.
    Player::Default()->Data().Get<CardProgressData>("Card.Vesperin")->Lvl = 0;
    ASSERT_FALSE(Player::Default()->HasAdvisor());
    bar->Player_LoadArmy_Conquer(&army, nullptr, "");
    EXPECT_EQ(Row(bar->nodePlayer.Get()), (std::vector<std::string>{"General.Inf.Caldor", "Troop.Cav.Horseman",
                                                                    "Troop.Skr.Bowman", "Troop.Inf.Swordsman"}));
}

TEST_F(CardBar, TheEnemysEmptySlotsGetNoCard) {
    ArmyData_Battle enemy(FullArmy());
    for (auto& e : enemy.charDatas)
        if (e->_charId == "Troop.Skr.Bowman") e->_quantity = 0;
    bar->Enemy_LoadArmy(&enemy);
    EXPECT_EQ(Row(bar->nodeEnemy.Get()), (std::vector<std::string>{"Troop.Inf.Swordsman", "Troop.Cav.Horseman",
                                                                   "General.Inf.Caldor", "Advisor.None.Vesperin"}));
    bar->Enemy_ShowCards(false);
    EXPECT_TRUE(bar->nodeEnemy->GetObject()->ActiveSelf());
    EXPECT_FALSE(bar->nodePlayer->GetObject()->ActiveSelf());
}

// An enemy general is no card: the stage screen's enemy row, which bars
// ids of no troop code, leaves him out, while a card made for him where
// nothing is barred (as the battle's own bar does) shows his own portrait
// and the level he fights at instead of a blank face.
TEST_F(CardBar, TheEnemysGeneralShowsWithHisPortraitAndLevel) {
    ArmyData_Server army = FullArmy();
    army.Gen = std::make_shared<CharData_Server>("Enemy.Inf.Drevik", 6, 1);
    ArmyData_Battle enemy(army);
    bar->Enemy_LoadArmy(&enemy);
    EXPECT_EQ(Row(bar->nodeEnemy.Get()), (std::vector<std::string>{"Troop.Inf.Swordsman", "Troop.Skr.Bowman",
                                                                   "Troop.Cav.Horseman", "Advisor.None.Vesperin"}));
    CardBattle* general =
        bar->LoadCard(Team::Enemy, army.Gen.get(), bar->cardEnemyHeroRef, bar->nodeEnemy.Get(), nullptr, nullptr, "");
    ASSERT_NE(general, nullptr);
    ASSERT_NE(general->Data(), nullptr);
    EXPECT_EQ(general->Data()->charType, CharType::General);
    ASSERT_NE(general->imgCard.Get(), nullptr);
    ASSERT_NE(general->imgCard->GetSprite(), nullptr);
    EXPECT_NE(general->imgCard->GetSprite()->AssetName().find("portraits/Drevik"), std::string::npos);
    ASSERT_NE(general->txtLevel.Get(), nullptr);
    EXPECT_TRUE(general->txtLevel->GetObject()->ActiveSelf());
    EXPECT_NE(general->txtLevel->GetText().find('6'), std::string::npos) << general->txtLevel->GetText();
}

// A tap on the enemy general's card opens the tip of his values, named
// for him, as a tap on any other card of the bars does.
TEST_F(CardBar, TheEnemysGeneralsCardOpensTheTipOfHisValues) {
    ASSERT_NE(Qirv::UI::GameCanvas::Default(), nullptr);
    auto general = std::make_shared<CharData_Server>("Enemy.Inf.Drevik", 6, 1);
    CardBattle* card =
        bar->LoadCard(Team::Enemy, general.get(), bar->cardEnemyHeroRef, bar->nodeEnemy.Get(), nullptr, nullptr, "");
    ASSERT_NE(card, nullptr);
    Frames(1);
    card->ShowCardInfo();
    Frames(1);
    engine::Object* tip = Qirv::UI::GameCanvas::CurrentTip();
    ASSERT_NE(tip, nullptr) << "the general's card opens a tip";
    auto* info = tip->GetComponentInChildren<Popup_CardInfoMini>(true);
    ASSERT_NE(info, nullptr);
    ASSERT_TRUE(info->_txtname);
    EXPECT_EQ(info->_txtname->PhraseName(), "card.name.drevik");
    int lines = 0;
    for (size_t i = 1; i < info->_statItemGrid->ChildCount(); ++i)
        if (!info->_statItemGrid->Child(i)->GetObject()->IsDestroying()) ++lines;
    EXPECT_EQ(lines, 5) << "health, shield, attack, its pace and speed";
}

// The remote's stage preview shrinks the enemy's cards away, and the
// not-animated hide leaves them gone at once; showing brings them back.
TEST_F(CardBar, TheEnemysCardsHideAndShowAgain) {
    ArmyData_Battle enemy(FullArmy());
    bar->Enemy_LoadArmy(&enemy);
    auto bodyScales = [&] {
        std::vector<float> scales;
        engine::Transform* node = bar->nodeEnemy.Get();
        for (size_t i = 0; i < node->ChildCount(); ++i)
            if (engine::Object* body = node->Child(i)->GetObject()->Find("Body"))
                scales.push_back(body->GetTransform()->LocalScale().x);
        return scales;
    };
    bar->Enemy_ShowCards(true);
    Frames(30);
    ASSERT_EQ(bodyScales().size(), 5u);
    for (float s : bodyScales()) EXPECT_FLOAT_EQ(s, 1);
    for (bool animated : {true, false}) {
        bar->Enemy_HideCard(animated);
        Frames(30);
        for (float s : bodyScales()) EXPECT_NEAR(s, 0, 0.06) << (animated ? "shrunk away" : "hidden at once");
        bar->Enemy_ShowCards(true);
        Frames(30);
        for (float s : bodyScales()) EXPECT_FLOAT_EQ(s, 1);
    }
}

// Each row clears alone: the player's also forgets its troop cards, so a
// later size mark reaches none of the destroyed cards.
TEST_F(CardBar, EachRowClearsAloneAndThePlayersForgetsItsTroopCards) {
    ArmyData_Server army = FullArmy();
    ArmyData_Battle enemy(FullArmy());
    bar->Player_LoadArmy(&army, nullptr);
    bar->Enemy_LoadArmy(&enemy);
    Frames(1);
    ASSERT_EQ(Row(bar->nodePlayer.Get()).size(), 5u);
    ASSERT_EQ(Row(bar->nodeEnemy.Get()).size(), 5u);

    bar->Enemy_ClearCards();
    EXPECT_TRUE(Row(bar->nodeEnemy.Get()).empty());
    EXPECT_EQ(Row(bar->nodePlayer.Get()), kLeftRow);
    EXPECT_EQ(bar->PlayerTroopCards().size(), 3u);
    Frames(1);
    EXPECT_EQ(bar->nodeEnemy->ChildCount(), 0u);

    bar->Enemy_LoadArmy(&enemy);
    std::vector<engine::Ref<CardBattle>> troops = bar->PlayerTroopCards();
    auto plusOf = [](const engine::Ref<CardBattle>& c) {
        return c->btnPlus->GetObject()->GetComponent<engine::Button>();
    };
    bar->SetCardOverSize(false);
    bar->Player_ClearCards();
    EXPECT_TRUE(bar->PlayerTroopCards().empty());
    EXPECT_TRUE(Row(bar->nodePlayer.Get()).empty());
    EXPECT_EQ(Row(bar->nodeEnemy.Get()).size(), 5u);
    bar->SetCardOverSize(true);
    for (const auto& c : troops) EXPECT_TRUE(plusOf(c)->Interactable()) << c->CharId();
    Frames(1);
    EXPECT_EQ(bar->nodePlayer->ChildCount(), 0u);
    for (const auto& c : troops) EXPECT_FALSE(c.Get());
}

}  // namespace

TEST(TroopCode, ReadFromTheCharacterId) {
    const std::pair<const char*, const char*> cases[] = {
        {"General.Inf.Caldor", "gen"}, {"Advisor.None.Vesperin", "adv"}, {"Troop.Inf.Swordsman", "inf"},
        {"Troop.Skr.Bowman", "skr"},   {"Troop.Cav.Horseman", "cav"},    {"Enemy.Inf.Turtle", "none"}};
    for (auto [id, code] : cases) {
        CharData_Server s;
        s.SetCharId(id);
        EXPECT_EQ(StageInfo_CardBar::GetTroopCode(&s), code) << id;
    }
    EXPECT_EQ(StageInfo_CardBar::GetTroopCode(nullptr), "none");
}
