#pragma once
// The training pre-battle screen shares the event screen's class family;
// see StageInfoLayer_Event.h.

#include "modes/stageinfo/StageInfoLayer_Event.h"
