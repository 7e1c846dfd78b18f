/*
 * Registers the two ad component types with the engine, the facade first.
 */
#include "services/ads/AdTypes.h"

#include "engine/core/Fields.h"
#include "services/ads/AdmobAds.h"
#include "services/ads/admanager.h"

namespace Ads {

void RegisterAdTypes() {
    engine::Register<admanager>();
    engine::Register<AdmobAds>();
}

}  // namespace Ads
