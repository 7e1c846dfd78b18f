// The remote-control demo's components: the stepped number, the cards
// pop-up's 25 cards, the pile's choice, the map's choice, the key readout
// and the page's buttons, each built as its scene would build it.
#include "../NavFixture.h"

#include "engine/content/ContentHooks.h"
#include "engine/content/TemplateCompiler.h"
#include "engine/content/YamlReader.h"
#include "engine/text/Text.h"
#include "engine/ui/UiTypes.h"
#include "foundation/FoundationTypes.h"
#include "foundation/text/TweenAnimationMove.h"
#include "navigation/DpadDock.h"
#include "navigation/DpadMap.h"
#include "navigation/NavigationTypes.h"
#include "navigation/demo/DemoComponents.h"
#include "navigation/demo/DemoTypes.h"

namespace navtest {
namespace {

using namespace DpadInput::Demo;

struct DemoPages : NavFixture {
    // Text of the log lines and names of the scenes asked for, in order of arrival; both start
    // empty for each test.
    std::vector<std::string> logged;
    std::vector<std::string> loaded;
    int sink = 0;

    void SetUp() override {
        NavFixture::SetUp();
        engine::RegisterUiTypes();
        Qirv::RegisterFoundationTypes();
        RegisterNavigationTypes();
        RegisterDemoTypes();
        // The sink captures this fixture, so it must be gone before the fixture is. TearDown
        // removes it first, and lines logged while the world is torn down are not collected.
        sink = engine::log::AddSink(
            [this](engine::LogLevel, std::string_view, std::string_view text) { logged.emplace_back(text); });
        // Stands in for real scene loading: it records the name and reports success without
        // building anything. It needs the world that NavFixture::SetUp creates.
        world->SetSceneBuilder([this](engine::World&, const std::string& name) {
            loaded.push_back(name);
            return true;
        });
    }
    void TearDown() override {
        engine::log::RemoveSink(sink);
        NavFixture::TearDown();
    }
    // Matches a whole line, not a part of one: "Click card: Card 7" would not be found by "Card
    // 7".
    bool Logged(std::string_view text) const {
        for (const auto& l : logged)
            if (l == text) return true;
        return false;
    }
    // Makes a text on a rect transform, under the canvas when no parent is given.
    engine::Text* Label(const char* name, Object* parent = nullptr) {
        Object* o = world->CreateObject(name, parent ? parent : canvas);
        o->GetTransform()->SetIsRect(true);
        return o->AddComponent<engine::Text>();
    }
};

TEST_F(DemoPages, TheNumberStepsWithoutLimitsAndHighlightsWhileEntered) {
    engine::Text* value = Label("Value");
    Object* highlight = world->CreateObject("Highlight", canvas);
    highlight->SetActive(false);
    // The object stays unbuilt until its references are set, so the component has its label and
    // highlight by the time FinishBuilding runs. The other tests build their pages in the same
    // order.
    Object* o = world->CreateUnbuilt("Number", canvas);
    auto* number = o->AddComponent<CardNumber>();
    SetRef(number, "_txtNumber", value);
    SetRef(number, "_highlight", highlight);
    world->FinishBuilding(o);
    Frames();
    EXPECT_EQ(value->GetText(), "5");
    // Starting from 5, three steps up give 8 and ten steps down give -2, so neither zero nor the
    // starting value stops the count.
    for (int i = 0; i < 3; ++i) number->OnIncrease();
    EXPECT_EQ(value->GetText(), "8");
    for (int i = 0; i < 10; ++i) number->OnDecrease();
    EXPECT_EQ(value->GetText(), "-2");
    EXPECT_EQ(number->Number(), -2);
    number->OnEnter();
    EXPECT_TRUE(highlight->ActiveSelf());
    number->OnReturn();
    EXPECT_FALSE(highlight->ActiveSelf());
}

TEST_F(DemoPages, TheCardsPopupMakesTwentyFiveNamedCardsAndCloses) {
    engine::ContentNode node;
    engine::YamlError error;
    ASSERT_TRUE(engine::YamlReader::ReadText(R"yaml(
active: false
components:
  DpadInput.Demo.CardUI: {_txtName: Name}
children:
  Name:
    components:
      Text: {}
)yaml",
                                             "Test/Card.yaml", node, error))
        << error.message;
    auto card = engine::TemplateCompiler::CompileTemplate(node, "Test/Card");
    ASSERT_TRUE(card);
    Object* content = world->CreateObject("Content", canvas);
    Object* o = world->CreateUnbuilt("PopupCards", canvas);
    auto* popup = o->AddComponent<Popup_Cards>();
    SetRef(popup, "_content", content->GetTransform());
    SetRef(popup, "_cardRef", card.get());
    world->FinishBuilding(o);
    Frames();
    // An assertion that ends the test, because the loop below indexes children up to 24 and would
    // reach past a shorter list.
    ASSERT_EQ(content->GetTransform()->ChildCount(), size_t(Popup_Cards::kCards));
    // The first, one from between and the last of the 25; names count from zero, so they run from
    // "Card 0" to "Card 24".
    for (int i : {0, 7, 24}) {
        SCOPED_TRACE(i);
        Object* entry = content->GetTransform()->Child(size_t(i))->GetObject();
        std::string name = "Card " + std::to_string(i);
        EXPECT_EQ(entry->Name(), name);
        // The card template is marked inactive, so the copies show only because the pop-up
        // switches them on.
        EXPECT_TRUE(entry->ActiveSelf());
        auto* ui = entry->GetComponent<CardUI>();
        ASSERT_TRUE(ui);
        EXPECT_EQ(ui->CardName(), name);
        EXPECT_EQ(entry->GetComponentInChildren<engine::Text>()->GetText(), name);
    }
    content->GetTransform()->Child(7)->GetObject()->GetComponent<CardUI>()->OnClick();
    EXPECT_TRUE(Logged("Click card: Card 7"));
    popup->OnCloseClick();
    // Closing hides the pop-up and keeps the object, which is why it can still be asked for its
    // state here.
    EXPECT_FALSE(o->ActiveSelf());
}

TEST_F(DemoPages, ThePageOpensItsPopupsAndLeavesByTheBuildList) {
    Object* cards = world->CreateObject("Cards", canvas);
    cards->SetActive(false);
    Object* infoObject = world->CreateObject("Info", canvas);
    auto* info = infoObject->AddComponent<Popup_Info>();
    infoObject->SetActive(false);
    Object* o = world->CreateUnbuilt("Page", canvas);
    auto* page = o->AddComponent<TestLayer>();
    SetRef(page, "_popupCards", cards);
    SetRef(page, "_popupInfo", info);
    // The page opens the entry at index 1, so two names are needed and "Second" is the one
    // expected.
    SetField(page, "_buildScenes", std::vector<std::string>{"First", "Second"});
    world->FinishBuilding(o);
    page->OnCardClick();
    EXPECT_TRUE(cards->ActiveSelf());
    page->OnInfoClick();
    EXPECT_TRUE(infoObject->ActiveSelf());
    info->OnCloseClick();
    EXPECT_FALSE(infoObject->ActiveSelf());
    page->OnCampaignClick();
    // Gives the requested load a frame in which to reach the scene builder.
    Frames();
    // Comparing the whole list also shows that opening and closing the pop-ups loaded no scene.
    EXPECT_EQ(loaded, std::vector<std::string>{"Second"});
    // A list too short for the place asked for loads nothing.
    EXPECT_FALSE(LoadBuildScene({"First"}, 1));
    // A negative place is refused like one past the end; for a list of one name, 0 is the sole
    // valid index.
    EXPECT_FALSE(LoadBuildScene({"First"}, -1));
}

TEST_F(DemoPages, TheReadoutShowsEachKeyAndReplaysItsMove) {
    MakeScene();
    DebugNode::KeyCode("nobody listens");  // no readout yet: nothing happens
    engine::Text* code = Label("Code");
    auto* move = code->GetObject()->AddComponent<TweenAnimationMove>();
    // With autoplay off, the tween found after the key press must come from the readout replaying
    // the move, not from the component starting by itself.
    move->autoPlay = false;
    engine::Text* msg = Label("Message");
    Object* o = world->CreateUnbuilt("Readout", canvas);
    auto* node = o->AddComponent<DebugNode>();
    SetRef(node, "_txtCode", code);
    SetRef(node, "_txtMsg", msg);
    world->FinishBuilding(o);
    Frames(2);
    // The static KeyCode and Message calls carry no object, so the readout they write to is this
    // registered instance.
    EXPECT_EQ(DebugNode::Instance(), node);
    Press(Key::Right);
    // The Right key arrives as code 2, and the label is made of that code's name, a colon and the
    // number.
    EXPECT_EQ(code->GetText(), std::string(KeyInput::KeyName(2)) + ": 2");
    EXPECT_TRUE(move->HasTween());
    DebugNode::Message("hello");
    // Read without a frame in between: the static calls change the label at once. KeyCode likewise
    // shows its text exactly as given.
    EXPECT_EQ(msg->GetText(), "hello");
    DebugNode::KeyCode("Enter: 4");
    EXPECT_EQ(code->GetText(), "Enter: 4");
}

TEST_F(DemoPages, ThePileAndTheMapNameTheirChoice) {
    MakeScene();
    // The pile: a dock of two entries under the pile's object.
    Object* pile = world->CreateUnbuilt("Pile", canvas);
    pile->GetTransform()->SetIsRect(true);
    engine::Text* chosen = Label("Chosen", pile);
    Object* dockObject = world->CreateObject("Dock", pile);
    dockObject->GetTransform()->SetIsRect(true);
    dockObject->GetTransform()->SetSizeDelta({200, 200});
    Object* entries = world->CreateObject("Entries", dockObject);
    world->CreateObject("Swordsman", entries);
    world->CreateObject("Bowman", entries);
    auto* dock = dockObject->AddComponent<DpadInput::DpadDock>();
    SetRef(dock, "container", entries);
    // CardDock is given the label but no reference to the dock, so it has to find the dock by
    // itself. The dock is therefore placed below the pile's object before the pile is finished.
    auto* pileUi = pile->AddComponent<CardDock>();
    SetRef(pileUi, "_txtText", chosen);
    world->FinishBuilding(pile);
    // The map: one element.
    Object* mapObject = world->CreateUnbuilt("Map", canvas);
    Object* fort = world->CreateObject("Fort", mapObject);
    auto* element = fort->AddComponent<DpadInput::DpadMapElement>();
    auto* map = mapObject->AddComponent<DpadInput::DpadMap>();
    // The list holds one element, so index 0 is Fort and the sole valid choice.
    map->SetDpadMapElements({engine::Ref<DpadInput::DpadMapElement>(element)});
    Object* holder = world->CreateUnbuilt("Holder", canvas);
    auto* testMap = holder->AddComponent<TestMap>();
    SetRef(testMap, "_map", map);
    SetField(testMap, "_buildScenes", std::vector<std::string>{"First", "Second"});
    // The map is finished before the holder, whose TestMap refers to it.
    world->FinishBuilding(mapObject);
    world->FinishBuilding(holder);
    Frames(3);

    // Fires the dock's selection event by hand with the first entry, so this checks what the pile
    // does with a choice, not how keys move through the dock.
    dock->OnItemSelected().Invoke(engine::Ref<engine::Object>(entries->GetTransform()->Child(0)->GetObject()));
    EXPECT_EQ(chosen->GetText(), "Swordsman");
    EXPECT_TRUE(Logged("Select card: Swordsman"));
    // The index is set first so that Enter has an element to choose. The key goes straight to the
    // map, past the manager and its focus, and the map must report it consumed.
    map->SetIndex(0);
    EXPECT_EQ(map->OnKeyPressed(DpadInput::DpadKey::Enter), DpadInput::kConsumed);
    EXPECT_TRUE(Logged("Select Fort"));
    testMap->OnCloseClick();
    Frames();
    // Closing the map loads index 0 of its list, where the page's campaign button takes index 1.
    EXPECT_EQ(loaded, std::vector<std::string>{"First"});
}

}  // namespace
}  // namespace navtest
