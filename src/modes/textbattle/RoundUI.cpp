#include "modes/textbattle/RoundUI.h"

#include "data/rules/TweenReplay.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"

void RoundUI::Describe(engine::Fields<RoundUI>& f) {
    f.Base<engine::Component>().Name("RoundUI");
    f.Add("_text", &RoundUI::_text);
    f.Action("Play", &RoundUI::Play);
    f.Action("OnAnimationCompleted", &RoundUI::OnAnimationCompleted);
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
    GameUtils::PlayTween(GetObject(), "Play");
}

void RoundUI::OnAnimationCompleted() {
    GetObject()->SetActive(false);
    GameUtils::PlayTween(GetObject(), "Reset");
}
