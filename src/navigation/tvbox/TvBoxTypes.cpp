#include "navigation/tvbox/TvBoxTypes.h"

#include "engine/core/Fields.h"

void RegisterTvBoxTypes() {}
