/*
 * Tests the CSV code from the bottom up: a reader splits text into cells, a loader maps rows onto
 * records described by reflection, a database groups files into tables by type name, and
 * converters turn cells into values and back. The fixture keeps table text in a map and hands it
 * to the loader as its file source, so most tables are plain strings in the test. That source is a
 * static setting of the loader, installed before a test and cleared after it. Many failures are
 * logged, not thrown, so the tests collect log lines and count them.
 */
#include <gtest/gtest.h>

#include <map>
#include <random>

#include "engine/content/Resources.h"
#include "engine/content/TextAsset.h"
#include "engine/core/Log.h"
#include "foundation/csv/database/CsvDatabase.h"
#include "foundation/csv/database/ObjectCsv.h"
#include "foundation/csv/loader/Converter.h"
#include "foundation/csv/loader/CsvLoader.h"
#include "foundation/csv/loader/CsvReader.h"

using namespace Qirv::Csv;
using namespace Qirv::Csv::Database;
using namespace Qirv::Csv::Loader;

namespace csvtest {

// Common is the zero value, which is what an empty cell loads as. Card starts at Epic, so a cell
// that was read as empty can be told from one that was skipped.
enum class Rarity { Common = 0, Rare = 1, Epic = 2 };
void DescribeEnum(engine::EnumFields<Rarity>& e) {
    e("Common", Rarity::Common)("Rare", Rarity::Rare)("Epic", Rarity::Epic);
}

// Apart from secret, the defaults differ from zero, false and the empty string, so a test can tell
// a field that kept its constructed value from one that was written.
struct Card : ObjectCsv {
    std::string Name = "none";
    int Level = 7;
    float Power = 1.5f;
    bool Active = true;
    Rarity Kind = Rarity::Epic;
    int secret = 0;
    // A marked field is matched to the header it names, so the column rarity fills Kind. An
    // unmarked one is matched by its own name, as Power and Active are. The base adds the Id that
    // rows are keyed by.
    static void Describe(engine::Fields<Card>& f) {
        f.Base<ObjectCsv>();
        f.Add("Name", &Card::Name).Mark<CsvHeaderAttribute>("name");
        f.Add("Level", &Card::Level).Mark<CsvHeaderAttribute>("level");
        f.Add("Power", &Card::Power);
        f.Add("Active", &Card::Active);
        f.Add("Kind", &Card::Kind).Mark<CsvHeaderAttribute>("rarity");
        // Whether this field is filled depends on the load form: the file form writes it, while
        // the resource and text forms leave it at 0.
        f.Add("secret", &Card::secret).Private();
    }
};

struct Stage : ObjectCsv {
    int Stars = 0;
    static void Describe(engine::Fields<Stage>& f) {
        f.Base<ObjectCsv>();
        f.Add("Stars", &Stage::Stars);
    }
};

// Collects log text for as long as it is in scope. The sink holds a pointer to this object, so it
// must stay at one address and has to be removed before lines is destroyed, which the destructor
// body ensures. Lines logged before it was made are not counted.
struct LogLines {
    LogLines() {
        id = engine::log::AddSink(
            [this](engine::LogLevel, std::string_view, std::string_view t) { lines.emplace_back(t); });
    }
    ~LogLines() { engine::log::RemoveSink(id); }
    // With a start position of 0, rfind can match only at the beginning of the line, so this is a
    // prefix test that does not search the rest.
    int count(std::string_view prefix) const {
        int n = 0;
        for (auto& l : lines)
            if (l.rfind(prefix, 0) == 0) ++n;
        return n;
    }
    int id;
    std::vector<std::string> lines;
};

struct Files : ::testing::Test {
    void SetUp() override {
        // An absent path gives nullopt, which differs from a file that exists with empty text. The
        // function captures the fixture, so leaving it installed after the test would keep a
        // dangling pointer in the loader.
        CsvLoader::SetLoadFileFunction([this](const std::string& path) -> std::optional<std::string> {
            auto it = files.find(path);
            if (it == files.end()) return std::nullopt;
            return it->second;
        });
    }
    void TearDown() override { CsvLoader::SetLoadFileFunction(nullptr); }
    std::map<std::string, std::string> files;
};

// Three registrations make two tables, since both stage files carry the type name Stage. The two
// hooks record what was loaded and in which batches.
class GameTables : public CsvDatabase {
public:
    std::vector<std::string> loadedTables;
    std::vector<int> batches;

protected:
    void OnRegisterType() override {
        // The last argument marks a table as required. Load reads the required ones, while the
        // others wait for LoadAll or for the first access to their type.
        AddData("cards", "Card", engine::TypeOf<Card>(), true);
        AddData("stages", "Stage", engine::TypeOf<Stage>(), false);
        AddData("stages_extra", "Stage", engine::TypeOf<Stage>(), false);
    }
    // Comes once for a table, not once for a file: Stage is recorded a single time although two
    // files fill it.
    void OnItemLoaded(CsvStorageItem& item) override { loadedTables.push_back(item._typename); }
    // The count is the number of tables a Load or LoadAll call has just read, so loading Card and
    // then Stage gives 1 and 1. A load on first access does not come through here.
    void OnItemsLoaded(int count) override { batches.push_back(count); }
};

}  // namespace csvtest

