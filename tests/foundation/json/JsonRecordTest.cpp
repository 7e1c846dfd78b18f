/*
 * Drives records through JsonParser, JsonReader and JsonWriter and checks what becomes of each
 * field. The records list their fields in static Describe functions, and the marks attached there
 * steer the key a field is read from, its conversion and whether it is written. Parsing starts
 * from a constructed record and overwrites the fields whose keys are present. Headers rename a
 * field for reading only, so a headed field does not round-trip unless its record has a write rule
 * that uses the same keys. The tests register a type before they look it up by name or write it
 * through a base pointer.
 */
#include <gtest/gtest.h>

#include "engine/core/Fields.h"
#include "foundation/json/JsonHeaderAttribute.h"
#include "foundation/json/JsonHelper.h"
#include "foundation/json/JsonIgnoreAttribute.h"
#include "foundation/json/JsonParse.h"
#include "foundation/json/JsonParser.h"
#include "foundation/json/JsonReader.h"
#include "foundation/json/JsonSerializerStrategy.h"
#include "foundation/json/JsonWriteRule.h"
#include "foundation/json/JsonWriter.h"
#include "foundation/time/ServerTime.h"

using namespace Qirv::Json;
using engine::Fields;

namespace jsonrec {

enum class Result { None = 0, Win = 1, Lose = 2 };
void DescribeEnum(engine::EnumFields<Result>& e) { e("None", Result::None)("Win", Result::Win)("Lose", Result::Lose); }

struct Reward {
    std::string Id;
    int Qty = 0;
    static void Describe(Fields<Reward>& f) {
        f.Add("Id", &Reward::Id);
        f.Add("Qty", &Reward::Qty);
    }
};

struct BaseRecord {
    // Makes the type polymorphic, so that a Stage held through a BaseRecord pointer can be
    // recognised by its dynamic type when it is written.
    virtual ~BaseRecord() = default;
    std::string Id;
    int secret = 0;
    int guarded = 0;
    static void Describe(Fields<BaseRecord>& f) {
        f.Add("Id", &BaseRecord::Id);
        // Access exists only in the description; the members themselves are public to C++. Seen
        // from a derived record, the private field is neither read nor written, while the
        // protected one is both unless the strategy is public-only.
        f.Add("secret", &BaseRecord::secret).Private();
        f.Add("guarded", &BaseRecord::guarded).Protected();
    }
};

struct Stage : BaseRecord {
    // Defaults other than zero, here, in Name and in Main, let a test tell a field that was left
    // alone from one that was reset.
    int Score = 9;
    int _lvl = 0;
    std::string Name = "unnamed";
    bool Claimed = false;
    float Ratio = 0;
    double When = 0;
    Result Status = Result::None;
    std::vector<std::string> Tags;
    std::vector<std::shared_ptr<Reward>> Rewards;
    std::shared_ptr<Reward> Main = std::make_shared<Reward>();
    JsonReader Raw;
    int hidden = 0;
    int serverOnly = 0;
    int own = 0;
    static void Describe(Fields<Stage>& f) {
        // Although the base is named first, its fields are written after the record's own: Id and
        // guarded close the object.
        f.Base<BaseRecord>();
        f.Add("Score", &Stage::Score);
        // Read from the key Lvl, with a key _lvl ignored, yet written as _lvl.
        f.Add("_lvl", &Stage::_lvl).Mark<JsonHeaderAttribute>("Lvl");
        f.Add("Name", &Stage::Name);
        f.Add("Claimed", &Stage::Claimed);
        f.Add("Ratio", &Stage::Ratio);
        // Held as milliseconds since 1970 in UTC: one second past the epoch reads as 1000. Writing
        // puts out the plain number, not a date text.
        f.Add("When", &Stage::When).Mark<JsonHeaderAttribute>("When", JsType::DateTime);
        f.Add("Status", &Stage::Status);
        f.Add("Tags", &Stage::Tags).Mark<JsonHeaderAttribute>("Tags", JsType::ListString);
        f.Add("Rewards", &Stage::Rewards)
            .Mark<JsonHeaderAttribute>("Rewards", JsType::ListObject, engine::TypeOf<Reward>());
        f.Add("Main", &Stage::Main);
        f.Add("Raw", &Stage::Raw).Mark<JsonHeaderAttribute>("Raw", JsType::Reader);
        // The untagged mark keeps hidden out of the default output. The field tagged Server is
        // still written there and drops out once a strategy lists that tag.
        f.Add("hidden", &Stage::hidden).Mark<JsonIgnoreAttribute>();
        f.Add("serverOnly", &Stage::serverOnly).Mark<JsonIgnoreAttribute>("Server");
        // A record's own private field is read from JSON but left out of the written text.
        f.Add("own", &Stage::own).Private();
    }
};

// Describes Id twice, once through the base and once itself. Both would claim the same key in one
// object, so writing it throws JsonWriteError.
struct Shadow : BaseRecord {
    std::string Id;
    static void Describe(Fields<Shadow>& f) {
        f.Base<BaseRecord>();
        f.Add("Id", &Shadow::Id);
    }
};

struct Profile {
    std::string DisplayName;
    int _lvl = 0;
    int _cache = 0;
    static void Describe(Fields<Profile>& f) {
        // The rule's object is written in place of the described fields, which is why _cache does
        // not appear. Its keys must match the headers below, Name and Lvl, or the record would not
        // read back. The cast from void is unchecked and relies on the rule being marked on
        // Profile itself.
        f.Mark<JsonWriteRule>([](const void* self) -> JsonValue {
            auto& p = *static_cast<const Profile*>(self);
            auto o = JsonNode::MakeObject();
            o->Set("Name", JsonNode::Of(p.DisplayName));
            o->Set("Lvl", JsonNode::Of(p._lvl));
            return o;
        });
        f.Add("DisplayName", &Profile::DisplayName).Mark<JsonHeaderAttribute>("Name");
        f.Add("_lvl", &Profile::_lvl).Mark<JsonHeaderAttribute>("Lvl");
        f.Add("_cache", &Profile::_cache);
    }
};

}  // namespace jsonrec

