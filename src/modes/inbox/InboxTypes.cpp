/*
 * Registers the inbox screens and their parts with the engine, one component type at a time.
 */
#include "modes/inbox/InboxTypes.h"

#include "engine/core/Fields.h"
#include "modes/inbox/BattleLogItemUI.h"
#include "modes/inbox/BattleLogPopupUI.h"
#include "modes/inbox/InboxPreview.h"
#include "modes/inbox/InboxUI.h"
#include "modes/inbox/Popup_ConfirmScout.h"
#include "modes/inbox/Popup_LeagueRewardInfo.h"
#include "modes/inbox/Popup_Stage.h"
#include "modes/inbox/RaidRewardHud.h"
#include "modes/inbox/TestAnimation.h"

// A new component for these screens needs a line here beside its Describe. InboxPreview::Log is
// not listed, being a plain struct held in the preview's list.
void RegisterInboxTypes() {
    using engine::Register;
    Register<InboxUI>();
    Register<BattleLogItemUI>();
    Register<BattleLogPopupUI>();
    Register<Popup_ConfirmScout>();
    Register<RaidRewardHud>();
    Register<Popup_LeagueRewardInfo>();
    Register<Popup_Stage>();
    Register<TestAnimation>();
    Register<InboxPreview>();
}
