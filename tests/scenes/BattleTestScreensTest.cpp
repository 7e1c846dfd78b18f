// The test-battle screens: the picker from its shipped template (a row a
// battle, each army slot by slot, Fight closing it and naming the battle)
// and the repeated-battle controller (it starts runs until it has enough,
// keeping each result handed back).
#include "SceneFixture.h"

#include "battle/BattleTypes.h"
#include "battle/driver/BattleInfoNodes.h"
#include "battle/driver/BattleTest.h"
#include "data/DataTypes.h"
#include "data/battle/BattleDataManager.h"
#include "data/root/DataManagement.h"
#include "data/root/ManagerRegistry.h"
#include "engine/content/Instantiate.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "scenes/BaseController.h"
#include "scenes/battletest/BattleTestController.h"
#include "scenes/battletest/BattleTestPopup.h"

using namespace scenetest;

namespace {

// Two battles filled differently on purpose. The first has the edge cases: a quantity of 0, a
// general with no quantity and an advisor with an empty Id. The picker test spells out its
// quantities and levels as text, so a change here must be made there too. The second gives the
// test an index other than 0 to choose.
const char* kTwoBattles = R"({"Data": [
  {"Attacker": {"Inf": {"Id": "Troop.Inf.Swordsman", "Qty": 8, "Lvl": 3}, "Cav": {"Id": "Troop.Cav.Horseman", "Qty": 0, "Lvl": 2},
                "Gen": {"Id": "General.Inf.Caldor", "Lvl": 4}, "Adv": {"Id": "", "Lvl": 1}},
   "Defender": {"Skr": {"Id": "Troop.Skr.Bowman", "Qty": 6, "Lvl": 5}}},
  {"Attacker": {"Cav": {"Id": "Troop.Cav.Horseman", "Qty": 4, "Lvl": 1}},
   "Defender": {"Inf": {"Id": "Troop.Inf.Swordsman", "Qty": 4, "Lvl": 1}}}
]})";

// Joins each row's two labels with a bar, in child order, so one comparison checks the text, the
// order and the number of rows. A null parent gives an empty list, and children without a
// TroopInfoNode are passed over.
std::vector<std::string> Texts(engine::Transform* parent) {
    std::vector<std::string> out;
    for (size_t i = 0; parent && i < parent->ChildCount(); ++i) {
        auto* row = parent->Child(i)->GetObject()->GetComponent<TroopInfoNode>();
        if (row) out.push_back(row->TxtNumber()->GetText() + "|" + row->TxtLevel()->GetText());
    }
    return out;
}

struct BattleTestScreens : SceneFixture {
    BaseController* controller = nullptr;

    void SetUp() override {
        SceneFixture::SetUp();
        RegisterDataTypes();
        RegisterBattleTypes();
        UseTable({{SceneType::City, "City"}, {SceneType::BattleArena, "Arena"}});
        // The builders run when their scene loads, not here, so a test may replace an entry after
        // SetUp and see it used by its own later load.
        scenes["City"] = [this](engine::World& w) { controller = PlainScene(w); };
        scenes["Arena"] = [this](engine::World& w) {
            Object* canvas = Stage(w);
            w.CreateUnbuilt("Hud", canvas)->AddComponent<FakeHud>();
            w.FinishBuilding(canvas);
            // Counted while the arena is built, so it shows how many runs really got there, apart
            // from the count BattleTest keeps.
            ++arenaLoads;
        };
        Load("City");
    }
    int arenaLoads = 0;
};

}  // namespace

