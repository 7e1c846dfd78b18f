/*
 * Registers the developer screens, overlays and test components in one call, so content that uses
 * them can be loaded afterwards.
 */
#include "scenes/developer/DeveloperTypes.h"

#include "engine/core/Fields.h"
#include "scenes/developer/CanvasLog.h"
#include "scenes/developer/DebugModeLayer.h"
#include "scenes/developer/FPSDisplay.h"
#include "scenes/developer/HomeLayer.h"
#include "scenes/developer/LoadingBalanceLayer.h"
#include "scenes/developer/TestComponents.h"
#include "scenes/developer/TimeController.h"
#include "scenes/developer/TimeLogger.h"

// A new developer component needs its header included above and a line here. Classes such as
// HomeLayer and CanvasLog state their content name in their own Describe.
void RegisterDeveloperTypes() {
    using engine::Register;
    Register<DebugModeLayer>();
    Register<HomeLayer>();
    Register<TimeController>();
    Register<LoadingBalanceLayer>();
    Register<TestLayer>();
    Register<FPSDisplay>();
    Register<CanvasLog>();
    Register<TimeLogger>();
    Register<TestIranNotification>();
    Register<TestAction>();
    Register<TestAnim>();
    Register<TestTrainingItem>();
    Register<Tes>();
    Register<NewScript>();
    Register<Script>();
    Register<printdebug>();
    Register<MapCenter>();
}
