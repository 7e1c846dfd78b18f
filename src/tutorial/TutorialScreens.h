#pragma once
// The pop-ups the scripted steps open but the tutorial does not own: the
// narrative pop-up (a header and a text, on the overlay) and the black
// full-screen cover. The game connects them at start-up; unconnected, the
// steps open nothing.

#include <functional>
#include <string>

struct TutorialScreens {
    static inline std::function<void(const std::string& header, const std::string& title)> showNarrative;
    static inline std::function<void()> showBlackScene;
    static void Reset() {
        showNarrative = nullptr;
        showBlackScene = nullptr;
    }
};
