// The stage-info screen as shipped, on a new game's data: what Fight hands
// to the battle (both armies, the technologies, the army kept for next
// time, the levels the player's cards have reached), the skirmisher swap
// through the card picker, the troop size from research, where back leads
// and the stage's battlefield.
#include "../../engine/render/HiddenDisplay.h"
#include "../../scenes/CardFrameChecks.h"
#include "../../scenes/ScreenBox.h"
#include "../BattleScreenFixture.h"

#include <fmt/format.h>

#include <functional>
#include <string>
#include <vector>

#include "battle/BattleTypes.h"
#include "battle/formation/NodeManager.h"
#include "data/DataTypes.h"
#include "data/army/CharData_Server.h"
#include "data/assets/CardAsset.h"
#include "data/assets/CharacterAsset.h"
#include "data/assets/StageData_Editor.h"
#include "data/battle/BattleDataManager.h"
#include "data/campaign/CampaignData.h"
#include "data/economy/ResearchManager.h"
#include "data/player/Player.h"
#include "data/player/ProfileData.h"
#include "data/records/CardProgressData.h"
#include "data/records/ScoutData.h"
#include "data/records/TechProgressData.h"
#include "data/root/DataManagement.h"
#include "economy/cards/CardTypes.h"
#include "economy/cards/Popup_SelectCard.h"
#include "engine/content/Resources.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Log.h"
#include "engine/render/Image.h"
#include "engine/render/LayoutSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "foundation/localization/Translator.h"
#include "foundation/ui/GameCanvas.h"
#include "modes/battle/Bundle_StageInfo.h"
#include "modes/inbox/RaidRewardHud.h"
#include "modes/stageinfo/BattlePreview.h"
#include "modes/stageinfo/StageInfoController.h"
#include "modes/stageinfo/StageInfoLayer_Conquer.h"
#include "modes/stageinfo/StageInfoTypes.h"
#include "modes/stageinfo/StageInfo_CardBar.h"
#include "navigation/DpadIndicator.h"
#include "navigation/DpadItem.h"
#include "navigation/DpadLayer.h"
#include "navigation/DpadManager.h"
#include "scenes/BundleData.h"
#include "scenes/hud/HudTypes.h"
#include "scenes/widgets/WidgetTypes.h"
#include "services/ads/AdTypes.h"

using namespace scenetest;

namespace {

std::shared_ptr<CharData_Battle> Entry(const std::string& id, int level, int quantity) {
    return std::make_shared<CharData_Battle>(id, level, quantity);
}

const CharData_Battle* Find(const ArmyData_Battle& army, const std::string& id) {
    for (const auto& e : army.charDatas)
        if (e && e->_charId == id) return e.get();
    return nullptr;
}

struct StageInfoScreen : BattleScreenFixture {
    void SetUp() override {
        SceneFixture::SetUp();
        player = StartBattleScreens();
        record = DataManagement::Instance()->GetBattleDataManager();
        research = DataManagement::Instance()->GetResearchManager();
        if (!research->Initialized()) research->Initialize();
    }

    /// A campaign stage of chapter 1 against swordsmen, bowmen, a general
    /// (stored three times over) and an advisor.
    void PutStage() {
        record->SetBattleType(BattleType::Campaign);
        record->SetCampaignId("Campaign.1");
        record->SetStageId("Campaign.1.Stage.2");
        ArmyData_Battle enemy(
            {Entry("Troop.Skr.Bowman", 1, 6), Entry("General.Inf.Caldor", 2, 3), Entry("Troop.Inf.Swordsman", 1, 10)},
            Entry("Advisor.None.Vesperin", 1, 1));
        record->SetArmyData(enemy, Team::Enemy);
        auto stage = std::make_shared<StageData_Editor>();
        stage->EnvironmentId = "Environment.Winter.Default";
        record->StageData = stage;
    }

    StageInfoController* Enter() {
        BaseController::Controller()->LoadScene(SceneType::StageInfo, false, nullptr);
        Frames(30);  // the enemy's groups come onto the field one after another
        auto* c = dynamic_cast<StageInfoController*>(BaseController::Controller());
        EXPECT_NE(c, nullptr);
        return c;
    }

    static StageInfoLayer_Conquer* Layer(StageInfoController* c) {
        return dynamic_cast<StageInfoLayer_Conquer*>(c->GetLayer());
    }

    static CardBattle* Card(StageInfoController* c, const std::string& charId) {
        for (CardBattle* card : c->CardBar()->nodePlayer->GetObject()->GetComponentsInChildren<CardBattle>())
            if (card->CharId() == charId) return card;
        return nullptr;
    }

    // The card picker standing open: the newest one not on its way out.
    Popup_SelectCard_Conquer* OpenPicker() const {
        Popup_SelectCard_Conquer* picker = nullptr;
        for (auto* p : world->FindObjectsOfType<Popup_SelectCard_Conquer>())
            if (!p->GetObject()->IsDestroying()) picker = p;
        return picker;
    }

    static CardDisplay* Offered(Popup_SelectCard_Conquer* picker, const std::string& charId) {
        for (CardDisplay* d : picker->ListedCards())
            if (d->CharId() == charId) return d;
        return nullptr;
    }

    // Asks to change the army's bowmen and gives the longbowmen the picker
    // offers in their place.
    CardDisplay* OfferLongbowmen(StageInfoController* c) {
        CardBattle* bowmen = Card(c, "Troop.Skr.Bowman");
        if (!bowmen) return nullptr;
        c->CardBar()->OnCardRequestChange(bowmen);
        Frames(3);
        Popup_SelectCard_Conquer* picker = OpenPicker();
        return picker ? Offered(picker, "Troop.Skr.Longbowman") : nullptr;
    }

