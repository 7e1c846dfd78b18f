/*
 * Keeps a loop going between this scene and the arena: waking stores the result that came in the
 * bundle, and starting raises the run count and loads the next battle. The count and the results
 * sit in the shared BattleTest, not in this controller.
 */
#include "scenes/battletest/BattleTestController.h"

#include "data/root/DataManagement.h"
#include "engine/core/Fields.h"

void BattleTestController::Describe(engine::Fields<BattleTestController>& f) {
    f.Base<BaseController>().Name("BattleTestController");
    f.Add("_times", &BattleTestController::_times);
}

void BattleTestController::OnAwake(const BundlePtr& bundle) {
    BaseController::OnAwake(bundle);
    DataManagement* root = DataManagement::Instance();
    _battleDataMan = root ? root->GetBattleDataManager() : nullptr;
    _battleTest = engine::Ref<BattleTest>(BattleTest::Instance());
    // The arena hands back the result of the run that brought us here.
    if (bundle && _battleTest.Get()) {
        const auto* result = bundle->As<std::shared_ptr<BattleResultData>>();
        // A bundle that carries no battle result still adds an entry, a null one.
        _battleTest->ResultDatas().push_back(result ? *result : nullptr);
    }
}

void BattleTestController::OnStart() {
    BaseController::OnStart();
    BattleTest* test = _battleTest.Get();
    // With _times at 3, counts 0, 1 and 2 lead to a battle and 3 ends the loop.
    if (!test || test->Count() >= _times) return;
    test->SetCount(test->Count() + 1);
    if (_battleDataMan) _battleDataMan->SetBattleType(BattleType::TestMultitime);
    LoadScene(SceneType::BattleArena, false, nullptr);
}
