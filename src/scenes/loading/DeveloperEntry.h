#pragma once
// DeveloperEntry: the hidden way into the server selection. Two invisible
// controls sit on a screen; tapping the first three times and then the
// second twice opens it. A tap out of order starts over, and a half-made
// sequence is forgotten after two idle seconds of real time. The screen
// that owns the controls feeds the taps and the clock; what opens is
// installed by the game (without one, a finished sequence is only logged).

#include <functional>

class DeveloperEntry {
public:
    static constexpr int kFirstTaps = 3;
    static constexpr int kSecondTaps = 2;
    static constexpr double kIdleSeconds = 2.0;

    /// A tap on the first control at real time `now`; true when it finished the sequence.
    bool TapFirst(double now);
    /// A tap on the second control; true when it finished the sequence.
    bool TapSecond(double now);
    /// Forgets a half-made sequence once it has been idle too long.
    void Tick(double now);
    int FirstTaps() const { return _first; }
    int SecondTaps() const { return _second; }

    /// What a finished sequence opens (null: nothing).
    static void SetOpener(std::function<void()> opener);
    /// Opens it, or logs that this build has none.
    static void Open();

private:
    void Reset() { _first = _second = 0; }

    int _first = 0;
    int _second = 0;
    double _lastTap = 0;
};
