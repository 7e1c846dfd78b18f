// The window program on the showcase screen, driven through a real X
// server: a click on the button and a key in the name field must change
// what the window shows where their labels are.

#include "GameWindow.h"

namespace {

using namespace window_test;

class ShowcaseWindow : public GameWindow {
protected:
    void SetUp() override {
        if (std::string why = MissingTools(); !why.empty()) GTEST_SKIP() << why;
        rects = Layout("", "--scene Showcase");
        for (const char* name : {"Press", "PressSaid", "Name", "NameSaid"})
            ASSERT_TRUE(rects.count(name)) << "the tool's tree has no " << name;
        Launch("window", {"--scene", "Showcase"});
    }

    std::map<std::string, Rect> rects;
};

TEST_F(ShowcaseWindow, AClickAndAKeyChangeWhatTheLabelsShow) {
    std::string pressSaid = Settled(rects["PressSaid"]);
    ASSERT_FALSE(pressSaid.empty()) << "the window could not be read";
    Click(rects["Press"]);
    EXPECT_TRUE(ChangesFrom(rects["PressSaid"], pressSaid)) << "the button's label did not change";

    std::string nameSaid = Settled(rects["NameSaid"]);
    Click(rects["Name"], 300ms);
    EXPECT_EQ(Pixels(rects["NameSaid"]), nameSaid) << "the name's label changed before the key";
    Keys({"Return"}, 0ms);
    EXPECT_TRUE(ChangesFrom(rects["NameSaid"], nameSaid)) << "Enter did not hand in the name";
}

}  // namespace
