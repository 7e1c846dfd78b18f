#include "engine/util/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <numeric>
#include <vector>

#include "engine/util/RandomSource.h"

using engine::Random;
using engine::RandomSource;

// The generator's published reference sequence for seed 42, stream 54:
// matching it shows the arithmetic is the generator's own on this machine.
TEST(Random, MatchesTheGeneratorReferenceSequence) {
    Random r(42, 54);
    const uint32_t expected[] = {0xa15c02b7, 0x7b47f409, 0xba1d3330, 0x83d2f293, 0xbfa4784b, 0xcbed606e};
    for (uint32_t value : expected) EXPECT_EQ(r.Next(), value);
}

TEST(Random, IntRangeStaysInBoundsAndCoversThemEvenly) {
    struct Case {
        int min, maxExclusive;
    };
    for (Case c : {Case{0, 10}, Case{-5, 5}, Case{7, 8}, Case{-3, 0}}) {
        Random r(1234);
        std::vector<int> counts(size_t(c.maxExclusive - c.min), 0);
        const int draws = 100'000;
        for (int i = 0; i < draws; ++i) {
            int v = r.Range(c.min, c.maxExclusive);
            ASSERT_GE(v, c.min);
            ASSERT_LT(v, c.maxExclusive);
            ++counts[size_t(v - c.min)];
        }
        double expected = double(draws) / double(counts.size());
        for (int n : counts) EXPECT_NEAR(n, expected, expected * 0.05) << c.min << ".." << c.maxExclusive;
    }
}

TEST(Random, IntRangeEdges) {
    Random r(9);
    // An empty range gives its start and leaves the sequence untouched.
    Random twin = r;
    EXPECT_EQ(r.Range(5, 5), 5);
    EXPECT_EQ(r.Range(5, 2), 5);
    EXPECT_EQ(r.Next(), twin.Next());
    // The whole int range must not overflow on the way.
    bool negative = false, positive = false;
    for (int i = 0; i < 1000; ++i) {
        int v = r.Range(INT_MIN, INT_MAX);
        EXPECT_LT(v, INT_MAX);
        negative |= v < 0;
        positive |= v > 0;
    }
    EXPECT_TRUE(negative && positive);
}

TEST(Random, FloatsStayInTheirRanges) {
    Random r(77);
    double sum = 0;
    const int draws = 100'000;
    for (int i = 0; i < draws; ++i) {
        float v = r.Range(-2.0f, 3.0f);
        ASSERT_GE(v, -2.0f);
        ASSERT_LE(v, 3.0f);
        float u = r.Value01();
        ASSERT_GE(u, 0.0f);
        ASSERT_LT(u, 1.0f);
        sum += u;
    }
    EXPECT_NEAR(sum / draws, 0.5, 0.01);
    EXPECT_EQ(r.Range(4.5f, 4.5f), 4.5f);
}

TEST(Random, ChanceHonoursItsProbability) {
    Random r(5);
    int hits = 0;
    for (int i = 0; i < 100'000; ++i) {
        ASSERT_FALSE(r.Chance(0));
        ASSERT_TRUE(r.Chance(1));
        hits += r.Chance(0.25f);
    }
    EXPECT_NEAR(hits, 25'000, 1'000);
}

TEST(Random, ShuffleIsARepeatablePermutation) {
    std::vector<int> a(50), b(50);
    std::iota(a.begin(), a.end(), 0);
    b = a;
    Random r1(3), r2(3);
    r1.Shuffle(a);
    r2.Shuffle(b);
    EXPECT_EQ(a, b);
    std::vector<int> sorted = a;
    std::sort(sorted.begin(), sorted.end());
    std::vector<int> identity(50);
    std::iota(identity.begin(), identity.end(), 0);
    EXPECT_EQ(sorted, identity);
    EXPECT_NE(a, identity);
}

TEST(RandomSource, StreamsDependOnlyOnSeedAndName) {
    RandomSource one(2024), two(2024);
    // Different first-use order and extra cosmetic draws in between.
    two.Cosmetic().Next();
    std::vector<int> a, b;
    for (int i = 0; i < 20; ++i) {
        a.push_back(one.Gameplay().Range(0, 1000));
        b.push_back(two.Gameplay().Range(0, 1000));
        two.Cosmetic().Range(0, 1000);
    }
    EXPECT_EQ(a, b);
    EXPECT_NE(one.Gameplay().Next(), one.Cosmetic().Next());
    EXPECT_NE(RandomSource(1).Gameplay().Next(), RandomSource(2).Gameplay().Next());
}

TEST(RandomSource, ReseedingRestartsExistingStreams) {
    RandomSource source(10);
    Random& gameplay = source.Gameplay();
    uint32_t first = gameplay.Next();
    gameplay.Next();
    source.Seed(99);
    source.Seed(10);
    EXPECT_EQ(source.GetSeed(), 10u);   // what a run logs to be replayed
    EXPECT_EQ(gameplay.Next(), first);  // the reference stays valid too
}

// A seeded run must replay the same across versions of the game: this pins
// what a seed yields, so a change to how streams are derived shows up here.
TEST(RandomSource, SeedYieldsThePinnedSequence) {
    RandomSource source(12345);
    std::vector<int> gameplay, cosmetic;
    for (int i = 0; i < 6; ++i) {
        gameplay.push_back(source.Gameplay().Range(0, 100));
        cosmetic.push_back(source.Cosmetic().Range(0, 100));
    }
    EXPECT_EQ(gameplay, (std::vector<int>{87, 9, 83, 34, 72, 41}));
    EXPECT_EQ(cosmetic, (std::vector<int>{59, 39, 8, 23, 85, 38}));
}
