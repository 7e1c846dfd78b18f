/*
 * Checks the battle's bookkeeping: the id ranges, the bit masks, the registry of units and towers,
 * the sorted views drawn from it and the boss tally. The registry, the sorting and the tally are
 * templates, so small fakes take the place of full units. For a view, units go into a registry,
 * the sorting is pointed at it, a key is registered, and DoSorting must run before the view is
 * read. Units belong to the tests; the registry and the tally only refer to them, and a destroyed
 * unit reads as null.
 */
#include <gtest/gtest.h>

#include "battle/BattleBoss.h"
#include "battle/BattleCharSorting.h"
#include "battle/BattleObjs.h"
#include "battle/BattleUID.h"
#include "battle/BitFlag.h"

namespace {

// The little of a unit that the bookkeeping reads.
class FakeUnit : public engine::Handle {
public:
    // The sort keys and the boss tally need hit points, which a unit hands out through GetHealth.
    struct Hits {
        int hp = 0, maxHp = 0;
        int Hp() const { return hp; }
        int MaxHp() const { return maxHp; }
    };
    FakeUnit(int id, Team team, int group, int hp = 10, int maxHp = 10, CharClass cls = CharClass::Inf)
        : _id(id), _team(team), _group(group), _class(cls) {
        _hits.hp = hp;
        _hits.maxHp = maxHp;
    }
    int Id() const { return _id; }
    Team GetTeam() const { return _team; }
    int GroupId() const { return _group; }
    CharClass GetCharClass() const { return _class; }
    const Hits* GetHealth() const { return &_hits; }

private:
    int _id;
    Team _team;
    int _group;
    CharClass _class;
    Hits _hits;
};

struct FakeTower : engine::Handle {
    explicit FakeTower(Team t) : team(t) {}
    Team team;
};

using Registry = BasicBattleObjs<FakeUnit, FakeTower>;
using Sorting = BasicBattleCharSorting<FakeUnit, FakeTower>;

// Each reference is followed without a check, so the list must hold only living units.
std::vector<int> Ids(const ConstList<engine::Ref<FakeUnit>>& list) {
    std::vector<int> out;
    for (auto& u : list) out.push_back(u->Id());
    return out;
}
std::vector<int> Ids(const std::vector<engine::Ref<FakeUnit>>& list) {
    std::vector<int> out;
    for (auto& u : list) out.push_back(u->Id());
    return out;
}

}  // namespace

TEST(BattleUIDTest, OneCounterForEveryKind) {
    BattleUID::Reset();
    // The counter runs 1, 2, 3, 4 across all kinds, and each kind adds its own base: 30000 for
    // advisors, 10000 and 20000 for the two teams, 40000 for projectiles.
    EXPECT_EQ(BattleUID::GenerateAdvisorId(), 30001);
    EXPECT_EQ(BattleUID::GenerateCharId(Team::Player), 10002);
    EXPECT_EQ(BattleUID::GenerateCharId(Team::Enemy), 20003);
    EXPECT_EQ(BattleUID::GenerateProjectileId(), 40004);
    BattleUID::Reset();
    // A team value outside the enum gets the enemy base, here 20000 plus 1 after the reset.
    EXPECT_EQ(BattleUID::GenerateCharId(Team(7)), 20001);
}

// The range runs from 30000 up to and including 59999, so it also takes in projectile ids such as
// 40004.
TEST(BattleUIDTest, AdvisorIdRange) {
    struct Case {
        int id;
        bool advisor;
    } cases[] = {{29999, false}, {30000, true}, {40004, true}, {59999, true}, {60000, false}};
    for (auto c : cases) EXPECT_EQ(BattleUID::IsAdvisorId(c.id), c.advisor) << c.id;
}

TEST(BitFlagTest, ChecksAddsAndRemoves) {
    int mask = 0;
    BitFlag::Add(mask, 4);
    BitFlag::Add(mask, 1);
    EXPECT_TRUE(BitFlag::Check(mask, 4));
    EXPECT_FALSE(BitFlag::Check(mask, 2));
    // The mask is 4 + 1 = 5 here; an empty flag shares no bit with it and so never counts as set.
    EXPECT_FALSE(BitFlag::Check(mask, 0));
    BitFlag::Remove(mask, 4);
    EXPECT_EQ(mask, 1);
    int sign = int(0x80000000u);
    // The bit is present in both, but as the sign bit it makes their AND negative, which Check
    // reads as not set.
    EXPECT_FALSE(BitFlag::Check(sign | 1, sign));
}