using namespace jsonrec;

TEST(JsonParser, FillsFieldsByKeyAndLeavesMissingOnesAsConstructed) {
    auto s = JsonParser::Parse<Stage>(std::string_view(R"({"Id": "Campaign.1.Stage.0", "Lvl": 3, "_lvl": 99,
        "Claimed": "false", "Ratio": "0.5", "When": "1970-01-01T00:00:01Z", "Tags": ["a", 2, true],
        "Rewards": [{"Id": "Resource.Gold", "Qty": 5}, null], "Raw": [1, 2], "secret": 4, "guarded": 6, "own": 8})"));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->Id, "Campaign.1.Stage.0");
    EXPECT_EQ(s->_lvl, 3) << "read from the header name";
    EXPECT_EQ(s->Score, 9);
    EXPECT_EQ(s->Name, "unnamed");
    EXPECT_DOUBLE_EQ(s->When, 1000.0);
    EXPECT_EQ(s->Tags, (std::vector<std::string>{"a", "2", "True"}));
    ASSERT_EQ(s->Rewards.size(), 2u);
    EXPECT_EQ(s->Rewards[0]->Qty, 5);
    EXPECT_EQ(s->Rewards[1], nullptr);
    EXPECT_EQ(s->Raw.Count(), 2);
    EXPECT_FLOAT_EQ(s->Ratio, 0.5f);
    EXPECT_EQ(s->own, 8) << "own private fields are read";
    EXPECT_EQ(s->secret, 0) << "a base's private fields are not";
    EXPECT_EQ(s->guarded, 6);
    auto fresh = JsonParser::Parse<Stage>(std::string_view("{}"));
    EXPECT_EQ(fresh->Score, 9);
    EXPECT_NE(fresh->Main, nullptr);
    // A null, as a node or as text, gives no record, while any other value that is not an object,
    // such as a list or a number, is a type error.
    EXPECT_EQ(JsonParser::Parse<Stage>(JsonValue()), nullptr);
    EXPECT_EQ(JsonParser::Parse<Stage>(std::string_view("null")), nullptr);
    EXPECT_THROW(JsonParser::Parse<Stage>(std::string_view("[1]")), JsonTypeError);
    EXPECT_THROW(JsonParser::Parse<Stage>(std::string_view("3")), JsonTypeError);
    // Unlike JsonReader, which logs broken text and carries on with an empty object, Parse throws.
    EXPECT_THROW(JsonParser::Parse<Stage>(std::string_view("{")), JsonParseError);
}

