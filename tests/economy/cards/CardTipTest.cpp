// The card tip: one line per attribute of the card at the level shown,
// with the research of the side that owns the card in purple; a second
// showing replaces the lines of the first.
#include "economy/cards/Popup_CardInfoMini.h"

#include <gtest/gtest.h>

#include "CardsFixture.h"
#include "data/army/CharData_Server.h"
#include "data/battle/BattleDataManager.h"
#include "data/battle/TechData.h"
#include "data/economy/ResearchManager.h"
#include "data/root/DataManagement.h"
#include "economy/cards/Attributes.h"
#include "economy/cards/CardBattle.h"
#include "foundation/ui/GameCanvas.h"

using cardtest::CardsTest;

namespace {

class Tip : public CardsTest {
protected:
    void SetUp() override {
        extraFiles = {
            {"values/Bowman.Health.yaml", "type: FloatValueAsset\nValue: 100\n"},
            {"values/Bowman.Shield.yaml", "type: FloatValueAsset\nValue: 7\n"},
            {"bundles/card/Attribute.Card.Bowman.yaml",
             "type: CardAtributeAsset\nattributes:\n"
             "  - {formatId: AttributeFormat.Health, baseAssetValue: values/Bowman.Health, techType: Health}\n"
             "  - {formatId: AttributeFormat.Flat, baseAssetValue: values/Bowman.Shield, techType: None}\n"},
            {"steps/Five.yaml", "type: FloatValueAsset\nValue: 0.05\n"},
            {"techs/Tech_Skr_Health.yaml", "type: TechAsset\ntechType: Health\nstepValueAsset: steps/Five\n"},
            {"ResearchItems.yaml", "type: ResearchItemsAsset\nSkirmisherItems: [techs/Tech_Skr_Health]\n"},
            {"Test/TipLine.yaml",
             "components:\n  AttributesMini: {txtValue: Value}\nchildren:\n  Value: {components: {Text: {}}}\n"},
            {"Tip_CardInfoMini.yaml",
             "components:\n  Popup_CardInfoMini: {statitemref: Test/TipLine, statItemGrid: Panel/Lines, infogroup: "
             "Panel, txtname: Panel/Lines/Name}\nchildren:\n  Panel:\n    children:\n      Lines:\n        "
             "children:\n          Name: {components: {Text: {}, LocalTextRichUI: {}}}\n"},
        };
        CardsTest::SetUp();
        root = Make<DataManagement>("DataManagement");
        ASSERT_EQ(DataManagement::Instance(), root);
        root->GetResearchManager()->Initialize();

        tip = Make<Popup_CardInfoMini>("Tip");
        engine::Object* panel = Obj("Panel", tip->GetObject());
        engine::Object* grid = Obj("Lines", panel);
        engine::Object* name = Obj("Name", grid);
        name->AddComponent<engine::Text>();
        tip->_txtname =
            engine::Ref<Qirv::Localization::LocalTextRichUI>(name->AddComponent<Qirv::Localization::LocalTextRichUI>());
        tip->_infogroup = engine::Ref<engine::Transform>(panel->GetTransform());
        tip->_statItemGrid = engine::Ref<engine::Transform>(grid->GetTransform());
        tip->_statitemref = engine::Resources::Load<engine::Template>("Test/TipLine");
        ASSERT_TRUE(tip->_statitemref);
    }

    /// The value texts of the tip's lines, in order.
    std::vector<std::string> Lines() const {
        std::vector<std::string> out;
        engine::Transform* grid = tip->_statItemGrid.Get();
        for (size_t i = 1; i < grid->ChildCount(); ++i) {
            engine::Object* line = grid->Child(i)->GetObject();
            if (line->IsDestroying()) continue;
            auto* row = line->GetComponent<AttributesMini>();
            out.push_back(row && row->_txtValue ? row->_txtValue->GetText() : "(no row)");
        }
        return out;
    }

    DataManagement* root = nullptr;
    Popup_CardInfoMini* tip = nullptr;
};

}  // namespace

TEST_F(Tip, EachSideSeesItsOwnResearchAndASecondShowingReplacesTheLines) {
    // Only the enemy has researched the skirmishers' health.
    root->GetBattleDataManager()->SetTechData({TechData("Tech_Skr_Health", 4)}, Team::Enemy);
    const glm::vec3 at{120, 340, 0};

    tip->Show(at, "Card.Bowman", Team::Enemy, 2);
    // Health 100 grows by a tenth to 110 at level 2; the enemy's research adds a fifth.
    EXPECT_EQ(Lines(), (std::vector<std::string>{"<color=purple>132", "7"}));
    EXPECT_EQ(tip->_statItemGrid->Child(0)->GetObject()->Name(), "Name") << "the first child stays";
    EXPECT_EQ(tip->_txtname->PhraseName(), "card.name.Bowman");

    tip->Show(at, "Card.Bowman", Team::Player, 2);
    Frames(1);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"110", "7"}));
    EXPECT_EQ(tip->_statItemGrid->ChildCount(), 3u);

    // A card without attributes shows no lines.
    tip->Show(at, "Card.Pikeman", Team::Player, 1);
    Frames(1);
    EXPECT_TRUE(Lines().empty());
}

namespace {

// The game canvas makes the tip from its template; the army card tells it
// the card's own level and side.
TEST_F(Tip, AnArmyCardOpensTheTipAtItsLevelOnlyWhenTheCardHasAttributes) {
    root->GetBattleDataManager()->SetTechData({TechData("Tech_Skr_Health", 4)}, Team::Enemy);
    Make<Qirv::UI::GameCanvas>("Canvas");
    auto armyCard = Tmpl("components:\n  CardBattle: {btnSelf: .}\n  Button: {}\n", "Test/TipArmyCard");
    auto card = [&](const std::string& charId, int level, Team team) {
        CharData_Server slot;
        slot.Id = charId;
        slot.Qty = 4;
        slot.Lvl = level;
        auto* c = engine::Instantiate(armyCard)->GetComponent<CardBattle>();
        c->Setup(slot, team);
        return c;
    };
    auto shownLines = [] {
        std::vector<std::string> out;
        engine::Object* tip = Qirv::UI::GameCanvas::CurrentTip();
        auto* info = tip ? tip->GetComponentInChildren<Popup_CardInfoMini>(true) : nullptr;
        if (!info) return out;
        for (size_t i = 1; i < info->_statItemGrid->ChildCount(); ++i) {
            engine::Object* line = info->_statItemGrid->Child(i)->GetObject();
            if (auto* row = line->IsDestroying() ? nullptr : line->GetComponent<AttributesMini>())
                out.push_back(row->_txtValue->GetText());
        }
        return out;
    };

    // An enemy's bowmen at level 3: health 121 and the enemy's fifth on top, in whole numbers.
    card("Troop.Skr.Bowman", 3, Team::Enemy)->ShowCardInfo();
    Frames(1);
    EXPECT_EQ(shownLines(), (std::vector<std::string>{"<color=purple>145", "7"}));

    Qirv::UI::GameCanvas::Default()->HideAllInfo();
    Frames(1);
    card("Troop.Inf.Pikeman", 2, Team::Player)->ShowCardInfo();  // no attributes: no tip
    Frames(1);
    EXPECT_EQ(Qirv::UI::GameCanvas::CurrentTip(), nullptr);
}

}  // namespace
