/*
 * Holds the background presets a designer can choose and loads a preset by id, with the forest one
 * as the fallback.
 */
#include "data/assets/StageData_Editor.h"

#include "engine/content/Resources.h"

const ChoiceList& BattleEnvironment::EnvironmentsMap() {
    // Label and id can differ: "Japan Default" stores "Environment.Spring.Default".
    static const ChoiceList list{{"Forest Default", "Environment.Forest.Default"},
                                 {"Desert Default", "Environment.Desert.Default"},
                                 {"Japan Default", "Environment.Spring.Default"},
                                 {"Winter Default", "Environment.Winter.Default"},
                                 {"Bamboo Default", "Environment.Bamboo.Default"},
                                 {"Swamp Default", "Environment.Swamp.Default"}};
    return list;
}

BattleEnvironment* BattleEnvironment::Create(const std::string& id) {
    if (auto env = engine::Resources::Load<BattleEnvironment>("Environments/" + id)) return env.Get();
    // This second load is not checked, so the result is only as good as the forest preset being
    // present.
    return engine::Resources::Load<BattleEnvironment>("Environments/Environment.Forest.Default").Get();
}