using namespace csvtest;

TEST(CsvReader, QuotesTrimmingAndShortRows) {
    // Spaces around headers and cells are dropped, including the one after the closing quote.
    // Inside the quotes the comma, the line break and the space after it belong to the cell, and a
    // doubled quote stands for one quote.
    CsvReader r(" id , name \n a , \"x, \"\"y\"\"\n z\" \n\nb\n");
    ASSERT_EQ(r.Headers(), (std::vector<std::string>{"id", "name"}));
    std::string cell;
    ASSERT_TRUE(r.Read());
    ASSERT_TRUE(r.TryGetField("id", cell));
    EXPECT_EQ(cell, "a");
    ASSERT_TRUE(r.TryGetField("name", cell));
    EXPECT_EQ(cell, "x, \"y\"\n z");
    // An unknown column returns false, while a known column that the row is too short to reach
    // succeeds with an empty cell, as the last row shows.
    EXPECT_FALSE(r.TryGetField("missing", cell));
    // The blank line counts as a row of its own, so it takes IsEmptyRow to tell it from data.
    ASSERT_TRUE(r.Read());
    EXPECT_TRUE(r.IsEmptyRow());
    ASSERT_TRUE(r.Read());
    ASSERT_TRUE(r.TryGetField("name", cell));
    EXPECT_EQ(cell, "") << "a short row";
    EXPECT_FALSE(r.Read());
}

