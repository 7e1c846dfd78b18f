/*
 * Checks how one army moves between its forms: five named slots for storage, a flat list with a
 * separate advisor for battle, a designer asset, and JSON. The two builders below produce stored
 * slots and battle entries, which the tests convert, often back again, and then compare. Much of
 * what is pinned down is how each form treats a missing slot, a slot with a blank id and a slot
 * with no units, because the forms do not agree on these.
 */
#include <gtest/gtest.h>

#include "data/army/ArmiesData.h"
#include "data/army/ArmyData_Asset.h"
#include "data/army/ArmyData_Battle.h"
#include "data/army/ArmyData_Server.h"
#include "data/army/NoobArmyContainer_Asset.h"
#include "data/assets/DesignerArmy.h"
#include "data/records/BarrackHandler.h"
#include "foundation/json/JsonParser.h"
#include "foundation/json/JsonWriter.h"

namespace {

// Each call allocates a new object, so a test can edit one army's slot without touching another
// army.
std::shared_ptr<CharData_Server> Slot(const char* id, int lvl = 1, int qty = 1, int train = 0) {
    auto s = std::make_shared<CharData_Server>();
    s->Id = id;
    s->Lvl = lvl;
    s->Qty = qty;
    s->TrainLvl = train;
    return s;
}

// Only ids and numbers are filled in, so the character types seen in the battle form have to be
// worked out during conversion. Cavalry has an id but zero units on purpose: the first test needs
// that case.
ArmyData_Server FullArmy() {
    ArmyData_Server a;
    a.Inf = Slot("Troop.Inf.Spear", 2, 10, 1);
    a.Skr = Slot("Troop.Skr.Bow", 3, 8);
    a.Cav = Slot("Troop.Cav.Valkyrie", 1, 0);
    a.Gen = Slot("General.Inf.Caldor", 4);
    a.Adv = Slot("Advisor.None.Luomei", 5);
    return a;
}

// Type and class are passed separately from the id and may contradict it, which lets a test show
// which of them a conversion goes by. Level and training level keep their defaults.
std::shared_ptr<CharData_Battle> Entry(const char* id, CharType type, CharClass cls, int qty) {
    auto e = std::make_shared<CharData_Battle>();
    e->_charId = id;
    e->_charType = type;
    e->_charClass = cls;
    e->_quantity = qty;
    return e;
}

}  // namespace

TEST(ArmyForms, BattleFormListsTheGeneralFirstAndTheAdvisorApart) {
    ArmyData_Server army = FullArmy();
    ArmyData_Battle battle(army);
    // General plus three troops makes four; the advisor is not counted. This must be an ASSERT
    // because the lines below index into the list.
    ASSERT_EQ(battle.charDatas.size(), 4u);
    EXPECT_EQ(battle.charDatas[0]->_charId, "General.Inf.Caldor");
    EXPECT_EQ(battle.charDatas[0]->_charType, CharType::General);
    EXPECT_EQ(battle.charDatas[1]->_charId, "Troop.Inf.Spear");
    EXPECT_EQ(battle.charDatas[1]->_trainLevel, 1);
    EXPECT_EQ(battle.charDatas[3]->_quantity, 0) << "a troop with no units is still listed";
    EXPECT_EQ(battle.charDatas[3]->_sortValue, 0);
    ASSERT_NE(battle.advisorData, nullptr);
    EXPECT_EQ(battle.advisorData->_charType, CharType::Advisor);

    // And back: every slot equal, though the training level is not compared.
    ArmyData_Server back(battle);
    EXPECT_TRUE(back.Equals(army, CharDataCompareType::Exactly));
    // Checked by itself because an Exactly comparison would pass even if the training level were
    // lost.
    EXPECT_EQ(back.Inf->TrainLvl, 1);

    // A blank id and a null pointer are two ways to have no character, and both are dropped: the
    // list shrinks from four to three and the advisor becomes null.
    army.Gen->Id = "";
    army.Adv = nullptr;
    ArmyData_Battle noGeneral(army);
    EXPECT_EQ(noGeneral.charDatas.size(), 3u);
    EXPECT_EQ(noGeneral.advisorData, nullptr);
    ArmyData_Server roundTrip(noGeneral);
    EXPECT_EQ(roundTrip.Gen, nullptr) << "an empty slot comes back missing";

    ArmyData_Battle empty;
    // A default battle army does have an advisor object, with a blank id, whereas one converted
    // from an army without an advisor holds null. Readers have to allow for both.
    ASSERT_NE(empty.advisorData, nullptr);
    EXPECT_TRUE(empty.advisorData->_charId.empty());

    // A slot counts only when it holds an id, whatever its quantity.
    EXPECT_TRUE(ArmyData_Battle::ValidateData(army.Cav.get()));
    // The general's id was blanked above, while the cavalry slot that passes has an id and zero
    // units.
    EXPECT_FALSE(ArmyData_Battle::ValidateData(army.Gen.get()));
    EXPECT_FALSE(ArmyData_Battle::ValidateData(nullptr));
}

