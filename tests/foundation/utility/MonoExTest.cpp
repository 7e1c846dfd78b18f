/*
 * Exercises general helpers for numbers, enum flags, strings, lists, type checks and cloning,
 * mostly at their edge cases. The small enums and structs at the top exist only as input for them.
 * Many helpers answer bad input with the caller's default, zero or false, so the defaults are
 * mostly chosen to differ from what a lenient parse would give; MakeRelative throws instead.
 */
#include <gtest/gtest.h>

#include "engine/core/Fields.h"
#include "foundation/utility/MonoEx.h"

namespace monoextest {

enum class Result : int32_t { None = 0, Win = 1, Lose = 2 };
void DescribeEnum(engine::EnumFields<Result>& e) { e("None", Result::None)("Win", Result::Win)("Lose", Result::Lose); }

// AB is a composite of A and B, and AlsoA repeats A's value, so the tests can tell counting
// declared names from counting set bits.
enum class Flags : int32_t { Zero = 0, A = 1, B = 2, C = 4, AB = 3, AlsoA = 1 };
void DescribeEnum(engine::EnumFields<Flags>& e) {
    e("Zero", Flags::Zero)("A", Flags::A)("B", Flags::B)("C", Flags::C)("AB", Flags::AB)("AlsoA", Flags::AlsoA);
}

// Holds a plain field, a list and an owned child, so the clone test covers nested data; Describe
// names the fields by which the engine knows them.
struct Item {
    std::string name;
    std::vector<int> values;
    std::shared_ptr<Item> child;
    static void Describe(engine::Fields<Item>& f) {
        f.Add("name", &Item::name);
        f.Add("values", &Item::values);
        f.Add("child", &Item::child);
    }
};

// The virtual destructor makes the type polymorphic, so an object's real kind can be told through
// a Shape pointer.
struct Shape {
    virtual ~Shape() = default;
};
struct Circle : Shape {};
struct Square : Shape {};

}  // namespace monoextest

using namespace monoextest;

TEST(MonoEx, NumbersAndFlags) {
    // The limits are not swapped when given in the wrong order, so 5 is not between 10 and 1. Both
    // ends are included, as the next check shows.
    EXPECT_FALSE(MonoEx::Between(5, 10, 1));
    EXPECT_TRUE(MonoEx::Between(1, 1, 1));
    EXPECT_TRUE(MonoEx::Between(1.5f, 1.f, 2.f));
    // Halves round to the even neighbour: 0.5 to 0, 1.5 to 2 and -2.5 to -2.
    EXPECT_EQ(MonoEx::ToInt(0.5f), 0);
    EXPECT_EQ(MonoEx::ToInt(1.5f), 2);
    EXPECT_EQ(MonoEx::ToInt(-2.5f), -2);
    EXPECT_EQ(MonoEx::ToInt(U'\u0663'), 3) << "Arabic-Indic three";
    EXPECT_EQ(MonoEx::ToInt(U'x'), 0);
    // One shared bit is enough: 6 & 3 is 2, though bit 1 of the second value is missing from the
    // first.
    EXPECT_TRUE(MonoEx::IsFlagOn(Flags(6), Flags(3)));
    EXPECT_FALSE(MonoEx::IsFlagOn(Flags::A, Flags::B));
    EXPECT_EQ(MonoEx::AddFlag(Flags::A, Flags::C), 5);
    EXPECT_EQ(MonoEx::GetFlagsCount(Flags::A), 3) << "A, the composite AB and AlsoA";
    EXPECT_EQ(MonoEx::GetFlagsCount(Flags::Zero), 0);
}

