#include "battle/projectiles/ProjSpawner_DefensiveWard.h"

int ProjSpawner_DefensiveWard::SortKey(CharClass charClass, int row, int column, int rowSpace) {
    int bonus = charClass == CharClass::Cav ? 3000 : charClass == CharClass::Inf ? 2000 : 1000;
    // Toward the middle of the row scores higher, from either end. The first
    // half of an odd row includes its middle column.
    int centred = column * 2 < rowSpace ? column : rowSpace - column - 2;
    return bonus + 12 * (10 - row) + centred;
}
