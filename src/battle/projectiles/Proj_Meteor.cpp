#include "battle/projectiles/Proj_Meteor.h"