// A record named by its dotted class name, as data that names its own type
// would be read; a name of no record, or of an enumeration, gives nothing.
TEST(JsonParser, FindsTheRecordTypeByItsDottedName) {
    engine::Register<Stage>();
    engine::Register<Result>();
    JsonValue obj = ParseJsonText(R"({"Id": "Campaign.2.Stage.1", "Lvl": 4})");
    // The static cast checks nothing, so the name passed in and the type cast to have to agree.
    auto s = std::static_pointer_cast<Stage>(JsonParser::Parse(obj, "jsonrec.Stage"));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->Id, "Campaign.2.Stage.1");
    EXPECT_EQ(s->_lvl, 4);
    EXPECT_EQ(JsonParser::Parse(obj, "jsonrec.Missing"), nullptr);
    EXPECT_EQ(JsonParser::Parse(obj, "jsonrec.Result"), nullptr);
    EXPECT_EQ(JsonParser::Parse(JsonValue(), "jsonrec.Stage"), nullptr);
}

TEST(JsonParser, DatesReadAsTheClockReadsThem) {
    auto when = [](const char* text) {
        return JsonParser::Parse<Stage>(std::string_view(std::string(R"({"When": ")") + text + "\"}"))->When;
    };
    // Midnight at +01:00 is 23:00 UTC on 1 January, and 23 x 3600000 = 82800000.
    EXPECT_DOUBLE_EQ(when("1970-01-02T00:00:00+0100"), 82800000.0) << "an offset without a colon";
    // Read month first, as 2 January. One o'clock at +01:00 is midnight UTC, exactly one day after
    // the epoch: 86400000.
    EXPECT_DOUBLE_EQ(when("1/2/1970 1:00:00 AM +01:00"), 86400000.0);
    double now = Qirv::PlayFab::ServerTime::Now();
    // The clock was read just before the parse; the tolerance of 1000 ms covers the time between
    // the two.
    EXPECT_NEAR(when("1970-02-30T00:00:00Z"), now, 1000) << "no such day: the current time";
}

TEST(JsonParser, ConvertsPlainValuesByTheTable) {
    struct Case {
        const char* json;
        int score;
    };
    // Halves go to the even neighbour: 3.5 gives 4, but 2.5 gives 2, not 3. JsonReader's GetInt is
    // stricter and throws on 2.5.
    for (Case c : {Case{"3.5", 4}, {"2.5", 2}, {"\"12\"", 12}, {"true", 1}, {"-7", -7}}) {
        auto s = JsonParser::Parse<Stage>(std::string_view(std::string("{\"Score\":") + c.json + "}"));
        EXPECT_EQ(s->Score, c.score) << c.json;
    }
    EXPECT_THROW(JsonParser::Parse<Stage>(std::string_view(R"({"Score": null})")), JsonTypeError);
    EXPECT_THROW(JsonParser::Parse<Stage>(std::string_view(R"({"Score": "x"})")), JsonFormatError);
    EXPECT_THROW(JsonParser::Parse<Stage>(std::string_view(R"({"Score": 3000000000})")), JsonOverflowError);
    EXPECT_THROW(JsonParser::Parse<Stage>(std::string_view(R"({"Claimed": "yes"})")), JsonFormatError);
    EXPECT_THROW(JsonParser::Parse<Stage>(std::string_view(R"({"Tags": null})")), JsonTypeError);
    EXPECT_EQ(JsonParser::Parse<Stage>(std::string_view(R"({"Name": 7})"))->Name, "7");
    EXPECT_EQ(JsonParser::Parse<Stage>(std::string_view(R"({"Name": true})"))->Name, "True");
    // A record pointer can hold null, so the Reward made by the constructor is dropped instead of
    // an error being raised, as happens for an int or a list.
    EXPECT_EQ(JsonParser::Parse<Stage>(std::string_view(R"({"Main": null})"))->Main, nullptr);
}

