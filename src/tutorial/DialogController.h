#pragma once
// DialogController: a character's dialog. A character steps in, then each
// phrase stays until the player taps the dark backdrop; after the last tap
// the character leaves and OnShowCompleted is raised. A dialog of n
// phrases takes exactly n taps: taps while the character comes in, or a
// second tap on one phrase, are ignored. The dialog and its character each
// carry an animator with the triggers "FadeIn", "Show", "Hide", "FadeOut"
// (the dialog) and "Show", "Hide" (the character).

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine
namespace Qirv::Localization {
class LocalTextRichUI;
}

class DialogController : public engine::Component {
public:
    static void Describe(engine::Fields<DialogController>& f);

    /// The dialog enabled last, or null.
    static DialogController* Default();

    /// Starts a dialog over a copy of `texts` (phrase keys).
    void ShowDialog(engine::Ref<engine::Sprite> sprite, std::vector<std::string> texts);
    /// The tap on the dark backdrop.
    void OnBlackNodeClicked();
    /// Shows one phrase.
    void ShowText(const std::string& text);
    void HideText();

    /// Raised when a dialog has ended; each caller sets its own.
    std::function<void()> OnShowCompleted;

    engine::Ref<engine::Image> character;
    engine::Ref<Qirv::Localization::LocalTextRichUI> txtDialogContent;

    /// Phrases still to show; the first is on screen.
    const std::vector<std::string>& Texts() const { return _texts; }
    /// True when no phrase waits for a tap.
    bool Flag() const { return flag; }

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    engine::Routine RunDialog();

    engine::Ref<engine::Sprite> _sprite;
    std::vector<std::string> _texts;
    bool flag = true;
    static inline engine::Ref<DialogController> _default;
};
