#pragma once
// OpenStarterChestAction: offers the starter chest once, when its condition
// turns true. It shows the chest's information without a close control and
// marks the package claimed at once, whatever the answer; Open goes on to
// the chest opening. A marker already claimed removes the receiver instead.

#include <string>

#include "engine/content/Template.h"
#include "engine/core/Component.h"
#include "scenes/PopupResult.h"

namespace Qirv::Notification {
class NcReceiver;
class NcHandler;
}  // namespace Qirv::Notification

class Popup_ChestInfo;

class OpenStarterChestAction : public engine::Component {
public:
    static void Describe(engine::Fields<OpenStarterChestAction>& f);

    void OnNotifyChanged(Qirv::Notification::NcReceiver* receiver, Qirv::Notification::NcHandler* handler,
                         bool completed);
    /// The same for a receiver's bound action, which passes the result alone;
    /// the receiver is the one on this object.
    void OnNotify(bool completed);
    void OnInfoPopupConfirmed(PopupResult result);
    void OnChestOpened() {}

    engine::Ref<engine::Template> _popupOpenChestRef;
    std::string targetChest;
    std::string targetPackage;
};
