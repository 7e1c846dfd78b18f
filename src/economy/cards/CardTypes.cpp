#include "economy/cards/CardTypes.h"

#include "engine/core/Fields.h"

void RegisterCardTypes() {}
