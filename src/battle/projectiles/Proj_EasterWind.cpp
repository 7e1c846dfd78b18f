#include "battle/projectiles/Proj_EasterWind.h"