    Player* player = nullptr;
    std::shared_ptr<BattleDataManager> record;
    std::shared_ptr<ResearchManager> research;
};

/// Stands in for the map and city scenes: it keeps what it was handed.
class MapProbe : public BaseController {
public:
    static void Describe(engine::Fields<MapProbe>& f) { f.Base<BaseController>(); }
    static inline BundlePtr received;

protected:
    void OnAwake(const BundlePtr& bundle) override { received = bundle; }
};

// An army stored without a general or an advisor, of a player who owns
// one, goes in with the first general and the first advisor at level one.
TEST_F(StageInfoScreen, AnArmyWithoutItsGeneralOrAdvisorTakesTheFirstOnes) {
    PutStage();
    ASSERT_TRUE(player->HasGeneral());
    ASSERT_TRUE(player->HasAdvisor());
    std::shared_ptr<ArmyData_Server> army = player->GetArmySetup("Army.Attack.1");
    army->Gen = nullptr;
    army->Adv = nullptr;
    StageInfoController* c = Enter();
    ASSERT_NE(c, nullptr);
    ASSERT_NE(army->Gen, nullptr);
    EXPECT_EQ(army->Gen->CharId(), "General.Inf.Caldor");
    EXPECT_EQ(army->Gen->Quantity(), 1);
    ASSERT_NE(army->Adv, nullptr);
    EXPECT_EQ(army->Adv->CharId(), "Advisor.None.Vesperin");
    EXPECT_EQ(c->Battle()->GetArmyByTeam(Team::Player)->UnitsOf("General.Inf.Caldor").size(), 1u);
}

TEST_F(StageInfoScreen, BothArmiesStandInFormationAndTheArmySizeCountsTheTroops) {
    PutStage();
    StageInfoController* c = Enter();
    ASSERT_NE(c, nullptr);
    StageInfoLayer_Conquer* layer = Layer(c);
    ASSERT_NE(layer, nullptr);
    ArmyPreview* mine = c->Battle()->GetArmyByTeam(Team::Player);
    ArmyPreview* theirs = c->Battle()->GetArmyByTeam(Team::Enemy);
    ASSERT_EQ(mine, c->Battle()->_leftArmy.Get());
    // The stored army: 8 swordsmen, 8 bowmen, 4 horsemen (two places each), the general.
    EXPECT_EQ(mine->UnitsOf("Troop.Inf.Swordsman").size(), 8u);
    EXPECT_EQ(mine->UnitsOf("Troop.Cav.Horseman").size(), 4u);
    EXPECT_EQ(mine->UnitsOf("General.Inf.Caldor").size(), 1u);
    EXPECT_EQ(layer->CharSizeQuantity(), 8 + 8 + 4 * 2);
    EXPECT_EQ(layer->_txtPlayerUnit->text(), "24");
    // The enemy's general stands once, whatever the stage stored.
    EXPECT_EQ(theirs->UnitsOf("General.Inf.Caldor").size(), 1u);
    EXPECT_EQ(theirs->UnitsOf("Troop.Inf.Swordsman").size(), 10u);
    // Lapis figures on the left, vermilion ones on the right, on the stage's field.
    CharacterPreview* front = mine->UnitsOf("Troop.Inf.Swordsman").front()->Preview();
    ASSERT_NE(front, nullptr);
    EXPECT_EQ(front->GetObject()->Name().find("(P)") != std::string::npos, true);
    EXPECT_LT(front->GetTransform()->Position().x, theirs->UnitsOf("Troop.Inf.Swordsman").front()->Position().x);
    ASSERT_NE(c->Environment(), nullptr);
    EXPECT_EQ(c->Battle()->_background->GetSprite(), c->Environment()->Background());
    EXPECT_NE(c->Environment()->Name().find("Winter"), std::string::npos);
    // The card bar: advisor, general, then the troops from the horsemen in.
    std::vector<std::string> row;
    for (CardBattle* card : c->CardBar()->nodePlayer->GetObject()->GetComponentsInChildren<CardBattle>())
        row.push_back(card->CharId());
    EXPECT_EQ(row, (std::vector<std::string>{"Advisor.None.Vesperin", "General.Inf.Caldor", "Troop.Cav.Horseman",
                                             "Troop.Skr.Bowman", "Troop.Inf.Swordsman"}));
}

TEST_F(StageInfoScreen, FightHandsOverBothArmiesTheTechsAndKeepsTheArmy) {
    PutStage();
    // The swordsmen were raised to level 3 after the army was stored at
    // level 1, and one technology was researched.
    player->Data().Get<CardProgressData>("Card.Swordsman")->Lvl = 3;
    auto tech = std::make_shared<TechProgressData>();
    tech->Id = "Tech_Inf_Health";
    tech->Level = 2;
    player->Data().Set<TechProgressData>("Tech_Inf_Health", tech);
    StageInfoController* c = Enter();
    ASSERT_NE(c, nullptr);
    Layer(c)->OnStartClick();
    Frames(3);

    const ArmyData_Battle& mine = *record->GetArmyData(Team::Player);
    ASSERT_NE(Find(mine, "Troop.Inf.Swordsman"), nullptr);
    EXPECT_EQ(Find(mine, "Troop.Inf.Swordsman")->_quantity, 8);
    EXPECT_EQ(Find(mine, "Troop.Inf.Swordsman")->_level, 3);
    EXPECT_EQ(Find(mine, "Troop.Cav.Horseman")->_quantity, 4);
    EXPECT_EQ(Find(mine, "General.Inf.Caldor")->_quantity, 1);
    ASSERT_NE(mine.advisorData, nullptr);
    EXPECT_EQ(mine.advisorData->_charId, "Advisor.None.Vesperin");

    const ArmyData_Battle& theirs = *record->GetArmyData(Team::Enemy);
    ASSERT_EQ(theirs.charDatas.size(), 3u);
    EXPECT_EQ(Find(theirs, "General.Inf.Caldor")->_quantity, 1);
    EXPECT_EQ(Find(theirs, "General.Inf.Caldor")->_level, 2);
    // Sorted by class: the general (no class of its own... infantry) and the
    // swordsmen before the bowmen.
    EXPECT_EQ(theirs.charDatas.back()->_charId, "Troop.Skr.Bowman");
    ASSERT_NE(theirs.advisorData, nullptr);
    EXPECT_EQ(theirs.advisorData->_charId, "Advisor.None.Vesperin");

    ASSERT_EQ(record->GetTechData(Team::Player).size(), 1u);
    EXPECT_EQ(record->GetTechData(Team::Player)[0].Id(), "Tech_Inf_Health");
    EXPECT_TRUE(record->GetTechData(Team::Enemy).empty());
    EXPECT_EQ(record->LimitRound(), 0);

    auto kept = player->GetArmySetup("Army.Attack.1");
    ASSERT_NE(kept->Inf, nullptr);
    EXPECT_EQ(kept->Inf->Level(), 3);
    EXPECT_EQ(kept->Skr->CharId(), "Troop.Skr.Bowman");
    // Saved to disk too: a fresh load reads the same army.
    Player::ClearDefaultData(false);
    Player* again = Player::Create("DefaultPlayer");
    again->LoadLocalSave();
    EXPECT_EQ(again->GetArmySetup("Army.Attack.1")->Inf->Level(), 3);
}

TEST_F(StageInfoScreen, TheSkirmisherIsSwappedThroughThePicker) {
    PutStage();
    StageInfoController* c = Enter();
    ASSERT_NE(c, nullptr);
    StageInfoLayer_Conquer* layer = Layer(c);
    CardBattle* bowmen = Card(c, "Troop.Skr.Bowman");
    ASSERT_NE(bowmen, nullptr);
    EXPECT_EQ(bowmen->btnChange->GetObject()->Name(), "btnChangeSkr");
    c->CardBar()->OnCardRequestChange(bowmen);
    Frames(3);
    Popup_SelectCard_Conquer* picker = OpenPicker();
    ASSERT_NE(picker, nullptr);
    CardDisplay* longbow = Offered(picker, "Troop.Skr.Longbowman");
    ASSERT_NE(longbow, nullptr);
    picker->OnSelectedCard(longbow);
    Frames(5);

    ArmyPreview* mine = c->Battle()->GetArmyByTeam(Team::Player);
    EXPECT_TRUE(mine->UnitsOf("Troop.Skr.Bowman").empty());
    // The troop size of a new game is 4, and a longbowman takes one place.
    EXPECT_EQ(mine->UnitsOf("Troop.Skr.Longbowman").size(), 4u);
    EXPECT_EQ(Find(layer->PlayerArmyData(), "Troop.Skr.Bowman"), nullptr);
    EXPECT_EQ(Find(layer->PlayerArmyData(), "Troop.Skr.Longbowman")->_quantity, 4);
    EXPECT_EQ(layer->CharSizeQuantity(), 8 + 4 + 8);
    EXPECT_EQ(bowmen->CharId(), "Troop.Skr.Longbowman");
    layer->OnStartClick();
    EXPECT_EQ(player->GetArmySetup("Army.Attack.1")->Skr->CharId(), "Troop.Skr.Longbowman");
}

// Opened by keys, the picker's focus starts on the card now in the slot,
// or on the first card read when the slot's card is not in the list; the
// layer alone would start on the card that joined last.
TEST_F(StageInfoScreen, ThePickersFocusStartsOnTheSlotsCardElseOnTheFirstCard) {
    PutStage();
    StageInfoController* c = Enter();
    ASSERT_NE(c, nullptr);
    CardBattle* bowmen = Card(c, "Troop.Skr.Bowman");
    ASSERT_NE(bowmen, nullptr);
    for (const std::string current : {"Troop.Skr.Bowman", "Troop.Skr.Unlisted"}) {
        SCOPED_TRACE(current);
        if (current == bowmen->CharId())
            c->CardBar()->OnCardRequestChange(bowmen);
        else
            Popup_SelectCard_Conquer::ShowSelect(
                CharClass::Skr, CharType::Troop, [](CardDisplay*) {}, current);
        Frames(5);
        Popup_SelectCard_Conquer* picker = OpenPicker();
        ASSERT_NE(picker, nullptr);
        const auto listed = picker->ListedCards();
        ASSERT_GE(listed.size(), 2u);
        CardDisplay* expected = listed.front();
        for (CardDisplay* card : listed)
            if (card->CharId() == current) expected = card;
        auto* keys = picker->GetObject()->GetComponent<DpadInput::DpadLayer>();
        ASSERT_NE(keys, nullptr);
        DpadInput::DpadItem* item = keys->CurrentItem();
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->GetObject()->GetComponentInParent<CardDisplay>(), expected);
        picker->Close();
        Frames(5);
    }
}