TEST(JsonParser, EnumerationsReadNumbersExactNamesOrTheLowestMember) {
    struct Case {
        const char* json;
        Result want;
    };
    // Names must match in case, so both win and Draw count as unknown and fall back to None, the
    // lowest member, without an error.
    for (Case c : {Case{"2", Result::Lose},
                   {"\"2\"", Result::Lose},
                   {"\"Win\"", Result::Win},
                   {"\"win\"", Result::None},
                   {"\"Draw\"", Result::None}}) {
        // The later of two equal keys wins, so the case's value replaces the 1 before the field is
        // filled.
        auto s = JsonParser::Parse<Stage>(std::string_view(std::string(R"({"Status": 1, "Status":)") + c.json + "}"));
        EXPECT_EQ(s->Status, c.want) << c.json;
    }
}

TEST(JsonReader, DeserializeExtractAndConvertBuildRecords) {
    JsonReader r(R"({"x": {"Qty": 1}, "y": {"Qty": 2}, "n": null, "list": [{"Qty": 3}, {"Qty": 4}]})");
    // Deserialize tells an absent key from a null one: the first throws, the second gives a null
    // pointer. The typed accessors give a default for an absent key.
    EXPECT_THROW(r.Deserialize<Reward>("absent"), JsonMissingKeyError);
    EXPECT_EQ(r.Deserialize<Reward>("n"), nullptr);
    engine::OrderedMap<std::string, std::shared_ptr<Reward>> dict;
    JsonReader(R"({"x": {"Qty": 1}, "y": {"Qty": 2}})").ExtractToDict(dict);
    ASSERT_EQ(dict.size(), 2u);
    EXPECT_EQ(dict.entry(0).first, "x");
    EXPECT_EQ(dict.entry(1).second->Qty, 2);
    // Conversion appends: the two records already here keep places 0 and 1, and the parsed ones
    // with 3 and 4 land in places 2 and 3.
    std::vector<std::shared_ptr<Reward>> list{std::make_shared<Reward>(), std::make_shared<Reward>()};
    r.Get("list")->ConvertToList(list);
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0]->Qty, 0);
    EXPECT_EQ(list[3]->Qty, 4);
}

