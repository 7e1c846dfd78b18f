/*
 * Registers the log, canvas, toast, progress bar, slide view and tutorial button types with the
 * engine, then starts the log manager. A static flag makes repeated calls harmless to the
 * registry.
 */
#include "foundation/ui/FoundationUiTypes.h"

#include "engine/core/Fields.h"
#include "foundation/logging/FPSChart.h"
#include "foundation/logging/LogLayer.h"
#include "foundation/logging/LogManager.h"
#include "foundation/logging/PingChart.h"
#include "foundation/tutorial/TriggerButton.h"
#include "foundation/ui/BouncingUI.h"
#include "foundation/ui/FilledProgressBarUI.h"
#include "foundation/ui/GameCanvas.h"
#include "foundation/ui/SlicedProgressBarUI.h"
#include "foundation/ui/SlideView.h"
#include "foundation/ui/SlideViewChild.h"
#include "foundation/ui/Toast.h"
#include "foundation/ui/ToastSMB.h"
#include "foundation/ui/WidgetShowcase.h"

namespace Qirv::UI {

void RegisterFoundationUiTypes() {
    static bool done = false;
    if (done) return;
    // Set before the work starts, so a nested call would also return at once.
    done = true;
    engine::Register<Logging::LogLayer>();
    engine::Register<Logging::FPSChart>();
    engine::Register<Logging::PingChart>();
    engine::Register<GameCanvas>();
    engine::Register<Toast::Toast>();
    engine::Register<Toast::ToastSMB>();
    engine::Register<BouncingUI>();
    // The base bar goes ahead of the two bars that name it as their base in Describe.
    engine::Register<ProgressBarUI>();
    engine::Register<FilledProgressBarUI>();
    engine::Register<SlicedProgressBarUI>();
    engine::Register<SlideView>();
    engine::Register<SlideViewChild>();
    engine::Register<Tutorial::TriggerButton>();
    engine::Register<WidgetShowcase>();
    // Called for its effect alone; the result is dropped.
    Logging::LogManager::Instance();  // engine lines reach the log from here on
}

}  // namespace Qirv::UI
