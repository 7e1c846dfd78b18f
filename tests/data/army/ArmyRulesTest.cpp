/*
 * Exercises the army helpers on small in-memory data: battle list updates, casualty filling,
 * technology lookup, decks, new-card flags and card requests. Cases that need a Player or the
 * stored preferences run under DataFixture, and the rest build their own structs. The helpers
 * often write through reference arguments, so several cases pass one list or counter through a
 * series of calls and each step relies on the state left by the one before. Where no character
 * data is loaded, sizes, amounts and preview calls come out as zero.
 */
#include <gtest/gtest.h>

#include "../support/DataFixture.h"
#include "data/army/GameUtils_Armies.h"
#include "data/army/GameUtils_NewCards.h"
#include "data/assets/CardAsset.h"

using datatest::DataFixture;
using namespace GameUtils;

TEST(ArmyRules, BattleListsAddAndRemoveUnits) {
    BattleList list;
    int added = 0;
    // The last argument is overwritten by each call, not summed: it reads 5 here and -10 after the
    // removal below, where a running total would give 0.
    UpdateBattleHero("Troop.Inf.A", CharType::Troop, CharClass::Inf, 2, 5, list, added);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0]->_quantity, 5);
    EXPECT_EQ(list[0]->_sortValue, 3);
    EXPECT_EQ(added, 5);
    // Level 9 is passed for an id already listed at level 2, so only the quantity moves, 5 + 5 =
    // 10.
    UpdateBattleHero("Troop.Inf.A", CharType::Troop, CharClass::Inf, 9, 5, list, added);
    EXPECT_EQ(list[0]->_quantity, 10);
    EXPECT_EQ(list[0]->_level, 2) << "an existing entry keeps its level";
    // Removal stops at zero: 10 are listed and 12 are asked for, so 10 go. The entry itself stays
    // in the list with quantity 0.
    UpdateBattleHero("Troop.Inf.A", CharType::Troop, CharClass::Inf, 2, -12, list, added);
    EXPECT_EQ(list[0]->_quantity, 0);
    EXPECT_EQ(added, -10) << "what was really removed";
    UpdateBattleHero("Troop.Inf.A", CharType::Troop, CharClass::Inf, 2, 0, list, added);
    EXPECT_EQ(added, 0);
    // A removal must not create an entry either, hence the size check after it.
    UpdateBattleHero("Troop.Cav.Absent", CharType::Troop, CharClass::Cav, 2, -4, list, added);
    EXPECT_EQ(added, 0) << "nothing removed from a character not listed";
    EXPECT_EQ(list.size(), 1u);

    UpdateBattleHero("Troop.Skr.B", CharType::Troop, CharClass::Skr, 1, 1, list, added);
    // Adding an entry also puts the list in order, so an index taken before this call may now
    // point at another character.
    UpdateBattleHero("General.Inf.G", CharType::General, CharClass::Inf, 1, 1, list, added);
    EXPECT_EQ(list[0]->_charId, "General.Inf.G") << "a general goes before the troops";
    UpdateBattleHero("Advisor.None.L", CharType::Advisor, CharClass::None, 1, 1, list, added);
    EXPECT_EQ(list[0]->_charId, "Advisor.None.L") << "an advisor goes first";
    EXPECT_EQ(list[1]->_charId, "General.Inf.G");
}