// The army bar's name plates hold one line; a name as long as
// "Longbowman" is drawn a little narrower rather than smaller, so it reads
// at the size of its neighbours' names.
TEST_F(StageInfoScreen, ALongNameOnTheArmyBarReadsAtItsNeighboursSize) {
    // The names' widths come from the font, which needs a drawing device.
    const testing_support::ShippedFonts fonts;
    ASSERT_TRUE(fonts);
    PutStage();
    StageInfoController* c = Enter();
    ASSERT_NE(c, nullptr);
    CardDisplay* offered = OfferLongbowmen(c);
    ASSERT_NE(offered, nullptr);
    OpenPicker()->OnSelectedCard(offered);
    Frames(5);
    CardBattle* longbow = Card(c, "Troop.Skr.Longbowman");
    ASSERT_NE(longbow, nullptr);
    engine::Text* name = longbow->txtName.Get();
    ASSERT_NE(name, nullptr);
    ASSERT_NE(name->GetText().find("bowman"), std::string::npos) << name->GetText();
    int neighbours = 0;
    for (CardBattle* card : c->CardBar()->nodePlayer->GetObject()->GetComponentsInChildren<CardBattle>()) {
        if (card == longbow || !card->txtName) continue;
        ++neighbours;
        EXPECT_GE(name->AppliedFontSize(), card->txtName->AppliedFontSize())
            << card->CharId() << "'s name reads larger than [" << name->GetText() << "]";
    }
    EXPECT_GE(neighbours, 4);
    EXPECT_EQ(name->Lines().size(), 1u) << "the name stays whole on its one line";
}

