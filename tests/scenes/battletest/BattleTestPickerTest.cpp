// The test-battle screen's controller: it reads the battles shipped with
// the screen into the data root's list, opens the picker once, and hands
// the chosen battle to the arena as a test battle.
#include "../../engine/core/FieldAccess.h"
#include "../SceneFixture.h"

#include <algorithm>
#include "battle/BattleTypes.h"
#include "battle/driver/BattleTestData.h"
#include "data/DataTypes.h"
#include "data/battle/BattleDataManager.h"
#include "data/root/DataManagement.h"
#include "data/root/ManagerRegistry.h"
#include "engine/content/TextAsset.h"
#include "engine/ui/Button.h"

#include "battle/driver/BattleInfoNodes.h"
#include "scenes/Popup.h"
#include "scenes/battletest/BattleTestPicker.h"
#include "scenes/battletest/BattleTestPopup.h"

using namespace scenetest;

namespace {

using testing_support::SetField;

// Runs the picker in two small scenes built in code, one standing where the city would be and one
// for the arena. SetUp registers the types and the battle list's manager, maps scene types to the
// two builders, makes the data root and loads the picker's scene, so each test expects the popup
// on top already. The tests act through the popup or the picker, then read the outcome from the
// root's battle record and from arenaLoads.
struct BattleTestPickerScreen : SceneFixture {
    BattleTestPicker* picker = nullptr;
    DataManagement* root = nullptr;
    int arenaLoads = 0;

    void SetUp() override {
        SceneFixture::SetUp();
        RegisterDataTypes();
        RegisterBattleTypes();
        // Registered before the root is made below, because Battles() looks the list up in that
        // root by this slot.
        ManagerRegistry::Register(ManagerSlot::BattleTestData, [] { return std::make_shared<BattleTestData>(); });
        UseTable({{SceneType::City, "Picker"}, {SceneType::BattleArena, "Arena"}});
        scenes["Picker"] = [this](engine::World& w) {
            Object* canvas = Stage(w);
            picker = w.CreateUnbuilt("Controller", canvas)->AddComponent<BattleTestPicker>();
            // Both fields are filled while the canvas is still unbuilt, so the picker has its
            // battles and popup template before FinishBuilding.
            SetField(picker, "_battles", engine::Resources::Load<engine::TextAsset>("Developer/TestBattles"));
            SetField(picker, "_popupRef",
                     engine::Resources::Load<engine::Template>("Popup/BattleTest/BattleTestPopup"));
            w.CreateUnbuilt("Hud", canvas)->AddComponent<FakeHud>();
            w.FinishBuilding(canvas);
        };
        scenes["Arena"] = [this](engine::World& w) {
            Object* canvas = Stage(w);
            w.CreateUnbuilt("Hud", canvas)->AddComponent<FakeHud>();
            w.FinishBuilding(canvas);
            // Raised each time the scene is built, so 0 means no fight reached the arena and 1
            // means exactly one did.
            ++arenaLoads;
        };
        root = Make<DataManagement>(*world, "Data");
        Load("Picker", 3);
    }
    std::shared_ptr<BattleTestData> Battles() const {
        return root->GetManager<BattleTestData>(ManagerSlot::BattleTestData);
    }
};

TEST_F(BattleTestPickerScreen, OpensOnTheShippedBattlesAndOnlyOnce) {
    ASSERT_TRUE(Battles());
    ASSERT_EQ(Battles()->Battles.size(), 3u);
    auto* popup = dynamic_cast<BattleTestPopup*>(Popup::Top());
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->Content()->ChildCount(), 3u);
    // The popup is still open here, so this click must not add a second one.
    picker->OnOpenClick();
    Frames();
    EXPECT_EQ(world->FindObjectsOfType<BattleTestPopup>().size(), 1u);
    // Closed, it opens again from the page.
    popup->Close();
    Frames(2);
    picker->OnOpenClick();
    Frames(2);
    EXPECT_TRUE(dynamic_cast<BattleTestPopup*>(Popup::Top()));
}

TEST_F(BattleTestPickerScreen, FightHandsTheChosenBattleToTheArena) {
    auto* popup = dynamic_cast<BattleTestPopup*>(Popup::Top());
    ASSERT_TRUE(popup);
    // Children count from 0, so Child(2) is the last of the three shipped battles.
    auto* tab = popup->Content()->Child(2)->GetObject()->GetComponent<BattleInfoTab>();
    ASSERT_TRUE(tab);
    tab->BtnFight()->Click();
    Frames(3);
    EXPECT_EQ(arenaLoads, 1);
    BattleDataManager& record = *root->GetBattleDataManager();
    EXPECT_EQ(record.GetBattleType(), BattleType::Test);
    // The third battle: pikemen, horse archers, a general and an advisor
    // against knights, longbowmen and a general.
    auto ids = [](const ArmyData_Battle& army) {
        std::vector<std::string> out;
        for (const auto& c : army.charDatas) out.push_back(c->_charId);
        return out;
    };
    // The army getters are dereferenced below, so a missing army has to end the test here.
    ASSERT_TRUE(record.GetArmyData(Team::Player) && record.GetArmyData(Team::Enemy));
    auto player = ids(*record.GetArmyData(Team::Player));
    auto enemy = ids(*record.GetArmyData(Team::Enemy));
    EXPECT_NE(std::find(player.begin(), player.end(), "General.Cav.Maelis"), player.end());
    EXPECT_NE(std::find(enemy.begin(), enemy.end(), "Troop.Inf.Knight"), enemy.end());
    // The advisor is kept apart from charDatas, so the id lists above do not cover it.
    ASSERT_TRUE(record.GetArmyData(Team::Player)->advisorData);
    EXPECT_EQ(record.GetArmyData(Team::Player)->advisorData->_charId, "Advisor.None.Dalmin");
    ASSERT_TRUE(record.Enviroment());
    EXPECT_EQ(record.Enviroment()->Name(), "Forest");
}

TEST_F(BattleTestPickerScreen, ABattleOutsideTheListIsNotFought) {
    // With three battles the valid indexes are 0 to 2: 3 is the first past the end, -1 the first
    // below the start.
    EXPECT_FALSE(picker->Fight(3));
    EXPECT_FALSE(picker->Fight(-1));
    // Gives a wrongly started load time to reach the arena before the count is read.
    Frames(2);
    EXPECT_EQ(arenaLoads, 0);
}

}  // namespace
