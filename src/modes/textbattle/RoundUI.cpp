/*
 * Shows the round banner by replaying tweens picked by their id, and hides it when a "Play" move
 * reports its end. Awake hooks up that report, so it must have run before an animation ends, or
 * the banner would stay on screen.
 */
#include "modes/textbattle/RoundUI.h"

#include <algorithm>
#include <vector>

#include "data/rules/TweenReplay.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "foundation/text/TweenAnimationMove.h"

void RoundUI::Describe(engine::Fields<RoundUI>& f) {
    f.Base<engine::Component>().Name("RoundUI");
    f.Add("_text", &RoundUI::_text);
    f.Action("Play", &RoundUI::Play);
    f.Action("OnAnimationCompleted", &RoundUI::OnAnimationCompleted);
}

void RoundUI::Awake() {
    std::vector<TweenAnimationMove*> tweens;
    GetObject()->GetComponentsInChildren(tweens, true);
    // The callback looks the banner up through a reference each time, so a move that outlives the
    // banner finds nothing and does nothing.
    engine::Ref<RoundUI> self(this);
    for (TweenAnimationMove* tween : tweens)
        if (tween->id == "Play")
            tween->onMoveComplete.Add(this, [self] {
                if (RoundUI* banner = self.Get()) banner->OnAnimationCompleted();
            });
}

void RoundUI::SetText(const std::string& text) {
    if (engine::Text* label = _text.Get()) label->SetText(text);
}

std::string RoundUI::Text() const {
    engine::Text* label = _text.Get();
    return label ? label->GetText() : std::string();
}

void RoundUI::Play() {
    GetObject()->SetActive(true);
    // A move shown for the first time builds itself afresh when it starts,
    // which would stop the replay: replay it once more after that.
    std::vector<TweenAnimationMove*> tweens;
    GetObject()->GetComponentsInChildren(tweens, false);
    // Tested before the replay below, so it tells how the moves stood on entry. One "Play" move
    // without a tween is enough to ask for the second replay a frame later.
    const bool fresh = std::any_of(tweens.begin(), tweens.end(),
                                   [](TweenAnimationMove* t) { return t->id == "Play" && !t->HasTween(); });
    GameUtils::PlayTween(GetObject(), "Play");
    if (fresh) StartRoutine(ReplayAfterStart());
}

engine::Routine RoundUI::ReplayAfterStart() {
    co_await engine::NextFrame();
    GameUtils::PlayTween(GetObject(), "Play");
}

void RoundUI::OnAnimationCompleted() {
    GetObject()->SetActive(false);
    GameUtils::PlayTween(GetObject(), "Reset");
}
