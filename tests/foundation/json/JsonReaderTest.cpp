/*
 * Pins down how JsonReader treats text it can and cannot parse: typed reads by key and by index,
 * the errors they raise, key order, number kinds, broken UTF-8 and random input. Readers are
 * queried directly or through the sub-readers that Get returns. Where log output matters, a
 * LogLines sink is installed before the reader is built, because a parse failure is logged during
 * construction.
 */
#include <gtest/gtest.h>

#include <random>

#include "engine/core/Log.h"
#include "foundation/json/JsonReader.h"
#include "foundation/json/JsonWriter.h"

using namespace Qirv::Json;

namespace {

/// Counts the log lines written while it lives.
struct LogLines {
    // The sink captures this, so the object must stay where it was built. The destructor body
    // removes the sink before the vector it writes to is destroyed.
    LogLines() {
        id = engine::log::AddSink(
            [this](engine::LogLevel, std::string_view, std::string_view t) { lines.emplace_back(t); });
    }
    ~LogLines() { engine::log::RemoveSink(id); }
    int id;
    std::vector<std::string> lines;
};

}  // namespace

TEST(JsonReader, UnreadableTextLogsOnceAndReadsAsEmptyObject) {
    for (const char* text : {"", "not json", "{\"a\":", "[1,2"}) {
        LogLines log;
        JsonReader r(text);
        ASSERT_EQ(log.lines.size(), 1u) << text;
        EXPECT_EQ(log.lines[0], std::string("Error deserialize json: ") + text);
        EXPECT_TRUE(r.Keys().empty());
        EXPECT_EQ(r.GetInt("a"), 0);
        EXPECT_EQ(r.GetString("a"), "");
        EXPECT_FALSE(r.ContainsKey("a"));
    }
}

TEST(JsonReader, AbsentTextWrapsNothing) {
    LogLines log;
    JsonReader r;
    EXPECT_TRUE(log.lines.empty());
    EXPECT_TRUE(r.Keys().empty());
    EXPECT_FALSE(r.ContainsKey("a"));
    // With no text there is not even an empty object to look in, so a typed read throws; after
    // unreadable text the same call gives 0.
    EXPECT_THROW(r.GetInt("a"), JsonTypeError);
    EXPECT_THROW(r.Count(), JsonTypeError);
}

TEST(JsonReader, TypedAccessorsParseTheTextForm) {
    JsonReader r(R"({"n": 2.0, "h": 2.5, "s": "7", "t": "TRUE", "one": 1, "z": null, "big": 3000000000,
                    "g": "1,234.5", "e": 1e20, "k": 100000.0})");
    // Numbers are read through their text: 2.0 becomes "2", which parses as an int, while 2.5
    // stays "2.5", which does not.
    EXPECT_EQ(r.GetInt("n"), 2);
    EXPECT_EQ(r.GetString("n"), "2");
    EXPECT_EQ(r.GetString("h"), "2.5");
    EXPECT_THROW(r.GetInt("h"), JsonFormatError);
    EXPECT_EQ(r.GetInt("s"), 7);
    EXPECT_TRUE(r.GetBool("t"));
    EXPECT_THROW(r.GetBool("one"), JsonFormatError);
    EXPECT_THROW(r.GetInt("big"), JsonOverflowError);
    EXPECT_DOUBLE_EQ(r.GetDouble("g"), 1234.5);
    EXPECT_FLOAT_EQ(r.GetFloat("s"), 7.f);
    EXPECT_EQ(r.GetString("e"), "1E+20");
    EXPECT_EQ(r.GetString("k"), "100000");
    EXPECT_EQ(r.GetInt("missing"), 0) << "a missing key never fails";
    EXPECT_FALSE(r.GetBool("missing"));
    EXPECT_FALSE(r.Get("missing").has_value());
    // a present null
    EXPECT_TRUE(r.ContainsKey("z"));
    EXPECT_EQ(r.GetString("z"), "");
    // A null that is present differs from a missing key: the int read throws instead of giving 0.
    EXPECT_THROW(r.GetInt("z"), JsonTypeError);
    ASSERT_TRUE(r.Get("z").has_value());
    EXPECT_TRUE(r.Get("z")->Keys().empty());
}

