/*
 * Keeps a UTF-8 string and a caret counted in characters, and edits both from the frame's typed
 * text and keys. Text set from code and text typed by the player pass through the same filter,
 * Accept, before being stored. Selecting the object starts an edit; Enter, Escape, deselecting,
 * disabling or losing interactability ends it through EndEdit, which raises onEndEdit once per
 * edit. ShowText rebuilds the label from the text, the caret and the blink clock, so code that
 * changes these calls it afterwards.
 */
#include "engine/ui/InputField.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicFields.h"

namespace engine {

namespace {

// UTF-8 continuation bytes have 10 as their top two bits, so counting the other bytes counts
// characters: "é" (C3 A9) is one.
bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

int CountChars(const std::string& s) {
    int n = 0;
    for (unsigned char c : s)
        if (!IsContinuation(c)) ++n;
    return n;
}

/// The byte offset of the `index`-th character (the end when past it).
size_t ByteOf(const std::string& s, int index) {
    int n = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        if (IsContinuation(static_cast<unsigned char>(s[i]))) continue;
        if (n == index) return i;
        ++n;
    }
    return s.size();
}

/// Splits UTF-8 text into characters, dropping control characters and
/// broken sequences so that nothing unprintable reaches the label.
std::vector<std::string> Characters(const std::string& s) {
    std::vector<std::string> out;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // The lead byte's high bits give the length: 0xE2 >> 4 is 14, so three bytes. Length 0
        // marks a byte that cannot start a character.
        size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (len == 0 || i + len > s.size()) {
            ++i;
            continue;
        }
        bool ok = true;
        for (size_t k = 1; k < len; ++k) ok = ok && IsContinuation(static_cast<unsigned char>(s[i + k]));
        if (ok && !(len == 1 && (c < 0x20 || c == 0x7F))) out.push_back(s.substr(i, len));
        // A bad sequence costs one byte, not its claimed length, so in E2 41 42 the letters A and
        // B are still kept.
        i += ok ? len : 1;
    }
    return out;
}

}  // namespace

void DescribeEnum(EnumFields<ContentType>& e) {
    e("Standard", ContentType::Standard)("IntegerNumber", ContentType::IntegerNumber)("DecimalNumber",
                                                                                      ContentType::DecimalNumber);
}

void InputField::Describe(Fields<InputField>& f) {
    f.Base<Selectable>().Name("InputField");
    f.Add("text", &InputField::_text);
    f.Add("textComponent", &InputField::textComponent);
    f.Add("placeholder", &InputField::placeholder);
    f.Add("characterLimit", &InputField::characterLimit);
    f.Add("contentType", &InputField::contentType);
    f.Add("caretBlinkRate", &InputField::caretBlinkRate);
    f.Add("onValueChanged", &InputField::onValueChanged);
    f.Add("onEndEdit", &InputField::onEndEdit);
    f.Action("SetText", &InputField::SetText);
    f.Action("ActivateInputField", &InputField::ActivateInputField);
}

void InputField::Awake() {
    Selectable::Awake();
    // The described "text" field is the raw member, which bypasses Accept; this applies the limit
    // and content type without raising onValueChanged.
    SetTextWithoutNotify(_text);
}

std::string InputField::Accept(const std::string& typed) const {
    std::string cut = _text;
    size_t at = ByteOf(cut, _caret);
    int count = CountChars(cut);
    std::string accepted;
    for (const std::string& ch : Characters(typed)) {
        // The limit counts characters already stored plus those accepted so far: with a limit of 5
        // and "abc" stored, "xyz" yields "xy".
        if (characterLimit > 0 && count >= characterLimit) break;
        if (contentType != ContentType::Standard) {
            // A multi-byte character becomes 0 here, which fails the digit, sign and point tests.
            char c = ch.size() == 1 ? ch[0] : 0;
            std::string before = cut.substr(0, at) + accepted;
            std::string after = cut.substr(at);
            bool digit = c >= '0' && c <= '9';
            // Earlier accepted characters are part of `before`, so "--5" typed into an empty field
            // becomes "-5".
            bool sign = c == '-' && before.empty() && after.find('-') == std::string::npos;
            bool point = contentType == ContentType::DecimalNumber && c == '.' &&
                         (before + after).find('.') == std::string::npos;
            if (!digit && !sign && !point) continue;
        }
        accepted += ch;
        ++count;
    }
    return accepted;
}

