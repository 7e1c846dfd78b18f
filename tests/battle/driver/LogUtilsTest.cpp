/*
 * Pins the exact text that the log helpers build from plain values, small models and unit
 * components. Most checks compare whole strings, so a changed tab, pad or line break fails them.
 * Units go through HealthLines first, which turns them into the lines that
 * CharacterHealth_To_String prints.
 */
#include <gtest/gtest.h>

#include "../unit/UnitFixture.h"
#include "battle/driver/LogUtils.h"

namespace {

std::shared_ptr<CasualtyModel> Loss(std::string id, int qty) {
    auto m = std::make_shared<CasualtyModel>();
    m->_charId = std::move(id);
    m->_quantity = qty;
    return m;
}

}  // namespace

TEST(LogUtilsTest, HealthLinePadsHpAndShowsTheShareWithTwoDigitsBeforeThePoint) {
    // The hp is padded to four places after the separating space, and 75 of 300 gives 25.00%.
    EXPECT_EQ(LogUtils::CharacterHealth_To_String({{"Troop.Inf.Swordsman", 10003, 75, 300}}),
              "\tTroop.Inf.Swordsman 10003, remain hp:   75(25.00%)\n");
    EXPECT_EQ(LogUtils::FormatPercent(0.5), "50.00%");
    // The share has a leading zero below ten percent, so 0.05 becomes 05.00% and keeps the width
    // of 50.00%.
    EXPECT_EQ(LogUtils::FormatPercent(0.05), "05.00%");
    EXPECT_EQ(LogUtils::FormatPercent(1.0), "100.00%");
    // A wide hp is not cut.
    EXPECT_EQ(LogUtils::CharacterHealth_To_String({{"G", 1, 12345, 12345}}), "\tG 1, remain hp: 12345(100.00%)\n");
}

struct UnitHealthText : unit_test::UnitWorld {};

TEST_F(UnitHealthText, UnitsGiveTheirLinesInOrderAndGapsAreSkipped) {
    Unit hurt = MakeUnit({0, 0, 0}, 300);
    // SetCharId takes a number or a text, and both are needed: the line prints the text id and
    // then the number.
    hurt.character->SetCharId(10003);
    hurt.character->SetCharId("Troop.Inf.Swordsman");
    hurt.health->SetHp(75);
    Unit whole = MakeUnit({1, 0, 0}, 40);
    whole.character->SetCharId(10004);
    whole.character->SetCharId("Troop.Skr.Bowman");
    EXPECT_EQ(LogUtils::CharacterHealth_To_String(LogUtils::HealthLines({hurt.character, nullptr, whole.character})),
              "\tTroop.Inf.Swordsman 10003, remain hp:   75(25.00%)\n"
              "\tTroop.Skr.Bowman 10004, remain hp:   40(100.00%)\n");
}

TEST(LogUtilsTest, ListsAndProjectileText) {
    EXPECT_EQ(LogUtils::Casaulties_To_String({}), "");
    EXPECT_EQ(LogUtils::Casaulties_To_String({Loss("A", 2), Loss("B", 0)}), "\tA: 2\n\tB: 0\n");
    EXPECT_EQ(LogUtils::Reward_To_String({{"Gold", 50}}), "\tGold: 50\n");
    // With no targets the text stops after the colon and a space, without a line break; a filled
    // list ends with one. The leading 0 does not show in the text.
    EXPECT_EQ(LogUtils::Log_DestroyProjectile(0, "Arrow 40001", {}), "Arrow 40001 all (0) target was exploded: ");
    EXPECT_EQ(LogUtils::Log_DestroyProjectile(0, "Arrow 40001", {20008, 20009}),
              "Arrow 40001 all (2) target was exploded: 20008, 20009\n");
    EXPECT_EQ(LogUtils::Log_CharPosition(7, {}), "Character position:\n");
    EXPECT_EQ(LogUtils::Log_CharPosition(7, {{"Troop.Inf.Swordsman 10003", 1.5f, -2, 0}, {"G", 0, 0, 0.25f}}),
              "Character position:\n\tTroop.Inf.Swordsman 10003, Pos: (1.5, -2, 0)\n\tG, Pos: (0, 0, 0.25)\n");
}

TEST(LogUtilsTest, BattleResultNamesEnumsAndSections) {
    BattleResultData r;
    r._battleId = "Stage.1";
    r._battleType = BattleType::Test;
    r._result = ResultStatus::Win;
    r._battleTurn = 4;
    r._atkCasualtyModels = {Loss("A", 1)};
    std::string text = LogUtils::Log_BattleResult(r, {{"A", 10003, 10, 20}}, {});
    // Searching backwards from position 0 can match just at the start, so a result of 0 means the
    // text begins with this header. The next check uses find, which leaves what lies between Crown
    // and BattleTurn open.
    EXPECT_EQ(text.rfind("BattleResult:\nBattleId: Stage.1\nBattleType: Test\nResult: Win\nCrown: 0\n", 0), 0u) << text;
    EXPECT_NE(text.find("BattleTurn: 4\nAtk dead:\n\tA: 1\nDef dead:\nAtk alive:\n\tA 10003, remain hp:   10(50.00%)\n"
                        "Def alive:\n"),
              std::string::npos)
        << text;
}

TEST(LogUtilsTest, HpChangesAndAccount) {
    HpChangeModel m("Troop.Skr.Bowman", 20008, "Arrow", 40010, 30, 0, 0, 0, -30);
    // The hp goes from 30 to 0, which gives the heading that says the unit is dead, and the damage
    // keeps its minus sign.
    EXPECT_EQ(LogUtils::Log_HpChange("Troop.Inf.Swordsman", 10003, {m}),
              "Troop.Inf.Swordsman(10003) is Dead \n\tOwner: Troop.Skr.Bowman (20008), Actor: Arrow (40010), "
              "Damage: -30, Hp: 30 -> 0, Shield: 0 -> 0\n");
    EXPECT_EQ(LogUtils::Log_AccountInfo("x", nullptr), "");
    AccountLine a;
    a.username = "u";
    a.level = 3;
    // Fields left unset still print their label with nothing after it.
    EXPECT_EQ(LogUtils::Log_AccountInfo("t", &a),
              "Tag: t\n\tEditorAccount: \n\tGoogleAccount: \n\tAppleAccount: \n\tUsername: u\n\tDisplayName: \n"
              "\tLevel: 3\n");
}
