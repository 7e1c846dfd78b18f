#pragma once
// BattleTeam: one side's heroes and advisor, in battle form.

#include <memory>
#include <vector>

#include "data/army/CharData_Battle.h"

class BattleTeam {
public:
    std::vector<std::shared_ptr<CharData_Battle>> _heroes;
    std::shared_ptr<CharData_Battle> _advisor;
};
