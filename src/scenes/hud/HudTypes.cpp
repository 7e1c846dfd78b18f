/*
 * Registers the HUD's component types with the engine, one call for each type, base types such as
 * HudItem as well as those derived from it. Call it before loading content that names these types,
 * and add a line here for a new HUD component.
 */
#include "scenes/hud/HudTypes.h"

#include "scenes/hud/CampaignSlider.h"
#include "scenes/hud/FlyingResource.h"
#include "scenes/hud/GameTitle.h"
#include "scenes/hud/HudItem.h"
#include "scenes/hud/HudPreview.h"
#include "scenes/hud/LevelHud.h"
#include "scenes/hud/MainHud.h"
#include "scenes/hud/Sidebar.h"
#include "scenes/hud/TimeBar.h"
#include "scenes/hud/TimeCurrencyBar.h"

void RegisterHudTypes() {
    using engine::Register;
    Register<ResourceBar>();
    Register<LevelHud>();
    Register<IconLevel>();
    Register<KeyBar>();
    Register<AnchorBar>();
    Register<BossAttackBar>();
    Register<TicketBar>();
    Register<TimeBar>();
    Register<FlyingResource>();
    Register<MainHud>();
    Register<HudItem>();
    Register<HudItem_Achievement>();
    Register<HudItem_Inbox>();
    Register<Sidebar>();
    Register<CampaignSlider>();
    Register<GameTitle>();
    Register<HudPreview>();
}
