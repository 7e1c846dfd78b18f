/*
 * Checks the grid of cells that nodes stand on, first by writing nodes and reading cells back,
 * then by the searches for free runs and for a node below that could fill one. The forward moves
 * build on those searches, so their tests look at the node, the cells and the callbacks together.
 * Nodes are put straight onto the matrix, with no group or manager in between.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/formation/CellMatrix.h"
#include "battle/formation/Node.h"

using namespace Formation;

namespace {

// A matrix with nodes put on it by hand.
struct MatrixTest : ::testing::Test {
    CellMatrix cm;
    // The matrix is handed raw pointers, so the nodes are owned here to keep them alive for the
    // whole test.
    std::vector<std::shared_ptr<Node>> nodes;

    Node* Put(int id, int row, int col, int space) {
        auto n = std::make_shared<Node>();
        n->SetId(id);
        n->SetRow(row);
        n->SetCol(col);
        n->SetSpace(space);
        // The cells get the same place and width as the node itself; the searches and moves rely
        // on the two agreeing.
        cm.ApplyNode(row, col, space, n.get());
        nodes.push_back(n);
        return n.get();
    }
};

}  // namespace

TEST_F(MatrixTest, ShapeAndBounds) {
    EXPECT_EQ(CellMatrix::Rows(), 10);
    EXPECT_EQ(CellMatrix::CellsInRow(), 12);
    EXPECT_EQ(CellMatrix::NodesInRow(), 6);
    EXPECT_EQ(cm.GetCells().size(), 120u);
    for (auto [r, c] : {std::pair{-1, 0}, {10, 0}, {0, 12}, {0, -1}}) EXPECT_EQ(cm.GetCell(r, c), nullptr);
    ASSERT_NE(cm.GetCell(9, 11), nullptr);
    // Cells are numbered row by row: 9 * 12 + 11 = 119.
    EXPECT_EQ(cm.GetCell(9, 11)->Index(), 119);
    // A cell without a node reports id 0, so a real node needs another id.
    EXPECT_EQ(cm.GetCell(3, 4)->NodeId(), 0);
    EXPECT_TRUE(cm.GetNodes(10).empty());
}

TEST_F(MatrixTest, ApplyingOutsideTheMatrixWritesNothingThere) {
    Node* n = Put(1, 0, 10, 4);  // would reach columns 12 and 13
    EXPECT_EQ(cm.GetCell(0, 11)->GetNode(), n);
    // Column 12 of row 0 would be index 12, which is the first cell of row 1, so the write must
    // stop at the row's end and not run on.
    EXPECT_EQ(cm.GetCell(1, 0)->GetNode(), nullptr);
    EXPECT_FALSE(cm.IsEmptyCell(0, 12));
    // Covers columns -2 to 0, of which just column 0 exists.
    Put(2, 0, -2, 3);
    EXPECT_EQ(cm.GetCell(0, 0)->NodeId(), 2);
}

TEST_F(MatrixTest, CellsTellTheirListenersOfEachChange) {
    int changes = 0;
    cm.GetCell(0, 3)->SetNotifyUpdateListener([&] { ++changes; });
    Put(1, 0, 2, 2);
    EXPECT_EQ(changes, 1);
    cm.ApplyNode(0, 2, 2, nullptr);
    // Counts as the third change although no cell was altered: this call tells the listeners
    // regardless.
    cm.NotifyCellsUpdated();
    EXPECT_EQ(changes, 3);
    EXPECT_TRUE(cm.IsEmptyCell(0, 3));
}

TEST_F(MatrixTest, EmptyRunsAndRowNodes) {
    Node* a = Put(1, 2, 0, 4);
    Node* b = Put(2, 2, 4, 4);
    int col, space;
    // The run is measured to the right from the column asked for: 8 to 11 is four cells, and from
    // 10 just two. An occupied start, such as column 5, fails and sets the outputs to -1 and 0.
    EXPECT_TRUE(cm.GetEmptyCells(2, 8, col, space));
    EXPECT_EQ(col, 8);
    EXPECT_EQ(space, 4);
    EXPECT_TRUE(cm.GetEmptyCells(2, 10, col, space));
    EXPECT_EQ(space, 2);
    EXPECT_FALSE(cm.GetEmptyCells(2, 5, col, space));
    EXPECT_EQ(col, -1);
    EXPECT_EQ(space, 0);
    EXPECT_EQ(cm.GetNodes(2), (std::vector<Node*>{a, b}));
    EXPECT_EQ(cm.GetCell(2, 5)->NodeId(), 2);
}

TEST_F(MatrixTest, CandidateBelowMustStartAtTheRunAndFitInIt) {
    Put(1, 9, 0, 2);
    // Row 9 is the last, so there is no row below to take a node from.
    for (int s : {1, 2, 12}) EXPECT_EQ(cm.CanMoveUp(9, 0, s), nullptr);
    Node* n = Put(2, 4, 2, 4);
    EXPECT_EQ(cm.CanMoveUp(3, 2, 4), n);
    EXPECT_EQ(cm.CanMoveUp(3, 2, 3), nullptr);   // too wide
    EXPECT_EQ(cm.CanMoveUp(3, 3, 6), nullptr);   // starts left of the run
    EXPECT_EQ(cm.CanMoveUp(3, 12, 2), nullptr);  // outside
    EXPECT_EQ(cm.CanMoveUpToFitLine(3, 3, 6, 0), nullptr);
    // The last argument lets the search look that many columns to the side: the node starts at
    // column 2, one left of the run at 3.
    EXPECT_EQ(cm.CanMoveUpToFitLine(3, 3, 6, 1), n);
    EXPECT_TRUE(CellMatrix::IsFitInSpace(2, 4, *n));
    EXPECT_FALSE(CellMatrix::IsFitInSpace(3, 4, *n));
}

TEST_F(MatrixTest, MoveUpPullsANodeForwardAndReportsIt) {
    Node* b = Put(7, 1, 0, 2);
    Node* c = Put(8, 2, 0, 2);
    std::vector<std::string> calls;
    int changes = 0;
    b->SetNotifyUpdateListener([&] { ++changes; });
    cm.MoveUp(
        1.5f,
        [&](float off, Node* n) { calls.push_back("update " + std::to_string(n->Id()) + " " + std::to_string(off)); },
        [&](Node* n, int oR, int oC, int nR, int nC) {
            // The digits are old row, old column, new row, new column, so 1000 is a move from row
            // 1, column 0 to row 0, column 0.
            calls.push_back("move " + std::to_string(n->Id()) + " " + std::to_string(oR) + std::to_string(oC) +
                            std::to_string(nR) + std::to_string(nC));
        });
    // Each chain moves forward by one row per pass: B into row 0, then C
    // into the gap B left.
    EXPECT_EQ(calls,
              (std::vector<std::string>{"move 7 1000", "update 7 1.500000", "move 8 2010", "update 8 1.500000"}));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(b->Row(), 0);
    EXPECT_EQ(cm.GetCell(0, 1)->GetNode(), b);
    EXPECT_EQ(cm.GetCell(1, 0)->GetNode(), c);
    EXPECT_EQ(cm.GetCell(2, 0)->GetNode(), nullptr);
}

TEST_F(MatrixTest, OnlyTheSideSearchTakesAnOffsetNode) {
    Put(1, 0, 0, 4);
    Put(2, 0, 8, 4);
    Node* c = Put(3, 1, 3, 2);
    // The gap in row 0 is columns 4 to 7, but the node below starts at 3, so the plain move leaves
    // it.
    cm.MoveUp(0, nullptr, nullptr);
    EXPECT_EQ(c->Row(), 1);
    // The side search accepts the node and shifts it to column 4, where the gap begins.
    cm.MoveUpFitLine(0, nullptr, nullptr);
    EXPECT_EQ(c->Row(), 0);
    EXPECT_EQ(c->Col(), 4);
    EXPECT_EQ(cm.GetCell(0, 5)->GetNode(), c);
    EXPECT_EQ(cm.GetCell(1, 3)->GetNode(), nullptr);
}

TEST(SpaceIndicesTest, GrowFromTheCentre) {
    struct Case {
        int space;
        std::vector<int> order;
    } cases[] = {{0, {}}, {1, {0}}, {2, {0, 1}}, {3, {1, 0, 2}}, {5, {2, 1, 3, 0, 4}}, {6, {2, 3, 1, 4, 0, 5}}};
    // The order starts at (space - 1) / 2 and then alternates sides, going right first for an even
    // width and left first for an odd one. A width of 6 gives 2, 3, 1, 4, 0, 5.
    for (auto& c : cases) EXPECT_EQ(CellMatrix::SpaceIndicesGrowthFromCenter(c.space), c.order) << c.space;
}
