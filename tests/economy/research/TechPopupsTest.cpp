/*
 * Opens the research pop-ups on templates written as inline text and checks their rows, texts,
 * button answers and toasts. The fixture registers each template under the key its pop-up loads
 * by, so SetUp has to run before one is created. A test sets the player, tech levels and slots
 * first and opens the pop-up afterwards, because what it shows and what its button does follow
 * from that state. Answers given through the button gather in one vector, so an empty vector means
 * that the click was refused.
 */
#include <gtest/gtest.h>

#include "ResearchFixture.h"
#include "economy/cards/Attributes.h"
#include "economy/research/Popup_UpgradeItem.h"
#include "foundation/ui/Toast.h"
#include "foundation/utility/Formatter.h"

using researchtest::ResearchTest;

namespace {

// Require starts inactive, so a test that finds it shown knows the pop-up turned it on.
const char* kUpgrade = R"(
components:
  Popup_UpgradeItem: {txtTitle: Title, statGrid: Stats, txtDesc: Desc, btnUpgrade: btnUpgrade, txtPrice: Price, txtTime: Time, txtLvlRequire: Require}
children:
  Title: {components: {Text: {}, LocalText: {}}}
  Stats: {}
  Desc: {components: {Text: {}, LocalText: {}}}
  btnUpgrade: {components: {Image: {}, Button: {}}}
  Price: {components: {Text: {}, TextUIText: {}}}
  Time: {components: {Text: {}, LocalText: {}}}
  Require: {active: false, components: {Text: {}, LocalText: {}}}
)";

const char* kRow = R"(
components:
  AttributesCompoment: {txtName: Name, txtValue: Value}
children:
  Name: {components: {Text: {}, LocalText: {}}}
  Value: {components: {Text: {}}}
)";

class TechPopups : public ResearchTest {
protected:
    void SetUp() override {
        ResearchTest::SetUp();
        Tmpl(kUpgrade, Popup_UpgradeItem::kTemplate);
        _row = Tmpl(kRow, "Test/Row");
        Tmpl("components: {Toast: {messageRef: Message}}\nchildren:\n  Message: {components: {Text: {}}}\n",
             Qirv::Toast::Toast::kTemplate);
    }
    // The cost row is looked up by level and next stays null when no row matches. The row
    // templates are set between Create and Show, because filling the grid needs them. Value rows
    // and the experience row share one template, so either can be read through
    // AttributesCompoment.
    Popup_UpgradeItem* Show(const std::string& techId, int nextLevel, bool full) {
        ResearchUpgradeAsset* next = nullptr;
        for (auto& row : ResearchCostData_Container::Load()->ResearchUpgradeData)
            if (row->Level() == nextLevel) next = row.Get();
        Popup_UpgradeItem* popup = Popup_UpgradeItem::Create(Tech(techId), next, full);
        popup->statBarRef = popup->statBarExpRef = _row;
        popup->Show([this](bool answer) { answers.push_back(answer); });
        return popup;
    }
    static bool Shown(engine::Component* c) { return c->GetObject()->ActiveSelf(); }
    // The early return keeps back() from being called on an empty list, so a missing toast fails
    // the comparison instead of crashing the test.
    std::string LastToast() {
        auto* toast = Qirv::Toast::Toast::Instance();
        if (!toast || toast->Children().empty()) return "";
        return toast->Children().back()->GetComponent<engine::Text>()->GetText();
    }
    std::vector<bool> answers;
    engine::Ref<engine::Template> _row;
};

