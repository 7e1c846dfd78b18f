/*
 * Takes the sender's phrases and answer out of the scene's bundle on waking, and runs that answer
 * when the button is clicked.
 */
#include "scenes/loading/LoadingKickedController.h"

void LoadingKickedController::Describe(engine::Fields<LoadingKickedController>& f) {
    f.Base<BaseController>();
    f.Add("txtInfo", &LoadingKickedController::txtInfo);
    f.Add("txtButton", &LoadingKickedController::txtButton);
    f.Action("OnButtonClick", &LoadingKickedController::OnButtonClick);
}

void LoadingKickedController::OnAwake(const BundlePtr& bundle) {
    const LoadingKickData* given = bundle ? bundle->As<LoadingKickData>() : nullptr;
    if (!given) return;
    // The click comes after this call has returned, so the data is copied and no pointer into the
    // bundle is kept.
    data = *given;
    _hasData = true;
    if (txtInfo) txtInfo->SetPhraseName(data.infoPhrase);
    if (txtButton) txtButton->SetPhraseName(data.buttonPhrase);
}

void LoadingKickedController::OnButtonClick() {
    if (_hasData && data.buttonClickCallback) data.buttonClickCallback();
}
