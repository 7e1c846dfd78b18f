/*
 * Checks campaign progress, the cached hero models and the small record models. The campaign tests
 * mount a content with one chapter, one complete general and one whose card is missing, then write
 * stage scores into the default player and read them back through CampaignData and ChapterModel.
 * Hero models also need a current DatabaseManager for their battle values. The record tests at the
 * end need no content.
 */
#include "data/models/ModelLookups.h"

#include <gtest/gtest.h>

#include <climits>

#include "../master/MasterFixture.h"
#include "data/army/CharData_Server.h"
#include "data/campaign/CampaignData.h"
#include "data/player/Player.h"
#include "data/records/CampaignProgressData.h"

namespace {

class CampaignTest : public MasterDataTest {
protected:
    // Order matters: the files must be mounted before the caches load from them. The campaign
    // cache is emptied here because the base fixture does not reset it, and the player is created
    // so that scores have somewhere to go.
    void SetUp() override {
        MasterDataTest::SetUp();
        Files files = {
            {"bundles/card/Card.Caldor.yaml", "type: CardAsset\nCardId: Card.Caldor\nRarity: Epic\n"},
            {"bundles/character_asset/General.Inf.Caldor.yaml",
             "type: CharacterAsset\n_cardId: Card.Caldor\n_healthFloatAsset: v/Hp\n_charSize: OO\n_formUnit: L\n"},
            {"bundles/character_asset/General.Inf.Cardless.yaml", "type: CharacterAsset\n_cardId: Card.None\n"},
            {"v/Hp.yaml", "type: FloatValueAsset\n"},
            {"BattleData_Container.yaml", "type: FloatValueAsset_Container\nvalues: [v/Hp]\n"},
            {"stages/S0.yaml", "type: StageData_Editor\nStageId: Campaign.4.Stage.0\n"},
            {"stages/S1.yaml", "type: StageData_Editor\nStageId: Campaign.4.Stage.1\n"},
            {"stages/S11.yaml", "type: StageData_Editor\nStageId: Campaign.4.Stage.11\n"},
            {"bundles/campaign/Asset.Campaign.4.yaml",
             "type: ChapterAsset\n_chapterId: {_value: Campaign.4}\n_stages: [stages/S0, stages/S1, stages/S11]\n"},
        };
        Mount(files);
        CampaignData::CampaignCache().Reset();
        CampaignData::CampaignCache().Load();
        CardAsset::Cache().Load();
        CharacterAsset::LoadBundle();
        Player::Create("Tester");
    }
    // Clears what this class added before the base class drops the shared caches and resources.
    void TearDown() override {
        CampaignData::CampaignCache().Reset();
        Player::ClearDefaultData(false);
        MasterDataTest::TearDown();
    }
    // Puts a new record in place of any earlier one for the stage. It writes to the default
    // player, so SetUp must have run.
    static void Stars(const std::string& stage, int score) {
        auto r = std::make_shared<CampaignProgressData>();
        r->Score = score;
        Player::Default()->Data().Set(stage, r);
    }
};

TEST_F(CampaignTest, ChaptersCountStarsAndNeedAStarOnTheirLastStage) {
    ChapterAsset* asset = CampaignData::GetChapterAsset("Campaign.4");
    ASSERT_NE(asset, nullptr);
    EXPECT_EQ(asset->ChapterId(), "Campaign.4");
    // Three stages with up to 3 stars each. The last stage is numbered 11, so the number cannot be
    // used as a count.
    EXPECT_EQ(asset->MaxCrown(), 9);
    EXPECT_EQ(CampaignData::GetChapterAsset("Campaign.5"), nullptr);

    Stars("Campaign.4.Stage.0", 3);
    // A record with 0 stars means the last stage was played but not passed, so the chapter stays
    // open.
    Stars("Campaign.4.Stage.11", 0);
    ChapterModel chapter("Campaign.4");
    EXPECT_EQ(chapter.StarCount(), 3);
    EXPECT_FALSE(chapter.Completed());
    EXPECT_FALSE(CampaignData::CheckChapterCompleted("Campaign.4"));

    // The static check and IsLastStage_Completed read the player's record now, while the model
    // keeps its completion flag and its star total from when it was made. RefreshStar brings the
    // total up to 3 + 1 = 4.
    Stars("Campaign.4.Stage.11", 1);
    EXPECT_TRUE(CampaignData::CheckChapterCompleted("Campaign.4"));
    EXPECT_TRUE(chapter.IsLastStage_Completed());
    EXPECT_FALSE(chapter.Completed());  // fixed when the model was made
    EXPECT_EQ(chapter.StarCount(), 3);
    chapter.RefreshStar();
    EXPECT_EQ(chapter.StarCount(), 4);
    // The sum INT_MAX + 3 + 1 does not fit an int, so the total has to stop at INT_MAX.
    Stars("Campaign.4.Stage.1", INT_MAX);  // a damaged save
    chapter.RefreshStar();
    EXPECT_EQ(chapter.StarCount(), INT_MAX);
    Stars("Campaign.4.Stage.1", 0);

    // The lookup returns the chapter's own stage object, not a copy, and needs the whole id to
    // match.
    EXPECT_EQ(ModelLookups::GetStageModel(&chapter, "Campaign.4.Stage.1"), chapter.StageModels()[1].get());
    EXPECT_EQ(ModelLookups::GetStageModel(&chapter, "Campaign.4.Stage.2"), nullptr);
    EXPECT_EQ(ModelLookups::GetStageModel(nullptr, "Campaign.4.Stage.1"), nullptr);

    ChapterModel missing("Campaign.9");
    EXPECT_EQ(missing.LastStage(), nullptr);
    EXPECT_FALSE(missing.Completed());
}

TEST_F(CampaignTest, TheLastChapterCountsCompletedChaptersFromTheFirst) {
    EXPECT_EQ(CampaignData::GetLastChapter(), 0);
    // Chapter 2 alone counts for nothing while chapter 1 is open. Once 1 and 3 are done the
    // unbroken run reaches 3.
    Stars("Campaign.2.Stage.9", 2);
    EXPECT_EQ(CampaignData::GetLastChapter(), 0);
    Stars("Campaign.1.Stage.9", 1);
    Stars("Campaign.3.Stage.9", 1);
    EXPECT_EQ(CampaignData::GetLastChapter(), 3);
    // Its id begins with that of the completed Campaign.1 and must not be mistaken for it.
    EXPECT_FALSE(CampaignData::CheckChapterCompleted("Campaign.11"));
}

TEST_F(CampaignTest, HeroModelsAreCachedPerCharacterAndLevel) {
    DatabaseManager db;
    DatabaseManager::SetCurrent(&db);
    db.LoadBattleDataContainer(R"({"Data": {"Hp": 100}})");
    ModelLookups lookups;
    int next = 10000;
    // The counter is raised before it is returned, so the first model gets 10001.
    lookups.SetIdGenerator([&] { return ++next; });
    auto a = lookups.GetHeroModel("General.Inf.Caldor", 5);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(lookups.GetHeroModel("General.Inf.Caldor", 5), a);
    auto b = lookups.GetHeroModel("General.Inf.Caldor", 3);
    EXPECT_NE(b, a);
    EXPECT_EQ(a->_level, 5);
    EXPECT_EQ(a->_id, 10001);
    EXPECT_EQ(a->_name, "Caldor");
    EXPECT_EQ(a->_class, CharClass::Inf);
    EXPECT_EQ(a->_rarity, CardRarity::Epic);
    EXPECT_EQ(a->_charSize, 2);
    EXPECT_EQ(a->_formUnit, 6);
    // Level 3 is two steps above level 1, and 121 fits 10 percent a step: 100 x 1.1 x 1.1.
    EXPECT_FLOAT_EQ(static_cast<HeroModel&>(*b)._hp, 121);
    EXPECT_EQ(lookups.GetCharModel("General.Inf.Caldor_Lv5"), a);

    // An advisor is recognised whatever the case of its prefix and needs no character asset. It
    // takes the fixed pattern id instead of one from the generator.
    auto advisor = lookups.GetHeroModel("ADVISOR.None.Luomei", 2);
    ASSERT_NE(dynamic_cast<AdvisorModel*>(advisor.get()), nullptr);
    EXPECT_EQ(advisor->_id, CharModel::PATTERN_ID);
    EXPECT_EQ(advisor->PowerValue(), 0);

    EXPECT_EQ(lookups.GetHeroModel("General.Inf.Nobody", 1), nullptr);
    EXPECT_EQ(lookups.GetHeroModel("General.Inf.Cardless", 1), nullptr);
    EXPECT_EQ(lookups.GetCharModel("General.Inf.Nobody_Lv1"), nullptr);
    // The key is already taken by the level 5 model, and adding must refuse rather than replace
    // it.
    EXPECT_FALSE(lookups.AddCharModel("General.Inf.Caldor_Lv5", b));
}

TEST(RecordModels, SmallRecords) {
    CasualtyModel c;
    EXPECT_EQ(c.Level(), 1);
    EXPECT_FALSE(c.IsEmpty());
    EXPECT_FALSE(c.Compare(c, CharDataCompareType::Exactly));
    StageResultCache none(1, 3, nullptr);
    EXPECT_TRUE(none.RewardItems().empty());
    std::vector<RewardItemData> items{RewardItemData("Resource.Gold", 5)};
    StageResultCache some(0, 2, &items);
    // The cache copied the list when it was made, so clearing the source leaves its one item in
    // place.
    items.clear();
    EXPECT_EQ(some.RewardItems().size(), 1u);
    MissionData m;
    m.Goal = 3;
    m.Value = 3;
    EXPECT_TRUE(m.Completed());
}

TEST(RecordModels, ALossWrittenThroughTheSlotInterfaceCopiesIntoAStoredSlot) {
    CasualtyModel loss;
    // Writing through the interface and reading the fields shows that each setter reaches its own
    // field; four different values would expose a mix-up.
    ICharData& slot = loss;
    slot.SetCharId("Troop.Skr.Bowman");
    slot.SetQuantity(9);
    slot.SetLevel(4);
    slot.SetTrainLevel(2);
    EXPECT_EQ(loss._charId, "Troop.Skr.Bowman");
    EXPECT_EQ(loss._quantity, 9);
    EXPECT_EQ(loss._level, 4);
    EXPECT_EQ(loss._trainLevel, 2);
    const CharData_Server stored(slot);
    EXPECT_EQ(stored.Id, "Troop.Skr.Bowman");
    EXPECT_EQ(stored.Qty, 9);
    EXPECT_EQ(stored.Lvl, 4);
    EXPECT_EQ(stored.TrainLvl, 2);
}

}  // namespace
