#pragma once
// BattleCounterUI: a label of the battle HUD that shows by a tween and
// hides again when the tween's clip ends.

#include <string>

#include "engine/core/Component.h"
#include "engine/text/Text.h"

class BattleCounterUI : public engine::Component {
public:
    static void Describe(engine::Fields<BattleCounterUI>& f);

    void SetText(const std::string& text);
    void Play();
    void OnAnimationCompleted();

    engine::Ref<engine::Text> _text;
};