// Every card's name plate carries a thin rarity line along its foot (a
// blue one on a rare card); a name's letters stand between the plate's
// upper rim and that line with room to spare, so neither a capital's top nor a descender
// such as the "g" of "Longbowman" or a Persian letter's tail is struck
// through, on the picker's cards and on the army bar's smaller ones alike,
// where the names read at full reading size.
TEST_F(StageInfoScreen, CardNamesStandBetweenTheirPlatesRimAndRarityLine) {
    using Qirv::Localization::Translator;
    // The letters' shapes come from the font, which needs a drawing device.
    const testing_support::ShippedFonts fonts;
    ASSERT_TRUE(fonts);
    PutStage();
    StageInfoController* c = Enter();
    ASSERT_NE(c, nullptr);
    // The highest and lowest points of a name's letters over its frame's
    // height, from the frame's top, against the inside of the plate's rim
    // and the line's upper edge on the 428-unit art, with a clear margin of
    // five and a half of those units to either.
    static constexpr float kMargin = 5.5f;
    static constexpr float kRim = (294.0f + kMargin) / 428.0f, kRarityLine = (350.0f - kMargin) / 428.0f;
    auto expectOnPlate = [](engine::Text* name, const char* where) {
        ASSERT_NE(name, nullptr) << where;
        engine::Object* o = name->GetObject();
        for (int pass = 0; pass < 2; ++pass) engine::LayoutSystem::Run(*o->GetTransform()->Parent()->GetObject());
        glm::vec3 corners[4];
        o->GetTransform()->Parent()->WorldCorners(corners);
        const float bottom = std::min(corners[0].y, corners[2].y), top = std::max(corners[0].y, corners[2].y);
        engine::MeshBuilder mesh;
        name->BuildMesh(mesh);
        ASSERT_FALSE(mesh.vertices.empty()) << where << ": no letters drawn";
        const glm::mat4& toWorld = o->GetTransform()->LocalToWorld();
        float high = bottom, low = top;
        for (const auto& v : mesh.vertices) {
            const float y = (toWorld * glm::vec4(v.x, v.y, 0, 1)).y;
            high = std::max(high, y);
            low = std::min(low, y);
        }
        EXPECT_GT((top - high) / (top - bottom), kRim) << where << ": [" << name->GetText() << "] meets the rim";
        EXPECT_LT((top - low) / (top - bottom), kRarityLine)
            << where << ": [" << name->GetText() << "] meets the rarity line";
    };
    // Each language at each window shape, the letters drawn at its scale.
    auto eachLook = [&](const std::function<void()>& check) {
        for (const char* language : {Translator::kDefaultLanguage, Translator::kPersian})
            for (auto [w, h] : kWindowSizes) {
                SCOPED_TRACE(fmt::format("{} at {}x{}", language, w, h));
                Translator::Default().SetCurrentLanguage(language);
                engine::Screen::SetSize(w, h);
                Frames(3);
                check();
            }
        Translator::Default().SetCurrentLanguage(Translator::kDefaultLanguage);
        Frames(2);
    };
    CardDisplay* offered = OfferLongbowmen(c);
    ASSERT_NE(offered, nullptr);
    eachLook([&] { expectOnPlate(offered->txtName.Get(), "in the picker"); });
    ASSERT_NE(offered->txtName->GetText().find("bowman"), std::string::npos) << offered->txtName->GetText();
    OpenPicker()->OnSelectedCard(offered);
    Frames(5);
    ASSERT_NE(Card(c, "Troop.Skr.Longbowman"), nullptr);
    eachLook([&] {
        int names = 0;
        for (CardBattle* card : c->CardBar()->nodePlayer->GetObject()->GetComponentsInChildren<CardBattle>()) {
            if (!card->txtName || !card->txtName->GetObject()->ActiveInHierarchy()) continue;
            ++names;
            SCOPED_TRACE(card->CharId());
            expectOnPlate(card->txtName.Get(), "on the army bar");
            EXPECT_GE(card->txtName->AppliedFontSize(), 28) << "[" << card->txtName->GetText() << "]";
        }
        EXPECT_GE(names, 5);
    });
}

