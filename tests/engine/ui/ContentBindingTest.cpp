/*
 * Compiles small YAML panels whose controls carry short-form action bindings, then checks what the
 * bindings do. A good panel is instantiated and tapped, and its Counter component writes down the
 * calls it gets; a bad one must log the reason together with the file and line. Counter reaches
 * the running test's vector through g_calls, which is set in SetUp and cleared in TearDown.
 */
#include "UiFixture.h"

#include "engine/content/ContentErrors.h"
#include "engine/content/ContentHooks.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Template.h"
#include "engine/content/TemplateCompiler.h"
#include "engine/content/YamlReader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiTypes.h"

using namespace engine;
using engine::testing::UiFixture;

namespace {

// Instantiate creates the Counters, so no test hands them a vector. Their methods use this pointer
// unchecked, and it must be set before a binding runs.
std::vector<std::string>* g_calls = nullptr;

class Counter : public Component {
public:
    static void Describe(Fields<Counter>& f) {
        f.Base<Component>().Name("BindingTestCounter");
        f.Action("Add", &Counter::Add);
        f.Action("Reset", &Counter::Reset);
        f.Action("SetLevel", &Counter::SetLevel);
    }
    void Add(int n) { g_calls->push_back(fmt::format("Add {}", n)); }
    void Reset() { g_calls->push_back("Reset"); }
    void SetLevel(float v) { g_calls->push_back(fmt::format("SetLevel {}", v)); }
};

struct ContentBindingTest : UiFixture {
    std::vector<std::string> calls;
    void SetUp() override {
        UiFixture::SetUp();
        g_calls = &calls;
        // The YAML names components by their registered names, so the types are registered before
        // a test compiles anything.
        RegisterUiTypes();
        Register<Counter>();
        // SetUp runs for each test, but a static local is initialised once per process, so the
        // hook is added a single time.
        static bool imageIsRect = (ContentHooks::AddRectComponent(Register<Image>()), true);
        (void)imageIsRect;
    }
    void TearDown() override {
        UiFixture::TearDown();
        g_calls = nullptr;
    }
    std::unique_ptr<Template> Compile(const std::string& yaml) {
        ContentNode root;
        YamlError error;
        EXPECT_TRUE(YamlReader::ReadText(yaml, "Test/Panel.yaml", root, error)) << error.message;
        return TemplateCompiler::CompileTemplate(root, "Test/Panel");
    }
};

TEST_F(ContentBindingTest, ShortFormsBecomeCallsOnTheTemplatesObjects) {
    // The counter sits on the panel's root and the button on Ok, so a binding without a path looks
    // on the root. "Level" is likewise a path from the root, to Ok's sibling.
    auto tmpl = Compile(R"yaml(
components:
  BindingTestCounter: {}
children:
  Ok:
    size: [200, 80]
    components:
      Image: {}
      Button: {onClick: [BindingTestCounter.Add(3), "Reset", "Level:Slider.SetValue(0.5)"]}
  Level:
    at: [0, -200]
    size: [300, 40]
    components:
      Image: {}
      Slider: {onValueChanged: BindingTestCounter.SetLevel}
)yaml");
    ASSERT_TRUE(tmpl);
    EXPECT_EQ(log::FaultCount(), 0);
    Object* panel = Instantiate(tmpl.get(), canvas);
    ASSERT_TRUE(panel);
    // Ok covers the centre. Its third call sets the slider to 0.5, and that change in turn fires
    // SetLevel, which has no argument of its own and so gets 0.5.
    Tap({0, 0});
    std::vector<std::string> want = {"Add 3", "Reset", "SetLevel 0.5"};
    EXPECT_EQ(calls, want);
    EXPECT_EQ(panel->Find("Level")->GetComponent<Slider>()->Value(), 0.5f);
}

TEST_F(ContentBindingTest, AMisspeltActionIsReportedWhereItIsWritten) {
    struct Case {
        const char* binding;
        const char* reason;
    };
    // Button.Add(1) fails although Ok has a Button, because the lookup without a path happens on
    // the root.
    const Case cases[] = {
        {"BindingTestCounter.Ad(3)", "no action 'Ad'"},
        {"Nobody.Add(3)", "unknown component type 'Nobody'"},
        {"Button.Add(1)", "has no Button"},
        {"Shout", "action 'Shout'"},
        {"Counter.Add(3", "not closed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.binding);
        std::vector<std::string> lines;
        int sink = log::AddSink([&](LogLevel, std::string_view, std::string_view text) { lines.emplace_back(text); });
        // Doubled braces are fmt's escape for single ones. The button's binding lands on the
        // seventh line of this text, which is the line number looked for below.
        Compile(
            fmt::format("components:\n  BindingTestCounter: {{}}\nchildren:\n  Ok:\n    components:\n"
                        "      Image: {{}}\n      Button: {{onClick: \"{}\"}}\n",
                        c.binding));
        // The sink holds a reference to lines, so it has to go before lines leaves scope.
        log::RemoveSink(sink);
        bool named = false;
        for (auto& l : lines)
            named = named || (l.find(c.reason) != std::string::npos && l.find("Panel.yaml:7") != std::string::npos);
        EXPECT_TRUE(named) << (lines.empty() ? "nothing reported" : lines.back());
    }
    log::ResetFaults();
}

}  // namespace