TEST(MonoEx, StringHelpers) {
    // A leading dot belongs to the name, and only the last extension is cut.
    EXPECT_EQ(MonoEx::ExcludeFileExtention(".hidden"), ".hidden");
    EXPECT_EQ(MonoEx::ExcludeFileExtention("a.b.c"), "a.b");
    EXPECT_EQ(MonoEx::ExcludeFileExtention("plain"), "plain");
    // Counts lines rather than breaks, so two breaks give 3.
    EXPECT_EQ(MonoEx::GetBreakCount(""), 1);
    EXPECT_EQ(MonoEx::GetBreakCount("a\nb\nc"), 3);
    // The whole text must be a number; the leading 12 is not taken, though spaces around a number
    // are allowed.
    EXPECT_EQ(MonoEx::ToInt("12a", 7), 7);
    EXPECT_EQ(MonoEx::ToInt(" -12 ", 7), -12);
    EXPECT_EQ(MonoEx::ToInt("", 7), 7);
    EXPECT_EQ(MonoEx::ToUint("-3", 3), 3u);
    EXPECT_FLOAT_EQ(MonoEx::ToFloat("2.5", 0), 2.5f);
    EXPECT_FLOAT_EQ(MonoEx::ToFloat("x", 1), 1.f);
    // The C library's float parsing accepts the infinity and NaN spellings; here they give the
    // default like any other word.
    for (const char* word : {"inf", "-infinity", "nan", "NAN(1)", "-", "+-1"})
        EXPECT_FLOAT_EQ(MonoEx::ToFloat(word, 4), 4.f) << word;
    EXPECT_FLOAT_EQ(MonoEx::ToFloat(" -1.5e2 ", 0), -150.f);
    EXPECT_FLOAT_EQ(MonoEx::ToFloat(".5", 0), 0.5f);
    EXPECT_TRUE(MonoEx::ToBoolean("TRUE"));
    EXPECT_FALSE(MonoEx::ToBoolean("yes"));
    EXPECT_EQ(MonoEx::FindDigit("ab\u06653", 0), 2);
    EXPECT_EQ(MonoEx::FindDigit("abc", 0), -1);
    EXPECT_TRUE(MonoEx::ContainsAny("hello", {"x", "ell"}));
    EXPECT_FALSE(MonoEx::ContainsAny("", {"x"}));
    EXPECT_FALSE(MonoEx::ContainsAll("hello", {"he", "x"}));
    EXPECT_TRUE(MonoEx::ContainsAll("hello", {"he", "lo"}));
    // An empty list of words gives false, unlike the usual reading of "all" over nothing.
    EXPECT_FALSE(MonoEx::ContainsAll("hello", {}));
    EXPECT_EQ(MonoEx::GetWithoutBOM("\xEF\xBB\xBFtext"), "text");
    EXPECT_EQ(MonoEx::GetBytes("a\u00e9"), (std::vector<uint8_t>{0x61, 0xC3, 0xA9})) << "the UTF-8 bytes";
    EXPECT_TRUE(MonoEx::GetBytes("").empty());
    EXPECT_EQ(MonoEx::CleanFromCode("say \"hi\""), "say 'hi'");
    // A space becomes %20, not a plus sign, and a character outside ASCII is escaped byte by byte.
    EXPECT_EQ(MonoEx::EscapeURL("a b+c/\u00e9"), "a%20b%2Bc%2F%C3%A9");
    EXPECT_EQ(MonoEx::BuildPath("a\\b\\c"), "a/b/c");
    // The first address is the target and the second the base. The base's last part counts as a
    // file, so the path climbs from /a/d/ to /a/ and then goes down to b/c.txt.
    EXPECT_EQ(MonoEx::MakeRelative("http://host/a/b/c.txt", "http://host/a/d/e.txt"), "../b/c.txt");
    EXPECT_THROW(MonoEx::MakeRelative("no address", "http://host/"), std::invalid_argument);
    EXPECT_TRUE(MonoEx::HasContent("\u00e9\u00e9", 2));
    EXPECT_FALSE(MonoEx::HasContent("\u00e9\u00e9", 3)) << "characters, not bytes";
    // The two parts are joined before hashing, so where the text is split does not matter.
    EXPECT_EQ(MonoEx::ComputeMD5("ab", "c"), MonoEx::ComputeMD5("abc", ""));
    EXPECT_EQ(MonoEx::ComputeMD5("abc", ""), "900150983CD24FB0D6963F7D28E17F72");
}

