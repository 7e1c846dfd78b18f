#pragma once
// BattleTestController: the controller of the repeated-battle test scene.
// Each time the scene starts it records the result the last battle handed
// back and, until the wanted number of runs is reached, fights the next one
// in the arena as a repeated test battle.

#include <memory>

#include "battle/driver/BattleTest.h"
#include "data/battle/BattleDataManager.h"
#include "scenes/BaseController.h"

class BattleTestController : public BaseController {
public:
    static void Describe(engine::Fields<BattleTestController>& f);

    int Times() const { return _times; }
    void SetTimes(int times) { _times = times; }

protected:
    void OnAwake(const BundlePtr& bundle) override;
    void OnStart() override;

private:
    int _times = 1;
    std::shared_ptr<BattleDataManager> _battleDataMan;
    engine::Ref<BattleTest> _battleTest;
};
