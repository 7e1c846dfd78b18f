// The window program on the showcase screen, driven through a real X
// server: a click on the button and a key in the name field must change
// what the window shows where their labels are.

#include "GameWindow.h"

namespace {

using namespace window_test;

class ShowcaseWindow : public GameWindow {
protected:
    void SetUp() override {
        if (std::string why = MissingTools(true); !why.empty()) GTEST_SKIP() << why;
        rects = Layout("", "--scene Showcase");
        for (const char* name : {"Press", "PressSaid", "Name", "NameSaid"})
            ASSERT_TRUE(rects.count(name)) << "the tool's tree has no " << name;
        Launch("window", {"--scene", "Showcase"});
    }

    // Waits up to five seconds for the rectangle to show something else.
    bool ChangesFrom(const Rect& r, const std::string& before) {
        for (int i = 0; i < 50; ++i) {
            std::string now = Pixels(r);
            if (!now.empty() && now != before) return true;
            std::this_thread::sleep_for(100ms);
        }
        return false;
    }

    // Waits up to five seconds for the rectangle to hold still (the window has drawn).
    std::string Settled(const Rect& r) {
        std::string last = Pixels(r);
        for (int i = 0; i < 50; ++i) {
            std::this_thread::sleep_for(100ms);
            std::string now = Pixels(r);
            if (!now.empty() && now == last) return now;
            last = now;
        }
        return last;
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
