#pragma once
// Notification: the registry of conditions. It keeps one live condition per
// template name (a child of its own object, so it lives as long as the
// registry), re-evaluates them slowly in the background - one a frame,
// with a pause of `interval` seconds of real time between passes, so a
// paused game still updates its red dots - and tells a condition's
// receivers only when its result changes. One registry lives for the whole
// run (it survives scene loads); a copy in a later scene removes itself.

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/content/Template.h"
#include "engine/core/Component.h"

namespace Qirv::Notification {

class NcHandler;
class NcReceiver;

class Notification : public engine::Component {
public:
    enum class State { Waingting = 0, Execute = 1 };

    static void Describe(engine::Fields<Notification>& f);

    static Notification* Instance() { return _instance.Get(); }

    /// The live condition of the template's name, made from the template
    /// when there is none; `receiver` (may be null) is added to its list.
    /// Null when the template carries no condition.
    NcHandler* Register(const engine::Template* handlerObjRef, NcReceiver* receiver);
    /// The first live condition of that name, or null.
    NcHandler* GetHandler(std::string_view handlerName) const;
    void Add(NcHandler* handler, NcReceiver* receiver);
    /// Takes one registration of `receiver` off its condition's list.
    void Unregister(NcReceiver* receiver);
    /// Tells each receiver of the list, in order.
    static void Notify(const std::vector<engine::Ref<NcReceiver>>& receivers, NcHandler* handler, bool completed);

    /// The name a template's condition goes by.
    static std::string HandlerName(const engine::Template& tmpl);

    const std::vector<engine::Ref<NcHandler>>& Handlers() const { return _handlers; }
    std::vector<NcReceiver*> Receivers(NcHandler* handler) const;
    State CurrentState() const { return _state; }
    float Interval() const { return _interval; }
    void SetInterval(float seconds) { _interval = seconds; }
    std::vector<engine::Ref<engine::Template>>& StartingHandlers() { return _startingHandlersRef; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    engine::Routine RegisterStartingHandlers();

    static engine::Ref<Notification> _instance;
    float _interval = 0.1f;
    std::vector<engine::Ref<engine::Template>> _startingHandlersRef;
    std::unordered_map<engine::Ref<NcHandler>, std::vector<engine::Ref<NcReceiver>>> _receiversByHandler;
    std::vector<engine::Ref<NcHandler>> _handlers;
    size_t _index = 0;
    float _tick = 0;
    State _state = State::Waingting;
};

}  // namespace Qirv::Notification
