/*
 * Registers the online services' types with the engine, through a single call that has to be made
 * before content refers to them by name.
 */
#include "services/ServiceTypes.h"

#include "engine/core/Fields.h"
#include "services/analytics/AnalyticLog.h"
#include "services/backend/FbNetwork.h"
#include "services/notifications/LocalPushNotification.h"
#include "services/servers/DeveloperTools.h"
#include "services/servers/NetworkConfigs.h"
#include "services/servers/NetworkController.h"
#include "services/signin/PlayGameServices.h"

namespace Services {

void RegisterServiceTypes() {
    // Written with its full path because the type shares its name with the scope that holds it;
    // the last part is the type.
    engine::Register<Qirv::LocalPushNotification::LocalPushNotification>();
    engine::Register<FbNetwork>();
    engine::Register<AccountInfo>();
    engine::Register<PlayFabConfig>();
    engine::Register<FirebaseConfig>();
    engine::Register<NetworkConfigAsset>();
    engine::Register<NetworkAssets>();
    engine::Register<NetworkController>();
    engine::Register<AccountEditor>();
    engine::Register<ServerTarget>();
    engine::Register<TestServerController>();
    engine::Register<PlayGameServices>();
    engine::Register<AnalyticLog>();
}

}  // namespace Services
