/*
 * Checks two small helpers: the lookup of a field's marks by their type, on a hand-built
 * engine::FieldInfo, and the making of a reader from a string, compared with the reader's own text
 * constructor.
 */
#include <gtest/gtest.h>

#include <memory>

#include "foundation/json/HeaderHelper.h"
#include "foundation/json/JsonHeaderAttribute.h"
#include "foundation/json/JsonIgnoreAttribute.h"
#include "foundation/json/StringExtension.h"

using namespace Qirv::Json;

TEST(JsonHelpers, HeaderHelperFindsTheFirstMarkOfTheAskedKindOnly) {
    engine::FieldInfo field;
    field.name = "_lvl";
    // The ignore mark goes in first, so the header lookup has to step over a mark of another type;
    // of the two headers the earlier one, Lvl, has to win over Level.
    field.marks.push_back(std::make_shared<JsonIgnoreAttribute>("save"));
    field.marks.push_back(std::make_shared<JsonHeaderAttribute>("Lvl"));
    field.marks.push_back(std::make_shared<JsonHeaderAttribute>("Level"));

    const auto* header = HeaderHelper::GetHeader<JsonHeaderAttribute>(field);
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->Name, "Lvl");
    const auto* ignore = HeaderHelper::GetHeader<JsonIgnoreAttribute>(field);
    ASSERT_NE(ignore, nullptr);
    EXPECT_EQ(ignore->Tag, "save");

    engine::FieldInfo bare;
    EXPECT_EQ(HeaderHelper::GetHeader<JsonHeaderAttribute>(bare), nullptr);
}

TEST(JsonHelpers, StringExtensionReadsLikeTheTextConstructor) {
    const auto reader = StringExtension::ToJsonReader(R"({"name":"Ardent","level":4,"tags":["a","b"]})");
    EXPECT_EQ(reader.GetString("name"), "Ardent");
    EXPECT_EQ(reader.GetInt("level"), 4);
    ASSERT_TRUE(reader.Get("tags").has_value());
    EXPECT_EQ(reader.Get("tags")->Count(), 2);
    EXPECT_EQ(reader.ToString(), JsonReader(R"({"name":"Ardent","level":4,"tags":["a","b"]})").ToString());
}