TEST(ArmyRules, CasualtiesGoIntoTheSlotOfTheirClass) {
    ArmyData_Server army;
    // Only Inf and Gen are allocated. The calls for the cavalry and the advisor then show that a
    // null slot is skipped, not created.
    army.Inf = std::make_shared<CharData_Server>();
    army.Gen = std::make_shared<CharData_Server>();
    Fill_CasualtiesData("Troop.Inf.A", 12, army);
    Fill_CasualtiesData("General.Skr.G", 1, army);
    Fill_CasualtiesData("Troop.Cav.C", 7, army);  // no cavalry slot: nothing
    Fill_CasualtiesData("Advisor.None.L", 1, army);
    EXPECT_EQ(army.Inf->Id, "Troop.Inf.A");
    EXPECT_EQ(army.Inf->Qty, 12);
    EXPECT_EQ(army.Inf->Lvl, 1);
    EXPECT_EQ(army.Gen->Id, "General.Skr.G");
    EXPECT_EQ(army.Cav, nullptr);
    EXPECT_EQ(army.Adv, nullptr);

    // The casualty helpers accept these local types, so they are templates that go by member
    // names. Renaming a member here stops the test from compiling.
    struct Casualty {
        std::string _charId;
        int _quantity;
        int _formUnit;
        int _charSize;
    };
    struct Result {
        std::vector<Casualty> _atkCasualtyModels, _defCasualtyModels;
    };
    // Each count is quantity times character size. Troop.Inf.A gives 3 * 1 = 3, then Troop.Inf.B
    // overwrites it with 4 * 2 = 8. The general gives 1 * 4 = 4, and its 6 formation units play no
    // part.
    Result r{{{"Troop.Inf.A", 3, 2, 1}, {"Troop.Inf.B", 4, 2, 2}, {"merc.Cav.M", 1, 2, 4}},
             {{"General.Cav.G", 1, 6, 4}, {"Advisor.None.L", 1, 2, 1}}};
    CasualtiesData atk, def;
    Fill_CasualtiesData(r, atk, def);
    EXPECT_EQ(atk.Inf, 8) << "a later model of a class replaces the earlier";
    EXPECT_EQ(atk.Cav, 4) << "a merc reads as a troop";
    EXPECT_EQ(atk.Merc, 0);
    EXPECT_EQ(def.General, 4);
    ArmyData_Server fromModels;
    fromModels.Cav = std::make_shared<CharData_Server>();
    // Here the factor is _formUnit and not _charSize: 3 * 6 = 18, where the size would give 12.
    ConvertCasualtiesToArmyData(std::vector<Casualty>{{"Troop.Cav.C", 3, 6, 4}}, fromModels);
    EXPECT_EQ(fromModels.Cav->Qty, 18) << "quantity times grid cells";
}

TEST(ArmyRules, TroopsOnlyAndTechnologies) {
    ArmyData_Server army;
    army.Inf = std::make_shared<CharData_Server>();
    army.Inf->Id = "Troop.Inf.A";
    army.Inf->Qty = 9;
    army.Gen = std::make_shared<CharData_Server>();
    army.Gen->Id = "General.Inf.G";
    army.Gen->Qty = 1;
    // Only troop slots are zeroed, so the general keeps its quantity of 1. A null army is accepted
    // and ignored.
    ClearArmyTroopsQuantity(&army);
    ClearArmyTroopsQuantity(nullptr);
    EXPECT_EQ(army.Inf->Qty, 0);
    EXPECT_EQ(army.Gen->Qty, 1);
    // Without character data a character buys nothing and weighs nothing.
    EXPECT_EQ(CalcCharAmount(10, "Troop.Inf.Unknown"), 0);
    EXPECT_EQ(CalcArmySize(army), 0);
    // The deck has six places even though the two ids in this army lead to no card.
    EXPECT_EQ(GetCardDeck(&army), (std::vector<std::string>{"", "", "", "", "", ""}));
    EXPECT_EQ(GetCardIdFromCharacter(nullptr), "");
    EXPECT_EQ(GetCardUpgradeId(CardRarity::Epic, 4), "Card.Epic.4");

    std::vector<TechData> all{{"Tech_Inf_Health", 0}, {"Tech_Gen_Attack", 3}};
    std::vector<TechData> valid{{"kept", 1}};
    // Appends to what the list already holds and drops technologies at level 0, so "kept" stays
    // first and only the level 3 entry joins it.
    Fill_TechData_Valid(all, valid);
    ASSERT_EQ(valid.size(), 2u);
    EXPECT_EQ(valid[1].Id(), "Tech_Gen_Attack");
    std::map<std::string, std::shared_ptr<TechProgressData>> progress{{"Tech_A", std::make_shared<TechProgressData>()}};
    progress["Tech_A"]->Level = 4;
    // Unlike the call above, this one replaces the list: two entries go in and only the one from
    // the map remains.
    Fill_TechData(progress, valid);
    ASSERT_EQ(valid.size(), 1u);
    EXPECT_EQ(valid[0].Level(), 4);

    // The general gets Attack even with no skill range, while for a troop the range picks the kind
    // and None gives None.
    EXPECT_EQ(Get_TechType(CharType::General, SkillRange::None), TechType::Attack);
    EXPECT_EQ(Get_TechType(CharType::Advisor, SkillRange::Melee), TechType::Attack);
    EXPECT_EQ(Get_TechType(CharType::Troop, SkillRange::Ranged), TechType::RangeAttack);
    EXPECT_EQ(Get_TechType(CharType::Troop, SkillRange::Charge), TechType::ChargeAttack);
    EXPECT_EQ(Get_TechType(CharType::Troop, SkillRange::None), TechType::None);
    std::vector<int> ids{1, 2, 1};
    ReplaceIds(1, 5, ids);
    EXPECT_EQ(ids, (std::vector<int>{5, 2, 5}));
}