TEST(BattleObjsTest, RegistersRemovesAndKeepsTeamsApart) {
    Registry objs;
    FakeUnit p1(10001, Team::Player, 0), p2(10002, Team::Player, 1), e1(20003, Team::Enemy, 0);
    objs.AddChar(&p1);
    objs.AddChar(&p2);
    objs.AddChar(&e1);
    EXPECT_TRUE(objs.HasChar(10002));
    EXPECT_EQ(objs.GetChar(20003), &e1);
    EXPECT_EQ(objs.GetCharIds(Team::Player), (std::vector<int>{10001, 10002}));
    EXPECT_EQ(objs.GetCharIds(Team::Enemy), (std::vector<int>{20003}));
    EXPECT_EQ(Ids(objs.GetCharsFromGroup(Team::Player, 0)), (std::vector<int>{10001}));

    objs.RemoveChar(&p1);
    objs.RemoveChar(&p1);  // twice: nothing more happens
    EXPECT_FALSE(objs.HasChar(10001));
    EXPECT_EQ(objs.GetChar(10001), nullptr);
    EXPECT_EQ(objs.PlayerCharIds(), (std::vector<int>{10002}));
    EXPECT_TRUE(objs.GetCharsFromGroup(Team::Player, 0).empty());
    EXPECT_EQ(objs.EnemyCharIds(), (std::vector<int>{20003}));
    EXPECT_EQ(Ids(objs.GetCharsFromGroup(Team::Enemy, 0)), (std::vector<int>{20003}));
    // The result is 0 both when the last unit leaves its group, as p2 does here, and when the
    // group has no list at all, as with group 5 below.
    EXPECT_EQ(objs.RemoveCharFromGroup(&p2), 0);
    FakeUnit stray(10009, Team::Player, 5);
    EXPECT_EQ(objs.RemoveCharFromGroup(&stray), 0);

    // A group without a list gives a list of its own that registers nothing.
    auto none = objs.GetCharsFromGroup(Team::Enemy, 2);
    none.push_back(engine::Ref<FakeUnit>(&p2));
    EXPECT_TRUE(objs.GetCharsFromGroup(Team::Enemy, 2).empty());
}

TEST(BattleObjsTest, SnapshotIsOneListRefreshedOnEachCall) {
    Registry objs;
    FakeUnit a(10001, Team::Player, 0), b(10002, Team::Player, 0);
    objs.AddChar(&a);
    auto& first = objs.GetChars(Team::Player);
    EXPECT_TRUE(first.IsReadOnly());
    objs.AddChar(&b);
    auto& second = objs.GetChars(Team::Player);
    // A caller that holds the reference sees its contents change on the next call for that team,
    // so it must copy the list to keep an earlier state.
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(Ids(second), (std::vector<int>{10001, 10002}));
    EXPECT_NE(&objs.GetChars(Team::Enemy), &second);
}

TEST(BattleObjsTest, UnitsThatAreGoneReadAsAbsent) {
    Registry objs;
    auto unit = std::make_unique<FakeUnit>(10001, Team::Player, 0);
    objs.AddChar(unit.get());
    unit.reset();
    // The unit went without RemoveChar, so its id is still registered while its reference gives
    // null. HasChar alone does not prove that GetChar returns a unit.
    EXPECT_TRUE(objs.HasChar(10001));
    EXPECT_EQ(objs.GetChar(10001), nullptr);
}

TEST(BattleObjsTest, RecordsAndTowersBySide) {
    Registry objs;
    auto rec = std::make_shared<CharBattleModel>();
    // The id and the side are filled in before the record is added, since it is looked up by the
    // one and listed by the other.
    rec->_charUid = 20001;
    rec->_team = Team::Enemy;
    objs.AddCharBattle(rec);
    EXPECT_EQ(objs.GetCharBattle(20001), rec);
    EXPECT_EQ(objs.GetCharBattle(1), nullptr);
    EXPECT_EQ(objs.EnemyBattleChars().size(), 1u);
    EXPECT_TRUE(objs.PlayerBattleChars().empty());

    FakeTower mine(Team::Player), theirs(Team::Enemy);
    objs.AddBattleTower(&mine);
    objs.AddBattleTower(&theirs);
    EXPECT_EQ(objs.Tower_Player().size(), 1u);
    objs.RemoveTower(&theirs);
    EXPECT_TRUE(objs.Tower_Enemy().empty());
}

TEST(CharSortingTest, CompareTakesTheFirstKeyThatSeparates) {
    // Both have 5 hit points, so an HP key ties and a later key must decide: a has the lower group
    // but the higher maximum.
    FakeUnit a(1, Team::Player, 0, 5, 20), b(2, Team::Player, 1, 5, 10);
    engine::Ref<FakeUnit> ra(&a), rb(&b);
    using T = CharSortingType;
    EXPECT_EQ(Sorting::Compare(ra, rb, {}), 0);
    EXPECT_EQ(Sorting::Compare(ra, rb, {T::HP_Asc}), 0);
    EXPECT_LT(Sorting::Compare(ra, rb, {T::HP_Asc, T::Group_Asc}), 0);
    EXPECT_GT(Sorting::Compare(ra, rb, {T::HP_Desc, T::Group_Desc}), 0);
    // An unknown key counts as a tie, so the maximum decides: 20 against 10 puts a after b.
    EXPECT_GT(Sorting::Compare(ra, rb, {T(9), T::MaxHP_Asc}), 0);
    EXPECT_LT(Sorting::Compare(ra, rb, {T::MaxHP_Desc}), 0);
}

