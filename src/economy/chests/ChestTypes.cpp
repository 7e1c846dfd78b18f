/*
 * Registers the chest screens' types in one call, so that content naming them can be loaded; the
 * call therefore has to come before such content is. A new chest component needs its own line here
 * as well as a Describe. The records nested in ChestsPreview, such as Reward, are plain structs
 * and are not listed.
 */
#include "economy/chests/ChestTypes.h"

#include "economy/chests/Card_OpenChest.h"
#include "economy/chests/ChestAnimation.h"
#include "economy/chests/ChestInfoDisplay.h"
#include "economy/chests/ChestPress.h"
#include "economy/chests/ChestSlots.h"
#include "economy/chests/ChestsPreview.h"
#include "economy/chests/OpenChestProgressBar.h"
#include "economy/chests/OpenStarterChestAction.h"
#include "economy/chests/Popup_ChestInfo.h"
#include "economy/chests/Popup_OpenChest.h"
#include "economy/chests/Popup_RewardCard.h"
#include "engine/core/Fields.h"

void RegisterChestTypes() {
    using engine::Register;
    Register<ChestInfo_CardInfo>();
    Register<ChestLeagueInfo>();
    Register<ChestInfoDisplay>();
    Register<Popup_ChestInfo>();
    Register<ChestPress>();
    Register<ChestAnimation>();
    Register<ChestController>();
    Register<Popup_OpenChest>();
    Register<OpenChestProgressBar>();
    Register<OpenChestInfo>();
    Register<Card_OpenChest>();
    Register<Card_Summary>();
    Register<Popup_RewardCard>();
    Register<LootSlot>();
    Register<CaravanSlot>();
    Register<CaravanPath>();
    Register<OpenStarterChestAction>();
    Register<ChestsPreview>();
}
