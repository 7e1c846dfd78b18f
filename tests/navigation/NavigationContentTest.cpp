/*
 * Compiles a menu written as YAML into a template, puts a copy on the fixture's canvas and steers
 * it with scripted keys, reading the result from the buttons and the focus indicator. Content
 * names its components by registered type name, so the registration in SetUp has to come before a
 * test compiles or looks up a name.
 */
#include "NavFixture.h"
#include "engine/content/ContentHooks.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Template.h"
#include "engine/content/TemplateCompiler.h"
#include "engine/content/YamlReader.h"
#include "engine/render/Image.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiTypes.h"
#include "navigation/DpadItem_Button.h"
#include "navigation/NavigationTypes.h"

namespace navtest {
namespace {

struct NavigationContentTest : NavFixture {
    void SetUp() override {
        NavFixture::SetUp();
        engine::RegisterUiTypes();
        RegisterNavigationTypes();
        // A static's initialiser runs once per process while SetUp runs for each test, so Image is
        // added to the rect components a single time. The comma expression merely gives the static
        // a value to hold.
        static bool imageIsRect = (engine::ContentHooks::AddRectComponent(engine::Register<engine::Image>()), true);
        (void)imageIsRect;
    }
    // A YAML error fails the test with the reader's message but does not leave the function, so
    // the caller still has to check the returned template.
    std::unique_ptr<engine::Template> Compile(const std::string& yaml) {
        engine::ContentNode node;
        engine::YamlError error;
        EXPECT_TRUE(engine::YamlReader::ReadText(yaml, "Test/Menu.yaml", node, error)) << error.message;
        return engine::TemplateCompiler::CompileTemplate(node, "Test/Menu");
    }
};

// A menu written in content: each button is a focus item whose focus state
// gives the button its focused look, and one of them asks to be focused first.
TEST_F(NavigationContentTest, AMenuInContentMovesTheFocusedLookWithTheRemote) {
    MakeScene();
    Frames();
    auto menu = Compile(R"yaml(
children:
  Play:
    at: [-600, 0]
    size: [300, 100]
    components:
      Image: {}
      Button: {}
      DpadInput.DpadItem_Button: {size: [3, 1], onFocusChanged: "Play:Button.SetFocused"}
      DpadInput.RequestFocus: {priority: 0}
  Quit:
    at: [600, 0]
    size: [300, 100]
    components:
      Image: {}
      Button: {}
      DpadInput.DpadItem_Button: {onFocusChanged: "Quit:Button.SetFocused"}
)yaml");
    ASSERT_TRUE(menu);
    EXPECT_EQ(engine::log::FaultCount(), 0);
    Object* panel = engine::Instantiate(menu.get(), canvas);
    ASSERT_TRUE(panel);
    Frames(4);
    auto* play = panel->Find("Play")->GetComponent<engine::Button>();
    auto* quit = panel->Find("Quit")->GetComponent<engine::Button>();
    // No key has been pressed yet, so this focus comes from Play's RequestFocus.
    EXPECT_TRUE(play->IsFocused());
    Press(Key::Right);
    EXPECT_TRUE(quit->IsFocused());
    EXPECT_FALSE(play->IsFocused());
    // Both buttons are 300 by 100, so this shows that the indicator took an item's size, not which
    // item it frames.
    EXPECT_EQ(indicator->GetTransform()->SizeDelta(), glm::vec2(300, 100));
}

TEST_F(NavigationContentTest, TheComponentsAreKnownByTheirNamespacedNames) {
    for (const char* name : {"DpadInput.KeyInput_Editor", "DpadInput.DpadManager", "DpadInput.DpadIndicator",
                             "DpadInput.DpadLayerRoot_Horizontal", "DpadInput.DpadLayerRoot_Vertical",
                             "DpadInput.DpadDock", "DpadInput.DpadMap_Campaign", "DpadInput.DpadNumericUpDown",
                             "DpadInput.DpadItem_ToggleButton", "DpadInput.DpadViewport_Horizontal"})
        EXPECT_NE(engine::FindType(name), nullptr) << name;
}

}  // namespace
}  // namespace navtest