TEST_F(TechPopups, TheNextLevelShowsItsRowsPriceTimeAndExperience) {
    SetPlayer(3, 20000);
    SetTech("Tech_Inf_Health", 1);
    // A slot record with no tech and zero times counts as free.
    SetSlot("Slot.Research.1", "", 0, 0);
    Popup_UpgradeItem* popup = Show("Tech_Inf_Health", 2, false);
    EXPECT_EQ(popup->RowCount(), 2) << "one value row and the experience row";
    // Index 1 is the second row, the one for experience; the value row comes before it.
    EXPECT_EQ(popup->statGrid->Child(1)->GetObject()->GetComponent<AttributesCompoment>()->txtValue->GetText(),
              "<color=green>+20");
    EXPECT_EQ(popup->txtPrice->text(), "12 500") << "grouped in threes as on the cell";
    EXPECT_EQ(popup->txtTime->GetParams(), (std::vector<std::string>{Qirv::Utility::Formatter::TimeToString(480)}));
    // Comparing the phrase key keeps the check independent of any translation.
    EXPECT_EQ(popup->TitleText()->GetObject()->GetComponent<Qirv::Localization::LocalBehaviour>()->PhraseName(),
              "tech.inf_health");
    EXPECT_FALSE(Shown(popup->txtLvlRequire.Get()));
    EXPECT_TRUE(popup->EnoughGold());
    // GoldNeed is price minus gold held, so a surplus comes out negative: 12500 - 20000 = -7500.
    EXPECT_EQ(popup->GoldNeed(), 12500 - 20000);
    Frames(1);
    popup->btnUpgrade->onClick.Invoke();
    EXPECT_EQ(answers, (std::vector<bool>{true}));
    EXPECT_EQ(Popup::Top(), nullptr) << "the answer closes the pop-up";
}

TEST_F(TechPopups, TooLittleGoldStillAnswersButThePriceTurnsRed) {
    SetPlayer(3, 10);
    SetSlot("Slot.Research.2", "", 0, 0);
    Popup_UpgradeItem* popup = Show("Tech_Inf_Health", 1, false);
    EXPECT_FALSE(popup->EnoughGold());
    // The price of level 1 is 100, and with 10 held 90 are missing.
    EXPECT_EQ(popup->GoldNeed(), 90);
    engine::Color red = popup->txtPrice->GetObject()->GetComponent<engine::Text>()->GetColor();
    EXPECT_EQ(red.r, 1.f);
    EXPECT_EQ(red.g, 0.f);
    popup->btnUpgrade->onClick.Invoke();
    // The answer is true even though gold is short, so it says nothing about the balance;
    // EnoughGold and GoldNeed carry that.
    EXPECT_EQ(answers, (std::vector<bool>{true}));
}

TEST_F(TechPopups, TheButtonExplainsWhatIsMissing) {
    enum class Slots { Busy, Free, Unused };
    struct Case {
        Slots slots;
        int playerLevel;
        const char* toast;
    };
    // The order matters because slot records last from one case to the next: Unused only holds
    // before any SetSlot call. The Free case empties slot 1 while slot 2 is still busy from the
    // case before, which shows that one free slot is enough.
    const Case cases[] = {
        {Slots::Unused, 1, "research.level_required"},  // no slot record yet: both are free
        {Slots::Busy, 1, "research.slot_full"},         // busy slots win over the missing level
        {Slots::Free, 1, "research.level_required"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.toast);
        SetPlayer(c.playerLevel, 100000);
        SetTech("Tech_Inf_Health", 1);
        if (c.slots == Slots::Free)
            SetSlot("Slot.Research.1", "", 0, 0);
        else if (c.slots == Slots::Busy) {
            SetSlot("Slot.Research.1", "Tech_Eco_Troop", 0, 60000);
            SetSlot("Slot.Research.2", "Tech_Inf_Speed", 0, 60000);
        }
        Popup_UpgradeItem* popup = Show("Tech_Inf_Health", 2, false);
        EXPECT_EQ(Shown(popup->txtLvlRequire.Get()), true);
        // Level 2 of this tech asks for player level 3, so the label is hidden for the level 3
        // player in the first test and shown for the level 1 player here.
        EXPECT_EQ(popup->txtLvlRequire->GetParams(), (std::vector<std::string>{"3"}));
        popup->btnUpgrade->onClick.Invoke();
        EXPECT_EQ(LastToast(), c.toast);
        EXPECT_TRUE(answers.empty());
        // A refused click leaves the pop-up open, so it is closed by hand before the next case
        // opens its own.
        popup->Close();
        Frames(1);
    }
}

