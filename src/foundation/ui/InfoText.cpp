/*
 * Builds a text from the template, gives it phrase, colour and place, and ties its life to its
 * animation. ShowMessage in white and ShowWarning in red both go through Show.
 */
#include "foundation/ui/InfoText.h"

#include "engine/anim/Animator.h"
#include "engine/content/Instantiate.h"
#include "engine/core/Object.h"
#include "engine/text/Text.h"
#include "foundation/ui/GameCanvas.h"
#include "foundation/ui/ToastSMB.h"
#include "foundation/ui/UiHooks.h"

namespace Qirv::UI {

engine::Object* InfoText::ShowMessage(const std::string& phrase, glm::vec2 offset) {
    return Show(phrase, offset, engine::Color{1, 1, 1, 1});
}

engine::Object* InfoText::ShowWarning(const std::string& phrase, glm::vec2 offset) {
    return Show(phrase, offset, engine::Color{1, 0, 0, 1});
}

engine::Object* InfoText::Show(const std::string& phrase, glm::vec2 offset, engine::Color color) {
    GameCanvas* canvas = GameCanvas::Default();
    // Without a default canvas the text is created with no parent.
    engine::Object* text = engine::Instantiate(std::string_view(kTemplate), canvas ? canvas->GetObject() : nullptr);
    if (!text) return nullptr;
    UiHooks::setPhrase(text, phrase, {});
    if (auto* label = text->GetComponentInChildren<engine::Text>()) label->SetColor(color);
    text->GetTransform()->SetLocalPosition(glm::vec3(offset.x, offset.y, 0));
    // The template's animation ends in a state exit: the text goes with it.
    if (auto* animator = text->GetComponentInChildren<engine::Animator>())
        if (auto* smb = animator->GetBehaviour<Qirv::Toast::ToastSMB>())
            smb->onSMBExit.Add(text, [text](engine::Animator&) { engine::Object::Destroy(text); });
    // The exit callback destroys this object later, so a caller that keeps the pointer must allow
    // for that. Removal depends on the template having an Animator with a ToastSMB.
    return text;
}

}  // namespace Qirv::UI
