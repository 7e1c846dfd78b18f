#pragma once
// WidgetShowcase: the controls of the widget test scenes. Its actions let a
// scene's buttons raise toasts and info texts, write to the log, report
// pings, move a progress bar and pinch a map, so that each widget can be
// seen and played with on its own.

#include <string>

#include "engine/core/Component.h"
#include "foundation/ui/ProgressBarUI.h"
#include "foundation/ui/SlideView.h"

namespace Qirv::UI {

class WidgetShowcase : public engine::Component {
public:
    static void Describe(engine::Fields<WidgetShowcase>& f);

    void ShowToast(std::string phrase);
    void ShowWarning(std::string phrase);
    void ShowNoti(std::string phrase);
    void ShowInfoText(std::string phrase);
    void LogInfo(std::string text);
    void LogWarning(std::string text);
    void LogError(std::string text);
    void Ping(int milliseconds);
    void SetBar(float percent);
    /// Pinches the map by `factor` a frame for ten frames, then lifts.
    void PinchMap(float factor);

private:
    engine::Routine Pinch(float factor);

    engine::Ref<ProgressBarUI> bar;
    engine::Ref<SlideView> map;
    std::string tag = "Test";
};

}  // namespace Qirv::UI
