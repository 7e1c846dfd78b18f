/*
 * Gathers the registration of the demo's component types in one call, so a new demo type needs its
 * own line here.
 */
#include "navigation/demo/DemoTypes.h"

#include "engine/core/Fields.h"
#include "navigation/demo/DemoComponents.h"

namespace DpadInput::Demo {

void RegisterDemoTypes() {
    using engine::Register;
    Register<CardDock>();
    Register<CardNumber>();
    Register<CardUI>();
    Register<DebugNode>();
    Register<Popup_Cards>();
    Register<Popup_Info>();
    Register<TestLayer>();
    Register<TestMap>();
}

}  // namespace DpadInput::Demo