// The remote's frame goes round each of the picker's cards a little outside
// it, at every window shape: its band passes above the troop card's rarity
// tab and the general's crown on the card's top edge rather than over them,
// and the card's own mark stands where the frame does, so the two draw as one.
TEST_F(StageInfoScreen, ThePickersFrameGoesRoundItsCardsClearOfTheirTabAndCrown) {
    PutStage();
    StageInfoController* c = Enter();
    ASSERT_NE(c, nullptr);
    DpadInput::DpadIndicator* indicator = DpadInput::DpadManager::SceneIndicator();
    ASSERT_NE(indicator, nullptr);
    for (const std::string slot : {"Troop.Skr.Bowman", "General.Inf.Caldor"}) {
        SCOPED_TRACE(slot);
        CardBattle* card = Card(c, slot);
        ASSERT_NE(card, nullptr);
        c->CardBar()->OnCardRequestChange(card);
        Frames(5);
        Popup_SelectCard_Conquer* picker = OpenPicker();
        ASSERT_NE(picker, nullptr);
        const auto listed = picker->ListedCards();
        ASSERT_FALSE(listed.empty());
        for (auto [w, h] : kWindowSizes) {
            SCOPED_TRACE(fmt::format("{}x{}", w, h));
            engine::Screen::SetSize(w, h);
            Frames(3);
            for (int pass = 0; pass < 2; ++pass)
                for (engine::Object* root : world->Roots()) engine::LayoutSystem::Run(*root);
            for (CardDisplay* shown : listed) {
                const std::string name = shown->CharId();
                engine::Object* select = shown->btnSelect->GetObject();
                auto* item = select->GetComponent<DpadInput::DpadItem>();
                ASSERT_NE(item, nullptr);
                indicator->Show(item);
                ExpectFrameRoundCard(indicator, select, name);
            }
        }
        picker->Close();
        Frames(5);
    }
}

// The army tabs over the card bar: the tab of the row shown stands raised,
// the other lowered, whichever tab was pressed last.
TEST_F(StageInfoScreen, TheTabOfTheArmyShownStandsChosen) {
    PutStage();
    StageInfoController* c = Enter();
    ASSERT_NE(c, nullptr);
    StageInfoLayer_Conquer* layer = Layer(c);
    ASSERT_NE(layer, nullptr);
    auto* mine = layer->_btnPlayerInfo->GetComponent<engine::Image>();
    auto* theirs = layer->_btnEnemyInfo->GetComponent<engine::Image>();
    ASSERT_NE(mine, nullptr);
    ASSERT_NE(theirs, nullptr);
    engine::Sprite* chosen = engine::Resources::Load<engine::Sprite>("art/ui/tab_active").Get();
    engine::Sprite* other = engine::Resources::Load<engine::Sprite>("art/ui/tab_inactive").Get();
    ASSERT_NE(chosen, other);
    EXPECT_EQ(mine->GetSprite(), chosen);
    EXPECT_EQ(theirs->GetSprite(), other);
    for (bool enemy : {true, false, true}) {
        if (enemy)
            layer->OnShowEnemyCardsClick();
        else
            layer->OnShowPlayerCardsClick();
        Frames(2);
        EXPECT_EQ(c->CardBar()->nodeEnemy->GetObject()->ActiveSelf(), enemy);
        EXPECT_EQ(mine->GetSprite(), enemy ? other : chosen) << enemy;
        EXPECT_EQ(theirs->GetSprite(), enemy ? chosen : other) << enemy;
    }
}

TEST_F(StageInfoScreen, TheTroopSizeComesFromFreshResearchLevels) {
    // Read once at level 0, then researched: the screen must not use the stale model.
    EXPECT_EQ(research->Player_GetTech("Tech_Eco_Troop")->Value(), 1);
    auto tech = std::make_shared<TechProgressData>();
    tech->Id = "Tech_Eco_Troop";
    tech->Level = 1;
    player->Data().Set<TechProgressData>("Tech_Eco_Troop", tech);
    PutStage();
    StageInfoController* c = Enter();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(Layer(c)->InitCharSize(), 6);
    EXPECT_EQ(c->CardBar()->FixedInitSize(), 6);
}

// Handed something other than a stage's bundle, the screen says so and
// comes up as it does without one: its army, the troop size from research.
TEST_F(StageInfoScreen, ABundleOfAnotherKindIsLoggedAndTheScreenStillComesUp) {
    PutStage();
    std::vector<std::string> errors;
    const int sink = engine::log::AddSink([&](engine::LogLevel level, std::string_view tag, std::string_view) {
        // Sounds cannot load without a sound output here; they are not the point.
        if (level >= engine::LogLevel::Error && tag != "audio") errors.emplace_back(tag);
    });
    BaseController::Controller()->LoadScene(SceneType::StageInfo, false,
                                            std::make_shared<BundleData>(std::string("Campaign.1.Stage.2")));
    Frames(30);
    engine::log::RemoveSink(sink);
    auto* c = dynamic_cast<StageInfoController*>(BaseController::Controller());
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(errors, std::vector<std::string>{"stageinfo"});
    ASSERT_TRUE(Layer(c)->GetObject()->ActiveSelf());
    EXPECT_EQ(Layer(c)->InitCharSize(), 4);
    EXPECT_NE(Card(c, "Troop.Skr.Bowman"), nullptr);
}

