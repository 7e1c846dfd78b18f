/*
 * Polls the key readers each frame, passes the first key found to the listeners, and separately
 * reports raw key codes. Listeners are held in ascending priority and walked from the back, so
 * every change to the list ends in a sort. Entries for engine objects carry a reference that shows
 * when the object is gone; other listeners must be removed before they die. KeyInputSubscription
 * wraps adding and removing for components.
 */
#include "navigation/KeyInput.h"

#include <algorithm>
#include <array>
#include <initializer_list>

#include "engine/core/Object.h"
#include "engine/input/Input.h"

namespace DpadInput {

using engine::Input;
using engine::Key;

void DescribeEnum(engine::EnumFields<DpadKey>& e) {
    e("Up", DpadKey::Up)("Right", DpadKey::Right)("Down", DpadKey::Down)("Left", DpadKey::Left)(
        "Enter", DpadKey::Enter)("Return", DpadKey::Return);
}

void DescribeEnum(engine::EnumFields<DirectionMode>& e) {
    e("None", DirectionMode::None)("Vertical", DirectionMode::Vertical)("Horizontal", DirectionMode::Horizontal)(
        "Both", DirectionMode::Both);
}

engine::Ref<KeyInput> KeyInput::_instance;

namespace {
// Names of the game's key codes, in the order of the enumeration.
constexpr std::array<const char*, 46> kKeyNames = {
    "None",   "Up",     "Right",  "Down",   "Left",   "Enter",  "Escape", "Backspace", "Tab",    "Space",  "A", "B",
    "C",      "D",      "E",      "F",      "G",      "H",      "I",      "J",         "K",      "L",      "M", "N",
    "O",      "P",      "Q",      "R",      "S",      "T",      "U",      "V",         "W",      "X",      "Y", "Z",
    "Digit0", "Digit1", "Digit2", "Digit3", "Digit4", "Digit5", "Digit6", "Digit7",    "Digit8", "Digit9",
};
// Checks the length only: Digit9 must be 45 for the 46 names. Two names swapped would still
// compile, so the order has to be kept by hand.
static_assert(kKeyNames.size() == size_t(Key::Digit9) + 1, "a key code without a name");

bool AnyDown(std::initializer_list<Key> keys) {
    for (Key k : keys)
        if (Input::GetKeyDown(k)) return true;
    return false;
}
}  // namespace

// Code 0 gives "None"; a negative code or one past the table gives an empty string.
const char* KeyInput::KeyName(int code) {
    return code >= 0 && size_t(code) < kKeyNames.size() ? kKeyNames[size_t(code)] : "";
}

void KeyInput::Describe(engine::Fields<KeyInput>& f) {
    f.Base<engine::Component>().ExecutionOrder(-1000);
    f.Add("disableKeys", &KeyInput::disableKeys);
}

void KeyInput::Awake() {
    // Set before the hook runs, so OnAwake already finds this object through Instance.
    _instance = this;
    OnAwake();
}

void KeyInput::Start() { OnStart(); }

void KeyInput::Update() {
    // At most one key a frame, in this order: Left, Right, Up, Down, Enter, Return.
    if (OnReadKey_Left())
        InvokeKeyPressed(DpadKey::Left);
    else if (OnReadKey_Right())
        InvokeKeyPressed(DpadKey::Right);
    else if (OnReadKey_Up())
        InvokeKeyPressed(DpadKey::Up);
    else if (OnReadKey_Down())
        InvokeKeyPressed(DpadKey::Down);
    else if (OnReadKey_Enter())
        InvokeKeyPressed(DpadKey::Enter);
    else if (OnReadKey_Return())
        InvokeKeyPressed(DpadKey::Return);

    if (_onKeyCodePressed.HasListeners()) {
        // Starts at 1 to pass over "None". Unlike the chain above, this reports every key that
        // went down, so A and Left pressed together give two reports but a single DpadKey::Left.
        for (int code = 1; code < int(kKeyNames.size()); ++code)
            if (Input::GetKeyDown(Key(code))) _onKeyCodePressed.Invoke(code, std::string(kKeyNames[size_t(code)]));
    }
    OnUpdate();
}

void KeyInput::InvokeKeyPressed(DpadKey key) {
    // One entry is enough to hide a key, so a key listed twice stays hidden until both entries are
    // removed.
    if (std::find(disableKeys.begin(), disableKeys.end(), key) != disableKeys.end()) return;
    // A listener may add or remove listeners while it runs; those changes
    // count from the next key, so walk a copy.
    std::vector<Entry> order = _listeners;
    // The list ascends by priority, so the walk starts at its end: priority 1 hears the key before
    // 0, and among equals the one added last comes first.
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        // A listener that went away without removing itself is passed over.
        if (it->tracked && !it->alive) continue;
        if (it->listener->OnKeyPressed(key)) return;
    }
}

void KeyInput::AddListener(IKeyInputListener* listener) {
    if (!listener) return;
    // Tells engine objects from plain listeners. The separate flag is needed because an empty
    // reference alone could mean either "never an engine object" or "object gone".
    const auto* handle = dynamic_cast<const engine::Handle*>(listener);
    _listeners.push_back({listener, engine::Ref<const engine::Handle>(handle), handle != nullptr});
    Sort();
}

void KeyInput::RemoveListener(IKeyInputListener* listener) {
    auto it =
        std::find_if(_listeners.begin(), _listeners.end(), [&](const Entry& e) { return e.listener == listener; });
    // Only one entry goes, so a listener added twice still hears keys after one removal.
    if (it != _listeners.end()) _listeners.erase(it);
    Sort();
}

bool KeyInputSubscription::Join(IKeyInputListener* listener) {
    // Already joined: nothing is added, and the listener from the first call stays the one signed
    // up, even if another is passed now.
    if (_input) return true;
    KeyInput* input = KeyInput::Instance();
    if (!listener || !input || input->GetObject()->IsDestroying()) return false;
    input->AddListener(listener);
    _listener = listener;
    _input = input;
    return true;
}

void KeyInputSubscription::Leave() {
    // A key input that is gone took its list with it, so only the fields are cleared. That also
    // makes a second Leave harmless, as when the destructor follows an explicit call.
    if (KeyInput* input = _input.Get()) input->RemoveListener(_listener);
    _input = nullptr;
    _listener = nullptr;
}

void KeyInput::Sort() {
    // Listeners gone without removing themselves leave the list here.
    std::erase_if(_listeners, [](const Entry& e) { return e.tracked && !e.alive; });
    // Runs after the dead entries are erased, because the comparison calls into each listener.
    // Priorities are read only here, so a changed one takes effect at the next add or remove.
    std::stable_sort(_listeners.begin(), _listeners.end(), [](const Entry& a, const Entry& b) {
        return a.listener->KeyInputPriority() < b.listener->KeyInputPriority();
    });
}

void KeyInput_Editor::Describe(engine::Fields<KeyInput_Editor>& f) { f.Base<KeyInput>(); }

bool KeyInput_Editor::OnReadKey_Left() { return AnyDown({Key::A, Key::Left}); }
bool KeyInput_Editor::OnReadKey_Right() { return AnyDown({Key::D, Key::Right}); }
bool KeyInput_Editor::OnReadKey_Up() { return AnyDown({Key::W, Key::Up}); }
bool KeyInput_Editor::OnReadKey_Down() { return AnyDown({Key::S, Key::Down}); }
bool KeyInput_Editor::OnReadKey_Enter() { return AnyDown({Key::Space, Key::Enter}); }
bool KeyInput_Editor::OnReadKey_Return() { return AnyDown({Key::Escape}); }

}  // namespace DpadInput