TEST_F(Files, RowsMapOntoRecordsByColumn) {
    // The rows in order: a full one, one with just an id, a repeat of the first id, one whose
    // level is not a number, and one with a name outside ASCII. The Extra column has no field and
    // is ignored.
    files["cards"] =
        "id,name,level,Power,Active,rarity,secret,Extra\n"
        "Card.Caldor,Caldor,3,2.5,false,Rare,9,x\n"
        "Card.Empty,,,,,,,\n"
        "Card.Caldor,Again,4,1,TRUE,epic,1,\n"
        "Card.Bad,Bad,many,1,1,Epic,0,\n"
        "Card.Fa,\u0641\u0627\u0631\u0633\u06cc,1,1,1,1,0,\n";
    LogLines log;
    CsvLoader::RecordList list;
    CsvLoader::RecordMap map;
    CsvLoader::LoadSingleCSV(std::string("cards"), list, map, engine::TypeOf<Card>());
    // The list keeps a record for each of the five rows. The map drops the repeated Card.Caldor
    // and so ends with four.
    ASSERT_EQ(list.size(), 5u);
    auto first = std::static_pointer_cast<Card>(list[0]);
    EXPECT_EQ(first->Name, "Caldor");
    EXPECT_EQ(first->Level, 3);
    EXPECT_FLOAT_EQ(first->Power, 2.5f);
    EXPECT_FALSE(first->Active);
    EXPECT_EQ(first->Kind, Rarity::Rare);
    EXPECT_EQ(first->secret, 9) << "the file form reads private fields too";
    auto empty = std::static_pointer_cast<Card>(list[1]);
    EXPECT_EQ(empty->Name, "") << "an empty text cell gives \"\"";
    EXPECT_EQ(empty->Level, 7) << "an empty number keeps the constructed value";
    EXPECT_FLOAT_EQ(empty->Power, 1.5f);
    EXPECT_TRUE(empty->Active);
    EXPECT_EQ(empty->Kind, Rarity::Common) << "an empty enumeration gives its zero value";
    // The text "many" does not convert, so Level stays at 7, but the row itself is still kept.
    EXPECT_EQ(std::static_pointer_cast<Card>(list[3])->Level, 7) << "a bad cell leaves its field";
    EXPECT_EQ(std::static_pointer_cast<Card>(list[4])->Name, "\u0641\u0627\u0631\u0633\u06cc") << "UTF-8 is carried";
    EXPECT_EQ(map.size(), 4u);
    EXPECT_EQ(static_cast<Card*>(map.at("Card.Caldor").get())->Name, "Caldor") << "the first row of a key stays";
    EXPECT_EQ(log.count("Key already existed: Card.Caldor"), 1);
    EXPECT_THROW((void)CsvHeaderAttribute(static_cast<const char*>(nullptr)), std::invalid_argument)
        << "a column needs a name";
}

TEST_F(Files, MissingFilesAndHeaderOnlyTables) {
    LogLines log;
    files["stages"] = "id,Stars\n";
    CsvLoader::RecordList list;
    CsvLoader::RecordMap map;
    // With several files, an absent one is logged and adds nothing, and a table with just a header
    // adds no records. Neither case throws.
    CsvLoader::LoadSingleCSV(std::vector<std::string>{"absent", "stages"}, list, map, engine::TypeOf<Stage>());
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(log.count("Error: Cannot load absent"), 1);
    std::vector<std::shared_ptr<Card>> typed;
    // This form takes its text from the engine's resources instead of the fixture's file map, and
    // fills a typed list without a key map.
    CsvLoader::LoadSingleCSV("no/such/resource", typed);
    EXPECT_EQ(log.count("Error: Cannot load no/such/resource"), 1);
    auto asset = std::make_unique<engine::TextAsset>();
    asset->SetText("id,name,secret\nCard.A,A,4\nCard.A,B,4\n");
    engine::Resources::Add(std::move(asset), "tables/cards_test");
    CsvLoader::LoadSingleCSV("tables/cards_test", typed);
    ASSERT_EQ(typed.size(), 2u) << "no key map: every row";
    EXPECT_EQ(typed[1]->Name, "B");
    EXPECT_EQ(typed[0]->secret, 0) << "public fields only";
    EXPECT_EQ(log.count("Finish load file: tables/cards_test, size: 2"), 1);
    auto header = std::make_unique<engine::TextAsset>();
    header->SetText("id,name,secret\n");
    engine::Resources::Add(std::move(header), "tables/cards_none");
    // The list still holds the two cards from the load before, because a load appends and does not
    // clear. That is why the log reports 2 for a table without rows.
    CsvLoader::LoadSingleCSV("tables/cards_none", typed);
    EXPECT_EQ(log.count("Finish load file: tables/cards_none, size: 2"), 1) << "the list's size, not the rows read";
    engine::Resources::Reset();  // assets must not outlive the handle table at exit
}