TEST_F(StageInfoScreen, WithoutStageDataTheRecordsFieldIsShown) {
    PutStage();
    record->StageData = nullptr;
    record->SetEnviroment(std::shared_ptr<BattleEnvironment>(BattleEnvironment::Create("Environment.Desert.Default"),
                                                             [](BattleEnvironment*) {}));
    StageInfoController* c = Enter();
    ASSERT_NE(c, nullptr);
    ASSERT_NE(c->Environment(), nullptr);
    EXPECT_EQ(c->Environment(), record->Enviroment().get());
    EXPECT_EQ(c->Battle()->_background->GetSprite(), c->Environment()->Background());
}

// A screen given a troop-size tip button and a place for it opens the
// troop-size tip on a click; one without the place opens nothing.
TEST_F(StageInfoScreen, TheTroopSizeTipOpensOnAClickOnlyWithAPlaceForIt) {
    for (const bool placed : {true, false}) {
        SCOPED_TRACE(placed);
        engine::Button* tip = nullptr;
        engine::Transform* at = nullptr;
        auto shipped = engine::SceneLoader::Builder();
        world->SetSceneBuilder([&](engine::World& w, const std::string& name) {
            if (!shipped(w, name)) return false;
            if (name != "StageInfo") return true;
            auto layers = w.FindObjectsOfType<StageInfoLayer>();
            EXPECT_EQ(layers.size(), 1u);
            if (layers.empty()) return true;
            StageInfoLayer* layer = layers.front();
            tip = w.CreateObject("TipButton", layer->GetObject())->AddComponent<engine::Button>();
            layer->_troopToolTip = tip;
            if (placed) {
                at = w.CreateObject("TipPlace", layer->GetObject())->GetTransform();
                at->SetPosition({1.5f, -2, 0});
                layer->_troopToolTipPos = at;
            }
            return true;
        });
        PutStage();
        ASSERT_NE(Enter(), nullptr);
        ASSERT_NE(tip, nullptr);
        ASSERT_EQ(Qirv::UI::GameCanvas::CurrentTip(), nullptr);
        tip->onClick.Invoke();
        Frames(2);
        engine::Object* shown = Qirv::UI::GameCanvas::CurrentTip();
        if (!placed) {
            EXPECT_EQ(shown, nullptr);
            continue;
        }
        ASSERT_NE(shown, nullptr);
        bool worded = false;
        for (auto* text : shown->GetComponentsInChildren<engine::Text>())
            worded = worded || text->GetText().find("How many soldiers this troop brings") != std::string::npos;
        EXPECT_TRUE(worded) << "the tip shows the troop-size words";
        Qirv::UI::GameCanvas::CloseTip();
        Frames(1);
    }
}

TEST_F(StageInfoScreen, BackLeadsToTheMapOfTheChapterAndOtherBattlesToTheCity) {
    engine::Register<MapProbe>();
    std::vector<std::string> loaded;
    auto shipped = engine::SceneLoader::Builder();
    world->SetSceneBuilder([&](engine::World& w, const std::string& name) {
        loaded.push_back(name);
        if (name != "Campaign" && name != "Conquer" && name != "City") return shipped(w, name);
        engine::Object* o = w.CreateUnbuilt("Probe");
        o->AddComponent<MapProbe>();
        w.FinishBuilding(o);
        return true;
    });
    const std::pair<BattleType, std::string> cases[] = {
        {BattleType::Campaign, "Campaign"}, {BattleType::Conquer, "Conquer"}, {BattleType::Arena, "City"}};
    for (const auto& [type, scene] : cases) {
        PutStage();
        record->SetBattleType(type);
        StageInfoController* c = Enter();
        ASSERT_NE(c, nullptr);
        MapProbe::received = nullptr;
        loaded.clear();
        Layer(c)->OnRetreatClick();
        Frames(90);
        ASSERT_FALSE(loaded.empty());
        EXPECT_EQ(loaded.back(), scene);
        if (type == BattleType::Campaign) {
            ASSERT_NE(MapProbe::received, nullptr);
            const auto* parts = MapProbe::received->As<std::vector<std::any>>();
            ASSERT_NE(parts, nullptr);
            ASSERT_EQ(parts->size(), 2u);
            EXPECT_EQ(std::any_cast<std::string>((*parts)[0]), "Campaign.1");
            EXPECT_TRUE(std::any_cast<bool>((*parts)[1]));
        }
    }
}

}  // namespace

TEST(StageInfoTroopSize, RoundsHalfToEven) {
    const std::pair<float, int> cases[] = {{1, 4}, {2, 6}, {2.5f, 6}, {3.5f, 10}, {1.4f, 4}};
    for (auto [value, size] : cases) EXPECT_EQ(StageInfoTroopSize(value), size) << value;
}

TEST(StageInfoBattleScene, EachKindOfBattleHasItsScene) {
    const std::pair<BattleType, int> cases[] = {{BattleType::Training, int(SceneType::BattleTraining)},
                                                {BattleType::Campaign, int(SceneType::BattleArena)},
                                                {BattleType::Conquer, int(SceneType::BattleArena)},
                                                {BattleType::KingChallenge, int(SceneType::BattleArena)},
                                                {BattleType::Friendly, -1},
                                                {BattleType::Tutorial, -1}};
    for (auto [type, scene] : cases) {
        SceneType got = SceneType::Loading;
        bool has = StageInfoController::BattleSceneOf(type, got);
        EXPECT_EQ(has ? int(got) : -1, scene) << int(type);
    }
}

