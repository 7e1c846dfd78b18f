/*
 * Holds one live instance of each condition and polls them in turn. Register finds or creates a
 * condition by name and records its receiver; Update waits out the interval, then evaluates one
 * condition per frame and tells its receivers if the result changed. The list of conditions and
 * the map of receivers are filled together by Add, so each polled condition has a receiver list,
 * possibly empty.
 */
#include "foundation/notification/Notification.h"

#include <algorithm>

#include "engine/content/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "foundation/notification/NcHandler.h"
#include "foundation/notification/NcReceiver.h"

namespace Qirv::Notification {

engine::Ref<Notification> Notification::_instance;

void Notification::Describe(engine::Fields<Notification>& f) {
    f.Base<engine::Component>();
    f.Add("interval", &Notification::_interval);
    f.Add("startingHandlersRef", &Notification::_startingHandlersRef);
}

void Notification::Awake() {
    // A second registry removes its own object and leaves the first in charge.
    if (Notification* live = _instance.Get(); live && live != this) {
        engine::Object::Destroy(GetObject());
        return;
    }
    _instance = this;
    engine::Object::DontDestroyOnLoad(GetObject());
}

void Notification::Start() {
    // Keeps a duplicate that reaches Start from registering conditions.
    if (_instance.Get() == this) StartRoutine(RegisterStartingHandlers());
}

engine::Routine Notification::RegisterStartingHandlers() {
    // The routine runs over several frames, one template per frame, so it walks its own copy of
    // the list.
    const std::vector<engine::Ref<engine::Template>> starting = _startingHandlersRef;
    for (const auto& tmpl : starting) {
        if (tmpl) Register(tmpl.Get(), nullptr);
        co_await engine::EndOfFrame();
    }
}

// Keeps the part after the last slash: "ui/red/Mail" becomes "Mail". Templates that share this
// last part also share one condition.
std::string Notification::HandlerName(const engine::Template& tmpl) {
    const std::string& name = tmpl.AssetName();
    size_t slash = name.rfind('/');
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

// Conditions that are gone are skipped, so registering their template again creates a new
// instance.
NcHandler* Notification::GetHandler(std::string_view handlerName) const {
    for (const auto& ref : _handlers)
        if (NcHandler* h = ref.Get(); h && h->GetObject()->Name() == handlerName) return h;
    return nullptr;
}

NcHandler* Notification::Register(const engine::Template* handlerObjRef, NcReceiver* receiver) {
    if (!handlerObjRef) return nullptr;
    std::string name = HandlerName(*handlerObjRef);
    NcHandler* handler = GetHandler(name);
    if (!handler) {
        engine::Object* instance = engine::Instantiate(handlerObjRef, GetObject(), false);
        if (!instance) return nullptr;
        handler = instance->GetComponent<NcHandler>();
        if (!handler) {
            engine::log::Warn("notification", "template '{}' carries no condition", handlerObjRef->AssetName());
            // Removes the useless copy, so that a failed registration leaves nothing under the
            // registry.
            engine::Object::Destroy(instance);
            return nullptr;
        }
        // GetHandler searches by object name, so this is what lets the next Register with the same
        // template reuse the instance.
        instance->SetName(name);
    }
    Add(handler, receiver);
    return handler;
}

void Notification::Add(NcHandler* handler, NcReceiver* receiver) {
    // Creates the list even when there is no receiver, as for starting conditions and
    // sub-conditions.
    auto& list = _receiversByHandler[engine::Ref<NcHandler>(handler)];
    if (receiver) list.emplace_back(receiver);
    if (std::find(_handlers.begin(), _handlers.end(), engine::Ref<NcHandler>(handler)) == _handlers.end())
        _handlers.emplace_back(handler);
}

// Only the receiver leaves; its condition stays registered and is still evaluated, even with an
// empty list.
void Notification::Unregister(NcReceiver* receiver) {
    if (!receiver) return;
    NcHandler* handler = receiver->Handler();
    if (!handler) return;
    auto it = _receiversByHandler.find(engine::Ref<NcHandler>(handler));
    if (it == _receiversByHandler.end()) return;
    auto& list = it->second;
    if (auto at = std::find(list.begin(), list.end(), engine::Ref<NcReceiver>(receiver)); at != list.end())
        list.erase(at);
}

std::vector<NcReceiver*> Notification::Receivers(NcHandler* handler) const {
    std::vector<NcReceiver*> out;
    auto it = _receiversByHandler.find(engine::Ref<NcHandler>(handler));
    if (it == _receiversByHandler.end()) return out;
    for (const auto& r : it->second)
        if (NcReceiver* live = r.Get()) out.push_back(live);
    return out;
}

void Notification::Notify(const std::vector<engine::Ref<NcReceiver>>& receivers, NcHandler* handler, bool completed) {
    for (const auto& r : receivers)
        if (NcReceiver* live = r.Get()) live->NotifyChanged(handler, completed);
}

void Notification::Update() {
    if (_instance.Get() != this) return;
    if (_state == State::Waingting) {
        // Unscaled time keeps the polling going while game time is slowed or stopped.
        _tick += float(engine::World::Current().UnscaledDeltaTime());
        if (_tick >= _interval) {
            _tick = 0;
            // Evaluation begins on the next frame. With three conditions a pass takes three
            // frames, plus one more to return to waiting.
            _state = State::Execute;
        }
        return;
    }
    // The size is read anew each frame, so a condition added during a pass is still reached in
    // that pass.
    if (_index >= _handlers.size()) {
        _state = State::Waingting;
        _index = 0;
        return;
    }
    engine::Ref<NcHandler> ref = _handlers[_index];
    if (NcHandler* handler = ref.Get()) {
        // A copy: a receiver told now may leave or join the list.
        std::vector<engine::Ref<NcReceiver>> receivers = _receiversByHandler[ref];
        // The new result is stored before anyone is told, so a receiver that joins during Notify,
        // and is not in the copy, still reads it in its own Start.
        if (handler->Evaluate()) Notify(receivers, handler, handler->Completed());
    }
    // A condition that is gone uses up its frame as well.
    ++_index;
}

}  // namespace Qirv::Notification