TEST(ArmyForms, ParseFilesEntriesByTheirStoredTypeAndClass) {
    ArmyData_Server army;
    army.Skr = Slot("Troop.Skr.Kept");
    // Two infantry entries compete and the later one wins, giving B with quantity 2. The cavalry
    // entry is not filed because its class is None, whatever its id says. The advisor inside the
    // list is passed over too, since that slot is filled from the second argument, and the null
    // entry is skipped.
    army.Parse({Entry("Troop.Inf.A", CharType::Troop, CharClass::Inf, 1),
                Entry("Troop.Inf.B", CharType::Troop, CharClass::Inf, 2),
                Entry("Troop.Cav.Unparsed", CharType::Troop, CharClass::None, 3),
                Entry("Advisor.None.L", CharType::Advisor, CharClass::None, 1),
                Entry("General.Cav.G", CharType::General, CharClass::Cav, 1), nullptr},
               Entry("", CharType::Advisor, CharClass::None, 1));
    ASSERT_NE(army.Inf, nullptr);
    EXPECT_EQ(army.Inf->Id, "Troop.Inf.B");
    EXPECT_EQ(army.Inf->Qty, 2);
    EXPECT_EQ(army.Cav, nullptr);
    EXPECT_EQ(army.Skr->Id, "Troop.Skr.Kept") << "Parse never clears a slot";
    EXPECT_EQ(army.Gen->Id, "General.Cav.G");
    EXPECT_EQ(army.Adv, nullptr) << "an advisor entry without an id fills nothing";

    // Here the id decides, not the stored type: all three entries claim to be troops, yet both
    // advisors are taken out of the list. Case is ignored and the last advisor wins, so one troop
    // remains.
    ArmyData_Battle all({Entry("Advisor.None.A", CharType::Troop, CharClass::None, 1),
                         Entry("Troop.Inf.T", CharType::Troop, CharClass::Inf, 1),
                         Entry("ADVISOR.None.B", CharType::Troop, CharClass::None, 1)});
    ASSERT_EQ(all.charDatas.size(), 1u);
    EXPECT_EQ(all.advisorData->_charId, "ADVISOR.None.B");
}

TEST(ArmyForms, ComparingSlotsAndArmies) {
    CharData_Server a, b;
    a.Lvl = 1;
    b.Lvl = 2;
    EXPECT_TRUE(a.Compare(b, CharDataCompareType::CharId)) << "two empty slots pass the id test";
    EXPECT_FALSE(a.Compare(b, CharDataCompareType::Level));
    b.Lvl = 1;
    b.Qty = 3;
    EXPECT_FALSE(a.Compare(b, CharDataCompareType::Exactly));
    // With quantities equal again, training levels of 0 and 9 still compare as equal.
    b.Qty = 0;
    b.TrainLvl = 9;
    EXPECT_TRUE(a.Compare(b, CharDataCompareType::Exactly));
    a.Id = "Troop.Inf.A";
    b.Id = "troop.inf.a";
    EXPECT_FALSE(a.Compare(b, CharDataCompareType::Level)) << "ids always count, case and all";

    ArmyData_Server x = FullArmy(), y = FullArmy();
    EXPECT_TRUE(x.Equals(y, CharDataCompareType::Exactly));
    // An empty slot object and a missing slot differ, even under the loosest comparison.
    y.Adv = std::make_shared<CharData_Server>();
    x.Adv = nullptr;
    EXPECT_FALSE(x.Equals(y, CharDataCompareType::CharId));
    y.Adv = nullptr;
    EXPECT_TRUE(x.Equals(y, CharDataCompareType::CharId));
    y.Inf->Qty = 99;
    EXPECT_TRUE(x.Equals(y, CharDataCompareType::CharId));
    EXPECT_FALSE(x.Equals(y, CharDataCompareType::Exactly));

    ArmyData_Server blank;
    blank.Inf = std::make_shared<CharData_Server>();
    // Units without an id do not make an army non-empty, but an advisor alone does.
    blank.Inf->Qty = 5;
    EXPECT_TRUE(blank.IsEmpty());
    blank.Adv = Slot("Advisor.None.L");
    EXPECT_FALSE(blank.IsEmpty());
}

TEST(ArmyForms, StoredJsonForm) {
    ArmyData_Server army = FullArmy();
    army.Id = "Army.Attack.1";
    army.Skr = nullptr;
    std::string json = Qirv::Json::JsonWriter::ToJson(army);
    // The 64 characters run just past the infantry object, which fixes its field order and shows
    // that no field follows TrainLvl.
    EXPECT_EQ(json.substr(0, 64), R"({"Inf":{"Id":"Troop.Inf.Spear","Lvl":2,"Qty":10,"TrainLvl":1},"S)");
    EXPECT_NE(json.find(R"("Skr":null)"), std::string::npos);
    EXPECT_EQ(json.find("Army.Attack"), std::string::npos) << "the record's own id is not inside it";
    auto back = Qirv::Json::JsonParser::Parse<ArmyData_Server>(std::string_view(json));
    EXPECT_EQ(back->Skr, nullptr);
    // The army's own id is not in the JSON, so this also shows that Equals does not look at it.
    EXPECT_TRUE(back->Equals(army, CharDataCompareType::Exactly));
}

