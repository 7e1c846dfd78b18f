// Walking a focus group by index: the next or previous live item is found
// past gone ones, nothing lies beyond either end, and an index outside the
// list is clamped to it.
#include "NavFixture.h"

namespace navtest {
namespace {

struct FocusGroupWalk : NavFixture {
    DpadItem* Item(const char* name, float y) {
        Object* o = world->CreateUnbuilt(name);
        o->GetTransform()->SetPosition({0, y, 0});
        auto* item = o->AddComponent<DpadItem>();
        world->FinishBuilding(o);
        return item;
    }
};

TEST_F(FocusGroupWalk, NextAndPreviousSkipGoneItemsAndStopAtTheEnds) {
    MakeScene(true);
    Frames();
    std::vector<engine::Ref<DpadItem>> items;
    for (const char* name : {"A", "B", "C", "D"}) items.emplace_back(Item(name, float(items.size())));
    items.insert(items.begin() + 2, engine::Ref<DpadItem>());  // an empty slot: A B _ C D
    Object::Destroy(items[3]->GetObject());                    // C goes: A B _ x D
    Frames();
    struct Case {
        int index, next, previous;
    };
    for (Case c : {Case{0, 1, -1}, Case{1, 4, 0}, Case{2, 4, 1}, Case{4, -1, 1}, Case{-3, 0, -1}, Case{9, -1, 4}}) {
        EXPECT_EQ(DpadLayer::GetItem_Next(items, c.index), c.next) << c.index;
        EXPECT_EQ(DpadLayer::GetItem_Previous(items, c.index), c.previous) << c.index;
    }
    EXPECT_EQ(DpadLayer::GetItem_Next({}, -1), -1);
    EXPECT_EQ(DpadLayer::GetItem_Previous({}, 0), -1);
}

// Up and Down walk a group through the same search. An item that leaves the
// group takes its place with it: the one above it moves down a place, so
// Down from the top reaches the bottom again.
TEST_F(FocusGroupWalk, UpPassesOverAGoneItem) {
    MakeScene(true);
    Frames();
    DpadItem* low = Item("Low", -5);
    DpadItem* mid = Item("Mid", 0);
    DpadItem* high = Item("High", 5);
    Frames(3);
    root->FocusItem(low);
    Frames();
    Object::Destroy(mid->GetObject());
    Frames(2);
    Press(Key::Up);
    EXPECT_EQ(root->CurrentItem(), high);
    Press(Key::Up);
    EXPECT_EQ(root->CurrentItem(), high);
    Press(Key::Down);
    EXPECT_EQ(root->CurrentItem(), low);
    EXPECT_EQ(high->Slot(), 1) << "the item above the gone one moved down a place";
}

}  // namespace
}  // namespace navtest
