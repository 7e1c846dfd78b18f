#include "modes/campaign/CampaignTypes.h"

#include "engine/core/Fields.h"
#include "modes/campaign/CampaignController.h"
#include "modes/campaign/CampaignLayer.h"
#include "modes/campaign/ChapterMap.h"
#include "modes/campaign/ChaptersUI.h"
#include "modes/campaign/StageNode.h"

void RegisterCampaignTypes() {}
