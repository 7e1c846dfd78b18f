/*
 * Checks a single research cell without the screen around it: its price, level text, affordability
 * mark and busy state. Each test writes the player's data first, then creates a cell whose SetData
 * reads it, and calls RefreshData or SetStatus when the state changes later. Expected values come
 * from the fixture's three cost rows, where the row for the next level decides price and mark.
 */
#include <gtest/gtest.h>

#include "ResearchFixture.h"
#include "economy/research/ResearchItemUI.h"

using researchtest::ResearchTest;

namespace {

class Cell : public ResearchTest {
protected:
    // Takes known techs only, because Tech() needs an entry in the catalogue. The player's data
    // must be set beforehand, since the cell works out its price and mark from it in SetData.
    ResearchItemUI* MakeCell(const std::string& techId) {
        engine::Object* o = engine::Instantiate(cellRef);
        auto* cell = o->GetComponent<ResearchItemUI>();
        cell->SetData(techId, Tech(techId));
        return cell;
    }
    // A null reference counts as not shown. Only the object's own flag is read, so a hidden parent
    // makes no difference.
    static bool Shown(const engine::Ref<engine::Object>& o) { return o && o->ActiveSelf(); }
    // Reads the Text that sits on the same object as the given component, which must have one.
    static std::string Text(engine::Component* c) { return c->GetObject()->GetComponent<engine::Text>()->GetText(); }
};

TEST_F(Cell, PriceMarkAndLevelFollowTheNextLevelAndThePlayer) {
    struct Case {
        int techLevel, playerLevel, gold;
        std::string price, level;
        bool mark;
        int next;
    };
    // The next level picks the cost row: tech level 1 leads to row 2, with cost 12500 and required
    // level 3. Both limits are inclusive, as 100 gold for a price of 100 and player level 3 for a
    // requirement of 3 light the mark. In the third row 20000 gold would be enough, but player
    // level 2 keeps the mark dark.
    const Case cases[] = {
        {0, 1, 100, "100", "0/3", true, 1},        // just enough gold
        {0, 1, 99, "100", "0/3", false, 1},        // one gold short
        {1, 2, 20000, "12 500", "1/3", false, 2},  // the level is missing; digits grouped by threes
        {1, 3, 12500, "12 500", "1/3", true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.price + " at tech level " + std::to_string(c.techLevel));
        SetTech("Tech_Inf_Health", c.techLevel);
        SetPlayer(c.playerLevel, c.gold);
        // A new cell for each case, so nothing carries over from the one before.
        ResearchItemUI* cell = MakeCell("Tech_Inf_Health");
        EXPECT_EQ(cell->CurrentLevel(), c.techLevel);
        EXPECT_EQ(cell->MaxLevel(), 3);
        EXPECT_EQ(cell->txtPrice->text(), c.price);
        EXPECT_EQ(Text(cell->txtLevel.Get()), c.level);
        EXPECT_EQ(cell->MarkShown(), c.mark);
        EXPECT_FALSE(cell->isFullIUpgrade());
        ASSERT_NE(cell->UpgradeAsset(), nullptr);
        EXPECT_EQ(cell->UpgradeAsset()->Level(), c.next);
        EXPECT_TRUE(Shown(engine::Ref<engine::Object>(cell->txtPrice->GetObject())));
        EXPECT_FALSE(Shown(cell->txtLevelMax));
    }
}

TEST_F(Cell, AtTheTopLevelTheMarkGoesOutAndTheLastRowStays) {
    SetPlayer(10, 1000000);
    // From level 2 the next row is the third, which costs 900 and asks for level 1, so this player
    // can buy it.
    SetTech("Tech_Inf_Health", 2);
    ResearchItemUI* cell = MakeCell("Tech_Inf_Health");
    EXPECT_TRUE(cell->MarkShown()) << "the last level is affordable";

    SetTech("Tech_Inf_Health", 3);
    cell->RefreshData();
    EXPECT_TRUE(cell->isFullIUpgrade());
    EXPECT_FALSE(cell->MarkShown()) << "nothing is left to buy";
    EXPECT_FALSE(Shown(engine::Ref<engine::Object>(cell->txtPrice->GetObject())));
    EXPECT_TRUE(Shown(cell->txtLevelMax));
    ASSERT_NE(cell->UpgradeAsset(), nullptr);
    // There is no fourth row, so the cell keeps pointing at the last one instead of returning
    // null.
    EXPECT_EQ(cell->UpgradeAsset()->Level(), 3);
    EXPECT_EQ(Text(cell->txtLevel.Get()), "3/3");

    cell->SetStatus(false);  // a full cell never shows a price again
    EXPECT_FALSE(Shown(engine::Ref<engine::Object>(cell->txtPrice->GetObject())));
}

TEST_F(Cell, AFreeNextLevelCountsAsTheTop) {
    SetPlayer(10, 1000000);
    // Must come before the cell is made, as SetData reads the row. The tech has no record, so its
    // next level is the first row, and a cost of zero there makes the cell full even at level 0.
    ResearchCostData_Container::Load()->ResearchUpgradeData[0]->Cost = 0;
    ResearchItemUI* cell = MakeCell("Tech_Inf_Health");
    EXPECT_TRUE(cell->isFullIUpgrade());
    EXPECT_FALSE(cell->MarkShown());
    EXPECT_EQ(cell->UpgradeAsset()->Level(), 3);
}

TEST_F(Cell, ResearchHidesThePriceUntilItEnds) {
    SetPlayer(1, 500);
    ResearchItemUI* cell = MakeCell("Tech_Inf_Health");
    cell->SetStatus(true);
    EXPECT_TRUE(Shown(cell->upgrading));
    EXPECT_FALSE(Shown(engine::Ref<engine::Object>(cell->txtPrice->GetObject())));
    // RefreshData would otherwise show the price again, since the tech is not full; the busy state
    // set by SetStatus has to win.
    cell->RefreshData();  // a refresh while busy keeps the price hidden
    EXPECT_FALSE(Shown(engine::Ref<engine::Object>(cell->txtPrice->GetObject())));
    cell->SetStatus(false);
    EXPECT_FALSE(Shown(cell->upgrading));
    EXPECT_TRUE(Shown(engine::Ref<engine::Object>(cell->txtPrice->GetObject())));
}

TEST_F(Cell, FocusReachesTheListenerAndAnUnknownTechShowsLevelZero) {
    SetPlayer(1, 0);
    ResearchItemUI* cell = MakeCell("Tech_Inf_Health");
    ResearchItemUI* focused = nullptr;
    cell->OnFocused = [&](ResearchItemUI* c) { focused = c; };
    cell->OnDpadFocus();
    EXPECT_EQ(focused, cell);

    // Built without MakeCell, whose lookup fails for an id outside the catalogue. The cell accepts
    // a null asset and still finds cost row 1, because the cost table is shared by all techs.
    auto* stray = engine::Instantiate(cellRef)->GetComponent<ResearchItemUI>();
    stray->SetData("Tech_Nowhere", nullptr);
    EXPECT_EQ(stray->CurrentLevel(), 0);
    EXPECT_EQ(stray->UpgradeAsset()->Level(), 1);
}

}  // namespace
