/*
 * Registers the scene side's enums, data, assets and components with the engine, one line a type,
 * and joins the short notices to the pop-up stack. It is a single pass with no state of its own;
 * the one thing it sets besides the registrations is the taggedPlace hook.
 */
#include "scenes/SceneTypes.h"

#include "data/root/DataManagement.h"
#include "engine/core/Fields.h"
#include "foundation/ui/UiHooks.h"
#include "scenes/AppController.h"
#include "scenes/BackdropFill.h"
#include "scenes/BaseController.h"
#include "scenes/BuildVersion.h"
#include "scenes/CloudEffect.h"
#include "scenes/InputModules.h"
#include "scenes/Layer.h"
#include "scenes/LoadingEffect.h"
#include "scenes/ObjectLoader.h"
#include "scenes/PersistentObjects.h"
#include "scenes/PopupNode.h"
#include "scenes/Popup_Confirm.h"
#include "scenes/SceneResource.h"
#include "scenes/Versions.h"
#include "scenes/battletest/BattleTestController.h"
#include "scenes/battletest/BattleTestPicker.h"
#include "scenes/battletest/BattleTestPopup.h"
#include "scenes/loading/LoadingController.h"
#include "scenes/loading/LoadingKickedController.h"
#include "scenes/loading/LoadingLayer.h"
#include "scenes/loading/Popup_Loading.h"
#include "scenes/loading/Popup_NewGame.h"
#include "scenes/settings/Popup_ConfirmAccount.h"
#include "scenes/settings/Popup_Language.h"
#include "scenes/settings/Popup_Setting.h"
#include "scenes/settings/SettingsPopup.h"

// The list is written by hand, so a new type needs its own line, and a derived class needs one
// even when its base is here.
void RegisterSceneTypes() {
    using engine::Register;
    // Parts stand ahead of what uses them: SceneType is a field of SceneData, and SceneData makes
    // up the rows of SceneResource.
    Register<SceneType>();
    Register<SceneData>();
    Register<SceneResource>();
    Register<MainHudDisplayFlag>();
    Register<PopupResult>();
    Register<BaseController>();
    Register<ArcherySceneController>();
    Register<Layer>();
    Register<Popup>();
    // The hook set below takes a static function, so no PopupNode has to exist yet when this runs.
    Register<PopupNode>();
    // The short notices stand where the window on top, or else the scene,
    // keeps a place for them.
    Qirv::UI::UiHooks::taggedPlace = &PopupNode::TaggedSpot;
    // Its Describe names Popup as the base, which is registered above.
    Register<Popup_Confirm>();
    Register<BattleTestPopup>();
    Register<BattleTestController>();
    Register<BattleTestPicker>();
    Register<AppController>();
    Register<LoadingEffect>();
    Register<CloudEffect>();
    Register<BackdropFill>();
    Register<BuildVersion>();
    Register<ObjectAsset>();
    Register<ObjectLoader>();
    Register<DontDestroyObject>();
    Register<FCM>();
    Register<BundleLoader>();
    Register<CHINA_HideObj>();
    Register<Versions>();
    Register<StandardInputModule>();
    Register<GestureInputModule>();
    Register<GestureLayer>();
    // The loading screen places the data root among its lasting objects.
    Register<DataManagement>();
    Register<LoadingController>();
    Register<LoadingController_Tutorial>();
    Register<LoadingKickedController>();
    Register<LoadingLayer>();
    Register<Popup_Loading>();
    Register<Popup_NewGame>();
    Register<Popup_Setting>();
    Register<Popup_Language>();
    Register<SettingsPopup>();
    Register<Popup_ConfirmAccount>();
}
