/*
 * Checks how a card's attribute values become the text of a row, from the bare rounding rules up
 * to whole rows. The fixture builds attributes and techs out of small in-memory assets and gives
 * each row a text to write to. Values then pass through growth per level, the share added by
 * research and the cut to the unit's precision, and the tests compare the finished string with its
 * colour tags. Most cases use a base of 100 growing by a tenth a level, so level 3 is 121.
 */
#include "economy/cards/Attributes.h"

#include <gtest/gtest.h>

#include "CardsFixture.h"
#include "data/assets/CardAttributes.h"
#include "data/economy/TechModel.h"

using cardtest::CardsTest;

namespace {

class Rows : public CardsTest {
protected:
    /// An attribute of that format whose base value is `base`.
    AttributeData Attribute(const std::string& format, float base) {
        // Resources::Add takes the asset over, so the plain pointer it returns is what the Ref is
        // made from. The counter gives each asset a name of its own within the test.
        auto value = std::make_unique<FloatValueAsset>();
        value->Value = base;
        auto* asset = static_cast<FloatValueAsset*>(
            engine::Resources::Add(std::move(value), "value" + std::to_string(++_values)));
        AttributeData a;
        a.formatId = "AttributeFormat." + format;
        a.baseAssetValue = engine::Ref<FloatValueAsset>(asset);
        return a;
    }
    /// A tech that adds `step` a level, at `level`.
    TechModel Tech(float step, int level) {
        auto stepAsset = std::make_unique<FloatValueAsset>();
        stepAsset->Value = step;
        auto* s = static_cast<FloatValueAsset*>(
            engine::Resources::Add(std::move(stepAsset), "step" + std::to_string(++_values)));
        auto tech = std::make_unique<TechAsset>();
        tech->stepValueAsset = engine::Ref<FloatValueAsset>(s);
        // The tech shares the number of its step asset, as the counter was already moved on above.
        auto* t = static_cast<TechAsset*>(engine::Resources::Add(std::move(tech), "tech" + std::to_string(_values)));
        return TechModel(t, level);
    }
    AttributesMini* Mini() {
        auto* row = Make<AttributesMini>("Mini");
        row->_txtValue = engine::Ref<engine::Text>(Obj("Value", row->GetObject())->AddComponent<engine::Text>());
        return row;
    }
    AttributesCompoment* Row() {
        auto* row = Make<AttributesCompoment>("Row");
        row->txtValue = engine::Ref<engine::Text>(Obj("Value", row->GetObject())->AddComponent<engine::Text>());
        return row;
    }
    int _values = 0;
};

}  // namespace

