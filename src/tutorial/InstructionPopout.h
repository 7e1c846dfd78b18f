#pragma once
// InstructionPopout: the short note a scripted tutorial places anywhere on
// the screen. At most one exists; it is made from the template
// "InstructionPopout" and lives under the tutorial overlay, so it hides
// with the overlay.

#include <string>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"

namespace Qirv::Localization {
class LocalTextRichUI;
}

class InstructionPopout : public engine::Component {
public:
    static void Describe(engine::Fields<InstructionPopout>& f);

    static constexpr const char* kTemplate = "InstructionPopout";

    /// Replaces the current note by a new one showing the phrase `content`.
    static void Show(glm::vec2 position, glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 size,
                     const std::string& content);
    /// Removes the current note.
    static void Hide();
    /// The note shown now, or null.
    static InstructionPopout* Current();

    engine::Ref<engine::Object> txtContent;

protected:
    void OnDestroy() override;

private:
    static inline engine::Ref<InstructionPopout> _default;
};
