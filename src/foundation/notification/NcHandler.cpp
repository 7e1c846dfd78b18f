/*
 * Combines a condition's own test with the stored results of its sub-conditions and reports
 * whether the outcome changed. Start registers the sub-conditions and keeps a share of each one's
 * result, which Evaluate later reads without evaluating them again. A sub-condition's change
 * therefore shows here at the next evaluation of this condition.
 */
#include "foundation/notification/NcHandler.h"

#include <stdexcept>

#include "foundation/notification/Notification.h"

namespace Qirv::Notification {

void DescribeEnum(engine::EnumFields<NcHandler::SubHandlerMode>& e) {
    e("Any", NcHandler::SubHandlerMode::Any)("All", NcHandler::SubHandlerMode::All);
}

void NcHandler::Describe(engine::Fields<NcHandler>& f) {
    f.Base<engine::Component>();
    f.Add("allowToggle", &NcHandler::_allowToggle);
    f.Add("subHandlerMode", &NcHandler::_subHandlerMode);
    f.Add("subHandlersRef", &NcHandler::_subHandlersRef);
}

// Leaves out sub-conditions that are gone, although Evaluate still counts their last results.
std::vector<NcHandler*> NcHandler::SubHandlers() const {
    std::vector<NcHandler*> out;
    for (const Sub& s : _subHandlers)
        if (NcHandler* h = s.handler.Get()) out.push_back(h);
    return out;
}

void NcHandler::Start() {
    for (const auto& ref : _subHandlersRef) {
        if (!ref) continue;
        Notification* registry = Notification::Instance();
        if (!registry) throw std::runtime_error("a condition with sub-conditions needs the notification registry");
        if (NcHandler* sub = registry->Register(ref.Get(), nullptr)) _subHandlers.push_back({sub, sub->_lastCompleted});
    }
    OnStart();
}

bool NcHandler::Evaluate() {
    // Once latched, OnProcess is no longer called.
    if (!_allowToggle && *_lastCompleted) return false;
    bool own = OnProcess();
    bool sub;
    // The starting values are neutral: without sub-conditions, either mode yields the condition's
    // own result.
    if (_subHandlerMode == SubHandlerMode::Any) {
        sub = false;
        for (const Sub& s : _subHandlers) sub = sub || *s.stored;
    } else {
        sub = true;
        for (const Sub& s : _subHandlers) sub = sub && *s.stored;
    }
    // The default OnProcess returns true, which decides Any mode alone but leaves All mode to the
    // sub-conditions.
    bool result = _subHandlerMode == SubHandlerMode::Any ? (own || sub) : (own && sub);
    if (result == *_lastCompleted) return false;
    *_lastCompleted = result;
    return true;
}

}  // namespace Qirv::Notification