TEST(JsonWriter, WritesNonPrivateFieldsUnderTheirOwnNames) {
    Stage s;
    // Quote, backslash and tab come out escaped, while the 0x01 byte and the non-ASCII letters are
    // copied unchanged.
    s.Id =
        "a\"b\\c\td\x01"
        "\u00e9\u0641";
    s._lvl = 5;
    // Written with float precision, as 0.1; widened to double first, it would show a tail of extra
    // digits.
    s.Ratio = 0.1f;
    s.When = 100000.0;
    s.Status = Result::Lose;
    s.Main = nullptr;
    s.Tags = {"t"};
    s.Raw = JsonReader(R"({"k": [1]})");
    std::string json = JsonWriter::ToJson(s);
    EXPECT_EQ(json, R"({"Score":9,"_lvl":5,"Name":"unnamed","Claimed":false,"Ratio":0.1,"When":100000,"Status":2,)"
                    R"("Tags":["t"],"Rewards":[],"Main":null,"Raw":{"k":[1]},"serverOnly":0,"Id":"a\"b\\c\td)"
                    "\x01\u00e9\u0641"
                    R"(","guarded":0})");
    // It reads back, raw control characters included; the headed field stays as constructed.
    auto back = JsonParser::Parse<Stage>(std::string_view(json));
    EXPECT_EQ(back->Id, s.Id);
    EXPECT_EQ(back->_lvl, 0);
    EXPECT_EQ(back->Status, Result::Lose);
    // Public-only strategy drops the protected field; a tag list drops "Server".
    QirvJsonSerializerStrategy publicOnly;
    EXPECT_EQ(JsonWriter::ToJson(s, &publicOnly).find("guarded"), std::string::npos);
    JsonSerializerStrategy noServer({"Server"});
    EXPECT_EQ(JsonWriter::ToJson(s, &noServer).find("serverOnly"), std::string::npos);
    // A tag list leaves access alone, so the protected field is still written.
    EXPECT_NE(JsonWriter::ToJson(s, &noServer).find("guarded"), std::string::npos);
}

TEST(JsonWriter, MapsListsRulesAndErrors) {
    engine::Register<Stage>();  // a shared record is written as its registered dynamic type
    engine::OrderedMap<std::string, std::shared_ptr<BaseRecord>> save;
    auto stage = std::make_shared<Stage>();
    stage->Id = "S";
    save.set("z", stage);
    save.set("a", nullptr);
    std::string json = JsonWriter::ToJson(save);
    // BaseRecord has no Score, and z would sort after a, so the first 15 characters settle both
    // points.
    EXPECT_EQ(json.substr(0, 15), R"({"z":{"Score":9)") << "written by dynamic type, in insertion order";
    EXPECT_EQ(json.substr(json.size() - 11), R"(},"a":null})");
    Profile p;
    p.DisplayName = "Ana";
    p._lvl = 4;
    std::string pj = JsonWriter::ToJson(p);
    EXPECT_EQ(pj, R"({"Name":"Ana","Lvl":4})");
    auto pb = JsonParser::Parse<Profile>(std::string_view(pj));
    EXPECT_EQ(pb->DisplayName, "Ana");
    EXPECT_EQ(pb->_lvl, 4);
    EXPECT_THROW(JsonWriter::ToJson(Shadow{}), JsonWriteError);
    // A whole double loses its fraction, and exponents take a capital E, a sign and at least two
    // digits: 1e-7 becomes 1E-07.
    std::vector<double> numbers{2.0, 1e20, -0.5, 1e-7};
    EXPECT_EQ(JsonWriter::ToJson(numbers), "[2,1E+20,-0.5,1E-07]");
    EXPECT_DOUBLE_EQ(JsonReader(JsonWriter::ToJson(numbers)).GetDouble(1), 1e20) << "the exponent form reads back";
}

TEST(JsonWriter, PrettyIndentsOutsideStrings) {
    EXPECT_EQ(JsonWriter::ConvertToPretty(R"({"a":[1,2],"b":"x,y"})"),
              "{\n    \"a\": [\n        1,\n        2\n    ],\n    \"b\": \"x,y\"\n}");
    // The opening brace is followed by a line break and an indent even when nothing comes between
    // the braces, hence the line of four spaces.
    EXPECT_EQ(JsonHelper::ToPrettyJson("{}"), "{\n    \n}");
    // The escaped quote must not end the string, or the comma behind it would be taken for a
    // separator and start a new line.
    EXPECT_EQ(JsonWriter::ConvertToPretty(R"({"q":"a\",b"})"), "{\n    \"q\": \"a\\\",b\"\n}");
    // A closing brace with nothing open would take the depth below zero, so it throws.
    EXPECT_THROW(JsonWriter::ConvertToPretty("}"), std::out_of_range);
}
