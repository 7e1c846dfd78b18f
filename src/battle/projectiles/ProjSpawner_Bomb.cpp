#include "battle/projectiles/ProjSpawner_Bomb.h"

bool ProjSpawner_Bomb::WaitsAfter(int index, int numOfChild, float intervalSpawn) {
    // The first bomb, then each ring of two, is followed by a pause while
    // more children are wanted than have left.
    return intervalSpawn > 0 && index < numOfChild - 1 && index % 2 == 0;
}
