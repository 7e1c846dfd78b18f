/*
 * Play and OnAnimationCompleted are registered as actions under those names; the first activates
 * the object before starting its "Play" tween, the second deactivates it and then runs "Reset".
 */
#include "modes/battle/BattleCounterUI.h"

#include "data/rules/TweenReplay.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"

void BattleCounterUI::Describe(engine::Fields<BattleCounterUI>& f) {
    f.Base<engine::Component>().Name("BattleCounterUI");
    f.Add("_text", &BattleCounterUI::_text);
    f.Action("Play", &BattleCounterUI::Play);
    f.Action("OnAnimationCompleted", &BattleCounterUI::OnAnimationCompleted);
}

void BattleCounterUI::SetText(const std::string& text) {
    if (_text) _text->SetText(text);
}

void BattleCounterUI::Play() {
    GetObject()->SetActive(true);
    GameUtils::PlayTween(GetObject(), "Play");
}

void BattleCounterUI::OnAnimationCompleted() {
    GetObject()->SetActive(false);
    GameUtils::PlayTween(GetObject(), "Reset");
}