TEST(MonoEx, ListsAndRecords) {
    std::vector<int> values{1, 3, 3};
    std::vector<int> empty;
    MonoEx::ReturnValue<int> self = [](const int& v) { return float(v); };
    using Tagged = std::pair<int, int>;
    // Two entries tie at 3, and the second number tells which of them was returned.
    std::vector<Tagged> tagged{{1, 0}, {3, 1}, {3, 2}};
    auto byFirst = [](const Tagged& p) { return float(p.first); };
    EXPECT_EQ(MonoEx::FindMax<Tagged>(&tagged, byFirst).second, 1) << "ties keep the earliest";
    EXPECT_EQ(MonoEx::FindMin<Tagged>(&tagged, byFirst).second, 0);
    // With nothing to choose from, the result is the type's zero value; a null list is treated the
    // same way.
    EXPECT_EQ(MonoEx::FindMax(&empty, self), 0);
    EXPECT_EQ(MonoEx::FindMax<int>(nullptr, self), 0);
    std::vector<int> one{42};
    EXPECT_EQ(MonoEx::RandomOne(&one), 42);
    EXPECT_EQ(MonoEx::RandomOne(&empty), 0);
    EXPECT_TRUE(MonoEx::HasOneItem(&one));
    EXPECT_FALSE(MonoEx::HasOneItem(&values));
    EXPECT_FALSE(MonoEx::HasItem(&empty));
    EXPECT_TRUE(MonoEx::IsNullOrEmpty(&empty));
    EXPECT_TRUE(MonoEx::IsNullOrEmpty<int>(nullptr));
    EXPECT_FALSE(MonoEx::IsNullOrEmpty(&one));
    EXPECT_TRUE(MonoEx::IsNullOrEmpty(""));
    EXPECT_FALSE(MonoEx::IsNullOrEmpty("a"));
    EXPECT_FALSE(MonoEx::HasContent(""));
    EXPECT_TRUE(MonoEx::HasContent("a"));

    Circle circle;
    Shape* shape = &circle;
    EXPECT_EQ(MonoEx::As<Circle>(shape), &circle);
    EXPECT_EQ(MonoEx::As<Square>(shape), nullptr) << "a shape of another kind";
    EXPECT_TRUE(MonoEx::IsTypeOf<Shape>(shape));
    EXPECT_FALSE(MonoEx::IsTypeOf<Square>(shape));
    EXPECT_FALSE(MonoEx::IsTypeOf<Circle>(static_cast<Shape*>(nullptr)));
    int three = 3;
    // The pointer's target is compared by value, since `three` is not an element of the list.
    EXPECT_TRUE(MonoEx::Contains(&values, &three));
    EXPECT_FALSE(MonoEx::Contains<int>(&values, nullptr));
    // Names match without regard to case, and a declared value may also be given as a number.
    EXPECT_EQ(MonoEx::ToEnum("win", Result::None), Result::Win);
    EXPECT_EQ(MonoEx::ToEnum("Draw", Result::Lose), Result::Lose);
    EXPECT_EQ(MonoEx::ToEnum("2", Result::None), Result::Lose);
    EXPECT_EQ(MonoEx::ToEnum("7", Result::Win), Result::Win) << "not a declared value";
    // Names joined by commas are combined bit by bit: 1 | 2 is 3, which is AB.
    EXPECT_EQ(MonoEx::ToEnum("A, B", Flags::Zero), Flags::AB);

    Item item;
    item.name = "root";
    item.values = {1, 2};
    item.child = std::make_shared<Item>();
    item.child->name = "leaf";
    auto copy = MonoEx::CloneSerialized(item);
    EXPECT_EQ(copy->name, "root");
    EXPECT_EQ(copy->values, item.values);
    ASSERT_NE(copy->child, nullptr);
    EXPECT_NE(copy->child, item.child) << "a deep copy";
    EXPECT_EQ(copy->child->name, "leaf");
}
