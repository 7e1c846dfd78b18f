/*
 * Tests how designer content is loaded and how the types that hold it behave, mostly on small text
 * files that a case mounts for itself. The usual order is to mount the files, load the bundle and
 * then look assets up by name, since a lookup before the load finds nothing. Bundle caches, the
 * sprite table, the bundle loader and the default editor settings are static, so a case or the
 * fixture has to clear what was put there. The last case instead checks the designer's card lists
 * against the built content on disk.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "../master/MasterFixture.h"
#include "data/assets/ArmyEditorSettings.h"
#include "data/assets/CardAttributes.h"
#include "data/assets/DesignerArmy.h"
#include "data/assets/DesignerAssets.h"
#include "data/assets/LookAssets.h"
#include "data/assets/ResourceCache.h"
#include "data/assets/RewardItemData_Editor.h"
#include "data/assets/StageData_Editor.h"
#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace {

// Clears the editor settings after each case, because their state is static and would carry over
// into the next one. The override must still call the base teardown, which would not run
// otherwise.
class AssetsTest : public MasterDataTest {
protected:
    void TearDown() override {
        ArmyEditorSettings::Clear();
        MasterDataTest::TearDown();
    }
};

TEST(CardAssetIds, TypeIsLowerCasedButClassIsNot) {
    struct Row {
        const char* charId;
        CharType type;
        CharClass cls;
    };
    // The type word matches in either letter case but the class word must be exact, so
    // "GENERAL.inf" is a general without a class. ParseCharId is more lenient and reads "INF" as
    // infantry. An unknown first word such as "merc" falls back to Troop.
    const Row rows[] = {{"Advisor.None.Luomei", CharType::Advisor, CharClass::None},
                        {"GENERAL.inf.Caldor", CharType::General, CharClass::None},
                        {"Troop.Cav.Horseman", CharType::Troop, CharClass::Cav},
                        {"merc.Skr.Hired", CharType::Troop, CharClass::Skr},
                        {"", CharType::Troop, CharClass::None}};
    for (const Row& r : rows) {
        CardAsset card;
        card.CharId = r.charId;
        EXPECT_EQ(card.CharType(), r.type) << r.charId;
        EXPECT_EQ(card.CharClass(), r.cls) << r.charId;
    }
}

TEST_F(AssetsTest, BundlesLoadOnceAndServeByName) {
    Mount({
        {"bundles/card/Card.Bowman.yaml", "type: CardAsset\nCardId: Card.Bowman\n"},
        {"bundles/character/Unit.Bowman.blue.yaml", "name: b\n"},
        {"bundles/character/Unit.Bowman.red.yaml", "name: r\n"},
        {"bundles/character/Unit.Plain.yaml", "name: p\n"},
    });
    // The same cache that CardAsset::Load searches, so loading it here is what makes the later
    // lookups succeed.
    AssetBundleCache& cache = CardAsset::Cache();
    EXPECT_EQ(CardAsset::Load("Card.Bowman"), nullptr);  // not loaded yet
    cache.Load();
    engine::AssetBundle* first = cache.Bundle();
    ASSERT_NE(first, nullptr);
    // Comparing pointers shows that a second load keeps the existing bundle instead of building
    // another.
    cache.Load();
    EXPECT_EQ(cache.Bundle(), first);
    EXPECT_NE(CardAsset::Load("Card.Bowman"), nullptr);
    EXPECT_EQ(CardAsset::Load("Card.Nobody"), nullptr);
    // The card exists but names no icon, which gives null.
    EXPECT_EQ(CardAsset::Load("Card.Bowman")->CardIcon(), nullptr);

    CharacterAsset::LoadBundle();
    CharacterAsset ch;
    // The {c} mark is replaced by the team colour, blue for the player and red for the enemy. An
    // id without the mark, like Unit.Plain below, gives both teams the same graphic.
    ch.graphicId = "Unit.Bowman.{c}";
    ASSERT_NE(ch.GenerateGraphic(Team::Player), nullptr);
    EXPECT_EQ(ch.GenerateGraphic(Team::Player)->AssetName(), "bundles/character/Unit.Bowman.blue");
    EXPECT_EQ(ch.GenerateGraphic(Team::Enemy)->AssetName(), "bundles/character/Unit.Bowman.red");
    ch.graphicId = "Unit.Plain";
    EXPECT_EQ(ch.GenerateGraphic(Team::Player), ch.GenerateGraphic(Team::Enemy));
    ch.graphicId = "Unit.Ghost.{c}";
    EXPECT_EQ(ch.GenerateGraphic(Team::Enemy), nullptr);
}

TEST_F(AssetsTest, TheBundleLoaderLoadsEachBundleOnceByItsRoutine) {
    Mount({{"bundles/card/Card.Bowman.yaml", "type: CardAsset\nCardId: Card.Bowman\n"}});
    std::vector<std::string> warnings;
    // The sink captures the local vector by reference, so it has to be removed before this case
    // returns.
    const int sink = engine::log::AddSink([&](engine::LogLevel level, std::string_view, std::string_view text) {
        if (level == engine::LogLevel::Warning) warnings.emplace_back(text);
    });
    {
        engine::World world;
        engine::Component* loader = world.CreateObject("BundleLoader")->AddComponent<engine::Component>();
        // With a loader set, the bundle arrives through a routine on this component. Without one,
        // as in the case above, it is there as soon as Load returns.
        AssetBundleCache::SetLoader(loader);
        AssetBundleCache& cache = CardAsset::Cache();
        cache.Load();
        // Loaded is already true while the bundle is still null, so it means that loading was
        // started and not that assets can be found. This early mark is also what stops the second
        // Load from starting another routine.
        EXPECT_TRUE(cache.Loaded());
        EXPECT_EQ(cache.Bundle(), nullptr) << "the bundle comes a frame later";
        EXPECT_EQ(world.RoutineCount(), 1u);
        EXPECT_EQ(warnings, (std::vector<std::string>{"path name card"}));
        cache.Load();
        EXPECT_EQ(world.RoutineCount(), 1u) << "a second load starts nothing";
        // One step is enough for the routine to deliver the bundle.
        world.Step(1.0 / 60);
        ASSERT_NE(cache.Bundle(), nullptr);
        EXPECT_NE(CardAsset::Load("Card.Bowman"), nullptr);
        EXPECT_EQ(warnings.size(), 1u);
    }
    // The loader component went away with the world at the end of the block, so the static pointer
    // must be reset before another case loads a bundle.
    AssetBundleCache::SetLoader(nullptr);
    engine::log::RemoveSink(sink);
}

// The engine forgetting its bundles (a fresh content mount) leaves no cache
// holding a bundle that is gone, and none that looks loaded.
TEST_F(AssetsTest, ABundleCacheLetsGoWhenTheEngineForgetsItsBundles) {
    Mount({{"bundles/card/Card.Bowman.yaml", "type: CardAsset\nCardId: Card.Bowman\n"}});
    AssetBundleCache& cache = CardAsset::Cache();
    cache.Load();
    ASSERT_NE(CardAsset::Load("Card.Bowman"), nullptr);
    {
        // Has to stop listening when it is destroyed, or the reset below would reach a dead
        // object.
        AssetBundleCache passing("card");  // a cache gone before the unload
        passing.Load();
    }
    // The cache object itself survives, so the reference stays usable. Both its bundle and its
    // loaded mark are cleared, which lets a later Load fetch the bundle again.
    engine::Resources::Reset();
    EXPECT_EQ(cache.Bundle(), nullptr);
    EXPECT_FALSE(cache.Loaded());
    EXPECT_EQ(CardAsset::Load("Card.Bowman"), nullptr);
}

TEST_F(AssetsTest, AMissingBundleIsNotTriedAgain) {
    Mount({});
    AssetBundleCache cache("nothing");
    cache.Load();
    // The mark records the attempt and not its success. Find copes with the null bundle and
    // returns null.
    EXPECT_TRUE(cache.Loaded());
    EXPECT_EQ(cache.Bundle(), nullptr);
    EXPECT_EQ(cache.Find<CardAsset>("Card.Bowman"), nullptr);
}

TEST_F(AssetsTest, TroopSlotsCountCellsAndUnitsFollowTheSize) {
    // The length of _charSize is the number of cells one unit takes: "OO" is 2 and "OOOO" is 4.
    Mount({
        {"bundles/character_asset/Troop.Inf.Big.yaml", "type: CharacterAsset\n_cardId: Card.Big\n_charSize: OO\n"},
        {"bundles/character_asset/Troop.Inf.Huge.yaml", "type: CharacterAsset\n_charSize: OOOO\n"},
    });
    CharacterAsset::LoadBundle();
    ArmyData_Editor army;
    army.Inf.Id = "Troop.Inf.Big";
    // Each Plus adds 4 cells, so four calls give 16 cells, and at 2 cells a unit that makes 8
    // units. Minus takes 4 cells off again, leaving 12 cells and 6 units.
    for (int i = 0; i < 4; ++i) army.Inf.Plus();
    EXPECT_EQ(army.Inf._total, 16);
    EXPECT_EQ(army.Inf.Qty, 8);
    army.Inf.Minus();
    EXPECT_EQ(army.Inf._total, 12);
    EXPECT_EQ(army.Inf.Qty, 6);
    // With fewer than 4 cells left, Minus stops at 0 instead of going negative.
    army.Inf._total = 3;
    army.Inf.Minus();
    EXPECT_EQ(army.Inf._total, 0);

    army.Skr._total = 5;
    army.Skr.Qty = 2;
    army.Skr.Minus();  // no id: the cells stay, no units
    EXPECT_EQ(army.Skr._total, 5);
    EXPECT_EQ(army.Skr.Qty, 0);

    army.Cav.Id = "Troop.Inf.Huge";
    // Units are rounded down: 6 cells at 4 a unit give 1.
    army.Cav._total = 6;
    army.Cav.UpdateQuantity();
    EXPECT_EQ(army.Cav.Qty, 1);
    // The opposite direction, from units to cells: 3 * 4 = 12, which replaces the earlier 6.
    army.Cav.Qty = 3;
    army.Cav.UpdateTotal();
    EXPECT_EQ(army.Cav._total, 12);

    army.Inf._total = 20;
    army.Inf.Qty = 0;  // an id without units counts nothing
    // Only the cavalry's 12 cells count. The infantry's 20 and the skirmishers' 5 are left out
    // because both slots have no units.
    EXPECT_EQ(army.ArmySize(), 12);

    army.Gen.Id = "General.Inf.Caldor";
    // A hero slot goes to one unit with a total of 4, but the army size stays at 12 because heroes
    // are not part of it.
    army.Gen.Plus();
    EXPECT_EQ(army.Gen.Qty, 1);
    EXPECT_EQ(army.Gen._total, 4);
    EXPECT_EQ(army.ArmySize(), 12);
    // The army names its slots and marks the hero ones when it is constructed, since nothing here
    // sets either value.
    EXPECT_EQ(army.Gen.TroopName, "Gen");
    EXPECT_TRUE(army.Adv.IsHero);
}

// A stage's army is read by the battle and the screens through the common
// slot interfaces: the designer's slots hold what is written through them,
// count as empty without an id or units, and never tell two armies apart.
TEST(DesignerArmy, SlotsReadAndWriteThroughTheCommonInterfaces) {
    CharData_Editor plain;
    // Refers to the same object as plain, so what is written through the interface can be read
    // back from the fields.
    ICharData& slot = plain;
    EXPECT_TRUE(slot.IsEmpty());
    EXPECT_TRUE(plain.TroopName.empty());
    EXPECT_FALSE(plain.IsHero);
    slot.SetCharId("Troop.Skr.Bowman");
    EXPECT_TRUE(slot.IsEmpty()) << "an id without units";
    slot.SetQuantity(7);
    slot.SetLevel(3);
    slot.SetTrainLevel(2);
    EXPECT_FALSE(slot.IsEmpty());
    EXPECT_EQ(plain.Id, "Troop.Skr.Bowman");
    EXPECT_EQ(plain.Qty, 7);
    EXPECT_EQ(plain.Lvl, 3);
    EXPECT_EQ(plain.TrainLvl, 2);
    EXPECT_EQ(slot.CharId(), "Troop.Skr.Bowman");
    EXPECT_EQ(slot.TrainLevel(), 2);
    // The 7 units remain, so the slot counts as empty for its missing id alone.
    slot.SetCharId("");
    EXPECT_TRUE(slot.IsEmpty()) << "units without an id";

    CharData_Editor other;
    other.Id = "General.Inf.Caldor";
    // The two differ in id, quantity and level, and still compare as equal in the strictest mode
    // named here.
    EXPECT_TRUE(plain.Compare(other, CharDataCompareType::Exactly));

    ArmyData_Editor army, different;
    different.Inf.Id = "Troop.Inf.Swordsman";
    different.Inf.Qty = 4;
    const IArmyData& read = army;
    EXPECT_FALSE(read.IsEmpty()) << "a stage's army is never empty, even with no slot filled";
    EXPECT_TRUE(read.Equals(different, CharDataCompareType::CharId));
    // The interface hands out pointers to the army's own slots, valid only as long as the army
    // lives.
    EXPECT_EQ(read.Infantry(), &army.Inf);
    EXPECT_EQ(read.Advisor(), &army.Adv);
}

TEST(DesignerArmy, TheLastEnabledEditorSettingsIsTheDefault) {
    engine::World world;
    auto* first = world.CreateObject("First")->AddComponent<ArmyEditorSettings>();
    EXPECT_EQ(ArmyEditorSettings::Default(), first);
    auto* second = world.CreateObject("Second")->AddComponent<ArmyEditorSettings>();
    EXPECT_EQ(ArmyEditorSettings::Default(), second);
    // Switching the object off first makes the second call a real enable, and that is what moves
    // the default back from the second settings to the first.
    first->GetObject()->SetActive(false);
    first->GetObject()->SetActive(true);
    EXPECT_EQ(ArmyEditorSettings::Default(), first);
}

TEST_F(AssetsTest, EditorChoicesAndEnvironments) {
    // The blank line and the carriage return are deliberate: neither may end up as a choice or as
    // part of an id.
    Mount({
        {"troop_list_inf.txt", "Troop.Inf.Swordsman\n\nTroop.Inf.Pikeman\r\n"},
        {"Environments/Environment.Forest.Default.yaml", "type: BattleEnvironment\n_name: forest\n"},
        {"Environments/Environment.Desert.Default.yaml", "type: BattleEnvironment\n_name: desert\n"},
    });
    CharData_Editor inf(CharType::Troop, CharClass::Inf);
    const ChoiceList& ids = inf.troopIds();
    // Two ids from the file plus the "None" row that leads the list. The label is the last part of
    // the id, and the full id is the value.
    ASSERT_EQ(ids.size(), 3u);
    EXPECT_EQ(ids[0], (std::pair<std::string, std::string>{"None", ""}));
    EXPECT_EQ(ids[2], (std::pair<std::string, std::string>{"Pikeman", "Troop.Inf.Pikeman"}));
    CharData_Editor none(CharType::Troop, CharClass::None);
    // Without a class there is no troop file to read, so only the "None" row remains.
    EXPECT_EQ(none.troopIds().size(), 1u);
    EXPECT_EQ(CharData_Editor::levelIds().front().first, "   Lv.1");
    EXPECT_EQ(CharData_Editor::levelIds().size(), 13u);

    RewardItemData_Editor row;
    row.Type = RewardItemType::Others;
    // Comparing addresses shows that RewardIds returns a shared list picked by Type, not a copy.
    EXPECT_EQ(&row.RewardIds(), &RewardItemData_Editor::SpecialIds());
    row.Type = RewardItemType::Chest;
    EXPECT_EQ(row.RewardIds().size(), 6u);
    EXPECT_EQ(RewardItemData_Editor::ResourceIds().size(), 14u);
    EXPECT_EQ(RewardItemData_Editor::CardTroopIds().size(), 26u);
    row.Type = RewardItemType::Hero;
    EXPECT_EQ(&row.RewardIds(), &RewardItemData_Editor::CardHeroIds());

    EXPECT_EQ(BattleEnvironment::Create("Environment.Desert.Default")->Name(), "desert");
    // A name that finds no environment gives the forest one, so callers get an object and not
    // null.
    EXPECT_EQ(BattleEnvironment::Create("Environment.Moon.Default")->Name(), "forest");
    EXPECT_EQ(BattleEnvironment::Create("../secret")->Name(), "forest");
}

TEST_F(AssetsTest, CountryTiersMatchTheExactTwoLetterCode) {
    Mount({});
    EXPECT_EQ(CountryTiersAsset::Load(), nullptr) << "no tiers in this content";
    // Resources takes ownership of the asset, and the returned reference points to the registered
    // object. Add returns a base pointer, hence the cast.
    auto country = [](const char* alpha2) {
        auto c = std::make_unique<CountryCodeAsset>();
        c->CodeAlpha_2 = alpha2;
        return engine::Ref<CountryCodeAsset>(
            static_cast<CountryCodeAsset*>(engine::Resources::Add(std::move(c), std::string("Country.") + alpha2)));
    };
    auto tiers = std::make_unique<CountryTiersAsset>();
    // The empty reference checks that a tier with an unset entry can still be searched.
    tiers->_tier1 = {country("US"), engine::Ref<CountryCodeAsset>()};
    tiers->_tier2 = {country("DE")};
    tiers->_tier3 = {country("VN")};
    // KR is listed only in tier 4, so the three lookups below must all deny it.
    tiers->_tier4 = {country("KR")};
    engine::Resources::Add(std::move(tiers), "CountryTiersAsset");

    // The same call returned null before the asset was added, so a failed load is not remembered.
    const CountryTiersAsset* loaded = CountryTiersAsset::Load();
    ASSERT_NE(loaded, nullptr);
    struct Row {
        const char* code;
        bool tier1, tier2, tier3;
    };
    // Codes match exactly as written: "US" is in tier 1, while "us" and "" are in no tier.
    for (const Row& r :
         {Row{"US", true, false, false}, Row{"DE", false, true, false}, Row{"VN", false, false, true},
          Row{"KR", false, false, false}, Row{"us", false, false, false}, Row{"", false, false, false}}) {
        EXPECT_EQ(loaded->IsInTier1(r.code), r.tier1) << r.code;
        EXPECT_EQ(loaded->IsInTier2(r.code), r.tier2) << r.code;
        EXPECT_EQ(loaded->IsInTier3(r.code), r.tier3) << r.code;
    }
}

TEST_F(AssetsTest, ACharacterCheckSheetWarnsOnlyWhereItHoldsAMessage) {
    // A message that is left out and one that is set to '' both count as no warning. The header
    // text alone does not raise one either.
    Mount({{"Designer/Check.Caldor.yaml",
            "type: CharacterResourceAsset\n_headerCard: Card\n_checkCardMessage: no card for this id\n"
            "_checkSkillMessage: ''\n"}});
    auto sheet = engine::Resources::Load<CharacterResourceAsset>("Designer/Check.Caldor");
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(sheet->ShowWarning_Card());
    EXPECT_FALSE(sheet->ShowWarning_Id());
    EXPECT_FALSE(sheet->ShowWarning_Asset());
    EXPECT_FALSE(sheet->ShowWarning_Skill());
    EXPECT_TRUE(sheet->_skills.empty());
}

TEST_F(AssetsTest, EditorIconsAreRetriedUntilTheCardExists) {
    Mount({{"bundles/character_asset/Troop.Inf.Big.yaml", "type: CharacterAsset\n_cardId: Card.Big\n_charSize: OO\n"}});
    CharacterAsset::LoadBundle();
    CardAsset::Cache().Load();
    // The character names Card.Big, but no card bundle is mounted, so there is no icon. The size
    // comes from the character asset alone and is still 2.
    EXPECT_EQ(ArmyEditorSettings::GetIcon("Troop.Inf.Big"), nullptr);
    EXPECT_EQ(ArmyEditorSettings::GetCharSize("Troop.Inf.Big"), 2);
    EXPECT_EQ(ArmyEditorSettings::GetIcon("Nobody"), nullptr);
    // An unknown character takes 0 cells, so a caller that divides by the size has to check it
    // first.
    EXPECT_EQ(ArmyEditorSettings::GetCharSize("Nobody"), 0);
}

TEST_F(AssetsTest, SpriteTablesKeepTheFirstUnlessToldOtherwise) {
    Mount({});
    engine::Sprite a, b;
    engine::OrderedMap<std::string, engine::Ref<engine::Sprite>> first, second;
    // The sprites are told apart by address alone: "gold" is &a in the first table and &b in the
    // second.
    first.set("gold", engine::Ref<engine::Sprite>(&a));
    first.set("", engine::Ref<engine::Sprite>(&a));
    second.set("gold", engine::Ref<engine::Sprite>(&b));
    // False keeps an entry that is already there and true replaces it. Entries with an empty key
    // are dropped.
    ResourceCache::LoadSpriteDict(first, false);
    ResourceCache::LoadSpriteDict(second, false);
    EXPECT_EQ(ResourceCache::SpriteDict().find("gold")->Get(), &a);
    EXPECT_FALSE(ResourceCache::SpriteDict().contains(""));
    ResourceCache::LoadSpriteDict(second, true);
    EXPECT_EQ(ResourceCache::SpriteDict().find("gold")->Get(), &b);
    // The static table refers to the local sprites a and b, so it must be emptied before they go
    // out of scope.
    ResourceCache::SpriteDict().clear();
    // An empty id gives an empty path and not the bare folder.
    EXPECT_EQ(DataResourcePaths::GetHeroAssetPath(""), "");
    EXPECT_EQ(DataResourcePaths::GetHeroAssetPath("Caldor"), "Heroes/Assets/Caldor");
    EXPECT_EQ(DataResourcePaths::GetSkillAssetPath(""), "");
    EXPECT_EQ(DataResourcePaths::GetSkillAssetPath("Skill.Slash"), "Skills/Skill.Slash");
    EXPECT_EQ(DataResourcePaths::GetCSVPath("opponents"), "CSV/opponents");
    EXPECT_EQ(DataResourcePaths::GetCharIdAssetPath("Card.Bowman"), "CharIds/CharId.Card.Bowman");
}

TEST_F(AssetsTest, ASpriteTableAssetMergesWithoutOverwriting) {
    Mount({});
    engine::Sprite a, b, c;
    // Seeds "gold" by hand so that the asset's own "gold" has something to collide with.
    ResourceCache::SpriteDict().set("gold", engine::Ref<engine::Sprite>(&a));
    auto table = std::make_unique<SpriteDictAsset>();
    table->Data.set("gold", engine::Ref<engine::Sprite>(&b));
    table->Data.set("silver", engine::Ref<engine::Sprite>(&c));
    engine::Resources::Add(std::move(table), "Sprites/Resources");
    // A path without an asset leaves the table as it was.
    ResourceCache::LoadSprites("Sprites/Nowhere");
    EXPECT_EQ(ResourceCache::SpriteDict().size(), 1u);
    // Merging works like LoadSpriteDict with false: "gold" stays &a and only "silver" is added.
    ResourceCache::LoadSprites("Sprites/Resources");
    EXPECT_EQ(ResourceCache::SpriteDict().find("gold")->Get(), &a);
    ASSERT_TRUE(ResourceCache::SpriteDict().contains("silver"));
    EXPECT_EQ(ResourceCache::SpriteDict().find("silver")->Get(), &c);
    ResourceCache::SpriteDict().clear();
}

TEST_F(AssetsTest, ACardsCharacterLinkIsFoundByItsCardId) {
    // The file name is "CharId." followed by the card id, and the type is written with its
    // namespaces separated by dots.
    Mount({{"CharIds/CharId.Card.Bowman.yaml", "type: Qirv.ReferenceValue.StringAsset\nValue: Troop.Skr.Bowman\n"}});
    Qirv::ReferenceValue::StringAsset* link = DataResourcePaths::LoadCharIdAsset("Card.Bowman");
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->Value, "Troop.Skr.Bowman");
    EXPECT_EQ(DataResourcePaths::LoadCharIdAsset("Card.Nobody"), nullptr);
}

TEST_F(AssetsTest, RarityLooksComeFromTheirFolder) {
    // Both folders hold the same file name, so only the phrase tells which one was read. The
    // folder argument carries its own trailing slash.
    Mount({{"RarityAsset/Rarity.Epic.Troop.yaml", "type: RarityInfoAsset\nPhrase: rarity.epic\n"},
           {"Other/Rarity.Epic.Troop.yaml", "type: RarityInfoAsset\nPhrase: other\n"}});
    EXPECT_EQ(RarityInfoAsset::LoadAsset("Rarity.Epic.Troop")->Phrase, "rarity.epic");
    EXPECT_EQ(RarityInfoAsset::LoadAsset("Rarity.Epic.Troop", "Other/")->Phrase, "other");
}

TEST_F(AssetsTest, AnAttributeGrowsOnlyWhenItsFormatRaisesIt) {
    // Growth needs a rate above 1: 1.08 raises the value, while 1 would leave it unchanged. An
    // attribute whose format cannot be found does not grow.
    Mount({{"AttributeFormat/Health.yaml", "type: CardAttributeFormat\nphrase: attr.health\ngrownRate: 1.08\n"},
           {"AttributeFormat/Size.yaml", "type: CardAttributeFormat\nphrase: attr.size\ngrownRate: 1\n"}});
    struct Row {
        const char* formatId;
        bool grows;
    };
    for (Row r : {Row{"Health", true}, Row{"Size", false}, Row{"Nobody", false}}) {
        AttributeData attribute;
        attribute.formatId = r.formatId;
        EXPECT_EQ(attribute.CanGrow(), r.grows) << r.formatId;
    }
    AttributeData health;
    health.formatId = "Health";
    ASSERT_NE(health.Format(), nullptr);
    EXPECT_EQ(health.Format()->phrase, "attr.health");
    // The format is kept once found; only asking again reads it anew.
    health.formatId = "Size";
    EXPECT_EQ(health.Format()->phrase, "attr.health");
    // Needed after each change of formatId once Format() has been called, or the attribute keeps
    // showing the old phrase.
    health.UpdateFormat();
    ASSERT_NE(health.Format(), nullptr);
    EXPECT_EQ(health.Format()->phrase, "attr.size");
}

TEST(RewardChoices, EveryCardADesignerCanPickIsShipped) {
    const char* dir = std::getenv("VELLMARK_CONTENT");
    // Must stop the case here, because building a path from a null pointer is undefined.
    ASSERT_TRUE(dir) << "the tests are run with VELLMARK_CONTENT set to the built content";
    const std::filesystem::path cards = std::filesystem::path(dir) / "bundles" / "card";
    size_t heroes = 0;
    for (const ChoiceList* list : {&RewardItemData_Editor::CardTroopIds(), &RewardItemData_Editor::CardHeroIds()})
        for (const auto& [label, id] : *list) {
            // The full id plus ".yaml" is the file name, so a misspelt id in either list fails
            // here with its label printed.
            EXPECT_TRUE(std::filesystem::exists(cards / (id + ".yaml"))) << label << " " << id;
            if (label.starts_with("[GEN] ") || label.starts_with("[ADV] ")) ++heroes;
        }
    // Prefixed rows are counted over both lists, so a hero row that lacks its prefix makes the
    // total too small and a troop row that has one makes it too large.
    EXPECT_EQ(heroes, RewardItemData_Editor::CardHeroIds().size()) << "every hero row names its kind";
}

}  // namespace
