/*
 * Registers the library's types one by one, then calls four functions that register the
 * localization, sound, text and interface types.
 */
#include "foundation/FoundationTypes.h"

#include "engine/core/Fields.h"
#include "foundation/achievement/AchievementManager.h"
#include "foundation/action/ActionManager.h"
#include "foundation/channel/CameraSize.h"
#include "foundation/channel/CameraSizeAsset.h"
#include "foundation/channel/Publisher.h"
#include "foundation/channel/PublisherTrigger.h"
#include "foundation/channel/SubscriberTrigger.h"
#include "foundation/collision/BoundingCircle.h"
#include "foundation/collision/Collider.h"
#include "foundation/collision/CollisionManager.h"
#include "foundation/download/Downloader.h"
#include "foundation/localization/LocalizationTypes.h"
#include "foundation/notification/NcHandler.h"
#include "foundation/notification/NcReceiver.h"
#include "foundation/notification/Notification.h"
#include "foundation/sound/SoundTypes.h"
#include "foundation/text/TextTypes.h"
#include "foundation/time/ClientTime.h"
#include "foundation/ui/FoundationUiTypes.h"
#include "foundation/utility/referencevalue/SpriteAsset.h"

namespace Qirv {

// A new type that content names needs a line here, or a place in one of the four functions called
// at the end. Its header must be included above, since Register is a template on the type.
void RegisterFoundationTypes() {
    using engine::Register;
    Register<ClientTime>();
    // AchievementReward has a Describe of its own but no line here; it appears as the Reward field
    // inside AchievementAsset.
    Register<Achievement::AchievementAsset>();
    Register<Achievement::AchievementAssetGroup>();
    Register<Achievement::AchievementData_Container>();
    Register<Achievement::AchievementManager>();
    Register<Action::ActionManager>();
    // The namespace and the type share a name, so both parts are needed; the same holds for
    // CameraSize.
    Register<Notification::Notification>();
    Register<Notification::NcHandler>();
    Register<Notification::NcReceiver>();
    Register<Collision::CollisionManager>();
    Register<Collision::Collider>();
    Register<Collision::BoundingCircle>();
    Register<Download::Downloader>();
    Register<Subscription::Publisher>();
    Register<Subscription::PublisherTrigger>();
    Register<Subscription::SubscriberTrigger>();
    Register<CameraSize::CameraSize>();
    Register<CameraSize::CameraSizeAsset>();
    Register<ReferenceValue::SpriteAsset>();
    Localization::RegisterLocalizationTypes();
    Sound::RegisterSoundTypes();
    TextHelpers::RegisterTextTypes();
    UI::RegisterFoundationUiTypes();
}

}  // namespace Qirv
