/*
 * Checks how a card's display model is filled from each of its sources: a card id, an army slot or
 * a shop offer. Create joins the card and character assets that the fixture mounts with the
 * source's own numbers, and returns null when an asset is missing. A model made from a card id
 * follows the player's progress record, but only when RefreshProgress is called; models from a
 * slot or an offer keep their level through that call.
 */
#include "data/economy/CardDisplayModel.h"

#include <gtest/gtest.h>

#include "../master/MasterFixture.h"
#include "data/army/CharData_Server.h"
#include "data/army/GameUtils_NewCards.h"
#include "data/player/Player.h"
#include "data/records/CardProgressData.h"

namespace {

class CardModelTest : public MasterDataTest {
protected:
    // The files must be mounted before the card and character bundles are loaded from them.
    // Upgrade rows exist for levels 1 and 2 only, which makes 2 the top level, and Troop.Skr.Lost
    // names a card that is not mounted.
    void SetUp() override {
        MasterDataTest::SetUp();
        Mount({
            {"bundles/card/Card.Bowman.yaml",
             "type: CardAsset\nCardId: Card.Bowman\nRarity: Rare\nCharId: Troop.Skr.Bowman\ndisplayName: card.bowman\n"},
            {"bundles/character_asset/Troop.Skr.Bowman.yaml", "type: CharacterAsset\n_cardId: Card.Bowman\n"},
            {"bundles/character_asset/Troop.Skr.Lost.yaml", "type: CharacterAsset\n_cardId: Card.Lost\n"},
            {"CardUpgradeData_Container.yaml",
             "type: CardUpgradeData_Container\nData:\n  Card.Rare.1: {CardReq: 2}\n  Card.Rare.2: {CardReq: 4}\n"},
        });
        CardAsset::Cache().Load();
        CharacterAsset::LoadBundle();
        Player::Create("Tester");
        GameUtils::FlagNewCard_Save({});
    }
    void TearDown() override {
        // The new-card flags are emptied here as well as in SetUp, so that a flag set by one test
        // does not reach the next.
        GameUtils::FlagNewCard_Save({});
        Player::ClearDefaultData(false);
        MasterDataTest::TearDown();
    }
};

TEST_F(CardModelTest, ACardNeverHeldGetsAZeroRecordThatIsReadAfterwards) {
    GameUtils::FlagNewCard_Save({"Card.Bowman"});
    auto m = CardDisplayModel::Create("Card.Bowman");
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->name, "card.bowman");
    EXPECT_EQ(m->rarity, CardRarity::Rare);
    EXPECT_EQ(m->charClass, CharClass::Skr);
    EXPECT_EQ(m->troopCount, 1);
    EXPECT_FALSE(m->Unlocked());
    EXPECT_TRUE(m->isNew);
    // The player had no record before, so the one found here was added by Create, with level 0.
    auto record = Player::GetData<CardProgressData>("Card.Bowman");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->Lvl, 0);
    EXPECT_EQ(m->GetNextLevelData()->CardReq, 2);  // level 0 looks up level 1
    EXPECT_EQ(m->GetCurrentLevelData(), nullptr);

    record->Lvl = 2;
    record->Qty = 9;
    GameUtils::FlagNewCard_Save({});
    EXPECT_TRUE(m->isNew);  // a snapshot
    // Takes in the level and count written through the record pointer above; until this call the
    // model would still show level 0.
    m->RefreshProgress();
    EXPECT_EQ(m->level, 2);
    EXPECT_EQ(m->cardCount, 9);
    EXPECT_EQ(m->GetNextLevelData(), nullptr);  // the top level
    EXPECT_FALSE(CardDisplayModel::Create("Card.Bowman")->isNew);
}

TEST_F(CardModelTest, AnArmySlotShowsItsOwnLevelAndNoProgress) {
    auto record = std::make_shared<CardProgressData>();
    // The player's record differs from the slot in both numbers, so a level of 7 or a count of 3
    // in the model would show that the wrong source was read.
    record->Lvl = 7;
    record->Qty = 3;
    Player::Default()->Data().Set("Card.Bowman", record);
    CharData_Server slot;
    slot.Id = "Troop.Skr.Bowman";
    slot.Lvl = 3;
    slot.Qty = 12;
    slot.TrainLvl = 4;
    auto m = CardDisplayModel::Create(slot);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->id, "Card.Bowman");
    EXPECT_EQ(m->level, 3);
    EXPECT_EQ(m->troopCount, 12);
    EXPECT_EQ(m->cardCount, 0);
    // The slot's training level of 4 is not taken over.
    EXPECT_EQ(m->trainLevel, 0);
    m->RefreshProgress();
    EXPECT_EQ(m->level, 3);

    CharData_Server other;
    other.TrainLvl = 9;
    m->level = 5;
    // Writes the character's id, not the card's, along with the model's current level and troop
    // count. TrainLvl is left as the caller had it, here 9.
    m->FillCharData(other);
    EXPECT_EQ(other.Id, "Troop.Skr.Bowman");
    EXPECT_EQ(other.Lvl, 5);
    EXPECT_EQ(other.Qty, 12);
    EXPECT_EQ(other.TrainLvl, 9);
}

TEST_F(CardModelTest, AShopOfferBringsItsQuantityAndThePlayersProgress) {
    ShopItemModel offer;
    offer._itemId = "Card.Bowman";
    offer._quantity = 20;
    auto m = CardDisplayModel::Create(offer);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->troopCount, 20);
    EXPECT_EQ(m->Mode, CardDisplayModel::CardDataFillMode::FromShopItem);
    // The record can be dereferenced because Create added it for the offer too. The refresh below
    // does not read its level 4 into the model.
    Player::GetData<CardProgressData>("Card.Bowman")->Lvl = 4;
    m->RefreshProgress();
    EXPECT_EQ(m->level, 0);
}

TEST_F(CardModelTest, MissingCardsAndCharactersGiveNoModel) {
    EXPECT_EQ(CardDisplayModel::Create("Card.Nobody"), nullptr);
    // A failed Create must not leave a progress record behind for a card that does not exist.
    EXPECT_EQ(Player::GetData<CardProgressData>("Card.Nobody"), nullptr);
    ShopItemModel offer;
    offer._itemId = "Card.Nobody";
    EXPECT_EQ(CardDisplayModel::Create(offer), nullptr);
    CharData_Server slot;
    slot.Id = "Troop.Skr.Nobody";
    EXPECT_EQ(CardDisplayModel::Create(slot), nullptr);
    slot.Id = "Troop.Skr.Lost";  // a character whose card is not shipped
    EXPECT_EQ(CardDisplayModel::Create(slot), nullptr);
    EXPECT_EQ(NewFaults(), 0);
}

}  // namespace
