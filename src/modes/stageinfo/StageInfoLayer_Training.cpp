// The training screen is built with the event screen's family, in
// StageInfoLayer_Event.cpp.
#include "modes/stageinfo/StageInfoLayer_Training.h"
