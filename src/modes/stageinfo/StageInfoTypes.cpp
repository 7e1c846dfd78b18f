#include "modes/stageinfo/StageInfoTypes.h"

#include "engine/core/Fields.h"

void RegisterStageInfoTypes() {}