namespace {

TEST_F(StageInfoScreen, AConquestStageBringsItsTroopSizeAndForbiddenTroop) {
    auto tech = std::make_shared<TechProgressData>();
    tech->Id = "Tech_Eco_Troop";
    tech->Level = 3;
    player->Data().Set<TechProgressData>("Tech_Eco_Troop", tech);
    PutStage();
    record->SetBattleType(BattleType::Conquer);
    auto conquest = std::make_shared<Bundle_StageInfo_Conquer>();
    conquest->_type = StageInfoType::Conquer;
    conquest->_initCharSize = 8;
    conquest->_fobiddenTroop = "skr";
    BaseController::Controller()->LoadScene(SceneType::StageInfo, false,
                                            std::make_shared<BundleData>(std::shared_ptr<Bundle_StageInfo>(conquest)));
    Frames(30);
    auto* c = dynamic_cast<StageInfoController*>(BaseController::Controller());
    ASSERT_NE(c, nullptr);
    // The bundle's size, not the research's (which would give 10).
    EXPECT_EQ(Layer(c)->InitCharSize(), 8);
    EXPECT_EQ(Layer(c)->FobbidenTroop(), "skr");
    EXPECT_EQ(Card(c, "Troop.Skr.Bowman"), nullptr);
    EXPECT_NE(Card(c, "Troop.Inf.Swordsman"), nullptr);
}

}  // namespace

namespace {

TEST_F(StageInfoScreen, TheDefenceSetUpPutsThePlayerOnTheRightAndGoesBackToTheCity) {
    engine::Register<MapProbe>();
    record->SetEnviroment(std::shared_ptr<BattleEnvironment>(BattleEnvironment::Create("Environment.Desert.Default"),
                                                             [](BattleEnvironment*) {}));
    record->SetBattleType(BattleType::Arena);
    std::vector<std::string> loaded;
    auto shipped = engine::SceneLoader::Builder();
    world->SetSceneBuilder([&](engine::World& w, const std::string& name) {
        loaded.push_back(name);
        if (name == "City") {
            engine::Object* o = w.CreateUnbuilt("Probe");
            o->AddComponent<MapProbe>();
            w.FinishBuilding(o);
            return true;
        }
        if (name != "StageInfo_Defensive") return shipped(w, name);
        // The defence scene as its layout would have it: a field, a bar, the controller.
        engine::Object* field = w.CreateUnbuilt("Field");
        field->AddComponent<engine::SpriteRenderer>();
        auto* preview = field->AddComponent<BattlePreview>();
        preview->_background = field->GetComponent<engine::SpriteRenderer>();
        for (const char* side : {"Left", "Right"}) {
            engine::Object* a = w.CreateUnbuilt(side, field);
            (std::string(side) == "Left" ? preview->_leftArmy : preview->_rightArmy) = a->AddComponent<ArmyPreview>();
        }
        engine::Object* canvas = Stage(w);
        auto* bar = w.CreateUnbuilt("Bar", canvas)->AddComponent<StageInfo_CardBar>();
        auto* c = canvas->AddComponent<StageInfoController_Defensive>();
        c->_battle = preview;
        c->_cardBar = bar;
        w.FinishBuilding(field);
        w.FinishBuilding(canvas);
        return true;
    });
    BaseController::Controller()->LoadScene(SceneType::StageInfo_Defensive, false, nullptr);
    Frames(3);
    auto* c = dynamic_cast<StageInfoController_Defensive*>(BaseController::Controller());
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->Battle()->GetArmyByTeam(Team::Player), c->Battle()->_rightArmy.Get());
    EXPECT_EQ(c->_cardBar->PlayerSide(), BattleSide::Right);
    EXPECT_EQ(c->Battle()->_background->GetSprite(), record->Enviroment()->Background());
    loaded.clear();
    c->BackScene();
    Frames(90);
    ASSERT_FALSE(loaded.empty());
    EXPECT_EQ(loaded.back(), "City");
}

}  // namespace

