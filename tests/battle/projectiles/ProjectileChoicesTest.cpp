/*
 * Checks the rules by which projectiles and their spawners choose targets, landing spots, order,
 * pauses and damage. Each rule is a static function called on plain numbers, so no world or unit
 * is needed and the expected results can be worked out by hand. Only the target picks are random,
 * and they draw from a generator with a fixed seed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "battle/projectiles/ProjSpawner_ArrowRain.h"
#include "battle/projectiles/ProjSpawner_Bomb.h"
#include "battle/projectiles/ProjSpawner_DefensiveWard.h"
#include "battle/projectiles/ProjSpawner_Stoneball.h"
#include "battle/projectiles/Projectile.h"
#include "battle/projectiles/arrow_skill.h"

TEST(ProjectileAreaTest, BordersCountAsInsideAndDepthIsIgnored) {
    struct Case {
        glm::vec2 at;
        AOEType type;
        bool inside;
    };
    // Half sizes, measured from the centre: the box is 2 wide and 1 high, so (1, 0.5) is its
    // corner. Each shape uses only its own size; (1, 0.51) lies within the radius of 3 and is
    // still outside the rectangle.
    const glm::vec2 rect{1, 0.5f};
    for (const Case& c : {Case{{3, 0}, AOEType::Circle, true},        // exactly at the radius
                          Case{{1.8f, 2.4f}, AOEType::Circle, true},  // 3-4-5 on the rim
                          Case{{3.01f, 0}, AOEType::Circle, false}, Case{{1, 0.5f}, AOEType::Rect, true},  // the corner
                          Case{{-1, -0.5f}, AOEType::Rect, true}, Case{{1, 0.51f}, AOEType::Rect, false},
                          Case{{0, 0}, AOEType::None, false}}) {
        EXPECT_EQ(Projectile::IsInAOE({0, 0}, c.at, c.type, 3, rect), c.inside) << c.at.x << "," << c.at.y;
    }
    // Measured from the explosion point, not the origin.
    EXPECT_TRUE(Projectile::IsInAOE({10, -2}, {12, -2}, AOEType::Circle, 2, rect));
    EXPECT_FALSE(Projectile::IsInAOE({10, -2}, {0, 0}, AOEType::Circle, 2, rect));
}

// The flag picks the wider pattern: the outer x grows from 0.8 to 1 and the y step doubles from
// 0.15 to 0.3. Entries 3 and 4 lie three steps out, hence 0.45 and 0.9.
TEST(ArrowRainTest, NineLandingOffsetsWiderWhenAimedAtTheFormation) {
    auto spot = ProjSpawner_ArrowRain::BuildOffsets(false);
    ASSERT_EQ(spot.size(), 9u);
    EXPECT_EQ(spot[0], glm::vec2(-0.8f, 0.15f));
    EXPECT_EQ(spot[1], glm::vec2(0.8f, -0.15f));
    EXPECT_EQ(spot[2], glm::vec2(0, 0));
    EXPECT_NEAR(spot[3].y, 0.45f, 1e-6);
    EXPECT_NEAR(spot[4].y, -0.45f, 1e-6);
    EXPECT_EQ(spot[8], glm::vec2(0, -0.15f));
    auto wide = ProjSpawner_ArrowRain::BuildOffsets(true);
    EXPECT_EQ(wide[0], glm::vec2(-1, 0.3f));
    EXPECT_NEAR(wide[3].y, 0.9f, 1e-6);
    EXPECT_EQ(wide[6], glm::vec2(1, 0.3f));
    // No two arrows of one volley share a spot.
    std::set<std::pair<float, float>> distinct;
    for (auto p : wide) distinct.insert({p.x, p.y});
    EXPECT_EQ(distinct.size(), 9u);
}

// The expected keys add 1000 per class rank, 12 per row nearer the front and a small column score.
// A row step must outweigh the best column score: row 0 at the edge adds 120, row 1 in the middle
// only 108 + 5.
TEST(DefensiveWardTest, RanksCavalryThenInfantryThenFrontRowsThenTheMiddle) {
    using W = ProjSpawner_DefensiveWard;
    // Class first, even against a far better row.
    EXPECT_GT(W::SortKey(CharClass::Cav, 3, 0, 12), W::SortKey(CharClass::Inf, 0, 5, 12));
    EXPECT_GT(W::SortKey(CharClass::Inf, 9, 0, 12), W::SortKey(CharClass::Skr, 0, 5, 12));
    // Within a class the front row first.
    EXPECT_GT(W::SortKey(CharClass::Skr, 0, 0, 12), W::SortKey(CharClass::Skr, 1, 5, 12));
    // Within a row the middle first, from either end.
    EXPECT_EQ(W::SortKey(CharClass::Inf, 0, 5, 12), 2000 + 120 + 5);
    // Past the middle the score falls again as columns - 2 - column: 12 - 2 - 6 is 4, and with 11
    // columns 11 - 2 - 6 is 3.
    EXPECT_EQ(W::SortKey(CharClass::Inf, 0, 6, 12), 2000 + 120 + 4);
    EXPECT_EQ(W::SortKey(CharClass::Inf, 0, 10, 12), 2000 + 120 + 0);
    EXPECT_GT(W::SortKey(CharClass::Inf, 0, 4, 12), W::SortKey(CharClass::Inf, 0, 1, 12));
    // An odd row keeps its middle column in the first half.
    EXPECT_EQ(W::SortKey(CharClass::Cav, 2, 5, 11), 3000 + 96 + 5);
    EXPECT_EQ(W::SortKey(CharClass::Cav, 2, 6, 11), 3000 + 96 + 3);
}

// Eight picks among three units make two full rounds, each holding every index once, and two left
// over, which are only checked for range.
TEST(StoneballTest, EveryUnitIsPickedOnceBeforeAnyTwice) {
    engine::Random random(7);
    for (int trial = 0; trial < 50; ++trial) {
        auto picks = ProjSpawner_Stoneball::PickTargets(3, 8, random);
        ASSERT_EQ(picks.size(), 8u);
        for (size_t round = 0; round + 3 <= picks.size(); round += 3) {
            std::set<int> seen(picks.begin() + long(round), picks.begin() + long(round) + 3);
            EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
        }
        EXPECT_TRUE(std::all_of(picks.begin(), picks.end(), [](int i) { return i >= 0 && i < 3; }));
    }
    // The order is random: two units do not always come in the same order.
    std::set<int> firsts;
    for (int trial = 0; trial < 50; ++trial) firsts.insert(ProjSpawner_Stoneball::PickTargets(2, 5, random)[0]);
    EXPECT_EQ(firsts.size(), 2u);
    EXPECT_TRUE(ProjSpawner_Stoneball::PickTargets(0, 5, random).empty());
    EXPECT_TRUE(ProjSpawner_Stoneball::PickTargets(4, 0, random).empty());
}

// Bomb 0 stands alone and each later ring has two bombs, so rings end at 2 and 4. With 4 bombs
// there is a pause after 0 and 2, but none after the last one; an interval of 0 never pauses.
TEST(BombChainTest, PausesAfterTheFirstBombAndAfterEachRingWhileMoreAreWanted) {
    auto pauses = [](int numOfChild, float interval) {
        std::vector<int> at;
        for (int i = 0; i < 5; ++i)
            if (ProjSpawner_Bomb::WaitsAfter(i, numOfChild, interval)) at.push_back(i);
        return at;
    };
    EXPECT_EQ(pauses(4, 0.5f), (std::vector<int>{0, 2}));
    EXPECT_EQ(pauses(6, 0.5f), (std::vector<int>{0, 2, 4}));
    EXPECT_EQ(pauses(2, 0.5f), (std::vector<int>{0}));
    EXPECT_TRUE(pauses(1, 0.5f).empty());
    EXPECT_TRUE(pauses(6, 0).empty());
}

// Takes shield and blow, and returns the change in hit points, zero or negative, and the amount
// taken off the shield. A shield of 100 against 125 loses 100 and lets 25 through.
TEST(ArrowVolleyTest, ShieldTakesTheBlowFirst) {
    EXPECT_EQ(arrow_skill::Split(100, 125), std::make_pair(-25, 100));
    EXPECT_EQ(arrow_skill::Split(200, 125), std::make_pair(0, 125));
    EXPECT_EQ(arrow_skill::Split(125, 125), std::make_pair(0, 125));
    EXPECT_EQ(arrow_skill::Split(0, 125), std::make_pair(-125, 0));
}
