/*
 * Runs the content check over mounted YAML and compares its report with the expected text. The
 * first test writes one small faulty tree for each case; the second mounts the shipped fixtures
 * and adds hooks that leave out a format or check a string. Mounted content is shared by the whole
 * process, so both tests reset Resources before mounting and again when done.
 */
#include "ContentFixtures.h"
#include "engine/content/ContentCheck.h"

using namespace engine;
using namespace kindstest;

namespace {

// The yaml becomes t.yaml, and the message is compared whole, so a change to the check's wording
// or line numbers has to be made here too. The first member just labels a failure.
struct Case {
    const char* what;
    const char* yaml;
    const char* message;  // the whole report line
};

}  // namespace

TEST(ContentCheckTest, NamesFileLineAndTheOffendingName) {
    RegisterTestTypes();
    const Case cases[] = {
        {"type", "components:\n  TestLable: {text: Hi}\n", "t.yaml:2: unknown type 'TestLable'"},
        {"field", "components:\n  TestLabel:\n    txet: Hi\n", "t.yaml:3: TestLabel has no field 'txet'"},
        {"shorthand field", "components: {TestLabel: {}}\ncolour: \"#fff\"\n",
         "t.yaml:2: unknown field 'colour': no component of 't' has it"},
        {"ambiguous shorthand", "components: {TestLabel: {}, TestBanner: {}}\nenabled: false\n",
         "t.yaml:2: field 'enabled' of 't' is ambiguous: Transform, TestLabel, TestBanner all have it; write it under "
         "components"},
        {"action", "components:\n  TestBanner: {}\n  TestButton:\n    press: TestBanner.Dismis\n",
         "t.yaml:4: unknown action 'Dismis'"},
        {"reference",
         "components:\n  TestBanner: {label: Body/Txt}\nchildren:\n  Body: {children: {Text: {components: {TestLabel: "
         "{}}}}}\n",
         "t.yaml:2: no object 'Body/Txt'"},
        {"component behind a reference", "components:\n  TestBanner: {label: Body}\nchildren:\n  Body: {}\n",
         "t.yaml:2: object 'Body' has no TestLabel"},
        {"asset", "components:\n  TestKinds:\n    art: art/panl\n", "t.yaml:3: no TestPicture called 'art/panl'"},
        {"template", "children:\n  ok: {from: Widgets/Buton}\n", "t.yaml:2: no template 'Widgets/Buton'"},
        {"enum value", "components:\n  TestKinds: {team: Enemies}\n",
         "t.yaml:2: kindstest.Team has no value 'Enemies'"},
        {"colour", "components:\n  TestLabel: {color: \"#12345\"}\n",
         "t.yaml:2: '#12345' is not a colour (\"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a])"},
        {"number range", "components:\n  TestKinds: {amount: 70000}\n", "t.yaml:2: 70000 does not fit (0 to 65535)"},
        {"required field", "components:\n  TestButton:\n    press: {calls: [{component: TestBanner}]}\n",
         "t.yaml:3: kindstest.Call needs 'action'"},
        {"required in a record", "type: kindstest.HeroData\nperks: [{medals: 1}]\n",
         "t.yaml:2: kindstest.Record needs 'id'"},
        {"data asset type", "type: HeroDat\npower: 3\n", "t.yaml:1: unknown type 'HeroDat'"},
        {"object in data", "type: kindstest.HeroData\nhome: Body\n",
         "t.yaml:2: 'Body': only assets can be referred to here, not objects"},
        {"reference shape", "type: kindstest.HeroData\nportrait: {a: 1}\n",
         "t.yaml:2: a reference is written as a name, not a mapping"},
        {"broken yaml", "children: {a: [1, 2}\n", "t.yaml:1: illegal flow end"},
    };
    for (const Case& c : cases) {
        Resources::Reset();
        // panel.pic puts an asset beside the misspelt art/panl. It is not YAML and is not counted,
        // so filesChecked stays 1.
        ASSERT_TRUE(Resources::Mount(WriteContent("check", {{"t.yaml", c.yaml}, {"art/panel.pic", "x"}})));
        ContentReport report = ContentCheck::Run();
        EXPECT_EQ(report.filesChecked, 1) << c.what;
        // Has to be an assert: messages[0] below would be out of range on an empty report.
        ASSERT_EQ(report.messages.size(), 1u) << c.what << ": " << ::testing::PrintToString(report.messages);
        EXPECT_EQ(report.messages[0], c.message) << c.what;
        EXPECT_EQ(report.ExitStatus(), 1);
    }
    Resources::Reset();
}

TEST(ContentCheckTest, ShippedFixturesAreCleanAndPhraseChecksPlugIn) {
    RegisterTestTypes();
    Resources::Reset();
    ASSERT_TRUE(Resources::Mount(FixtureDir()));
    // Until the hook is added, the slice table is read like an object file, so its key is taken
    // for a field and reported.
    ContentReport foreign = ContentCheck::Run();
    EXPECT_EQ(foreign.messages,
              (std::vector<std::string>{
                  "art/slices.yaml:2: unknown field 'art/panel.pic': no component of 'slices' has it"}));
    // The slice table has its own reader; the check leaves it to that.
    ContentHooks::AddOwnFormat("art/");
    ContentReport clean = ContentCheck::Run();
    EXPECT_TRUE(clean.Ok()) << ::testing::PrintToString(clean.messages);
    EXPECT_EQ(clean.filesChecked, 7);
    EXPECT_EQ(clean.ExitStatus(), 0);

    // A localisation checks the keys written under Label.text (only while
    // this test runs: hooks stay registered for the process).
    static bool checking = false;
    checking = true;
    // The hook outlives the test, so the flag it reads has to be static; a captured local would be
    // gone by the next run. An empty string means there is nothing to report.
    ContentHooks::AddStringCheck([](const TypeInfo& owner, const FieldInfo& field, std::string_view value) {
        if (!checking) return std::string();
        bool known = value == "OK" || value == "Body" || value == "child" || value == "0";
        return owner.name == "TestLabel" && field.name == "text" && !known ? "no phrase '" + std::string(value) + "'"
                                                                           : std::string();
    });
    ContentReport phrases = ContentCheck::Run();
    // Turned off right after the run, so that later checks in the same process get no phrase
    // messages from this hook.
    checking = false;
    // The hook returns the bare text; the check puts the file and line in front of it.
    EXPECT_EQ(phrases.messages, (std::vector<std::string>{"Popup/Confirm.yaml:10: no phrase 'Are you sure?'"}));
    Resources::Reset();
}
