#include "battle/projectiles/Projectile_Tiejun.h"