// On a repeated id the later row replaces the earlier one here, the opposite of the file form,
// where the first row stays in the map.
TEST(CsvLoader, TextLoadKeysByIdAndKeepsTheLastRow) {
    engine::OrderedMap<std::string, std::shared_ptr<Card>> map;
    CsvLoader::LoadDictFromString("id,name,secret\nA,first,5\nB,b,0\nA,second,5\n", map);
    ASSERT_EQ(map.size(), 2u);
    EXPECT_EQ(map.at("A")->Name, "second");
    EXPECT_EQ(map.at("A")->secret, 0) << "the text form reads public fields only";
    LogLines log;
    CsvLoader::LoadDictFromString("", map);
    EXPECT_EQ(log.count("Error: Source is empty"), 1);
}

TEST_F(Files, DatabaseLoadsRequiredAllAndLazily) {
    files["cards"] = "id,name\nCard.A,A\n";
    files["stages"] = "id,Stars\nS.1,2\n";
    // S.1 stands in both stage files, with 2 stars in the first and 1 in the second. GetAllCsv
    // returns all three rows, while the lookup by key gives the 2 from the file registered first.
    files["stages_extra"] = "id,Stars\nS.2,3\nS.1,1\n";
    auto db = CsvDatabase::Create<GameTables>();
    // Counts registrations, so the two Stage files are counted separately. LoadedAmount counts
    // tables and reaches just 2.
    EXPECT_EQ(db->DataCount(), 3);
    db->Load();
    EXPECT_EQ(db->loadedTables, (std::vector<std::string>{"Card"}));
    EXPECT_EQ(db->batches, (std::vector<int>{1}));
    EXPECT_EQ(db->LoadedAmount(), 1);
    EXPECT_TRUE(db->Storage().Check(engine::TypeOf<Card>()));
    EXPECT_FALSE(db->Storage().Check(engine::TypeOf<Stage>())) << "optional, not loaded yet";
    EXPECT_FALSE(db->Storage().Check(engine::TypeOf<ObjectCsv>())) << "never registered";
    // Card is already loaded and is not read again, so the second batch holds Stage alone.
    db->LoadAll();
    EXPECT_EQ(db->batches, (std::vector<int>{1, 1}));
    EXPECT_EQ(db->LoadedAmount(), 2);
    auto stages = db->GetAllCsv<Stage>();
    ASSERT_TRUE(stages.has_value());
    EXPECT_EQ(stages->size(), 3u) << "both files fill one table";
    EXPECT_EQ(db->GetCsv<Stage>("S.1")->Stars, 2);
    EXPECT_EQ(db->GetCsv<Card>("Card.A")->Name, "A");
    EXPECT_EQ(db->GetCsv<Card>("absent"), nullptr);
    EXPECT_EQ(db->GetCsv<ObjectCsv>("Card.A"), nullptr) << "a type never registered";

    // A fresh database on which neither Load nor LoadAll is called, so whatever it holds was read
    // by the lookup itself.
    auto lazy = CsvDatabase::Create<GameTables>();
    EXPECT_EQ(lazy->GetCsv<Stage>("S.2")->Stars, 3) << "loaded on first access";
    EXPECT_EQ(lazy->loadedTables, (std::vector<std::string>{"Stage"}));
    EXPECT_TRUE(lazy->batches.empty());
    // A type name stays tied to the type it was first registered with. "Stage" already means
    // Stage, so giving it Card is refused.
    EXPECT_THROW(lazy->AddData("x", "Stage", engine::TypeOf<Card>(), false), std::invalid_argument);
    // Clear drops the registrations as well as the records, so a later access finds no table to
    // load and gives an empty optional.
    lazy->Clear();
    EXPECT_EQ(lazy->DataCount(), 0);
    EXPECT_FALSE(lazy->GetAllCsv<Stage>().has_value());
}