void InputField::SetText(std::string text) {
    std::string old = _text;
    SetTextWithoutNotify(std::move(text));
    // Compared after filtering, so a text that filters down to the old one raises nothing.
    if (_text != old) onValueChanged.Invoke(_text);
}

void InputField::SetTextWithoutNotify(std::string text) {
    // Accept measures against the current text and caret, so both are reset first; otherwise the
    // old text would use up the limit.
    _text.clear();
    _caret = 0;
    _text = Accept(text);
    _caret = CountChars(_text);
    ShowText();
}

void InputField::SetCaretPosition(int position) {
    _caret = std::clamp(position, 0, CountChars(_text));
    ShowText();
}

void InputField::Insert(const std::string& typed) {
    std::string accepted = Accept(typed);
    if (accepted.empty()) return;
    _text.insert(ByteOf(_text, _caret), accepted);
    _caret += CountChars(accepted);
    _blinkStart = World::Current().RealTime();
    ShowText();
    onValueChanged.Invoke(_text);
}

void InputField::Backspace() {
    if (_caret == 0) return;
    size_t from = ByteOf(_text, _caret - 1), to = ByteOf(_text, _caret);
    _text.erase(from, to - from);
    --_caret;
    _blinkStart = World::Current().RealTime();
    ShowText();
    onValueChanged.Invoke(_text);
}

void InputField::ActivateInputField() {
    if (_editing || !IsInteractable()) return;
    // Set before SetSelected below: if selecting calls OnSelect, that returns here and must find
    // the edit already begun.
    _editing = true;
    _caret = CountChars(_text);
    _blinkStart = World::Current().RealTime();
    Input::SetWantsText(true);
    if (EventSystem* es = EventSystem::Current(); es && es->Selected() != GetObject()) es->SetSelected(GetObject());
    ShowText();
}

void InputField::DeactivateInputField() {
    if (!_editing) return;
    // Ends the edit before clearing the selection, so an OnDeselect that follows finds nothing to
    // end and onEndEdit is not raised twice.
    EndEdit();
    if (EventSystem* es = EventSystem::Current(); es && es->Selected() == GetObject()) es->SetSelected(nullptr);
}

void InputField::EndEdit() {
    if (!_editing) return;
    _editing = false;
    Input::SetWantsText(false);
    ShowText();
    onEndEdit.Invoke(_text);
}

void InputField::OnSelect() { ActivateInputField(); }
void InputField::OnDeselect() { EndEdit(); }

void InputField::OnDisable() {
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::Update() {
    Selectable::Update();
    if (!_editing) return;
    if (!IsInteractable()) {
        DeactivateInputField();
        return;
    }
    // Typed text is handled before the keys, so characters arriving in the same frame as Enter are
    // part of the text that onEndEdit receives.
    if (!Input::TextTyped().empty()) Insert(Input::TextTyped());
    if (Input::GetKeyDown(Key::Backspace)) Backspace();
    if (Input::GetKeyDown(Key::Enter) || Input::GetKeyDown(Key::Escape)) {
        DeactivateInputField();
        return;
    }
    ShowText();  // the caret blinks
}

void InputField::ShowText() {
    if (Graphic* p = placeholder.Get()) p->SetEnabled(_text.empty());
    Graphic* label = textComponent.Get();
    if (!label) return;
    std::string shown = _text;
    if (_editing && World::CurrentOrNull()) {
        double since = World::Current().RealTime() - _blinkStart;
        // The caret shows in the first half of each period: at a rate of 1, on from 0 to 0.5 s.
        // Edits restart the clock so it is visible right after them; a rate of 0 or less keeps it
        // steady.
        bool on = caretBlinkRate <= 0 || std::fmod(since, caretBlinkRate) < caretBlinkRate * 0.5;
        if (on) shown.insert(ByteOf(shown, _caret), "|");
    }
    // Update comes here on every frame of an edit; the label is written only when the shown string
    // differs.
    if (shown == _shown) return;
    _shown = shown;
    GraphicFields::SetText(label, shown);
}

}  // namespace engine
