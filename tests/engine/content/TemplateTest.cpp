/*
 * Follows templates from text to live objects: reading values into fields, merging a template with
 * the one it extends and those it nests, resolving references, and waking components. Most tests
 * instantiate by name, which loads and compiles the template on first use and then builds a new
 * set of objects from the cached plan. The two groups at the end do without the fixture: one
 * mounts its own folder to provoke a cycle, and the other compiles text directly, with no files at
 * all.
 */
#include "ContentFixtures.h"
#include "engine/content/Instantiate.h"
#include "engine/content/TemplateCompiler.h"
#include "engine/content/YamlReader.h"

using namespace engine;
using namespace kindstest;

using ContentTemplateTest = ContentTest;

TEST_F(ContentTemplateTest, EveryValueKindIsWritten) {
    Object* o = Instantiate("kinds");
    ASSERT_TRUE(o);
    EXPECT_EQ(NewFaults(), 0);
    auto* k = o->GetComponent<Kinds>();
    ASSERT_TRUE(k);
    EXPECT_TRUE(k->flag);
    EXPECT_EQ(k->count, -42);
    EXPECT_EQ(k->amount, 7);
    EXPECT_FLOAT_EQ(k->ratio, 0.25f);
    EXPECT_DOUBLE_EQ(k->precise, 1500);
    EXPECT_EQ(k->title, "Vellmark");
    EXPECT_EQ(k->team, Team::Enemy);
    // Read and Run, 1 + 4, which no single name of the enum stands for.
    EXPECT_EQ(int(k->access), 5) << "flags by number";
    EXPECT_EQ(k->offset, glm::vec2(3, 4));
    EXPECT_EQ(k->point, glm::vec3(1, 2, 3));
    EXPECT_EQ(k->tint, Color::Hex(0xFF800040));
    EXPECT_EQ(k->shade, (Color{0.5f, 0.25f, 1, 1}));
    EXPECT_EQ(k->numbers, (std::vector<int>{3, 1, 2}));
    // Stops the test here if the size is wrong, before entries are read by position and key.
    ASSERT_EQ(k->counts.size(), 2u);
    EXPECT_EQ(k->counts.entry(0).first, "zeta") << "written order is kept";
    EXPECT_EQ(k->counts.at("alpha"), 2);
    EXPECT_FLOAT_EQ(k->byTeam.at(Team::Player), 2.5f);
    EXPECT_EQ(k->inner, (Inner{9, "nine"}));
    EXPECT_EQ(k->inners, (std::vector<Inner>{{1, ""}, {2, "two"}}));
    // The field is declared as a pointer to Record, so the cast succeeds only if content created
    // the subclass.
    auto* vet = dynamic_cast<Veteran*>(k->record.get());
    ASSERT_TRUE(vet) << "a shared record takes the subclass its type names";
    EXPECT_EQ(vet->id, "r1");
    EXPECT_EQ(vet->medals, 3);
    EXPECT_EQ(k->none, nullptr);
    EXPECT_EQ(k->label.Get(), o->Find("Child")->GetComponent<Label>());
    EXPECT_EQ(k->self.Get(), o);
    EXPECT_EQ(k->art, Resources::Load<TestPicture>("art/panel"));
    Transform* t = o->GetTransform();
    EXPECT_FALSE(t->IsRect());
    EXPECT_EQ(t->LocalPosition(), glm::vec3(12, -7, 3)) << "at: is the position of a world object";
    EXPECT_EQ(t->LocalScale(), glm::vec3(2));
    EXPECT_EQ(t->LocalEuler(), glm::vec3(0, 0, 90));
    EXPECT_EQ(o->Layer(), 4);
}