TEST_F(Rows, TheNumberRules) {
    struct Case {
        float value;
        const char* suffix;
        double shown;
    };
    const Case cases[] = {
        {121.00001f, "", 121},                       // growth in single precision lands a hair off
        {12.7f, "", 12},                             // no unit: cut to a whole number, not rounded up
        {12.7f, "%", 12.7},    {12.25f, "%", 12.3},  // halves away from zero
        {1.15f, "s", 1.2},                           // read as the decimal it shows, though the float is below
        {-3.75f, "", -3},                            // cut towards zero
        {0.f, "", 0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(AttributeNumbers::Round(c.value, c.suffix), c.shown) << c.value << c.suffix;
    // Growth is applied once for each level above the first: 100 x 1.1 x 1.1 = 121.
    EXPECT_FLOAT_EQ(AttributeNumbers::ValueAt(100, 1.1f, 3), 121.f);
    EXPECT_FLOAT_EQ(AttributeNumbers::ValueAt(100, 1.7f, 1), 100.f);  // level 1 is the base whatever the growth
    EXPECT_EQ(AttributeNumbers::Text(12), "12");
    EXPECT_EQ(AttributeNumbers::Text(12.7), "12.7");
}

TEST_F(Rows, TheTipLineShowsTheValueAtTheLevelWithTheSidesResearchInPurple) {
    AttributeData health = Attribute("Health", 100);
    AttributesMini* line = Mini();
    line->Setup(health, nullptr, 3);
    EXPECT_EQ(line->_txtValue->GetText(), "121");
    TechModel tech = Tech(0.1f, 2);  // +20 %
    line->Setup(health, &tech, 3);
    EXPECT_EQ(line->_txtValue->GetText(), "<color=purple>145");  // 121 + 24.2, each cut to whole numbers
    // A tech not yet researched adds 0, and the line then carries no purple tag at all.
    TechModel none = Tech(0.1f, 0);
    line->Setup(health, &none, 1);
    EXPECT_EQ(line->_txtValue->GetText(), "100");

    // This format does not grow, so level 5 still shows the base value, with its unit.
    AttributeData percent = Attribute("Percent", 12.7f);
    line->Setup(percent, nullptr, 5);
    EXPECT_EQ(line->_txtValue->GetText(), "12.7%");
    // With no base asset set, the value counts as 0 and the line still shows.
    AttributeData unset;
    unset.formatId = "AttributeFormat.Flat";
    line->Setup(unset, nullptr, 4);
    EXPECT_EQ(line->_txtValue->GetText(), "0");
}

TEST_F(Rows, ThePopupRowShowsResearchInPurpleAndTheNextUpgradeInGreen) {
    AttributesCompoment* row = Row();
    struct Case {
        float value, upgrade, tech;
        const char* suffix;
        const char* text;
    };
    // Research alone stands as its own purple term. Once an upgrade is shown as well, research is
    // merged into the first number (121 + 24 = 145), which turns purple, and the upgrade alone
    // keeps a term.
    const Case cases[] = {
        {121, 0, 0, "", "121"},
        {121, 0, 24.2f, "", "121 <color=purple>+ 24"},
        {121, 12.1f, 0, "", "121 <color=green>+ 12"},
        {121, 12.1f, 24.2f, "", "<color=purple>145 <color=green>+ 12"},
        {12.5f, 1.25f, 0, "%", "12.5% <color=green>+ 1.3%"},
        {121, 0.4f, 0, "", "121"},  // a gain that cuts to nothing shows no green
    };
    for (const Case& c : cases) {
        row->UpdateCardValue(c.value, c.upgrade, c.tech, c.suffix);
        EXPECT_EQ(row->txtValue->GetText(), c.text);
    }

    AttributeData health = Attribute("Health", 100);
    // The gain is the next level less this one: 133.1 - 121 = 12.1, cut to 12.
    row->SetupCard(health, 3, nullptr, true);
    EXPECT_EQ(row->txtValue->GetText(), "121 <color=green>+ 12");
    AttributeData flat = Attribute("Flat", 50);  // grows by nothing: no green even while upgrading
    TechModel tech = Tech(0.1f, 1);
    // One level of a 0.1 step on 50 gives 5.
    row->SetupCard(flat, 4, &tech, true);
    EXPECT_EQ(row->txtValue->GetText(), "50 <color=purple>+ 5");
}

TEST_F(Rows, ResearchRowsCountPercentOrTroops) {
    AttributesCompoment* row = Row();
    // The base is a fraction here: 0.025 x 100 = 2.5, which is rounded before it is multiplied by
    // the level, so level 4 gives 4 x 3 = 12 and not 10.
    AttributeData gold = Attribute("Percent", 0.025f);
    row->SetupTech(gold, 4, false, "Tech_Eco_Gold");
    EXPECT_EQ(row->txtValue->GetText(), "12%");  // 2.5 % rounds up to 3 % a level
    row->SetupTech(gold, 4, true, "Tech_Eco_Gold");
    EXPECT_EQ(row->txtValue->GetText(), "12% <color=purple>+ 3%");
    // The tech's name picks the unit: the same attribute that gave percent for the gold tech gives
    // a plain count here, without the sign.
    row->SetupTech(gold, 3, false, "Tech_Eco_Troop");
    EXPECT_EQ(row->txtValue->GetText(), "10");
    row->SetupTech(gold, 3, true, "Tech_Eco_Troop");
    EXPECT_EQ(row->txtValue->GetText(), "10 <color=purple>+ 2");
}
