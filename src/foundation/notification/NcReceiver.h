#pragma once
// NcReceiver: an indicator's link to a condition. It names the condition's
// template; when it starts it registers with the registry and is told the
// condition's stored result at once, then again whenever it changes, until
// it is destroyed. Content binds onNotifyChanged to what shows the result
// (a red dot's SetActive); code listens to OnNotifyChanged.

#include "engine/content/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/ActionList.h"

namespace Qirv::Notification {

class NcHandler;

class NcReceiver : public engine::Component {
public:
    using OnNotifyChangedEvent = engine::Event<NcReceiver*, NcHandler*, bool>;

    static void Describe(engine::Fields<NcReceiver>& f);

    NcHandler* Handler() const { return _handler.Get(); }
    const engine::Ref<engine::Template>& HandlerRef() const { return _handlerRef; }
    void SetHandlerRef(engine::Ref<engine::Template> ref) { _handlerRef = std::move(ref); }

    /// Listeners take (this receiver, the condition, its result).
    OnNotifyChangedEvent& OnNotifyChanged() { return _onNotifyChanged; }
    /// The bound actions receive the result.
    engine::ActionList<bool> onNotifyChanged;

    /// Tells this receiver's listeners.
    void NotifyChanged(NcHandler* handler, bool completed);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::Template> _handlerRef;
    OnNotifyChangedEvent _onNotifyChanged;
    engine::Ref<NcHandler> _handler;
};

}  // namespace Qirv::Notification
