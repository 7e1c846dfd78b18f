/*
 * Checks that the wheel selects the card the dock reports and passes over an object that carries
 * no card. The test raises the dock's event by hand and reads the result from a fake card that
 * counts its selections.
 */
#include <gtest/gtest.h>

#include "../hud/HudFixture.h"
#include "navigation/DpadDock.h"
#include "scenes/widgets/CardWheel.h"

using hudtest::HudFixture;

namespace {

// Select counts first and then hands the card itself to its one listener; adding a second listener
// replaces the first.
class FakeCard : public engine::Component, public IWheelCard {
public:
    static void Describe(engine::Fields<FakeCard>& f) { f.Base<engine::Component>().Name("FakeCard"); }
    void Setup(const std::string& id) override { cardId = id; }
    void RefreshUI() override {}
    void AddSelectedListener(std::function<void(IWheelCard*)> l) override { listener = std::move(l); }
    void Select() override {
        ++selected;
        if (listener) listener(this);
    }
    std::string cardId;
    int selected = 0;
    std::function<void(IWheelCard*)> listener;
};

struct Wheel : HudFixture {};

}  // namespace

TEST_F(Wheel, TheRemotesConfirmSelectsTheFocusedCard) {
    auto* wheel = Make<CardWheel>("Wheel");
    auto* dock = Make<DpadInput::DpadDock>("Dock");
    wheel->SetDpadDock(dock);
    std::vector<IWheelCard*> chosen;
    wheel->SetUp(CharClass::Inf, CharType::Troop, [&](IWheelCard* card) { chosen.push_back(card); });
    EXPECT_TRUE(wheel->CardIds().empty());  // no cards shipped here: nothing to show

    auto* card = Make<FakeCard>("Card");
    // The wheel has no cards of its own, so this one reports through a listener the test adds;
    // both write to the same list, and a size of 1 shows a single report.
    card->AddSelectedListener([&](IWheelCard* c) { chosen.push_back(c); });
    dock->OnItemSelected().Invoke(engine::Ref<engine::Object>(card->GetObject()));
    EXPECT_EQ(card->selected, 1);
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(chosen[0], card);
    dock->OnItemSelected().Invoke(engine::Ref<engine::Object>(Obj("NotACard")));  // nothing to select
    EXPECT_EQ(card->selected, 1);
}