TEST_F(Files, HostileTablesLoadWithoutFaults) {
    // The fixed seed makes the 500 texts the same on each run, so a failure can be repeated.
    std::mt19937 rng(5);
    // Mixes separators, quotes, both line-end characters and number parts with a two-byte UTF-8
    // letter and a byte that is not valid UTF-8. Bytes are picked singly, so the letter is often
    // split.
    const std::string alphabet = "ab,\"\n\r 1.5-\xd9\x81\xff";
    for (int i = 0; i < 500; ++i) {
        std::string text = "id,name,level,Power,Active,rarity\n";
        int n = int(rng() % 120);
        for (int j = 0; j < n; ++j) text += alphabet[rng() % alphabet.size()];
        files["cards"] = text;
        CsvLoader::RecordList list;
        CsvLoader::RecordMap map;
        EXPECT_NO_THROW(CsvLoader::LoadSingleCSV(std::string("cards"), list, map, engine::TypeOf<Card>()));
        // Map entries come from rows and repeated keys are dropped, so the map can equal the list
        // in size but not exceed it.
        EXPECT_LE(map.size(), list.size());
    }
    // An unclosed quote takes everything up to the end of the text, comma included. The row
    // therefore has one cell, which becomes the Id.
    files["cards"] = "id,name\n\"unterminated,quote";
    CsvLoader::RecordList list;
    CsvLoader::RecordMap map;
    CsvLoader::LoadSingleCSV(std::string("cards"), list, map, engine::TypeOf<Card>());
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(std::static_pointer_cast<Card>(list[0])->Id, "unterminated,quote");
}

TEST(CsvConverters, WriteTheTextTheyReadBackAndEnumerationsOnlyRead) {
    namespace C = Qirv::Csv::Loader::Converter;
    // A converter is given the address of a value and its type description, so the two must agree.
    const engine::TypeInfo* boolType = engine::TypeOf<bool>();
    const engine::TypeInfo* intType = engine::TypeOf<int>();
    const engine::TypeInfo* doubleType = engine::TypeOf<double>();
    const engine::TypeInfo* stringType = engine::TypeOf<std::string>();
    const engine::TypeInfo* rarityType = engine::TypeOf<Rarity>();

    // The table's own bool converter writes upper case; the standard one does not.
    bool yes = true, no = false;
    EXPECT_EQ(C::BaseBoolConverter().ConvertToString(&yes, boolType), "TRUE");
    EXPECT_EQ(C::BaseBoolConverter().ConvertToString(&no, boolType), "FALSE");
    EXPECT_EQ(BooleanConverter().ConvertToString(&no, boolType), "False");

    // What is written reads back as the same value.
    int level = -42;
    std::string text = C::BaseInt32Converter().ConvertToString(&level, intType);
    EXPECT_EQ(text, "-42");
    int readLevel = 0;
    ASSERT_TRUE(C::BaseInt32Converter().ConvertFromString(text, &readLevel, intType));
    EXPECT_EQ(readLevel, level);
    // 2.25 is exact in binary, which is why the value read back can be compared without a
    // tolerance.
    double power = 2.25;
    text = C::BaseDoubleConverter().ConvertToString(&power, doubleType);
    double readPower = 0;
    ASSERT_TRUE(C::BaseDoubleConverter().ConvertFromString(text, &readPower, doubleType));
    EXPECT_EQ(readPower, power);
    std::string empty;
    EXPECT_EQ(C::BaseStringConverter().ConvertToString(&empty, stringType), "");

    // The standard enumeration converter writes the member's name, or the
    // number for a value without one; the table's own refuses to write.
    Rarity rare = Rarity::Rare, odd = Rarity(9);
    EXPECT_EQ(EnumConverter().ConvertToString(&rare, rarityType), "Rare");
    // A scoped enumeration is an int underneath, so 9 is a valid value that has no name.
    EXPECT_EQ(EnumConverter().ConvertToString(&odd, rarityType), "9");
    EXPECT_THROW(C::BaseEnumConverter(rarityType).ConvertToString(&rare, rarityType), CsvConversionError);
}
