/*
 * Registers the component types of the television-box screens with the engine in a single call.
 */
#include "navigation/tvbox/TvBoxTypes.h"

#include "engine/core/Fields.h"
#include "navigation/tvbox/Popup_ManageCard_TvBox.h"
#include "navigation/tvbox/Popup_Research_TvBox.h"
#include "navigation/tvbox/Popup_UpgradeCard_TvBox.h"
#include "navigation/tvbox/Popup_UpgradeItem_TvBox.h"
#include "navigation/tvbox/StageInfoLayer_TvBox.h"
#include "navigation/tvbox/StageInfoLayer_TvBoxRehearsal.h"
#include "navigation/tvbox/StageInfoLayer_TvBoxWheelLook.h"
#include "navigation/tvbox/TvBox_NavigationStage.h"
#include "navigation/tvbox/TvBox_StagePreviewCard.h"

// A new component that content is to name needs its include above and a line here. RootFocusHold
// has none, being a plain class that is not a component and has no Describe.
void RegisterTvBoxTypes() {
    using engine::Register;
    Register<TvBox_NavigationStage>();
    Register<TvBox_StagePreviewCard>();
    Register<Popup_UpgradeCard_TvBox>();
    Register<Popup_UpgradeItem_TvBox>();
    Register<Popup_ManageCard_TvBox>();
    Register<Popup_Research_TvBox>();
    Register<StageInfoLayer_TvBox>();
    Register<StageInfoLayer_TvBoxRehearsal>();
    Register<StageInfoLayer_TvBoxWheelLook>();
}
