/*
 * Pins the arithmetic and text rules behind prices, names, level ranges and strength, mostly as
 * single calls with exact expected results. Skill, hero and card strength are checked on models
 * filled by the rules. The growth case goes further: it mounts small assets, loads a battle table
 * into the current DatabaseManager and fills models from both. Integer results depend on where
 * fractions are dropped, so a changed order of truncating and multiplying shows up as a wrong
 * number.
 */
#include "data/rules/GameRules.h"

#include <gtest/gtest.h>

#include <climits>

#include "../master/MasterFixture.h"
#include "data/player/Player.h"
#include "engine/runtime/Application.h"

namespace {

TEST(GameRules, ResourceGlyphsAndTypes) {
    EXPECT_EQ(GameUtils::GetResource_IconFontString("Point.Glory"), "<sprite name=trophy>");
    EXPECT_EQ(GameUtils::GetResource_IconFontString("Ads"), "<sprite name=video>");
    EXPECT_EQ(GameUtils::GetResource_IconFontString("Resource.Steel"), "");

    RewardItemModel m;
    // The type is preset because "Resource.Key" must not change it: the id is stored while Steel
    // stays.
    m._type = RewardItemModel::Type::Steel;
    GameUtils::ParseResource("Resource.Key", m);
    EXPECT_EQ(m._id, "Resource.Key");
    EXPECT_EQ(m._type, RewardItemModel::Type::Steel);
    GameUtils::ParseResource("EventResource.GoldIngot", 7, m);
    EXPECT_EQ(m._type, RewardItemModel::Type::GoldIngot);
    EXPECT_EQ(m._quantity, 7);
}

TEST(GameRules, CityFrameRateFollowsTheSystemsApiNumber) {
    // 25 and 28 lie on either side of the switch from 30 to 60. Text after the dash that is not a
    // number, or no API part at all, falls back to 30.
    EXPECT_EQ(GameUtils::CityFrameRateFor("Android OS 8 / API-25"), 30);
    EXPECT_EQ(GameUtils::CityFrameRateFor("Android OS 9 / API-28"), 60);
    EXPECT_EQ(GameUtils::CityFrameRateFor("Android OS / API-2x"), 30);
    EXPECT_EQ(GameUtils::CityFrameRateFor("API-30"), 30);  // "API" at the start does not count
    EXPECT_EQ(GameUtils::CityFrameRateFor("OS / API-3"), 30);
    EXPECT_EQ(GameUtils::CityFrameRateFor("Linux 6.1"), 30);
    // This system names no API level, so the city asks for 30.
    engine::Application::SetTargetFrameRate(60);
    GameUtils::SetFrameRate_City();
    EXPECT_EQ(engine::Application::TargetFrameRate(), 30);
}

TEST(GameRules, ResourceChecksCompareWhatThePlayerHolds) {
    Player player("checker");
    auto profile = std::make_shared<ProfileData>();
    profile->gold = 50;
    profile->diamond = 3;
    profile->SetExp(120);
    profile->GloryPoint = 9;
    player.SetProfile(profile);
    struct Case {
        const char* type;
        float value;
        bool enough;
    };
    // Holding exactly the asked amount is enough. The value is compared with its fraction, since
    // 50.5 against 50 gold fails where a truncated 50 would pass. "Resource.Key" and "Ads" are
    // refused even at zero.
    for (Case c : {Case{"Resource.Gold", 50, true}, Case{"Resource.Gold", 50.5f, false},
                   Case{"Resource.Diamond", 3, true}, Case{"Resource.Diamond", 4, false}, Case{"Point.Exp", 120, true},
                   Case{"Point.Exp", 121, false}, Case{"Point.Glory", 9, true}, Case{"Point.Glory", 10, false},
                   Case{"Resource.Key", 0, false}, Case{"Ads", 0, false}})
        EXPECT_EQ(GameUtils::CheckResource(c.type, c.value, &player), c.enough) << c.type << " " << c.value;
    EXPECT_FALSE(GameUtils::CheckResource("Resource.Gold", 0, nullptr));
}

TEST(GameRules, SkillGrowthTruncatesEachTermInSinglePrecision) {
    SkillModel m;
    GameUtils::Fill_SkillModel(m, 100, 1.1f, 2.5f, 3);
    // Level 3 means two growth steps: 100 × 1.1 × 1.1 = 121. The delay does not grow with the
    // level.
    EXPECT_EQ(m._damage, 121);
    EXPECT_FLOAT_EQ(m._delay, 2.5f);
    // The training bonus is added to the damage already in the model: 121 + 4 = 125. At training
    // level 1 the bonus is zero, so the second call leaves 125.
    GameUtils::UpdateTrainingBonus(m, 100, 1.05f, 2);
    EXPECT_EQ(m._damage, 125);  // 1.05 in single precision makes the bonus 4.99999
    GameUtils::UpdateTrainingBonus(m, 100, 1.05f, 1);
    EXPECT_EQ(m._damage, 125);
}

TEST(GameRules, DisplayNamesAndLevelRanges) {
    EXPECT_EQ(GameUtils::GetRealDisplayName(""), "");
    EXPECT_EQ(GameUtils::GetRealDisplayName("abcdef"), "");
    EXPECT_EQ(GameUtils::GetRealDisplayName("Xabcdef"), "X");
    // Dropping six characters leaves "Caldor _", and the space and underscore before the suffix go
    // as well.
    EXPECT_EQ(GameUtils::GetRealDisplayName("Caldor _123456"), "Caldor");
    // Six characters, whatever their bytes: a short Persian name without a
    // suffix is too short, a long one keeps whole letters.
    EXPECT_EQ(GameUtils::GetRealDisplayName("مریم"), "");
    // Each of these digits takes two bytes in UTF-8, so cutting six bytes instead of six
    // characters would leave three digits on the name.
    EXPECT_EQ(GameUtils::GetRealDisplayName("مریم _۱۲۳۴۵۶"), "مریم");
    // Each bound is the inclusive top of a range and the next range starts one above it: 7 lies
    // past 5 and within 10, giving "6-10". A level outside the ranges prints as the bare number.
    EXPECT_EQ(GameUtils::Get_LevelRange(7, {5, 10, 20}), "6-10");
    EXPECT_EQ(GameUtils::Get_LevelRange(1, {5, 10, 20}), "1-5");
    EXPECT_EQ(GameUtils::Get_LevelRange(25, {5, 10, 20}), "25");
    EXPECT_EQ(GameUtils::Get_LevelRange(0, {5}), "0");
    EXPECT_EQ(GameUtils::Get_LevelRange(3, {}), "3");
}

TEST(CharModel, PowerByTypeRarityAndLevel) {
    struct Row {
        CharType type;
        CardRarity rarity;
        int size, level, power;
    };
    // The rows fit a growth of 1.1 per level: level 0 gives 1000 / 1.1 = 909. The Rare row fits
    // 1000 × 2 × 1.1^4 = 2928.2, two steps from the level and two from the rarity. Level 100000
    // exceeds even a double, and converting such a value to int is undefined, so the limit has to
    // apply before the conversion.
    const Row rows[] = {
        {CharType::Troop, CardRarity::Common, 1, 1, 1000},
        {CharType::Troop, CardRarity::Rare, 2, 3, 2928},
        {CharType::General, CardRarity::Epic, 1, 1, 9663},
        {CharType::General, CardRarity::Legendary, 1, 1, 12861},
        {CharType::Troop, CardRarity::Common, 1, 0, 909},
        {CharType::Troop, CardRarity::Common, 0, 5, 0},
        {CharType::Advisor, CardRarity::Legendary, 4, 9, 0},
        // A damaged save's level: the rating stops at the largest int.
        {CharType::General, CardRarity::Common, 1, 100000, INT_MAX},
    };
    for (const Row& r : rows) {
        CharModel m;
        m._type = r.type;
        m._rarity = r.rarity;
        m._charSize = r.size;
        m._level = r.level;
        EXPECT_EQ(m.PowerValue(), r.power) << int(r.type) << " " << int(r.rarity) << " lv" << r.level;
    }
}

TEST(CharModel, ClonesKeepIdentityButNotTheId) {
    HeroModel h;
    h._id = 10003;
    h._charId = "General.Inf.Caldor";
    h._level = 4;
    h._hp = 500;
    auto copy = h.Clone();
    EXPECT_EQ(copy->_id, CharModel::INVALID_ID);
    EXPECT_EQ(copy->_charId, "General.Inf.Caldor");
    // Asserted, because the static_cast below is valid only if the copy really is a HeroModel.
    ASSERT_NE(dynamic_cast<HeroModel*>(copy.get()), nullptr);
    EXPECT_EQ(static_cast<HeroModel&>(*copy)._hp, 500);
    AdvisorModel a;
    EXPECT_EQ(dynamic_cast<AdvisorModel*>(a.Clone().get()), nullptr);  // an advisor clones as a plain model
}

class GrowthTest : public MasterDataTest {};

TEST_F(GrowthTest, SkillsAndHeroesGrowFromTheBattleTable) {
    // v/Shield exists as an asset but is absent from the container and the table, which is why the
    // shield reads 0 later.
    Mount({
        {"v/Slash.Value.yaml", "type: FloatValueAsset\n"},
        {"v/Slash.Delay.yaml", "type: FloatValueAsset\n"},
        {"v/Hp.yaml", "type: FloatValueAsset\n"},
        {"v/Shield.yaml", "type: FloatValueAsset\n"},
        {"BattleData_Container.yaml",
         "type: FloatValueAsset_Container\nvalues: [v/Slash.Value, v/Slash.Delay, v/Hp]\n"},
        {"skills/Slash.yaml",
         "type: SkillAsset\n_valueFloatAsset: v/Slash.Value\n_delayFloatAsset: v/Slash.Delay\n"
         "_skillRange: Ranged\n_accuracy: Definite\n"},
        {"Hero.yaml", "type: CharacterAsset\n_healthFloatAsset: v/Hp\n_shieldFloatAsset: v/Shield\n_healthStep: 2\n"},
    });
    DatabaseManager db;
    DatabaseManager::SetCurrent(&db);
    db.LoadBattleDataContainer(R"({"Data": {"Slash.Value": 100.9, "Slash.Delay": 1.5, "Hp": 250.7}})");

    auto skill = engine::Resources::Load<SkillAsset>("skills/Slash");
    ASSERT_TRUE(skill);
    std::vector<SkillModel> skills{SkillModel(skill.Get(), AnimTrigger::Attack1), SkillModel()};
    skills[1]._damage = -5;  // a model without an asset is left alone
    EXPECT_EQ(skills[0]._skillId, "Slash");
    EXPECT_EQ(skills[0]._skillRange, SkillRange::Ranged);
    EXPECT_EQ(skills[0]._accuracy, Accuracy::Definite);
    EXPECT_EQ(skills[0]._hashKey, "Attack1.Slash");
    GameUtils::Fill_SkillModels_Asset(3, 2, skills);
    // Level 3 and training 2 give 121 + 4. Growing the untruncated 100.9 would give 122 + 5 = 127.
    EXPECT_EQ(skills[0]._damage, 125);  // the value is truncated to 100 first
    EXPECT_FLOAT_EQ(skills[0]._delay, 1.5f);
    EXPECT_EQ(skills[1]._damage, -5);
    GameUtils::Fill_SkillModels_Asset(1, 1, skills);
    EXPECT_EQ(skills[0]._damage, 100);
    GameUtils::Fill_SkillModels_Asset(100000, 100000, skills);  // a damaged save's levels
    EXPECT_EQ(skills[0]._damage, INT_MAX);

    auto hero = engine::Resources::Load<CharacterAsset>("Hero");
    EXPECT_EQ(hero->Health(), 250);
    EXPECT_EQ(hero->Shield(), 0);  // not in the table
    HeroModel h;
    GameUtils::Fill_HeroModel_Asset(h, *hero, 1);
    EXPECT_FLOAT_EQ(h._hp, 250);
    GameUtils::Fill_HeroModel_Asset(h, *hero, 3);
    // Two steps of 2 from the truncated 250 give 1000; from 250.7 it would be 1002.8.
    EXPECT_FLOAT_EQ(h._hp, 1000);
}

TEST(SkillModel, HashKeysNameTheTriggerAndStayStable) {
    SkillModel a, b;
    a._skillId = b._skillId = "Skill.Arrow";
    a._animTrigger = AnimTrigger::None;
    EXPECT_EQ(a.GenHashKey(), "None.Skill.Arrow");
    b._animTrigger = AnimTrigger::Attack2;
    // Both skills share an id, so the trigger must take part in the hash.
    EXPECT_NE(a.GenHashId(), b.GenHashId());
    SkillModel c = b;
    EXPECT_EQ(c.GenHashId(), b.GenHashId());
}

}  // namespace
