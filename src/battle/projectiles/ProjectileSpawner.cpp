#include "battle/projectiles/ProjectileSpawner.h"
