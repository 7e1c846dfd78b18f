#include "battle/projectiles/Proj_Sorhan_Buff.h"
