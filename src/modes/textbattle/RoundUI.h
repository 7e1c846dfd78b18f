#pragma once
// RoundUI: the banner of the plain-text battle HUD that shows the number of
// a new round for a moment. Play shows it and replays its "Play" tween; the
// end of that animation hides it again and rewinds it with "Reset".
// The banner's moves are TweenAnimationMove components under it.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/text/Text.h"

class RoundUI : public engine::Component {
public:
    static void Describe(engine::Fields<RoundUI>& f);

    void SetText(const std::string& text);
    std::string Text() const;
    void Play();
    void OnAnimationCompleted();

    engine::Ref<engine::Text> _text;

protected:
    /// Listens for the end of the banner's "Play" move.
    void Awake() override;

private:
    engine::Routine ReplayAfterStart();
};