TEST(JsonReader, ObjectsKeepFirstPlaceAndLastValue) {
    JsonReader dup(R"({"a": 1, "b": 0, "a": 2})");
    EXPECT_EQ(dup.Keys(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(dup.GetInt("a"), 2);
    EXPECT_EQ(JsonReader(R"({"z": 1, "a": 2})").Keys(), (std::vector<std::string>{"z", "a"}));
    EXPECT_EQ(JsonReader(R"({"A": 1})").GetInt("a"), 0) << "keys are case-sensitive";
    EXPECT_EQ(JsonReader(R"({"a": 5} trailing junk)").GetInt("a"), 5);
}

TEST(JsonReader, NestedValuesAndIndexAccess) {
    JsonReader r(R"({"a": {"b": [1, 2, null]}})");
    JsonReader b = *r.Get("a")->Get("b");
    EXPECT_EQ(b.Count(), 3);
    EXPECT_EQ(b.GetInt(1), 2);
    EXPECT_EQ(b.Get(0).Data()->Unsigned(), 1u);
    // By index a null throws even for a string, whereas a null field read by key gives an empty
    // string.
    EXPECT_THROW(b.GetString(2), JsonTypeError) << "null has no text form";
    EXPECT_THROW(b.GetInt(3), std::out_of_range);
    EXPECT_THROW(b.GetInt("x"), JsonTypeError) << "an array has no keys";
    EXPECT_EQ(r.GetString("a"), R"({"b":[1,2,null]})");
    EXPECT_EQ(r.ToString(), R"({"a":{"b":[1,2,null]}})");
    EXPECT_THROW(b.ToString(), JsonTypeError);
    EXPECT_EQ(r.GetObject("a").get(), r.Get("a")->Data().get()) << "subtrees are shared";

    // Elements by place read through the same text forms as fields by name.
    JsonReader mixed(R"([2.5, true, "false", {"k": 1}])");
    EXPECT_FLOAT_EQ(mixed.GetFloat(0), 2.5f);
    EXPECT_TRUE(mixed.GetBool(1));
    EXPECT_FALSE(mixed.GetBool(2));
    EXPECT_THROW(mixed.GetFloat(4), std::out_of_range);
    EXPECT_EQ(mixed.Array(), mixed.Data().get());
    EXPECT_THROW(r.Array(), JsonTypeError) << "an object is no array";
    EXPECT_EQ(JsonReader().Array(), nullptr);
}

TEST(JsonReader, NumberTokensAreToldApart) {
    JsonReader r(R"([-3, 3, 3.0, 1e2, -0])");
    // The kind follows the spelling, not the value: a minus makes a whole number Integer, even -0,
    // no sign makes it Unsigned, and a fraction or exponent makes it Floating, so 3.0 is not a
    // whole-number kind.
    EXPECT_EQ(r.Get(0).Data()->Kind(), NodeKind::Integer);
    EXPECT_EQ(r.Get(1).Data()->Kind(), NodeKind::Unsigned);
    EXPECT_EQ(r.Get(2).Data()->Kind(), NodeKind::Floating);
    EXPECT_EQ(r.Get(3).Data()->Kind(), NodeKind::Floating);
    EXPECT_EQ(r.Get(4).Data()->Kind(), NodeKind::Integer);
}

TEST(JsonReader, RawControlCharactersAndUtf8ReadBack) {
    // The literal is split after \x01 because b is a hex digit and would be taken into the escape.
    JsonReader r(
        "{\"s\": \"a\x01"
        "b\u00e9\"}");
    EXPECT_EQ(r.GetString("s"),
              "a\x01"
              "b\u00e9");
}

TEST(JsonReader, BrokenUtf8InWrittenTextStillReads) {
    // The writer copies bytes as they are; a cut-off name must not lose the save.
    std::vector<std::string> texts{"caf\xc3", "\xff-\u0633\u0644\u0627\u0645", "\xed\xa0\x80"};
    JsonReader r(JsonWriter::ToJson(texts));
    ASSERT_TRUE(r.Data() && r.Data()->IsArray());
    // C3 announces a two-byte character, but the closing quote follows. Only the one byte may be
    // replaced; swallowing the quote would let the string run on.
    EXPECT_EQ(r.GetString(0), "caf\uFFFD");
    EXPECT_EQ(r.GetString(1), "\uFFFD-\u0633\u0644\u0627\u0645");
    // These three bytes would encode a surrogate, which UTF-8 forbids; each is replaced on its
    // own, hence three marks.
    EXPECT_EQ(r.GetString(2), "\uFFFD\uFFFD\uFFFD");
    EXPECT_TRUE(JsonReader("{\"a\": \"x\"} \xff").ContainsKey("a")) << "what follows the value stays ignored";
}

TEST(JsonReader, HostileInputGivesAnEmptyObjectOrAValue) {
    LogLines log;
    std::string deep(100000, '[');
    EXPECT_TRUE(JsonReader(deep).Keys().empty());
    // Balanced brackets are well-formed, so here the depth alone has to cause the rejection.
    std::string deepClosed = std::string(5000, '[') + std::string(5000, ']');
    EXPECT_TRUE(JsonReader(deepClosed).Keys().empty()) << "too deep is rejected";
    // The fixed seed gives the same 2000 texts on every run, so a failure can be repeated.
    std::mt19937 rng(7);
    const std::string alphabet = "{}[]\",:0123456789.eE-+ truefalsn\\u\x01\xff";
    for (int i = 0; i < 2000; ++i) {
        std::string text;
        int n = int(rng() % 40);
        for (int j = 0; j < n; ++j) text += alphabet[rng() % alphabet.size()];
        JsonReader r(text);
        // Text that parses gives its value; any other reads as an empty object.
        if (r.Data() && !r.Data()->IsObject())
            EXPECT_THROW(r.ContainsKey("a"), JsonTypeError);
        else
            EXPECT_NO_THROW(r.ContainsKey("a"));
    }
    std::string good = R"({"a": [1, {"b": "c"}], "d": 2.5})";
    // Every cut lacks at least the closing brace, so d must not show up even when the cut falls
    // right after 2.5.
    for (size_t cut = 0; cut < good.size(); ++cut) EXPECT_FALSE(JsonReader(good.substr(0, cut)).ContainsKey("d"));
}
