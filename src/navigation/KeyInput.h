#pragma once
// KeyInput: the single source of remote-control keys in a scene. Once a
// frame it turns at most one key press into a DpadKey and offers it to its
// listeners, highest priority first, until one consumes it: the focus
// manager (priority 1) before the scene controller (priority 0), which
// takes Return as "back". Screens that read keys themselves hide them from
// the listeners through `disableKeys` (one entry per hider, so a key may
// stand there more than once). Every game key that went down is also
// reported, hidden or not, through OnKeyCodePressed.
//
// The base reads no keys; KeyInput_Editor reads the keyboard and the game
// pad (which the platform delivers as the same keys). It runs before every
// other component each frame, so the whole frame sees the keys it gave out.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "navigation/DpadKey.h"

namespace DpadInput {

class KeyInput : public engine::Component {
public:
    static void Describe(engine::Fields<KeyInput>& f);

    /// Raised with the key's code and its name.
    using KeyCodeEvent = engine::Event<int, const std::string&>;

    /// The key input that woke last; reads as absent once it is destroyed.
    static KeyInput* Instance() { return _instance.Get(); }

    /// Appends `listener` (no test for duplicates) and re-sorts by priority.
    void AddListener(IKeyInputListener* listener);
    /// Removes its first occurrence, if any.
    void RemoveListener(IKeyInputListener* listener);
    int ListenerCount() const { return int(_listeners.size()); }

    KeyCodeEvent& OnKeyCodePressed() { return _onKeyCodePressed; }

    /// Keys not offered to the listeners.
    std::vector<DpadKey> disableKeys;

    /// Each reader answers whether its key went down this frame.
    virtual bool OnReadKey_Left() { return false; }
    virtual bool OnReadKey_Right() { return false; }
    virtual bool OnReadKey_Up() { return false; }
    virtual bool OnReadKey_Down() { return false; }
    virtual bool OnReadKey_Enter() { return false; }
    virtual bool OnReadKey_Return() { return false; }

    /// Offers `key` to the listeners unless it is hidden.
    void InvokeKeyPressed(DpadKey key);

    /// The name of a game key code, as reported by OnKeyCodePressed.
    static const char* KeyName(int code);

protected:
    virtual void OnAwake() {}
    virtual void OnStart() {}
    virtual void OnUpdate() {}

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    struct Entry {
        IKeyInputListener* listener;
        engine::Ref<const engine::Handle> alive;  // set when the listener is an engine object
        bool tracked;
    };
    void Sort();

    KeyCodeEvent _onKeyCodePressed;
    std::vector<Entry> _listeners;
    static engine::Ref<KeyInput> _instance;
};

/// A listener's place among the scene key input's listeners, for components
/// that hear keys from their start to their end. Join signs the listener up
/// with the key input of the moment, once, unless there is none or it is on
/// its way out; Leave, or the end of the subscription, takes it off again.
///
///   void Start() override { _keys.Join(this); }
///   void OnDestroy() override { _keys.Leave(); }
class KeyInputSubscription {
public:
    KeyInputSubscription() = default;
    KeyInputSubscription(const KeyInputSubscription&) = delete;
    KeyInputSubscription& operator=(const KeyInputSubscription&) = delete;
    ~KeyInputSubscription() { Leave(); }

    /// True once `listener` hears a live key input (now or from before).
    bool Join(IKeyInputListener* listener);
    void Leave();
    bool Joined() const { return bool(_input); }

private:
    IKeyInputListener* _listener = nullptr;
    engine::Ref<KeyInput> _input;
};

/// Key input from the keyboard and game pads: letters WASD and the arrows
/// move, Space and Enter confirm, Escape goes back.
class KeyInput_Editor : public KeyInput {
public:
    static void Describe(engine::Fields<KeyInput_Editor>& f);

    bool OnReadKey_Left() override;
    bool OnReadKey_Right() override;
    bool OnReadKey_Up() override;
    bool OnReadKey_Down() override;
    bool OnReadKey_Enter() override;
    bool OnReadKey_Return() override;
};

}  // namespace DpadInput
