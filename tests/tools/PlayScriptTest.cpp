/*
 * Gives short scripts to ParsePlayScript as text and checks the steps or the error that come back;
 * no step is played. A good script yields an empty error and its steps in script order, each with
 * its kind, its line and the fields that kind uses. A bad one yields a message, compared word for
 * word, so rewording it in the parser means changing the table here.
 */
#include <gtest/gtest.h>

#include "dev/PlayScript.h"

using namespace vellmark::dev;

TEST(PlayScriptTest, ReadsEveryStepWithItsLine) {
    ParseResult r = ParsePlayScript(
        "# a comment line\n"
        "\n"
        "tap Controls/Press   # after a step too\n"
        "tap Item 1: Vermilion\n"
        "key Enter\n"
        "key Left 0.5\n"
        "drag Sword of Dawn -40 12.5\n"
        "wait 2\n"
        "wait-for Dialog/Ok\n"
        "wait-scene City\n"
        "expect-text Hail, Aldric!\n"
        "shot out/city.png\n"
        "tree\n");
    ASSERT_EQ(r.error, "");
    // Thirteen lines less the comment and the blank one.
    ASSERT_EQ(r.steps.size(), 11u);
    // Skipped lines still count, so the number matches what an editor shows.
    EXPECT_EQ(r.steps[0].line, 3);
    // The comment after the step is dropped together with the spaces before it.
    EXPECT_EQ(r.steps[0].text, "Controls/Press");
    EXPECT_EQ(r.steps[1].text, "Item 1: Vermilion");
    EXPECT_EQ(r.steps[3].kind, StepKind::Key);
    EXPECT_EQ(r.steps[3].seconds, 0.5);
    EXPECT_EQ(r.steps[4].kind, StepKind::Drag);
    // A name may contain spaces: the last two words are the distances and everything before them
    // is the name.
    EXPECT_EQ(r.steps[4].text, "Sword of Dawn");
    EXPECT_EQ(r.steps[4].dx, -40);
    // 12.5 has an exact binary form, so comparing for equality is sound.
    EXPECT_EQ(r.steps[4].dy, 12.5f);
    EXPECT_EQ(r.steps[5].seconds, 2);
    EXPECT_EQ(r.steps[7].kind, StepKind::WaitScene);
    EXPECT_EQ(r.steps[8].text, "Hail, Aldric!");
    EXPECT_EQ(r.steps[10].kind, StepKind::Tree);
    EXPECT_EQ(r.steps[10].line, 13);
}

TEST(PlayScriptTest, ReadsBarePointsAsTheMonkeyWritesThem) {
    ParseResult r = ParsePlayScript("tap-at 515 141\ndrag-at 134 492 -291 -184.5\n");
    ASSERT_EQ(r.error, "");
    ASSERT_EQ(r.steps.size(), 2u);
    EXPECT_EQ(r.steps[0].kind, StepKind::TapAt);
    // Bare points go into x and y, apart from the distances in dx and dy, so a drag-at fills all
    // four.
    EXPECT_EQ(r.steps[0].x, 515);
    EXPECT_EQ(r.steps[0].y, 141);
    EXPECT_EQ(r.steps[1].kind, StepKind::DragAt);
    EXPECT_EQ(r.steps[1].x, 134);
    EXPECT_EQ(r.steps[1].dx, -291);
    EXPECT_EQ(r.steps[1].dy, -184.5f);
}

// A message holds the line, the reason and, in brackets, the step as written. The first case puts
// a good step before the bad one to show that the number is the bad step's.
TEST(PlayScriptTest, AMalformedStepNamesItsLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"tap A\nclick B\n", "line 2: unknown step 'click' (click B)"},
        {"tap\n", "line 1: tap needs a name (tap)"},
        {"key Space\n",
         "line 1: key takes Up, Down, Left, Right, Enter or Escape and an optional hold in seconds (key Space)"},
        {"key Up -1\n", "line 1: the hold must be a number of seconds (key Up -1)"},
        {"drag A 10\n", "line 1: drag takes a name and two pixel distances (drag A 10)"},
        {"wait soon\n", "line 1: wait takes a number of seconds (wait soon)"},
        // Numbers the reader would take but no clock can reach.
        {"wait inf\n", "line 1: wait takes a number of seconds (wait inf)"},
        {"wait nan\n", "line 1: wait takes a number of seconds (wait nan)"},
        {"drag A nan 3\n", "line 1: drag takes a name and two pixel distances (drag A nan 3)"},
        {"tap-at 10\n", "line 1: tap-at takes a point X Y in pixels (tap-at 10)"},
        {"drag-at 1 2 3\n", "line 1: drag-at takes a point X Y and two pixel distances (drag-at 1 2 3)"},
    };
    for (auto& [script, error] : cases) {
        ParseResult r = ParsePlayScript(script);
        EXPECT_EQ(r.error, error) << script;
    }
}
