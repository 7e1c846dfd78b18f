/*
 * Checks that Instantiate copies an object tree with its components and fields, and that
 * references are treated by where they point: into the copied tree they move to the copy, outside
 * it they stay. The test builds a card with references of both kinds, copies it alone, copies it
 * under a parent, copies one of its components, and compares the results with the original.
 */
#include "ContentFixtures.h"
#include "engine/content/Instantiate.h"

using namespace engine;
using namespace kindstest;

using ContentCloneTest = ContentTest;

TEST_F(ContentCloneTest, CopiesFieldsRemappingInnerReferencesAndKeepingOuterOnes) {
    Object* outside = world.CreateObject("Outside");
    auto* outerLabel = outside->AddComponent<Label>();
    Object* card = world.CreateObject("Card");
    card->GetTransform()->SetLocalPosition({5, 6, 0});
    Object* title = world.CreateObject("Title", card);
    auto* titleLabel = title->AddComponent<Label>();
    titleLabel->text = "Knight";
    auto* banner = card->AddComponent<Banner>();
    banner->label = titleLabel;
    banner->seconds = 4;
    auto* k = card->AddComponent<Kinds>();
    k->label = outerLabel;
    k->self = card;
    k->inners = {{1, "x"}};
    k->counts["gold"] = 3;
    k->record = std::make_shared<Veteran>();
    auto* button = title->AddComponent<TestButton>();
    // One call aims at the card and one outside it. Both sit in a list inside a nested value, so
    // the remapping has to reach deeper than plain fields.
    button->press.calls = {{Ref<Object>(card), "TestBanner", "Dismiss"}, {Ref<Object>(outside), "TestLabel", "X"}};
    title->SetActive(false);

    Object* copy = Instantiate(card);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->Parent(), nullptr);
    EXPECT_EQ(copy->GetTransform()->Position(), glm::vec3(5, 6, 0));
    Object* copyTitle = copy->Find("Title");
    ASSERT_TRUE(copyTitle);
    EXPECT_FALSE(copyTitle->ActiveSelf());
    EXPECT_EQ(copyTitle->GetComponent<Label>()->text, "Knight");
    auto* b2 = copy->GetComponent<Banner>();
    EXPECT_FLOAT_EQ(b2->seconds, 4);
    EXPECT_EQ(b2->label.Get(), copyTitle->GetComponent<Label>()) << "inner reference follows the copy";
    EXPECT_TRUE(b2->IsAwoken());
    EXPECT_TRUE(b2->sawLabelInAwake) << "fields are copied before the copy wakes";
    auto* k2 = copy->GetComponent<Kinds>();
    EXPECT_EQ(k2->label.Get(), outerLabel) << "outer reference is kept";
    EXPECT_EQ(k2->self.Get(), copy);
    EXPECT_EQ(k2->inners, k->inners);
    EXPECT_EQ(k2->counts.at("gold"), 3);
    EXPECT_EQ(k2->record, k->record) << "shared records are shared";
    auto* button2 = copyTitle->GetComponent<TestButton>();
    ASSERT_EQ(button2->press.calls.size(), 2u);
    EXPECT_EQ(button2->press.calls[0].target.Get(), copy) << "references inside nested values are remapped too";
    EXPECT_EQ(button2->press.calls[1].target.Get(), outside);
    EXPECT_EQ(banner->label.Get(), titleLabel) << "the original is untouched";

    Object* under = Instantiate(card, outside);
    EXPECT_EQ(under->Parent(), outside);
    // The local position is copied as it stands, so (5, 6, 0) now counts from the new parent.
    EXPECT_EQ(under->GetTransform()->LocalPosition(), glm::vec3(5, 6, 0));
    // Given a component, Instantiate copies the object that holds it and returns the matching
    // component on the copy. The card is not part of what is copied here, so the call still points
    // at the original card.
    TestButton* third = Instantiate(button, outside);
    ASSERT_TRUE(third);
    EXPECT_EQ(third->GetObject()->Parent(), outside);
    EXPECT_EQ(third->press.calls[0].target.Get(), card) << "the copied object's parent lies outside it";
    EXPECT_EQ(NewFaults(), 0);
}
