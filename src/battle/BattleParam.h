#pragma once
// BattleParam: two switches a scripted battle is handed with: whether the
// fight starts by itself and whether turns follow one another by
// themselves. Kept in designer data; both on by default.

#include "engine/core/Fields.h"

class BattleParam {
public:
    static void Describe(engine::Fields<BattleParam>& f) {
        f.Add("autoNextTurn", &BattleParam::_autoNextTurn);
        f.Add("autoStart", &BattleParam::_autoStart);
    }

    bool AutoNextTurn() const { return _autoNextTurn; }
    bool AutoStart() const { return _autoStart; }

private:
    bool _autoNextTurn = true;
    bool _autoStart = true;
};