TEST_F(ContentTemplateTest, ExtendingAndNestingMergeWithOverrides) {
    Object* popup = Instantiate("Popup/Confirm");
    ASSERT_TRUE(popup);
    EXPECT_EQ(NewFaults(), 0);
    EXPECT_EQ(popup->Name(), "Confirm");
    EXPECT_EQ(popup->Tag(), "Popup");
    auto* banner = popup->GetComponent<Banner>();
    ASSERT_TRUE(banner);
    EXPECT_FLOAT_EQ(banner->seconds, 3) << "overridden";
    Object* body = popup->Find("Frame/Body/Text");
    ASSERT_TRUE(body);
    EXPECT_EQ(banner->label.Get(), body->GetComponent<Label>()) << "the base's reference still resolves";
    EXPECT_EQ(body->GetComponent<Label>()->text, "Are you sure?") << "a shorthand key reaches the component's field";
    EXPECT_EQ(popup->Find("Backdrop")->GetComponent<Label>()->color, Color::Hex(0x00000080));

    Object* frame = popup->Find("Frame");
    std::vector<std::string> order;
    // Collects the names by position, because looking children up by name would not show their
    // order.
    for (size_t i = 0; i < frame->ChildCount(); ++i) order.push_back(frame->Child(i)->Name());
    EXPECT_EQ(order, (std::vector<std::string>{"Body", "btnClose", "btnOk"})) << "base children first, in order";

    Object* ok = popup->Find("Frame/btnOk");
    auto* button = ok->GetComponent<TestButton>();
    ASSERT_TRUE(button);
    EXPECT_EQ(button->caption.Get(), ok->Find("Caption/Text")->GetComponent<Label>())
        << "a nested template's references are relative to the nested root";
    ASSERT_EQ(button->press.calls.size(), 1u);
    EXPECT_EQ(button->press.calls[0].target.Get(), popup) << "an override is relative to the template that wrote it";
    EXPECT_EQ(button->press.calls[0].action, "Dismiss");
    EXPECT_TRUE(ok->GetTransform()->IsRect());
    EXPECT_EQ(ok->GetTransform()->AnchoredPosition(), glm::vec2(0, -170)) << "at: is the anchored position of a rect";
    EXPECT_EQ(ok->GetTransform()->SizeDelta(), glm::vec2(240, 80));
    EXPECT_EQ(ok->Find("Caption")->GetTransform()->AnchorMax(), glm::vec2(1, 1));
    EXPECT_FALSE(popup->Find("Frame/btnClose")->ActiveSelf());
    EXPECT_EQ(popup->Find("Frame/btnClose")->GetTransform()->AnchoredPosition(), glm::vec2(400, 260));
}

TEST_F(ContentTemplateTest, AnEmptyValueInAnExtensionClearsTheBasesListsMapsAndReferences) {
    // Drops the fixture content that SetUp mounted, so that only the two files written here can be
    // found.
    Resources::Reset();
    ASSERT_TRUE(Resources::Mount(WriteContent(
        "cleared",
        {{"Base.yaml",
          "components:\n  TestKinds: {numbers: [1, 2], counts: {gold: 3}, label: Child, self: .}\n"
          "children:\n  Child: {components: {TestLabel: {text: child}}}\n"},
         {"Bare.yaml", "from: Base\ncomponents:\n  TestKinds: {numbers: ~, counts: ~, label: null, self: ~}\n"}})));
    // Both are built, to show that clearing values in the extension leaves the base template's own
    // values alone.
    Object* base = Instantiate("Base");
    Object* bare = Instantiate("Bare");
    ASSERT_TRUE(base && bare);
    // Writing an empty value over a list, map or reference is accepted content and logs no fault.
    EXPECT_EQ(NewFaults(), 0);
    auto* full = base->GetComponent<Kinds>();
    EXPECT_EQ(full->numbers, (std::vector<int>{1, 2}));
    EXPECT_EQ(full->counts.size(), 1u);
    EXPECT_EQ(full->label.Get(), base->Find("Child")->GetComponent<Label>());
    EXPECT_EQ(full->self.Get(), base);
    auto* cleared = bare->GetComponent<Kinds>();
    EXPECT_TRUE(cleared->numbers.empty());
    EXPECT_EQ(cleared->counts.size(), 0u);
    EXPECT_EQ(cleared->label.Get(), nullptr) << "the base's child is still there, but no longer referred to";
    EXPECT_EQ(cleared->self.Get(), nullptr);
}

TEST_F(ContentTemplateTest, AwakeRunsInsideInstantiationAfterEveryField) {
    Object* popup = Instantiate("Popup/Confirm");
    auto* banner = popup->GetComponent<Banner>();
    EXPECT_TRUE(banner->IsAwoken()) << "woken before Instantiate returns";
    EXPECT_TRUE(banner->sawLabelInAwake) << "its reference to a later object was set before Awake";
    Object* hidden = popup->Find("Frame/btnClose");
    EXPECT_FALSE(hidden->GetComponent<TestButton>()->IsAwoken()) << "inactive objects do not wake";
}

