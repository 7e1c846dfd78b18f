/*
 * Opens a further pop-up from a template when the explanation button is pressed; an unset
 * template, a failed copy or a copy without a Popup inside leaves the screen as it is.
 */
#include "modes/conquest/Popup_ConquerReward.h"

#include "engine/content/Instantiate.h"
#include "engine/core/Fields.h"

void Popup_ConquerReward::Describe(engine::Fields<Popup_ConquerReward>& f) {
    f.Base<Popup>().Name("Popup_ConquerReward");
    f.Add("_popupRewardInfoRef", &Popup_ConquerReward::_popupRewardInfoRef);
    f.Action("ShowInfo", &Popup_ConquerReward::ShowInfo);
}

void Popup_ConquerReward::ShowInfo() {
    engine::Object* made = _popupRewardInfoRef ? engine::Instantiate(_popupRewardInfoRef) : nullptr;
    if (Popup* popup = made ? made->GetComponentInChildren<Popup>(true) : nullptr) popup->Show();
}
