#pragma once
// AutomatorDebugText: the on-screen line where the scripted steps write
// their names as they start. A scene that wants it holds a text with this
// component; without one the writes are skipped.

#include <string>

#include "engine/core/Component.h"

namespace engine {
class Text;
}

class AutomatorDebugText : public engine::Component {
public:
    static void Describe(engine::Fields<AutomatorDebugText>& f);
    /// Writes `content` to the debug line when there is one.
    static void Show(const std::string& content);
    /// The debug line's text, or null.
    static engine::Text* Line();

protected:
    void Awake() override;

private:
    static inline engine::Ref<engine::Text> __defaultTxt;
};