TEST_F(ContentTemplateTest, ParsedOnceHoweverOftenInstantiated) {
    Instantiate("Popup/Confirm");
    // The counter is not reset between tests, so it is compared with a saved value. It is read
    // after the first instantiation, which may itself have had to read files.
    size_t reads = YamlReader::FilesRead();
    Object* a = Instantiate("Popup/Confirm");
    // Goes through a loaded Template instead of a name; both ways must use the plan that is
    // already there.
    Object* b = Instantiate(Resources::Load<Template>("Popup/Confirm"));
    EXPECT_EQ(YamlReader::FilesRead(), reads);
    EXPECT_NE(a, b);
    EXPECT_NE(a->GetComponent<Banner>()->label, b->GetComponent<Banner>()->label)
        << "each copy refers to its own objects";
}

TEST_F(ContentTemplateTest, ParentAndWorldPlacement) {
    Object* holder = world.CreateObject("Holder");
    holder->GetTransform()->SetLocalPosition({100, 0, 0});
    Object* local = Instantiate("kinds", holder);
    EXPECT_EQ(local->Parent(), holder);
    // The template's position is local to the holder: 100 + 12 = 112 in x, while y and z pass
    // through unchanged.
    EXPECT_EQ(local->GetTransform()->Position(), glm::vec3(112, -7, 3));
    // With true as the third argument the template's position is meant in the world, so x stays 12
    // and the holder's 100 is made up for in the local position, 12 - 100 = -88.
    Object* kept = Instantiate("kinds", holder, true);
    EXPECT_EQ(kept->GetTransform()->Position(), glm::vec3(12, -7, 3));
}

// Uses no fixture class, so it registers the types, mounts its folder and resets the resources at
// both ends by itself.
TEST(ContentTemplateCycles, ExtendingItselfIsReportedNotFollowed) {
    RegisterTestTypes();
    Resources::Reset();
    ASSERT_TRUE(Resources::Mount(WriteContent("cycle", {{"A.yaml", "from: B\n"}, {"B.yaml", "layer: 2\nfrom: A\n"}})));
    // Has to exist before the load, since it gathers the messages reported while it is alive.
    ContentErrors::Collector errors;
    Ref<Template> a = Resources::Load<Template>("A");
    ASSERT_TRUE(a);
    ASSERT_EQ(errors.Messages().size(), 1u);
    // Loading A leads to B, and B leads back to A on its second line, which is why the message
    // points into B.yaml and not A.yaml.
    EXPECT_EQ(errors.Messages()[0], "B.yaml:2: template 'A' extends itself (A -> B -> A)");
    // The layer is written only in B, so the merge is kept and just the step that closes the
    // circle is left out.
    EXPECT_EQ(a->Plan().layer, 2);
    Resources::Reset();
}

TEST(ContentTemplateText, DescriptionsFromTextKeepNamesOrderAndLines) {
    size_t reads = YamlReader::FilesRead();
    ContentNode root;
    YamlError error;
    // The file name only labels the nodes and errors; nothing is opened under it, as the unchanged
    // read count at the end confirms.
    ASSERT_TRUE(YamlReader::ReadText("name: Board\nlayer: 3\nchildren: {b: {}, a: {active: false}}\n", "gen/Panel.yaml",
                                     root, error));
    std::unique_ptr<Template> t = TemplateCompiler::CompileTemplate(root, "gen/Panel");
    EXPECT_EQ(t->Plan().name, "Board");
    EXPECT_EQ(*t->Plan().file, "gen/Panel.yaml");
    ASSERT_EQ(t->Plan().children.size(), 2u);
    EXPECT_EQ(t->Plan().children[0].name, "b");
    EXPECT_FALSE(t->Plan().children[1].active);
    // Both children are written on the third line of the text, after the name and the layer.
    EXPECT_EQ(t->Plan().children[1].line, 3);
    EXPECT_FALSE(YamlReader::ReadText("a: 1\nb: [1,\n", "gen/Bad.yaml", root, error));
    EXPECT_EQ(error.line, 3);
    EXPECT_EQ(YamlReader::FilesRead(), reads);
}
