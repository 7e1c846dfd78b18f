#include "modes/campaign/CampaignTypes.h"

#include "engine/core/Fields.h"

void RegisterCampaignTypes() {}