namespace {
// The member names are what Fill_DeckModels fills in. The unnamed namespace keeps the type local
// to this file, so it cannot clash with a DeckModel elsewhere.
struct DeckModel {
    int _deckNumber = 0;
    std::string _armyKey;
    std::shared_ptr<ArmyData_Server> _armyData;
};
}  // namespace

TEST_F(DataFixture, DecksListTheUsableArmiesThatHoldSomething) {
    Player* p = Player::Create("DefaultPlayer");
    auto profile = std::make_shared<ProfileData>();
    p->SetProfile(profile);
    auto filled = std::make_shared<ArmyData_Server>();
    filled->Gen = std::make_shared<CharData_Server>();
    // A general's id alone is enough for the army to count as holding something.
    filled->Gen->Id = "General.Inf.G";
    p->SetArmySetup("Army.Attack.2", filled);
    // Starts with three blank models to show that filling discards old content.
    std::vector<DeckModel> decks(3);
    profile->SetMaxAtkDeck(1);
    Fill_DeckModels(*p, decks);
    EXPECT_TRUE(decks.empty()) << "deck 2 is beyond the deck count";
    EXPECT_TRUE(p->Data().Contains("Army.Attack.1")) << "an absent deck is made and stored";
    // Deck 1 now exists but is empty, so it is passed over. The single model therefore carries
    // deck number 2 at index 0, and it shares the stored army instead of copying it.
    profile->SetMaxAtkDeck(2);
    Fill_DeckModels(*p, decks);
    ASSERT_EQ(decks.size(), 1u);
    EXPECT_EQ(decks[0]._deckNumber, 2);
    EXPECT_EQ(decks[0]._armyKey, "Army.Attack.2");
    EXPECT_EQ(decks[0]._armyData, filled);
}

TEST_F(DataFixture, NewCardFlagsAreAStoredList) {
    // Ids are trimmed before they are stored, so the next call finds a duplicate and adds nothing.
    FlagNewCard_Add(" Card.X ");
    FlagNewCard_Add("Card.X");
    FlagNewCard_Add("Card.Y");
    EXPECT_EQ(engine::Application::Preferences().GetString("FlagNewCards"), "Card.X,Card.Y");
    EXPECT_TRUE(FlagNewCard_IsNew("Card.X"));
    // The lookup compares the id as given, whereas removal trims it first.
    EXPECT_FALSE(FlagNewCard_IsNew(" Card.X "));
    EXPECT_TRUE(FlagNewCard_Remove(" Card.X"));
    EXPECT_FALSE(FlagNewCard_Remove("Card.X"));
    EXPECT_EQ(FlagNewCard_Load(), (std::vector<std::string>{"Card.Y"}));
    // Writing the preference directly shows that loading reads the stored string afresh and skips
    // the empty parts between and after commas.
    engine::Application::Preferences().SetString("FlagNewCards", "Card.A,,Card.B,");
    EXPECT_EQ(FlagNewCard_Load(), (std::vector<std::string>{"Card.A", "Card.B"}));
    engine::Application::Preferences().SetString("FlagNewCards", "");
    EXPECT_TRUE(FlagNewCard_Load().empty());
}