TEST(CharSortingTest, ViewsAreRefreshedAndSortedStably) {
    Registry objs;
    FakeUnit u1(1, Team::Player, 2, 30), u2(2, Team::Player, 0, 10), u3(3, Team::Player, 1, 30),
        u4(4, Team::Player, 0, 20), e(5, Team::Enemy, 0, 1);
    for (FakeUnit* u : {&u1, &u2, &u3, &u4, &e}) objs.AddChar(u);

    Sorting sorting;
    sorting.SetBattleObjs(&objs);
    CharSortingValue byHp(Team::Player, CharClass::Inf, {CharSortingType::HP_Desc});
    CharSortingValue byGroup(Team::Player, CharClass::None, {CharSortingType::Group_Asc, CharSortingType::HP_Asc});
    sorting.Resgister(byHp);
    sorting.Resgister(byGroup);
    // Registering an equal key again must leave the first view intact and add no unit twice.
    sorting.Resgister(CharSortingValue(Team::Player, CharClass::Inf, {CharSortingType::HP_Desc}));  // same key
    sorting.DoSorting();

    ASSERT_NE(sorting.GetCharacters(byHp), nullptr);
    // The hit points run 30, 30, 20, 10; unit 5 is left out because it is on the other team.
    EXPECT_EQ(Ids(*sorting.GetCharacters(byHp)), (std::vector<int>{1, 3, 4, 2}));  // 1 before 3: stable
    // Group 0 comes first with units 2 and 4, at 10 and 20 hit points, then group 1 with unit 3
    // and group 2 with unit 1.
    EXPECT_EQ(Ids(*sorting.GetCharacters(byGroup)), (std::vector<int>{2, 4, 3, 1}));
    CharSortingValue unknown(Team::Enemy, CharClass::Cav, {});
    // A key that was never registered gives null, not an empty list, so callers must test the
    // pointer.
    EXPECT_EQ(sorting.GetCharacters(unknown), nullptr);

    std::vector<engine::Ref<FakeUnit>> mixed{&u1, &u2};
    FakeUnit cav(6, Team::Player, 2, 1, 1, CharClass::Cav);
    mixed.push_back(&cav);
    // None means no class filter, so all three units stay; the Inf filter below removes the
    // cavalry unit from the same vector.
    Sorting::Filter_By_Class(CharClass::None, mixed);
    EXPECT_EQ(mixed.size(), 3u);
    Sorting::Filter_By_Class(CharClass::Inf, mixed);
    EXPECT_EQ(Ids(mixed), (std::vector<int>{1, 2}));
}

TEST(CharSortingTest, KeyIdsAreStableAndTellKeysApart) {
    CharSortingValue a(Team::Player, CharClass::Inf, {CharSortingType::HP_Asc, CharSortingType::Group_Asc});
    CharSortingValue same(Team::Player, CharClass::Inf, {CharSortingType::HP_Asc, CharSortingType::Group_Asc});
    CharSortingValue other(Team::Enemy, CharClass::Inf, {CharSortingType::HP_Asc, CharSortingType::Group_Asc});
    EXPECT_EQ(a.Id(), a.Id());
    // Keys built separately from the same team, class and sort order share an id, while the team
    // alone is enough to change it.
    EXPECT_EQ(a.Id(), same.Id());
    EXPECT_NE(a.Id(), other.Id());
}

TEST(BattleBossTest, TakesTheUnitsFullHitPointsWhenTheTallyBegins) {
    auto boss = std::make_unique<FakeUnit>(20001, Team::Enemy, 0, 300, 500);
    BasicBattleBoss<FakeUnit> tally(20001, boss.get());
    EXPECT_EQ(tally.Id(), 20001);
    // The unit stands at 300 of 500, and the tally takes the maximum, not the current value.
    EXPECT_EQ(tally.HpMax(), 500);
    EXPECT_EQ(tally.GetCharacter(), boss.get());
    tally.SetHpChangedStack(tally.HpChangedStack() + 40);
    tally.SetScore(40);
    EXPECT_EQ(tally.HpChangedStack(), 40);
    EXPECT_EQ(tally.Score(), 40);
    boss.reset();
    EXPECT_EQ(tally.GetCharacter(), nullptr);
}
