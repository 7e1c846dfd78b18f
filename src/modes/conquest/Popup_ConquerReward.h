#pragma once
// Popup_ConquerReward: what the conquest's ranks earn, with a button that
// opens a further explanation.

#include "engine/content/Template.h"
#include "scenes/Popup.h"

class Popup_ConquerReward : public Popup {
public:
    static void Describe(engine::Fields<Popup_ConquerReward>& f);
    void ShowInfo();

private:
    engine::Ref<engine::Template> _popupRewardInfoRef;
};
