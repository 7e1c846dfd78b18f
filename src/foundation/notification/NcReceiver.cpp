/*
 * Ties an indicator to its condition through the registry: Start registers and passes on the
 * stored result, and OnDestroy leaves the registry's list.
 */
#include "foundation/notification/NcReceiver.h"

#include <stdexcept>

#include "foundation/notification/NcHandler.h"
#include "foundation/notification/Notification.h"

namespace Qirv::Notification {

void NcReceiver::Describe(engine::Fields<NcReceiver>& f) {
    f.Base<engine::Component>();
    f.Add("handlerRef", &NcReceiver::_handlerRef);
    f.Add("onNotifyChanged", &NcReceiver::onNotifyChanged);
}

void NcReceiver::Start() {
    if (!_handlerRef) return;
    Notification* registry = Notification::Instance();
    if (!registry) throw std::runtime_error("an indicator needs the notification registry");
    NcHandler* handler = registry->Register(_handlerRef.Get(), this);
    // Unregister finds the list to leave through this reference.
    _handler = handler;
    // The registry reports only changes, so without this call the indicator would not learn the
    // current state.
    if (handler) NotifyChanged(handler, handler->Completed());
}

void NcReceiver::OnDestroy() {
    if (Notification* registry = Notification::Instance()) registry->Unregister(this);
}

// Actions bound in content run before the listeners added in code.
void NcReceiver::NotifyChanged(NcHandler* handler, bool completed) {
    onNotifyChanged.Invoke(completed);
    _onNotifyChanged.Invoke(this, handler, completed);
}

}  // namespace Qirv::Notification
