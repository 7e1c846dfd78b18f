#pragma once
// BattleTest: the results of repeated test battles, kept across scene loads
// by one persistent object. Each run of the test scene adds the result it
// was handed; `Count` says how many runs were started.

#include <memory>
#include <vector>

#include "battle/BattleResultData.h"
#include "engine/core/Component.h"

class BattleTest : public engine::Component {
public:
    static void Describe(engine::Fields<BattleTest>& f);

    static BattleTest* Instance() { return _instance.Get(); }

    int Count() const { return _count; }
    void SetCount(int count) { _count = count; }
    std::vector<std::shared_ptr<BattleResultData>>& ResultDatas() { return _resultDatas; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static inline engine::Ref<BattleTest> _instance;
    int _count = 0;
    std::vector<std::shared_ptr<BattleResultData>> _resultDatas;
};
