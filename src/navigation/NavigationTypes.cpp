/*
 * Registers the navigation enums and components with the engine in one pass, so that content can
 * refer to them.
 */
#include "navigation/NavigationTypes.h"

#include "engine/core/Fields.h"
#include "navigation/DpadClipRect.h"
#include "navigation/DpadDock.h"
#include "navigation/DpadIndicator.h"
#include "navigation/DpadItem_Button.h"
#include "navigation/DpadLayer.h"
#include "navigation/DpadManager.h"
#include "navigation/DpadMap.h"
#include "navigation/DpadNumericUpDown.h"
#include "navigation/DpadViewport.h"
#include "navigation/KeyInput.h"
#include "navigation/RequestFocus.h"

namespace DpadInput {

// A new navigation type has to be added to this list to be registered here; having a Describe
// function is not enough. The two enums come first, and KeyInput, DpadRectItem and DpadViewport
// stand ahead of the classes that derive from them.
void RegisterNavigationTypes() {
    using engine::Register;
    Register<DpadKey>();
    Register<DirectionMode>();
    Register<KeyInput>();
    Register<KeyInput_Editor>();
    Register<DpadManager>();
    Register<DpadIndicator>();
    Register<DpadItem>();
    Register<DpadRectItem>();
    Register<DpadItem_Button>();
    Register<DpadItem_SlideViewChild>();
    Register<DpadItem_ToggleButton>();
    Register<DpadDock>();
    Register<DpadClipRect>();
    Register<RequestFocus>();
    Register<DpadLayer>();
    Register<DpadLayer_Horizontal>();
    Register<DpadLayer_Vertical>();
    Register<DpadLayerRoot_Horizontal>();
    Register<DpadLayerRoot_Vertical>();
    Register<DpadMapElement>();
    Register<DpadMap>();
    Register<DpadMap_Campaign>();
    Register<DpadNumericUpDown>();
    Register<DpadViewport>();
    Register<DpadViewport_Horizontal>();
    Register<DpadViewport_Vertical>();
}

}  // namespace DpadInput
