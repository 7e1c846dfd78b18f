/*
 * Offers widget calls as named actions that a scene can trigger with a single value. Most actions
 * forward straight to the toast, info text or log functions, and SetBar and PinchMap go through
 * references set in the scene, doing nothing while these are empty. PinchMap alone spreads over
 * time: it starts the Pinch routine, which plays the part of a finger gesture for the map.
 */
#include "foundation/ui/WidgetShowcase.h"

#include "foundation/logging/Log.h"
#include "foundation/ui/InfoText.h"
#include "foundation/ui/SlideViewChild.h"
#include "foundation/ui/Toast.h"

namespace Qirv::UI {

void WidgetShowcase::Describe(engine::Fields<WidgetShowcase>& f) {
    f.Base<engine::Component>().Name("WidgetShowcase");
    // The two references and the log tag are registered by name so that a scene can fill them in;
    // tag keeps "Test" otherwise.
    f.Add("bar", &WidgetShowcase::bar);
    f.Add("map", &WidgetShowcase::map);
    f.Add("tag", &WidgetShowcase::tag);
    f.Action("ShowToast", &WidgetShowcase::ShowToast);
    f.Action("ShowWarning", &WidgetShowcase::ShowWarning);
    f.Action("ShowNoti", &WidgetShowcase::ShowNoti);
    f.Action("ShowInfoText", &WidgetShowcase::ShowInfoText);
    f.Action("LogInfo", &WidgetShowcase::LogInfo);
    f.Action("LogWarning", &WidgetShowcase::LogWarning);
    f.Action("LogError", &WidgetShowcase::LogError);
    f.Action("Ping", &WidgetShowcase::Ping);
    f.Action("SetBar", &WidgetShowcase::SetBar);
    f.Action("PinchMap", &WidgetShowcase::PinchMap);
}

void WidgetShowcase::ShowToast(std::string phrase) { Toast::Toast::Message(phrase); }
void WidgetShowcase::ShowWarning(std::string phrase) { Toast::Toast::Warning(phrase); }
void WidgetShowcase::ShowNoti(std::string phrase) { Toast::Toast::Noti(phrase); }
void WidgetShowcase::ShowInfoText(std::string phrase) { InfoText::ShowMessage(phrase, {0, 120}); }
void WidgetShowcase::LogInfo(std::string text) { Logging::Log::LogI(tag, text); }
void WidgetShowcase::LogWarning(std::string text) { Logging::Log::LogW(tag, text); }
void WidgetShowcase::LogError(std::string text) { Logging::Log::LogE(tag, text); }
void WidgetShowcase::Ping(int milliseconds) { Logging::Log::LogPing(milliseconds); }

void WidgetShowcase::SetBar(float percent) {
    if (auto* b = bar.Get()) b->SetPercent(percent);
}

void WidgetShowcase::PinchMap(float factor) {
    if (map.Get()) StartRoutine(Pinch(factor));
}

// Sends the view a made-up gesture: Possible, then a Changed state with a scaling step in ten
// successive frames, then Ended. It expects map to be set at the start, which PinchMap has
// checked.
engine::Routine WidgetShowcase::Pinch(float factor) {
    SlideView* view = map.Get();
    view->OnGestureStateChanged(GestureState::Possible, GestureState::Possible);
    for (int i = 0; i < 10; ++i) {
        co_await engine::NextFrame();
        // Fetched again after the wait, since the map may have been destroyed between frames; the
        // gesture then stops without an Ended state.
        view = map.Get();
        if (!view) co_return;
        view->OnGestureStateChanged(GestureState::Changed, GestureState::Changed);
        view->GestureUpdate(TransformGesture{TransformGesture::Scaling, glm::vec3(0), factor});
    }
    view->OnGestureStateChanged(GestureState::Ended, GestureState::Changed);
}

}  // namespace Qirv::UI