TEST(ArmyForms, DesignerArmyAssetsHaveTheirFiveSlots) {
    ArmyData_Asset asset;
    EXPECT_EQ(asset.Inf.TroopName, "Inf");
    EXPECT_EQ(asset.Cav.TroopName, "Cav");
    EXPECT_EQ(asset.Gen.TroopName, "Gen");
    EXPECT_EQ(asset.Adv.TroopName, "Adv");
    NoobArmyContainer_Asset noob;
    noob.Data["starter"].push_back(engine::Ref<ArmyData_Asset>());
    EXPECT_EQ(noob.GetDataObject().at("starter").size(), 1u);
}

TEST(ArmyForms, AStagesArmyReadsThroughTheCommonInterfaces) {
    ArmyData_Editor stage;
    const IArmyData& army = stage;
    EXPECT_FALSE(army.IsEmpty()) << "a designer army is never empty, even with no slot filled";
    EXPECT_TRUE(army.Equals(FullArmy(), CharDataCompareType::Exactly));

    // The reference points into the stage itself, so the setters below change stage.Inf even
    // though the army is reached through a const interface.
    ICharData& inf = *army.Infantry();
    EXPECT_TRUE(inf.IsEmpty());
    inf.SetCharId("Troop.Inf.Spear");
    EXPECT_TRUE(inf.IsEmpty()) << "an id without units is empty";
    inf.SetQuantity(6);
    inf.SetLevel(3);
    inf.SetTrainLevel(2);
    EXPECT_FALSE(inf.IsEmpty());
    EXPECT_EQ(stage.Inf.Id, "Troop.Inf.Spear");
    EXPECT_EQ(stage.Inf.Qty, 6);
    EXPECT_EQ(stage.Inf.Lvl, 3);
    EXPECT_EQ(stage.Inf.TrainLvl, 2);
    EXPECT_TRUE(inf.Compare(CharData_Server(), CharDataCompareType::Exactly));
    army.Advisor()->SetCharId("Advisor.None.Luomei");
    army.Advisor()->SetQuantity(1);

    // Copied into the stored form, every slot comes along, the empty ones too.
    ArmyData_Server stored(stage);
    ASSERT_NE(stored.Inf, nullptr);
    EXPECT_EQ(stored.Inf->Id, "Troop.Inf.Spear");
    EXPECT_EQ(stored.Inf->Qty, 6);
    EXPECT_EQ(stored.Inf->Lvl, 3);
    EXPECT_EQ(stored.Inf->TrainLvl, 2);
    // Cavalry was never set, yet it arrives as an object with a blank id. Converting from a battle
    // list leaves such a slot null instead.
    ASSERT_NE(stored.Cav, nullptr);
    EXPECT_TRUE(stored.Cav->Id.empty());
    EXPECT_EQ(stored.Adv->Id, "Advisor.None.Luomei");
}

TEST(ArmyForms, AStoredArmyFromABattleListAndItsAdvisor) {
    ArmyData_Server army({Entry("Troop.Skr.Bow", CharType::Troop, CharClass::Skr, 4),
                          Entry("General.Inf.Caldor", CharType::General, CharClass::Inf, 1)},
                         Entry("Advisor.None.Luomei", CharType::Advisor, CharClass::None, 1));
    ASSERT_NE(army.Skr, nullptr);
    EXPECT_EQ(army.Skr->Qty, 4);
    EXPECT_EQ(army.Gen->Id, "General.Inf.Caldor");
    EXPECT_EQ(army.Adv->Id, "Advisor.None.Luomei");
    EXPECT_EQ(army.Inf, nullptr);
    EXPECT_EQ(army.Cav, nullptr);
    EXPECT_FALSE(army.IsEmpty());
    EXPECT_TRUE(ArmyData_Server({}, nullptr).IsEmpty());
}

TEST(ArmyForms, ThePairRecordKeepsBothSides) {
    auto player = std::make_shared<ArmyData_Battle>();
    auto enemy = std::make_shared<ArmyData_Battle>();
    TechData tech;
    ArmiesData both(player, enemy, {tech}, {});
    // Comparing shared pointers compares addresses, so the record holds the very armies passed in,
    // not copies.
    EXPECT_EQ(both._playerArmy, player);
    EXPECT_EQ(both._enemyArmy, enemy);
    EXPECT_EQ(both._playerTech.size(), 1u);
    EXPECT_TRUE(both._enemyTech.empty());
    ArmiesData none;
    // A default record has null armies, so check them before use.
    EXPECT_FALSE(none._playerArmy);
    EXPECT_FALSE(none._enemyArmy);
    // Troops change through the army records; the barracks' hook keeps nothing.
    BarrackHandler::ChangeTroop(CharClass::Inf, "Troop.Inf.Swordsman");
}
