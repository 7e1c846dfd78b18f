/*
 * Gives each test a player, a tech catalogue and a cost table made from YAML text. SetUp mounts
 * the files, creates the data root that reads them and prepares the cell and slot templates. The
 * helpers then write level, gold, tech and slot records into the one player that the tested
 * classes read. They only change data and redraw nothing, so tests call them before creating a
 * cell or opening the screen, or refresh the cell afterwards.
 */
#pragma once
// A small academy for the research screen tests: three techs (two of
// infantry, one of the realm) that raise one value each, a three-level
// cost table, the data root with its research manager, a pop-up node and
// the card world of the card tests.

#include <gtest/gtest.h>

#include "../cards/CardsFixture.h"
#include "data/economy/ResearchManager.h"
#include "data/player/ProfileData.h"
#include "data/records/ResearchSlotData.h"
#include "data/records/TechProgressData.h"
#include "data/root/DataManagement.h"
#include "economy/research/ResearchTypes.h"
#include "foundation/time/ServerTime.h"
#include "scenes/PopupNode.h"

namespace researchtest {

// Max, Busy and Mark start inactive, so a test that finds one of them shown knows the cell's code
// switched it on. Level takes two values, the current and the top level, as in "0/3".
inline const char* kCell = R"(
components:
  Image: {}
  ResearchItemUI: {imgIcon: Icon, txtName: Name, txtLevel: Level, txtPrice: Price, txtLevelMax: Max, upgrading: Busy, upgradeObject: Mark}
children:
  Icon: {components: {Image: {}}}
  Name: {components: {Text: {}, LocalText: {}}}
  Level: {components: {Text: {}, TextRichText: {template: "{0}/{1}", texts: ["0", "0"]}}}
  Price: {components: {Text: {}, TextUIText: {template: "{0}"}}}
  Max: {active: false, components: {Text: {}}}
  Busy: {active: false}
  Mark: {active: false}
)";

// Active starts hidden beside Empty. The field paths run from the slot's root, which is why the
// widgets one level deeper are bound as Active/Level and so on.
inline const char* kSlot = R"(
components:
  ResearchSlotUI: {emptyContent: Empty, activeContent: Active, txtLevel: Active/Level, txtLevelNew: Active/New, imgIcon: Active/Icon, sliProgress: Active/Progress, txtElapsedTime: Active/Time, txtDiamond: Active/Diamond, btnDiamond: Active/btnDiamond, btnAds: Active/btnAds}
children:
  Empty: {}
  Active:
    active: false
    children:
      Level: {components: {Text: {}, LocalText: {}}}
      New: {components: {Text: {}, LocalText: {}}}
      Icon: {components: {Image: {}}}
      Progress: {components: {Slider: {}}}
      Time: {components: {Text: {}, LocalText: {}}}
      Diamond: {components: {Text: {}}}
      btnDiamond: {components: {Image: {}, Button: {}}}
      btnAds: {components: {Image: {}, Button: {}}}
)";

class ResearchTest : public cardtest::CardsTest {
protected:
    void SetUp() override {
        CardsTest::SetUp();
        // SetUp runs for each test but the types are registered once per process, so the flag has
        // to outlive the fixture object.
        static bool registered = false;
        if (!registered) {
            RegisterResearchTypes();
            registered = true;
        }
        // The files must be in place before the research manager is initialised below. They refer
        // to each other by path without the extension. The second cost row is the dearest and the
        // only one that asks for a player level above 1, which lets tests fail the level check
        // while gold suffices.
        Mount({
            {"steps/Five.yaml", "type: FloatValueAsset\nValue: 0.05\n"},
            {"steps/Odd.yaml", "type: FloatValueAsset\nValue: 0.123\n"},
            {"attrs/Health.yaml",
             "type: CardAtributeAsset\nattributes:\n  - {formatId: AttributeFormat.Health, baseAssetValue: steps/Five, "
             "techType: Health}\n"},
            {"techs/Tech_Inf_Health.yaml",
             "type: TechAsset\nname: tech.inf_health\ntechType: Health\nattribute: attrs/Health\nstepValueAsset: "
             "steps/Five\n"},
            {"techs/Tech_Inf_Speed.yaml",
             "type: TechAsset\nname: tech.inf_speed\ntechType: Speed\nattribute: attrs/Health\nstepValueAsset: "
             "steps/Odd\n"},
            {"techs/Tech_Eco_Troop.yaml", "type: TechAsset\ntechType: None\nstepValueAsset: steps/Five\n"},
            {"ResearchItems.yaml",
             "type: ResearchItemsAsset\nInfantryItems: [techs/Tech_Inf_Health, techs/Tech_Inf_Speed]\n"
             "ManagementItems: [techs/Tech_Eco_Troop]\n"},
            {"research/Research.1.yaml",
             "type: ResearchUpgradeAsset\nCost: 100\nTime: 120000\nLevelReq: 1\nExpGain: 10\n"},
            {"research/Research.2.yaml",
             "type: ResearchUpgradeAsset\nCost: 12500\nTime: 480000\nLevelReq: 3\nExpGain: 20\n"},
            {"research/Research.3.yaml",
             "type: ResearchUpgradeAsset\nCost: 900\nTime: 1080000\nLevelReq: 1\nExpGain: 30\n"},
            {"ResearchCostData_Container.yaml",
             "type: ResearchCostData_Container\nResearchUpgradeData: [research/Research.1, research/Research.2, "
             "research/Research.3]\n"},
            {"AttributeFormat/AttributeFormat.Health.yaml",
             "type: CardAttributeFormat\nphrase: attribute.health\ngrownRate: 1.1\nsuffix: \"\"\n"},
        });
        auto profile = std::make_shared<ProfileData>();
        player->SetProfile(profile);
        root = world.CreateObject("DataManagement")->AddComponent<DataManagement>();
        root->GetResearchManager()->Initialize();
        Make<PopupNode>("Popups");
        cellRef = Tmpl(kCell, "Test/ResearchCell");
        slotRef = Tmpl(kSlot, "Test/ResearchSlot");
    }

    void SetPlayer(int level, int gold) {
        player->Profile()->SetLevel(level);
        player->Profile()->gold = gold;
    }
    // The record is stored under the tech's own id, and a later call for the same id replaces the
    // earlier level. A tech never passed here has no record at all and counts as level 0.
    void SetTech(const std::string& id, int level) {
        auto r = std::make_shared<TechProgressData>();
        r->Level = level;
        player->Data().Set(id, r);
    }
    /// A slot record researching `techId` that ends `msLeft` from now, begun `msDone` ago.
    void SetSlot(const std::string& slotId, const std::string& techId, double msDone, double msLeft, double boost = 0) {
        auto s = std::make_shared<ResearchSlotData>();
        s->TechId = techId;
        s->StartDate = Qirv::PlayFab::ServerTime::Now() - msDone;
        // The boost is taken off here so that start, duration and boost together still end msLeft
        // from now. With 1200000 done, 4800000 left and a boost of -60000 the duration is 6060000;
        // adding the boost gives 6000000, which is 4800000 after now. A negative boost thus means
        // a shortened research.
        s->Duration = msDone + msLeft - boost;
        s->BoostDuration = boost;
        s->Id = slotId;
        player->Data().Set(slotId, s);
    }
    // The lookup result is dereferenced unchecked, so the id must be one of the three mounted
    // techs.
    TechAsset* Tech(const std::string& id) { return root->GetResearchManager()->Player_GetTech(id)->Asset(); }

    DataManagement* root = nullptr;
    engine::Ref<engine::Template> cellRef, slotRef;
};

}  // namespace researchtest
