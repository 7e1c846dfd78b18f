#include "battle/projectiles/Proj_MorishiBuff.h"