TEST_F(TechPopups, AFullOrBusyTechShowsItsRowsAtLevelOneAtLeastAndNoButton) {
    SetPlayer(10, 100000);
    for (bool full : {true, false}) {
        SCOPED_TRACE(full ? "full" : "being researched");
        // The full pass runs first, while no slot holds the tech. In the second pass full is
        // false, so the busy slot alone has to hide the button.
        if (!full) SetSlot("Slot.Research.1", "Tech_Inf_Health", 0, 60000);
        Popup_UpgradeItem* popup = Show("Tech_Inf_Health", 1, full);
        ASSERT_EQ(popup->RowCount(), 1) << "no experience row";
        AttributeData& att = Tech("Tech_Inf_Health")->AttributeAsset()->attributes[0];
        // The expected text comes from a separate row set up at level 1, so the check holds
        // whatever the asset's values are.
        auto* expected = engine::Instantiate(_row)->GetComponent<AttributesCompoment>();
        expected->SetupTech(att, 1, false, "");
        EXPECT_EQ(popup->statGrid->Child(0)->GetObject()->GetComponent<AttributesCompoment>()->txtValue->GetText(),
                  expected->txtValue->GetText());
        EXPECT_FALSE(Shown(popup->btnUpgrade.Get()));
        EXPECT_FALSE(Shown(popup->txtPrice.Get()));
        EXPECT_FALSE(Shown(popup->txtTime.Get()));
        popup->Close();
        Frames(1);
    }
}

TEST_F(TechPopups, TheResultCountsEachValueUpByTheStepInPercent) {
    EXPECT_EQ(Popup_UpgradingTech::BonusPercent(0.05f), 5);
    // Fractions of a percent round up: 12.3 becomes 13. The 0.05f case guards the other side,
    // since that float lies slightly above 0.05 and a ceiling taken in double precision would give
    // 6.
    EXPECT_EQ(Popup_UpgradingTech::BonusPercent(0.123f), 13);
    auto ref = Tmpl(R"(
components:
  Popup_UpgradingTech: {statsUpgrades: [Row1, Row2]}
children:
  Row1:
    components: {StatsUpgrade: {valueRunner: Row1/Value}}
    children:
      Value: {components: {Text: {}, ProgressTextRunner: {txtTarget: Row1/Value}}}
  Row2:
    components: {StatsUpgrade: {valueRunner: Row2/Value}}
    children:
      Value: {components: {Text: {}, ProgressTextRunner: {txtTarget: Row2/Value}}}
)",
                    "Test/Result");
    SetTech("Tech_Inf_Health", 3);
    auto* result = engine::Instantiate(ref)->GetComponent<Popup_UpgradingTech>();
    int closed = 0;
    result->ShowWithTechId("Tech_Inf_Health", Tech("Tech_Inf_Health"), [&] { ++closed; });
    StatsUpgrade* row = result->statsUpgrades[0].Get();
    // Level 3 is the level just reached and each level adds 5 percent, so the count runs from 2 *
    // 5 = 10 to 3 * 5 = 15.
    EXPECT_EQ(row->valueRunner->minValue, 10.f);
    EXPECT_EQ(row->valueRunner->maxValue, 15.f);
    EXPECT_FALSE(result->statsUpgrades[1]->GetObject()->ActiveSelf()) << "the tech raises one value";
    // The text counts up over frames, so its final form can only be read after enough of them have
    // run.
    Frames(40);
    EXPECT_EQ(row->valueRunner->txtTarget->GetText(), "15%<color=green>+5%");
    result->Close();
    // A second Close must not run the callback again, which the count of one below proves.
    result->Close();
    EXPECT_EQ(closed, 1);
}

}  // namespace