TEST(ArmyRules, TechnologiesForABattleAndThePlayer) {
    // The order matters: Tech_Gen_Attack is listed twice and the first match wins, so the lookup
    // returns index 3 and not the 9.0 entry. Results point into this vector and would dangle if it
    // were resized.
    std::vector<TechData_Battle> list{{"Tech_Eco_Troop", 1.5f},
                                      {"Tech_Inf_Health", 1.2f},
                                      {"Tech_Cav_Health", 1.3f},
                                      {"Tech_Gen_Attack", 1.4f},
                                      {"Tech_Gen_Attack", 9.0f}};
    EXPECT_EQ(Get_Tech(list, TechType::Health, CharType::Troop, CharClass::Cav), &list[2]);
    EXPECT_EQ(Get_Tech(list, TechType::Health, CharType::Troop, CharClass::Skr), nullptr);
    EXPECT_EQ(Get_Tech(list, TechType::Attack, CharType::General, CharClass::Skr), &list[3])
        << "a general's class is not compared";
    // Tech_Eco_Troop parses to exactly this combination of Troop, no class and no kind, so without
    // a special rule for None the first entry would be returned.
    EXPECT_EQ(Get_Tech(list, TechType::None, CharType::Troop, CharClass::None), nullptr)
        << "a technology of no kind never matches";
    // Without a data root there is no research to ask.
    EXPECT_FALSE(GetPlayer_TechModels(CharType::General, CharClass::None).has_value());
    EXPECT_EQ(GetPlayerManagerTech(ManagementTech::GoldChest), nullptr);
    EXPECT_EQ(GetPlayer_TechModel(nullptr, TechType::Attack), nullptr);
    TechAsset asset;
    asset.type = TechType::Speed;
    TechModel model(&asset, 2);
    // The null entry in front must be skipped for the search to reach the model.
    std::vector<TechModel*> models{nullptr, &model};
    EXPECT_EQ(GetPlayer_TechModel(&models, TechType::Speed), &model);
    EXPECT_EQ(GetPlayer_TechModel(&models, TechType::None), nullptr);
}

TEST_F(DataFixture, RequestableCardsAreOwnedCommonAndRareCards) {
    Player* p = Player::Create("DefaultPlayer");
    p->AddCard("Card.Common", 1);
    p->AddCard("Card.Epic", 1);
    // Sets only the id and the rarity, the two card values these checks vary.
    auto requestable = [p](const char* id, CardRarity rarity) {
        CardAsset c;
        c.CardId = id;
        c.Rarity = rarity;
        return p->IsRequestable(c);
    };
    EXPECT_TRUE(requestable("Card.Common", CardRarity::Common));
    EXPECT_FALSE(requestable("Card.Epic", CardRarity::Epic));
    // Rare would pass on rarity. It fails because the player was given only the common and the
    // epic card.
    EXPECT_FALSE(requestable("Card.Rare", CardRarity::Rare)) << "not owned";
    EXPECT_FALSE(requestable("", CardRarity::Common));
    p->RefreshRequestableCards();
    EXPECT_TRUE(p->RequestableCards().empty()) << "no card catalogue is shipped to the tests";
    EXPECT_TRUE(p->RequestableCardDirty());
}

TEST(ArmyRules, SlotsJoinABattleListInDisplayOrder) {
    // Counts the calls so that the end of the case can tell that nothing was shown.
    struct Preview : IArmyPreview {
        int calls = 0;
        void AddChar(int, int, int, const std::string&, CharacterAsset*) override { ++calls; }
    } preview;
    ArmyData_Server army;
    // The first entry names std::tuple so that the list's type can be deduced, and the bare braces
    // after it convert to that type. Slots are passed by address so that the loop can allocate
    // them in the army.
    for (auto [slot, id, qty] : {std::tuple{&army.Inf, "Troop.Inf.A", 12},
                                 {&army.Gen, "General.Cav.G", 1},
                                 {&army.Adv, "Advisor.None.L", 3},
                                 {&army.Skr, "", 5}}) {
        *slot = std::make_shared<CharData_Server>();
        (*slot)->Id = id;
        (*slot)->Qty = qty;
    }
    BattleList list;
    // The slots were filled infantry first, yet the advisor leads the list, then the general, then
    // the troop. A null first argument is accepted.
    Fill_BattleHeroDatas(nullptr, army, list);
    ASSERT_EQ(list.size(), 3u) << "the empty skirmisher slot is left out";
    EXPECT_EQ(list[0]->_charId, "Advisor.None.L");
    EXPECT_EQ(list[0]->_quantity, 1) << "a hero counts once";
    EXPECT_EQ(list[1]->_charId, "General.Cav.G");
    EXPECT_EQ(list[2]->_quantity, 12);
    EXPECT_EQ(list[2]->_charType, CharType::Troop) << "type and class are left as constructed";
    AddBattlePreviewChar(list, preview);
    EXPECT_EQ(preview.calls, 0) << "characters without data are not shown";
}
