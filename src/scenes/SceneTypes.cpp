#include "scenes/SceneTypes.h"

#include "engine/core/Fields.h"
#include "scenes/AppController.h"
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

void RegisterSceneTypes() {
    using engine::Register;
    Register<SceneType>();
    Register<SceneData>();
    Register<SceneResource>();
    Register<MainHudDisplayFlag>();
    Register<PopupResult>();
    Register<BaseController>();
    Register<ArcherySceneController>();
    Register<Layer>();
    Register<Popup>();
    Register<PopupNode>();
    Register<Popup_Confirm>();
    Register<AppController>();
    Register<LoadingEffect>();
    Register<CloudEffect>();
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
}
