/*
 * Makes, finds and removes the note through one static reference. Show drops the earlier note,
 * instantiates the template, stores the new note and lays it out. Current hides a note that is
 * already being destroyed, so Hide never destroys one twice.
 */
#include "tutorial/InstructionPopout.h"

#include "engine/content/Instantiate.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "foundation/localization/LocalTextRichUI.h"
#include "tutorial/TutorialCanvas.h"

void InstructionPopout::Describe(engine::Fields<InstructionPopout>& f) {
    f.Base<engine::Component>().Name("InstructionPopout");
    f.Add("txtContent", &InstructionPopout::txtContent);
}

InstructionPopout* InstructionPopout::Current() {
    InstructionPopout* note = _default.Get();
    return note && note->GetObject() && !note->GetObject()->IsDestroying() ? note : nullptr;
}

void InstructionPopout::Show(glm::vec2 position, glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 size,
                             const std::string& content) {
    Hide();
    engine::Object* object = engine::Instantiate(kTemplate);
    InstructionPopout* note = object ? object->GetComponent<InstructionPopout>() : nullptr;
    if (!note) {
        // A template without the component would leave an object that Hide cannot reach, so it
        // goes at once.
        if (object) engine::Object::Destroy(object);
        return;
    }
    _default = engine::Ref<InstructionPopout>(note);
    engine::Transform* t = object->GetTransform();
    t->SetSizeDelta(size);
    t->SetAnchoredPosition(position);
    t->SetAnchors(anchorMin, anchorMax);
    if (engine::Object* text = note->txtContent.Get())
        if (auto* local = text->GetComponent<Qirv::Localization::LocalTextRichUI>()) local->SetPhraseName(content);
    // Without an overlay the note stays where Instantiate put it.
    if (TutorialCanvas* overlay = TutorialCanvas::Default()) object->SetParent(overlay->GetObject(), false);
}

void InstructionPopout::Hide() {
    if (InstructionPopout* note = Current()) engine::Object::Destroy(note->GetObject());
    _default = {};
}

void InstructionPopout::OnDestroy() {
    // An old note may be torn down after its successor was stored; the comparison keeps the
    // successor's reference.
    if (_default.Get() == this) _default = {};
}
