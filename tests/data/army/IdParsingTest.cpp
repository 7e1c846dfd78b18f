/*
 * Checks how dotted character ids and underscored technology ids are split into type, class, name
 * and kind, and how those enums map to tags, groups and teams. The parsers write through reference
 * arguments, so the cases preset the outputs to telling values, which shows whether a call
 * overwrote them or left them alone.
 */
#include <gtest/gtest.h>

#include "data/army/GameUtils_Ids.h"

using namespace GameUtils;

TEST(IdParsing, CharacterIdsByTheirLowerCasedWords) {
    // typeIn is what the type variable holds before the call. It matters because an unknown first
    // word keeps that type, and the type then decides how the remaining parts are read.
    struct Case {
        const char* id;
        CharType typeIn;
        CharType type;
        CharClass charClass;
        const char* name;
    };
    // For troops and generals the second part is the class and the third the name, so merc.Skr.Z
    // gives Skr and "Z". An advisor has no class and takes its name from the second part, so the
    // same id gives None and "Skr".
    for (Case c : {
             Case{"General.Cav.X", CharType::Troop, CharType::General, CharClass::Cav, "X"},
             {"ADVISOR.None.Luomei", CharType::Troop, CharType::Advisor, CharClass::None, "None"},
             {"troop.INF.Spear", CharType::Advisor, CharType::Troop, CharClass::Inf, "Spear"},
             {"merc.Skr.Z", CharType::Troop, CharType::Troop, CharClass::Skr, "Z"},
             {"merc.Skr.Z", CharType::General, CharType::General, CharClass::Skr, "Z"},
             {"merc.Skr.Z", CharType::Advisor, CharType::Advisor, CharClass::None, "Skr"},
             // Parts that are missing read as "".
             {"General", CharType::Troop, CharType::General, CharClass::None, ""},
             {"Troop.Cav", CharType::Troop, CharType::Troop, CharClass::Cav, ""},
             {"Advisor", CharType::Troop, CharType::Advisor, CharClass::None, ""},
             {"", CharType::Troop, CharType::Troop, CharClass::None, ""},
         }) {
        CharType type = c.typeIn;
        // Rows that expect None and "" prove that class and name are reset, even for an empty id.
        CharClass charClass = CharClass::Cav;
        std::string name = "old";
        ParseCharId(c.id, type, charClass, name);
        EXPECT_EQ(type, c.type) << c.id;
        EXPECT_EQ(charClass, c.charClass) << c.id;
        EXPECT_EQ(name, c.name) << c.id;
    }
}

TEST(IdParsing, ClassOnlyAndTypeOnlyReadings) {
    CharClass cls = CharClass::Inf;
    ParseCharId("advisor.X", cls);
    EXPECT_EQ(cls, CharClass::None);
    ParseCharId("merc.Cav.X", cls);
    EXPECT_EQ(cls, CharClass::Cav);
    ParseCharId("General", cls);
    EXPECT_EQ(cls, CharClass::None);
    // ParseCharId keeps the General set here for a merc id, while GetCharType, which takes no
    // starting type, answers Troop for the same id.
    CharType type = CharType::General;
    ParseCharId("merc.Inf.X", type);
    EXPECT_EQ(type, CharType::General) << "an unknown word keeps the type";
    ParseCharId("Advisor.None.L", type);
    EXPECT_EQ(type, CharType::Advisor);
    EXPECT_EQ(GetCharType("merc.Inf.X"), CharType::Troop);
    EXPECT_EQ(GetCharType("GENERAL.Inf.X"), CharType::General);
    EXPECT_EQ(Parse_CharType("advisor"), CharType::Advisor);
    EXPECT_EQ(Parse_CharType("hero"), CharType::Troop);
}

TEST(IdParsing, TagsGroupsAndTeams) {
    // A troop without a class is tagged as infantry, but GetGroupId below puts the same missing
    // class in group 3 with the cavalry.
    EXPECT_EQ(Parse_CharTag(CharType::Troop, CharClass::None), CharTag::Inf);
    EXPECT_EQ(Parse_CharTag(CharType::Troop, CharClass::Cav), CharTag::Cav);
    EXPECT_EQ(Parse_CharTag(CharType::Troop, CharClass::Skr), CharTag::Skr);
    EXPECT_EQ(Parse_CharTag(CharType::General, CharClass::Cav), CharTag::Gen);
    EXPECT_EQ(Parse_CharTag(CharType::Advisor, CharClass::None), CharTag::Adv);
    EXPECT_EQ(GetGroupId(CharClass::Inf), 1);
    EXPECT_EQ(GetGroupId(CharClass::Skr), 2);
    EXPECT_EQ(GetGroupId(CharClass::Cav), 3);
    EXPECT_EQ(GetGroupId(CharClass::None), 3);
    EXPECT_EQ(GetOpponentTeam(Team::Player), Team::Enemy);
    EXPECT_EQ(GetOpponentTeam(Team::Enemy), Team::Player);
    // Team(7) is neither of the sides tested above and gets the same answer as Enemy.
    EXPECT_EQ(GetOpponentTeam(Team(7)), Team::Player);
}

TEST(IdParsing, TechnologyIds) {
    struct Case {
        const char* id;
        CharType type;
        CharClass charClass;
        TechType kind;
    };
    // The second part gives type and class, the third the kind, and a fourth such as "2" is
    // ignored. Unknown words do not fail the parse: "Eco" reads as a troop without class and
    // "Troop" as no kind.
    for (Case c : {Case{"Tech_Eco_Troop", CharType::Troop, CharClass::None, TechType::None},
                   {"Tech_Gen_Attack", CharType::General, CharClass::None, TechType::Attack},
                   {"Tech_ADV_Health", CharType::Advisor, CharClass::None, TechType::Health},
                   {"Tech_Skr_RangeAttack_2", CharType::Troop, CharClass::Skr, TechType::RangeAttack},
                   {"Tech_cav_chargeattack", CharType::Troop, CharClass::Cav, TechType::ChargeAttack}}) {
        CharType type = CharType::Advisor;
        CharClass cls = CharClass::Inf;
        TechType kind = TechType::Speed;
        EXPECT_TRUE(Parse_TechId(c.id, type, cls, kind)) << c.id;
        EXPECT_EQ(type, c.type) << c.id;
        EXPECT_EQ(cls, c.charClass) << c.id;
        EXPECT_EQ(kind, c.kind) << c.id;
    }
    // Fewer than three parts is a failure, and then none of the three outputs is written.
    for (const char* shortId : {"Tech_Gen", "Tech", ""}) {
        CharType type = CharType::Advisor;
        CharClass cls = CharClass::Inf;
        TechType kind = TechType::Speed;
        EXPECT_FALSE(Parse_TechId(shortId, type, cls, kind)) << shortId;
        EXPECT_EQ(type, CharType::Advisor);
        EXPECT_EQ(cls, CharClass::Inf);
        EXPECT_EQ(kind, TechType::Speed);
    }
}