TEST_F(BattleTestScreens, ThePickerListsEachBattleAndFightNamesIt) {
    BattleTestData data;
    data.LoadFromData(kTwoBattles);
    std::vector<int> chosen;
    // The second pass leaves the callback unset: Fight must still close the picker, and nothing
    // more is recorded.
    for (bool listening : {true, false}) {
        SCOPED_TRACE(listening);
        Object* o = engine::Instantiate("Popup/BattleTest/BattleTestPopup");
        ASSERT_TRUE(o);
        auto* popup = o->GetComponent<BattleTestPopup>();
        ASSERT_TRUE(popup);
        if (listening) popup->OnBattleTestSelected = [&chosen](int i) { chosen.push_back(i); };
        popup->Show();
        Frames();
        popup->Setup(data);
        engine::Transform* list = popup->Content();
        ASSERT_TRUE(list);
        // Exactly two: an extra row left in the list would fail here, and the Child calls below
        // need both.
        ASSERT_EQ(list->ChildCount(), 2u);
        auto* first = list->Child(0)->GetObject()->GetComponent<BattleInfoTab>();
        auto* second = list->Child(1)->GetObject()->GetComponent<BattleInfoTab>();
        ASSERT_TRUE(first && second);
        EXPECT_EQ(first->Index(), 0);
        EXPECT_EQ(second->Index(), 1);
        // Troops in class order, then the general; a quantity of 0 shows no
        // number, an empty advisor no row.
        Object* row = first->GetObject();
        // A quantity of 8 at level 3 reads "x8|Lv.3". The horsemen's 0 empties only the part
        // before the bar, so their row stays as "|Lv.2".
        EXPECT_EQ(Texts(row->Find("Attacker/Troops")->GetTransform()), (std::vector<std::string>{"x8|Lv.3", "|Lv.2"}));
        EXPECT_EQ(Texts(row->Find("Attacker/Heroes")->GetTransform()), (std::vector<std::string>{"|Lv.4"}));
        EXPECT_EQ(Texts(row->Find("Defender/Troops")->GetTransform()), (std::vector<std::string>{"x6|Lv.5"}));

        second->BtnFight()->Click();
        Frames();
        EXPECT_FALSE(Popup::Top()) << "Fight closes the picker";
    }
    EXPECT_EQ(chosen, std::vector<int>{1});
}

TEST_F(BattleTestScreens, TheControllerFightsUntilItHasItsRunsAndKeepsEachResult) {
    // The test scene stands in the city's row of the scene table here.
    scenes["City"] = [](engine::World& w) {
        Object* canvas = Stage(w);
        // Every load of the city builds a new controller, so the progress of the runs has to live
        // outside it, in the BattleTest made below.
        w.CreateUnbuilt("Controller", canvas)->AddComponent<BattleTestController>()->SetTimes(2);
        w.CreateUnbuilt("Hud", canvas)->AddComponent<FakeHud>();
        w.FinishBuilding(canvas);
    };
    BattleTest* test = Make<BattleTest>(*world, "BattleTest");
    DataManagement* root = Make<DataManagement>(*world, "Data");
    ASSERT_EQ(BattleTest::Instance(), test);
    // Starts as Test, so finding TestMultitime after the load shows that the type was changed on
    // the way.
    root->GetBattleDataManager()->SetBattleType(BattleType::Test);

    Load("City", 4);
    // A run counts once it is started: one is counted here while the results are still empty.
    EXPECT_EQ(test->Count(), 1);
    EXPECT_EQ(root->GetBattleDataManager()->GetBattleType(), BattleType::TestMultitime);
    EXPECT_EQ(arenaLoads, 1);
    EXPECT_TRUE(test->ResultDatas().empty());

    // Each return from the arena hands its result back; the second run is
    // the last one wanted.
    std::vector<std::shared_ptr<BattleResultData>> results = {std::make_shared<BattleResultData>(),
                                                              std::make_shared<BattleResultData>()};
    // The first return stores a result with 1 of 2 runs started, so another fight begins. The
    // second stores its result with both started, so the arena is not loaded again.
    for (int run = 0; run < 2; ++run) {
        SceneStackManager::Instance().PushScene(SceneType::City, std::make_shared<BundleData>(results[run]));
        Frames(4);
    }
    ASSERT_EQ(BattleTest::Instance(), test) << "the collector outlives the scenes";
    EXPECT_EQ(test->Count(), 2);
    // Shared pointers compare by address, so these must be the very objects handed back, in the
    // order they came.
    EXPECT_EQ(test->ResultDatas(), results);
    EXPECT_EQ(arenaLoads, 2);
}