namespace {

// The base layer's army operations, which the other pre-battle screens use.
TEST_F(StageInfoScreen, TheArmyOperationsKeepEntriesFiguresAndSizeTogether) {
    PutStage();
    StageInfoController* c = Enter();
    ASSERT_NE(c, nullptr);
    StageInfoLayer_Conquer* layer = Layer(c);
    ArmyPreview* mine = c->Battle()->GetArmyByTeam(Team::Player);
    const int before = layer->CharSizeQuantity();

    // Taking more horsemen than there are takes only the four there are (two places each).
    layer->ChangePlayerChar("Troop.Cav.Horseman", 1, 10, 0);
    EXPECT_EQ(layer->CharSizeQuantity(), before - 4 * 2);
    EXPECT_EQ(Find(layer->PlayerArmyData(), "Troop.Cav.Horseman")->_quantity, 0);
    EXPECT_TRUE(mine->UnitsOf("Troop.Cav.Horseman").empty());
    // A general never counts toward the size.
    layer->ChangePlayerChar("General.Inf.Caldor", 1, 1, 3);
    EXPECT_EQ(layer->CharSizeQuantity(), before - 8);
    EXPECT_EQ(Find(layer->PlayerArmyData(), "General.Inf.Caldor")->_quantity, 3);

    // A five-slot army chosen: troops at 0 whatever they held, the hero slots filled.
    auto army = std::make_shared<ArmyData_Server>();
    auto slot = [](const char* id, int q) {
        auto s = std::make_shared<CharData_Server>();
        s->SetCharId(id);
        s->SetLevel(1);
        s->SetQuantity(q);
        return s;
    };
    army->Inf = slot("Troop.Inf.Pikeman", 5);
    army->Skr = slot("Troop.Skr.Longbowman", 0);
    army->Cav = slot("Troop.Cav.Horseman", 3);
    army->Adv = slot("Advisor.None.Vesperin", 1);
    layer->OnPlayerArmySelected(army);
    EXPECT_EQ(army->Inf->Quantity(), 0);
    EXPECT_EQ(army->Cav->Quantity(), 0);
    ASSERT_EQ(layer->PlayerArmyData().charDatas.size(), 3u);
    for (const auto& e : layer->PlayerArmyData().charDatas) EXPECT_EQ(e->_quantity, 0) << e->_charId;
    EXPECT_TRUE(mine->UnitsOf("Troop.Inf.Pikeman").empty());
    ASSERT_NE(layer->PlayerArmyData().advisorData, nullptr);
    EXPECT_EQ(layer->PlayerArmyData().advisorData->_charId, "Advisor.None.Vesperin");

    // The whole of a stored army put on and taken off again.
    army->Inf->SetQuantity(4);
    layer->Add_Or_Remove_PlayerChar(army, true);
    EXPECT_EQ(mine->UnitsOf("Troop.Inf.Pikeman").size(), 4u);
    layer->Add_Or_Remove_PlayerChar(army, false);
    EXPECT_TRUE(mine->UnitsOf("Troop.Inf.Pikeman").empty());
    EXPECT_EQ(layer->PlayerArmyData().advisorData, nullptr);

    // A troop readied without units leaves an empty entry and no figure; a
    // general set alone stands on the field and takes no place.
    const int size = layer->CharSizeQuantity();
    layer->InitData_Troop(Team::Player, "Troop.Skr.Chukonu", 2);
    ASSERT_NE(Find(layer->PlayerArmyData(), "Troop.Skr.Chukonu"), nullptr);
    EXPECT_EQ(Find(layer->PlayerArmyData(), "Troop.Skr.Chukonu")->_quantity, 0);
    EXPECT_EQ(Find(layer->PlayerArmyData(), "Troop.Skr.Chukonu")->_level, 2);
    EXPECT_TRUE(mine->UnitsOf("Troop.Skr.Chukonu").empty());
    EXPECT_EQ(layer->CharSizeQuantity(), size);
    layer->SetGeneral(Team::Player, "General.Skr.Orwyn", 4);
    ASSERT_NE(Find(layer->PlayerArmyData(), "General.Skr.Orwyn"), nullptr);
    EXPECT_EQ(Find(layer->PlayerArmyData(), "General.Skr.Orwyn")->_quantity, 1);
    EXPECT_EQ(mine->UnitsOf("General.Skr.Orwyn").size(), 1u);
    EXPECT_EQ(layer->CharSizeQuantity(), size);

    // Taking figures off the field alone leaves the army and its size as they were.
    layer->ChangePlayerChar("Troop.Inf.Pikeman", 1, 0, 4);
    const int withPikemen = layer->CharSizeQuantity();
    ASSERT_EQ(mine->UnitsOf("Troop.Inf.Pikeman").size(), 4u);
    ArmyPreview* theirs = c->Battle()->GetArmyByTeam(Team::Enemy);
    const size_t theirFigures = theirs->UnitsOf("Troop.Inf.Pikeman").size();
    layer->RemoveBattleChar(Team::Player, 1, 3, "Troop.Inf.Pikeman");
    EXPECT_EQ(mine->UnitsOf("Troop.Inf.Pikeman").size(), 1u);
    EXPECT_EQ(theirs->UnitsOf("Troop.Inf.Pikeman").size(), theirFigures);
    EXPECT_EQ(Find(layer->PlayerArmyData(), "Troop.Inf.Pikeman")->_quantity, 4);
    EXPECT_EQ(layer->CharSizeQuantity(), withPikemen);
}

}  // namespace

namespace {

TEST_F(StageInfoScreen, TheOpponentHeaderShowsOnlyAScoutedArenaDefender) {
    PutStage();
    StageInfoController* c = Enter();
    ASSERT_NE(c, nullptr);
    StageInfoLayer* layer = c->GetLayer();
    ASSERT_NE(layer, nullptr);
    engine::Object* header = world->CreateObject("RaidHeader");
    header->SetParent(layer->GetObject(), false);
    auto* hud = header->AddComponent<RaidRewardHud>();
    engine::Object* name = world->CreateObject("Name");
    name->SetParent(header, false);
    hud->txtEnemyName = name->AddComponent<engine::Text>();
    layer->_raidRewardHud = hud;

    auto defender = std::make_shared<ScoutData>();
    defender->DefenderProfile = std::make_shared<ProfileData>();
    defender->DefenderProfile->DisplayName = "Orsolan _4k2x9q";  // shown without its suffix
    struct Row {
        BattleType type;
        bool scouted;
        bool shown;
    };
    for (Row row : {Row{BattleType::Arena, true, true}, Row{BattleType::Arena, false, false},
                    Row{BattleType::Campaign, true, false}}) {
        SCOPED_TRACE(int(row.type));
        header->SetActive(true);
        hud->txtEnemyName->SetText("");
        record->SetBattleType(row.type);
        record->SetDefenderData(row.scouted ? defender : nullptr);
        layer->ShowRaidHeader();
        EXPECT_EQ(header->ActiveSelf(), row.shown);
        EXPECT_EQ(hud->txtEnemyName->GetText(), row.shown ? "Orsolan" : "");
    }
    record->SetDefenderData(nullptr);
}

}  // namespace
