#include "battle/projectiles/ProjSpawner_Thunderbolt.h"
