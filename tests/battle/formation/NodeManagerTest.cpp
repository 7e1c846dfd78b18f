/*
 * Drives the formation grid through its manager: a unit asks for a row, gets a node there, and a
 * layout pass then sorts, centres and writes the nodes into the cells. Later tests delete nodes
 * and check that the repacking, the forward moves and the neighbour searches agree with what is
 * left. The manager is one shared instance, so the fixture clears it before and after a test.
 * Tests keep their own shared pointers to nodes, which lets them look at a node after the grid has
 * dropped it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "battle/formation/NodeManager.h"
#include "engine/core/Log.h"

using namespace Formation;

namespace {

// The grid as the battle drives it: place units first-fit, then lay the
// team out. Records every layout callback and every logged line.
struct GridTest : ::testing::Test {
    NodeManager& grid = NodeManager::Instance();
    std::vector<std::pair<float, int>> layouts;  // (row offset, node id)
    std::vector<std::string> errors, infos, warnings;
    // The handle from AddSink, kept so that TearDown can remove the same sink.
    int sink = 0;
    Funcs::NodeCoordUpdated record = [this](float off, Node* n) { layouts.emplace_back(off, n->Id()); };

    void SetUp() override {
        grid.Clear();
        sink = engine::log::AddSink([this](engine::LogLevel level, std::string_view tag, std::string_view text) {
            // Other parts of the engine log too, and their lines would upset the exact comparisons
            // of the recorded lists.
            if (tag != "Formation") return;
            (level == engine::LogLevel::Error     ? errors
             : level == engine::LogLevel::Warning ? warnings
                                                  : infos)
                .emplace_back(text);
        });
    }
    void TearDown() override {
        // The sink's lambda captures the fixture, so it must be gone before the fixture is
        // destroyed.
        engine::log::RemoveSink(sink);
        grid.Clear();
    }

    // Returns null when no row has room, before a node is obtained, so a failed placement leaves
    // nothing behind in the group. FormatGroupLine then brings the group's row lists and totals up
    // to date for the next request. Column 0 is just a start value; Layout settles the real
    // column.
    std::shared_ptr<Node> Place(Team team, int group, int space, int uid = 0) {
        int row = grid.GetRowAvailable(team, group, space);
        if (row < 0) return nullptr;
        auto n = grid.Obtain(team, group);
        n->SetRow(row);
        n->SetCol(0);
        n->SetSpace(space);
        n->SetCharId(uid);
        grid.FormatGroupLine(team, group);
        return n;
    }
    // The order matters: sorting decides who stands next to whom, centring then shifts the row,
    // and the cells are written last because they take the nodes' final columns. Listeners are
    // told once the cells are right. Searches by cell need this pass after placing.
    void Layout(Team team) {
        grid.CalcGroupOffset(team);
        for (int id : grid.GetGroupIds(team)) {
            grid.SorFormation_BigInCenter(team, id, record);
            grid.AlignFormationLine_Center(team, id, record);
            grid.UpdateNodeForCells(team, id);
            grid.NotifyCellsUpdated(team, id);
        }
    }
    // Columns come in the order of the list passed in, which is mostly the order of placing and
    // not left to right.
    static std::vector<int> Cols(const std::vector<std::shared_ptr<Node>>& nodes) {
        std::vector<int> out;
        for (auto& n : nodes) out.push_back(n->Col());
        return out;
    }
    static std::vector<int> RowIds(const Group& g, int row) {
        std::vector<int> out;
        for (Node* n : g.RowNodes(row)) out.push_back(n->Id());
        return out;
    }
};

}  // namespace

TEST_F(GridTest, NodesGetIdsFromOneAfterAClear) {
    auto a = grid.Obtain(Team::Player, 0);
    auto b = grid.Obtain(Team::Player, 0);
    auto c = grid.Obtain(Team::Enemy, 2);
    EXPECT_EQ(a->Id(), 1);
    EXPECT_EQ(a->RandomIndex(), 0);
    EXPECT_EQ(b->Id(), 2);
    EXPECT_EQ(b->RandomIndex(), 1);
    // Ids run on across teams and groups, while RandomIndex starts again at 0 in another group.
    EXPECT_EQ(c->Id(), 3);
    EXPECT_EQ(c->RandomIndex(), 0);
    EXPECT_EQ(c->GetTeam(), Team::Enemy);
    EXPECT_EQ(c->GroupId(), 2);
    EXPECT_EQ(c->GetGroup(), grid.GetGroup(Team::Enemy, 2));
    EXPECT_EQ(grid.GetGroup(Team::Player, 0)->GetNodes().size(), 2u);
    grid.Clear();
    EXPECT_EQ(a->GetGroup(), nullptr);  // a unit may outlive the grid's blocks
    EXPECT_EQ(grid.Obtain(Team::Player, 1)->Id(), 1);
    EXPECT_TRUE(grid.GetGroupIds(Team::Enemy).empty());
}

TEST_F(GridTest, RowsFillFirstFit) {
    for (int s : {6, 6, 6, 4}) Place(Team::Player, 0, s);  // totals 12, 10, 0
    EXPECT_EQ(grid.GetRowAvailable(Team::Player, 0, 2), 1);
    EXPECT_EQ(grid.GetRowAvailable(Team::Player, 0, 4), 2);
    // Rows 2 to 9 are empty and hold two of these each, so sixteen fill them exactly. Row 1 has
    // two cells left, which is too little for another six but enough for the node of two below.
    for (int i = 0; i < 16; ++i) ASSERT_NE(Place(Team::Player, 0, 6), nullptr);
    EXPECT_EQ(Place(Team::Player, 0, 6), nullptr);
    EXPECT_EQ(Place(Team::Player, 0, 2)->Row(), 1);
    EXPECT_EQ(grid.GetGroup(Team::Player, 0)->GetSpaceCount(1), 12);
    EXPECT_EQ(grid.GetRowAvailable(Team::Player, 0, 2), -1);
    // A row outside the grid counts as zero wide.
    EXPECT_EQ(grid.GetGroup(Team::Player, 0)->GetSpaceCount(10), 0);
    EXPECT_EQ(grid.GetRowAvailable(Team::Enemy, 4, 2), 0);  // made on asking
    EXPECT_NE(grid.GetGroup(Team::Enemy, 4), nullptr);
}

TEST_F(GridTest, AnOverFullRowIsReportedPerNodePastTheLimit) {
    Group* g = grid.GetOrCreateGroup(Team::Player, 0);
    for (int s : {6, 4, 4, 2}) {
        // The row is not set, so the four nodes pile up in row 0, past the check that
        // GetRowAvailable would make.
        auto n = grid.Obtain(Team::Player, 0);
        n->SetSpace(s);
        n->SetCol(s);
        n->SetCharId(10000 + s);
    }
    grid.FormatGroupLine(Team::Player, 0);
    // The running width is 6, 10, 14, 16, so the third and fourth nodes pass the limit of 12 and
    // are named. They still count in the row, as the total of 16 shows.
    EXPECT_EQ(errors, (std::vector<std::string>{"Row is overflow, row: 0, col: 4, charId: 10004",
                                                "Row is overflow, row: 0, col: 2, charId: 10002"}));
    EXPECT_EQ(g->GetSpaceCount(0), 16);
    EXPECT_EQ(g->GetNodeCount(0), 4);
    grid.Reformat(Team::Player, 0, nullptr);  // the repacking makes it fit again
    EXPECT_EQ(g->ActiveRow(), 2);
}

TEST_F(GridTest, ReformatPacksWidestFirstAndReportsEachNodeTwice) {
    std::vector<std::shared_ptr<Node>> nodes;
    for (int i = 0; i < 7; ++i) nodes.push_back(Place(Team::Player, 0, 2));
    Group* g = grid.GetGroup(Team::Player, 0);
    // The group's own Reformat packs from the left without centring: six nodes of two fill row 0
    // and the seventh starts row 1 at column 0.
    g->Reformat();
    EXPECT_EQ(Cols(nodes), (std::vector<int>{0, 2, 4, 6, 8, 10, 0}));
    EXPECT_EQ(nodes[6]->Row(), 1);
    EXPECT_EQ(g->ActiveRow(), 2);

    grid.Reformat(Team::Player, 0, record);
    EXPECT_EQ(nodes[6]->Col(), 6);  // alone in its row: centred on 6-7
    // Seven nodes, each reported twice, make 14 callbacks.
    EXPECT_EQ(layouts.size(), 14u);
    EXPECT_EQ(g->GetNode(1, 7), nodes[6].get());
    EXPECT_EQ(g->GetNode(1, 0), nullptr);
}

TEST_F(GridTest, ReformatLeavesNoStaleCellsInRowsItEmptied) {
    auto a = Place(Team::Player, 0, 6);
    auto b = Place(Team::Player, 0, 6);
    auto c = Place(Team::Player, 0, 6);  // row 1
    Layout(Team::Player);
    ASSERT_EQ(c->Row(), 1);
    ASSERT_TRUE(grid.DeleteNode(Team::Player, 0, b->Id()));
    grid.FormatGroupLine(Team::Player, 0);

    grid.Reformat(Team::Player, 0, nullptr);
    Group* g = grid.GetGroup(Team::Player, 0);
    EXPECT_EQ(c->Row(), 0);
    for (int col = 0; col < 12; ++col) EXPECT_EQ(g->GetNode(1, col), nullptr) << col;
    // The node that was behind now stands beside this one in row 0, so nothing is behind it.
    EXPECT_EQ(grid.GetNode_InBehindOf(*a), nullptr);
    // Deleting the node that moved leaves nothing pointing at it.
    grid.DeleteNode(Team::Player, 0, c->Id());
    // The test still holds the deleted node, so its address cannot be reused and comparing
    // pointers is sound.
    for (int row = 0; row < 10; ++row)
        for (int col = 0; col < 12; ++col) EXPECT_NE(g->GetNode(row, col), c.get());
}

TEST_F(GridTest, ReformatKeepsTheRowsWhenThePackingWouldNeedAnEleventh) {
    // First-fit fills every row exactly; widest-first packing wastes two
    // cells after the odd six-wide node and runs out of rows.
    std::vector<std::shared_ptr<Node>> nodes;
    // Nine rows of 6 + 4 + 2 and a last row of 6 + 6 make 120 cells, the whole grid.
    for (int r = 0; r < 9; ++r)
        for (int s : {6, 4, 2}) nodes.push_back(Place(Team::Player, 0, s));
    nodes.push_back(Place(Team::Player, 0, 6));
    nodes.push_back(Place(Team::Player, 0, 6));
    ASSERT_EQ(nodes.back()->Row(), 9);
    std::vector<int> rows;
    for (auto& n : nodes) rows.push_back(n->Row());

    // Widest first, ten of the eleven sixes fill five rows, and the sixth row takes 6 + 4 and
    // wastes two cells. That leaves 50 cells of nodes for four rows of 12, which hold 48, so the
    // old rows must stay.
    grid.Reformat(Team::Player, 0, record);
    std::vector<int> after;
    for (auto& n : nodes) after.push_back(n->Row());
    EXPECT_EQ(after, rows);
    // Handled, so only a note says so.
    EXPECT_TRUE(warnings.empty());
    EXPECT_EQ(std::count_if(infos.begin(), infos.end(),
                            [](const std::string& m) { return m.find("does not fit") != std::string::npos; }),
              1);
    EXPECT_TRUE(errors.empty());
    Group* g = grid.GetGroup(Team::Player, 0);
    EXPECT_EQ(g->ActiveRow(), 10);
    for (int r = 0; r < 10; ++r) EXPECT_EQ(g->GetSpaceCount(r), 12);
}

TEST_F(GridTest, BigNodesStandInTheCentre) {
    std::vector<std::shared_ptr<Node>> nodes;
    for (int id = 1; id <= 5; ++id) {
        auto n = std::make_shared<Node>();
        n->SetId(id);
        n->SetSpace(id == 5 ? 4 : 2);
        nodes.push_back(n);
    }
    // Handed over out of order to show that the result rests on width and id: the wide node takes
    // the middle and the others stand around it in id order.
    std::vector<Node*> row{nodes[4].get(), nodes[3].get(), nodes[0].get(), nodes[2].get(), nodes[1].get()};
    Group::Sort_BigInCenter(row);
    std::vector<int> ids;
    for (Node* n : row) ids.push_back(n->Id());
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 5, 3, 4}));

    // Laid out and centred on the grid: the wide one in the middle.
    std::vector<std::shared_ptr<Node>> placed;
    for (int s : {2, 2, 2, 2, 4}) placed.push_back(Place(Team::Enemy, 0, s));
    Layout(Team::Enemy);
    EXPECT_EQ(RowIds(*grid.GetGroup(Team::Enemy, 0), 0), (std::vector<int>{1, 2, 5, 3, 4}));
    // Listed in order of placing, so the wide node comes last: it holds columns 4 to 7, with two
    // nodes on either side.
    EXPECT_EQ(Cols(placed), (std::vector<int>{0, 2, 8, 10, 4}));
}

TEST_F(GridTest, OneWidthKeepsIdOrderAndRowsCentreOnEvenColumns) {
    // The first column is half the free cells, moved up to an even column when odd. One node of
    // two leaves 10 free, half is 5, so it starts at 6; three leave 6, half is 3, so they start at
    // 4.
    struct Case {
        int nodes;
        int firstCol;
    } cases[] = {{1, 6}, {2, 4}, {3, 4}, {4, 2}, {5, 2}, {6, 0}};
    for (auto c : cases) {
        grid.Clear();
        std::vector<std::shared_ptr<Node>> placed;
        for (int i = 0; i < c.nodes; ++i) placed.push_back(Place(Team::Player, 1, 2));
        Layout(Team::Player);
        for (int i = 0; i < c.nodes; ++i) EXPECT_EQ(placed[i]->Col(), c.firstCol + 2 * i) << c.nodes;
    }
    // A row of seven one-cell nodes is more than half a row of one width.
    grid.Clear();
    std::vector<std::shared_ptr<Node>> small;
    for (int i = 0; i < 7; ++i) small.push_back(Place(Team::Player, 0, 1));
    Layout(Team::Player);
    EXPECT_EQ(RowIds(*grid.GetGroup(Team::Player, 0), 0), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    // Seven cells leave 5 free, and half of that rounded down is 2, already even.
    EXPECT_EQ(small[0]->Col(), 2);
}

TEST_F(GridTest, GroupOffsetsSkipEmptyBlocks) {
    Place(Team::Player, 0, 12);
    Place(Team::Player, 0, 12);
    grid.GetRowAvailable(Team::Player, 1, 2);  // exists, holds nothing
    for (int i = 0; i < 3; ++i) Place(Team::Player, 2, 12);
    grid.CalcGroupOffset(Team::Player);
    EXPECT_FLOAT_EQ(grid.GetGroup(Team::Player, 0)->OffsetRow(), 0);
    // Two rows and a gap of 0.2 put the next block at 2.2. The empty block adds neither rows nor a
    // gap, so group 2 gets the same offset.
    EXPECT_FLOAT_EQ(grid.GetGroup(Team::Player, 1)->OffsetRow(), 2.2f);
    EXPECT_FLOAT_EQ(grid.GetGroup(Team::Player, 2)->OffsetRow(), 2.2f);

    EXPECT_EQ(grid.GetGroupIndex(Team::Player, -1), -1);
    // The index is 1 and not 2, since the empty group 1 is not counted. A team without blocks
    // gives 0, and the id -1 gives -1.
    EXPECT_EQ(grid.GetGroupIndex(Team::Player, 2), 1);
    EXPECT_EQ(grid.GetGroupIndex(Team::Player, 0), 0);
    EXPECT_EQ(grid.GetGroupIndex(Team::Enemy, 1), 0);
}

TEST_F(GridTest, NeighboursInFrontAndBehind) {
    // Infantry: rows 0 and 2 (row 1 left empty); skirmishers behind.
    auto front = Place(Team::Player, 0, 12);
    auto mid = Place(Team::Player, 0, 12);
    auto back = Place(Team::Player, 0, 12);
    auto skr = Place(Team::Player, 1, 12);
    Layout(Team::Player);
    // Deleting after the layout leaves row 1 empty, as nothing moves up until asked.
    grid.DeleteNode(Team::Player, 0, mid->Id());

    EXPECT_EQ(grid.GetNode_InFrontOf(*back), nullptr);  // the gap is not looked past
    EXPECT_EQ(grid.GetNode_InFrontOf_InGroup(*back), nullptr);
    // The search leaves the block when its own front row is reached and goes on to the last row of
    // the block ahead.
    EXPECT_EQ(grid.GetNode_InFrontOf(*skr), back.get());
    EXPECT_EQ(grid.GetNode_InFrontOf(*front), nullptr);
    // Looking behind does skip the empty row, unlike looking in front.
    EXPECT_EQ(grid.GetNode_InBehindOf(*front), back.get());
    EXPECT_EQ(grid.GetNode_InBehindOf(*back), skr.get());
    EXPECT_EQ(grid.GetNode_InBehindOf(*skr), nullptr);
    // Four of the lookups above found nothing: three in front, counting the one kept to its own
    // group, and one behind. Each leaves one note.
    EXPECT_EQ(infos, (std::vector<std::string>{"Not found node in front of", "Not found node in front of",
                                               "Not found node in front of", "Not found node in behind of"}));
    EXPECT_FALSE(grid.IsLastNodeInCol(*front));
    // Last means last in its own block: the skirmisher behind does not count.
    EXPECT_TRUE(grid.IsLastNodeInCol(*back));
    EXPECT_EQ(grid.FindFirstNodeInCol(Team::Player, 3), front.get());
    std::vector<Node*> col;
    grid.FindNodeInCol(Team::Player, 3, col);
    EXPECT_EQ(col, (std::vector<Node*>{front.get(), back.get(), skr.get()}));
    // Within one block: the gap row is skipped and the list starts afresh.
    Group* infantry = grid.GetGroup(Team::Player, 0);
    ASSERT_NE(infantry, nullptr);
    // A stray entry, to show that the call clears the list before filling it.
    col.push_back(nullptr);
    infantry->GetNodes_Available_InCol(3, col);
    EXPECT_EQ(col, (std::vector<Node*>{front.get(), back.get()}));
    EXPECT_EQ(infantry->GetNode_FirstAvailable_InCol(3), front.get());
    EXPECT_EQ(infantry->GetNode_LastAvailable_InCol(3), back.get());
}

TEST_F(GridTest, AGroupMadeDirectlyIsKeptButNotListed) {
    // CreateGroup stores the block but leaves it out of GetGroupIds. Layout walks that list, so a
    // block made this way would be passed over while it is unlisted.
    Group* made = grid.CreateGroup(Team::Enemy, 4);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(grid.CreateGroup(Team::Enemy, 4), made) << "made once";
    EXPECT_EQ(grid.GetGroup(Team::Enemy, 4), made);
    EXPECT_EQ(grid.GetGroup(Team::Player, 4), nullptr);
    EXPECT_TRUE(grid.GetGroupIds(Team::Enemy).empty()) << "the team's order of groups is not touched";
    EXPECT_EQ(grid.GetOrCreateGroup(Team::Enemy, 4), made);
}

TEST_F(GridTest, FirstRowSearchWidensAcrossColumns) {
    auto right = Place(Team::Enemy, 1, 2);  // alone: columns 6-7 of the skirmishers' front row
    Layout(Team::Enemy);
    ASSERT_EQ(right->Col(), 6);
    // The last argument is how many columns to either side are tried. From 9 a reach of 1 ends at
    // 8, short of the node in 6 and 7; from 8 it gets to 7.
    EXPECT_EQ(grid.GetNode_At_FirstGroupFirstRow(Team::Enemy, 9, 1), nullptr);
    EXPECT_EQ(grid.GetNode_At_FirstGroupFirstRow(Team::Enemy, 8, 1), right.get());
    EXPECT_EQ(grid.GetNode_At_FirstGroupFirstRow(Team::Enemy, 2, 6), right.get());
    EXPECT_EQ(grid.GetNode_At_FirstGroupFirstRow(Team::Player, 6, 6), nullptr);

    grid.Clear();
    auto a = Place(Team::Enemy, 0, 12);
    Layout(Team::Enemy);
    // Frees row 0 again, so the narrow node placed next gets the front row and not the second.
    grid.DeleteNode(Team::Enemy, 0, a->Id());
    auto wide = Place(Team::Enemy, 0, 2);
    Layout(Team::Enemy);  // columns 6-7 again; search from 9 reaches it only when widened
    EXPECT_EQ(grid.GetNode_At_FirstGroupFirstRow(Team::Enemy, 9, 2), wide.get());
    EXPECT_EQ(grid.GetNode_At_FirstGroupFirstRow(Team::Enemy, 9, 1), nullptr);
}

TEST_F(GridTest, DeletingFreesTheCellsAndTellsTheNode) {
    auto a = Place(Team::Player, 0, 4, 10003);
    auto b = Place(Team::Player, 0, 4, 10004);
    Layout(Team::Player);
    int deleted = 0;
    a->SetNotifyDeleteListener([&] { ++deleted; });
    // An unknown id and a group that does not hold the node both return false and leave the
    // listener silent.
    EXPECT_FALSE(grid.DeleteNode(Team::Player, 0, 99));
    EXPECT_FALSE(grid.DeleteNode(Team::Player, 5, a->Id()));
    EXPECT_EQ(deleted, 0);
    Group* g = grid.GetGroup(Team::Player, 0);
    EXPECT_TRUE(grid.DeleteNode(Team::Player, 0, a->Id()));
    EXPECT_EQ(deleted, 1);
    EXPECT_EQ(g->Count(), 1);
    EXPECT_EQ(g->GetSpaceCount(0), 4);
    // The deleted node keeps its old column, which is used here to look up the cell it left.
    EXPECT_EQ(g->GetNode(0, a->Col()), nullptr);
    EXPECT_EQ(g->GetNode(0, b->Col()), b.get());
    // The layout is not redone until asked: Format sees no change of rows.
    EXPECT_FALSE(grid.Format(Team::Player, record));
    grid.DeleteNode(Team::Player, 0, b->Id());
    // Losing the last node takes the block from one row to none, which Format does count as a
    // change. The enemy has no blocks, so there is nothing to redo.
    EXPECT_TRUE(grid.Format(Team::Player, record));
    EXPECT_FALSE(grid.Format(Team::Enemy, record));
}

TEST_F(GridTest, CompactionsKeepTheRowListsInStep) {
    auto a = Place(Team::Player, 0, 12);
    auto b = Place(Team::Player, 0, 12);
    auto c = Place(Team::Player, 0, 12);
    Layout(Team::Player);
    grid.DeleteNode(Team::Player, 0, a->Id());
    // The move must also update the row lists and totals, as no FormatGroupLine follows: row 0 now
    // lists the second node and row 2 is empty.
    grid.MoveUp(Team::Player, 0, record);
    Group* g = grid.GetGroup(Team::Player, 0);
    EXPECT_EQ(b->Row(), 0);
    EXPECT_EQ(c->Row(), 1);
    EXPECT_EQ(RowIds(*g, 0), (std::vector<int>{b->Id()}));
    EXPECT_EQ(g->GetSpaceCount(2), 0);
    grid.DeleteNode(Team::Player, 0, b->Id());
    // The variant with the side search keeps the same books, leaving one active row.
    grid.MoveUpFitLine(Team::Player, 0, record);
    EXPECT_EQ(c->Row(), 0);
    EXPECT_EQ(g->ActiveRow(), 1);
}
