/*
 * Checks that a string value reads its inline text or, when built with true, the shared asset.
 */
#include <gtest/gtest.h>

#include "foundation/utility/referencevalue/StringValue.h"

using namespace Qirv::ReferenceValue;

TEST(StringValue, InlineOrFromTheSharedAsset) {
    StringValue inlineValue;
    inlineValue._value = "Card.Caldor";
    EXPECT_EQ(inlineValue.Value(), "Card.Caldor");
    StringAsset asset;
    asset.Value = "font.title";
    StringValue shared(true);
    shared._value = "ignored";
    shared._asset = engine::Ref<StringAsset>(&asset);
    EXPECT_EQ(shared.Value(), "font.title");
    // With no asset set, reading throws rather than falling back to the inline text.
    StringValue missing(true);
    EXPECT_THROW(missing.Value(), engine::DeadReference);
}
