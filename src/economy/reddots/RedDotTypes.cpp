/*
 * Hands the red-dot conditions and the reactions that show their results to engine::Register, one
 * type per call; it keeps no state and returns nothing.
 */
#include "economy/reddots/RedDotTypes.h"

#include "economy/reddots/NcHandler_Cards.h"
#include "economy/reddots/NcHandler_Check.h"
#include "economy/reddots/NcHandler_States.h"
#include "economy/reddots/NcIndicators.h"
#include "engine/core/Fields.h"

void RegisterRedDotTypes() {
    using engine::Register;
    Register<NcHandler_Check>();
    Register<NcHandler_CheckLevel>();
    Register<NcHandler_CheckCaravanTutorial>();
    Register<NcHandlerCheckCompleteCampaign0>();
    Register<NcHandler_CheckPreference>();
    Register<NcHandler_CheckServerReward>();
    Register<NcHandler_Check_Enter_Scene>();
    Register<NcHandler_Card>();
    Register<NcHandler_CardGeneral>();
    Register<NcHandler_CardTroop>();
    Register<NcHandler_Academy>();
    Register<NcHandler_CaravanChest>();
    Register<NcHandler_Conquest_Chest>();
    Register<NcHandler_Conquest_FullKey>();
    Register<NcHandler_DailyUnlock>();
    Register<NcHandler_Shop>();
    Register<NcHandler_Shop_SpecialDeal>();
    Register<NcHandler_Tower>();
    Register<NcHandler_UnlockStarterChest>();
    Register<NcHandler_Upgrade>();
    // NcReaction leaves OnNotifyChanged pure virtual, so no object can be made of it alone. It is
    // registered along with the six concrete reactions below, which inherit OnNotify and the
    // listening in Awake from it.
    Register<NcReaction>();
    Register<NcIndicator>();
    Register<NcIndicator_Academy>();
    Register<NcIndicator_Conquest>();
    Register<NcUnlock>();
    Register<NcUnlock_Button>();
    Register<NcUnlock_Cave>();
}
