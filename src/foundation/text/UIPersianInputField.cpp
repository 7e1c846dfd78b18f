/*
 * Pairs an input field with a cloned text and redraws the clone whenever the field's value
 * changes. Awake finds the field, makes the clone and subscribes Show, which reads the whole typed
 * string afresh each time. Nothing is written back to the field, so its Text() stays as typed.
 */
#include "foundation/text/UIPersianInputField.h"

#include "engine/content/ObjectCloner.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "foundation/text/CodePoints.h"
#include "foundation/text/TextEx.h"

namespace Qirv::Localization {

void UIPersianInputField::Describe(engine::Fields<UIPersianInputField>& f) {
    f.Base<engine::Component>().Name("UIPersianInputField");
    f.Add("autoAlignment", &UIPersianInputField::autoAlignment);
}

void UIPersianInputField::Awake() {
    inputField = GetComponent<engine::InputField>();
    engine::InputField* field = inputField.Get();
    auto* ownText = field ? dynamic_cast<engine::Text*>(field->textComponent.Get()) : nullptr;
    if (!ownText) {
        engine::log::Warn("ui", "Can't find objects in {}", GetObject()->Name());
        SetEnabled(false);
        return;
    }
    engine::Object* original = ownText->GetObject();
    engine::Object* copy = engine::ObjectCloner::Clone(engine::World::Current(), *original, original->Parent());
    inputText = copy ? copy->GetComponent<engine::Text>() : nullptr;
    if (!inputText) {
        engine::log::Warn("ui", "Can't find objects in {}", GetObject()->Name());
        SetEnabled(false);
        return;
    }
    // Comes after the cloning, so the copy keeps the visible colour while the field's own text
    // turns fully transparent.
    ownText->SetColor({0, 0, 0, 0});
    inputText->SetRaycastTarget(false);
    field->onValueChanged.AddListener(this, [this](std::string) { Show(); });
    _ready = true;
    if (IsActiveAndEnabled()) Show();
}

void UIPersianInputField::OnEnable() {
    // _ready turns true only once Awake has both texts in place, so enabling before that, or after
    // a failed set-up, shows nothing.
    if (_ready) Show();
}

void UIPersianInputField::Show() {
    engine::InputField* field = inputField.Get();
    engine::Text* shown = inputText.Get();
    if (!field || !shown) return;
    const std::string& typed = field->Text();
    size_t first = typed.find_first_not_of(" \t\r\n");
    size_t last = typed.find_last_not_of(" \t\r\n");
    // Blanks alone give npos, which substr would throw on, so they become an empty text.
    std::string text = first == std::string::npos ? std::string() : typed.substr(first, last - first + 1);
    std::u32string cps = TextHelpers::ToCodePoints(text);
    // Arabic yeh (U+064A) becomes Persian yeh (U+06CC) before shaping, one code point for one.
    for (char32_t& c : cps)
        if (c == 0x064A) c = 0x06CC;
    TextEx::SetTextAndWrap(shown, TextHelpers::ToUtf8(cps), autoAlignment, false);
}

}  // namespace Qirv::Localization
