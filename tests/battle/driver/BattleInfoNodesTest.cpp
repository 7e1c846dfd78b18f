/*
 * Checks the texts a troop row shows for an army slot, with the row built by hand and its two text
 * fields linked through type information.
 */
#include <gtest/gtest.h>

#include "battle/driver/BattleInfoNodes.h"
#include "data/army/CharData_Server.h"
#include "engine/core/Object.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/World.h"
#include "engine/text/Text.h"

using namespace engine;

TEST(TroopInfoNodeTest, ShowsLevelAlwaysAndTheNumberOnlyForAQuantity) {
    World world;
    Object* row = world.CreateObject("Row");
    auto* node = row->AddComponent<TroopInfoNode>();
    auto* level = world.CreateObject("Level", row)->AddComponent<Text>();
    auto* number = world.CreateObject("Number", row)->AddComponent<Text>();
    const auto* type = TypeOf<TroopInfoNode>();
    *static_cast<Ref<Text>*>(type->FindField("txtLevel")->at(node)) = level;
    *static_cast<Ref<Text>*>(type->FindField("txtNumber")->at(node)) = number;
    // A marker that SetupInfo would overwrite, so finding it unchanged proves that a quantity of 0
    // leaves the number text alone instead of writing "x0".
    number->SetText("-");

    CharData_Server slot;
    slot.Id = "Troop.Inf.Swordsman";
    slot.Lvl = 4;
    slot.Qty = 0;
    node->SetupInfo(slot);  // the sprite table has no icon: only a note, no fault
    EXPECT_EQ(level->GetText(), "Lv.4");
    EXPECT_EQ(number->GetText(), "-");
    slot.Qty = 12;
    node->SetupInfo(slot);
    EXPECT_EQ(number->GetText(), "x12");
}
