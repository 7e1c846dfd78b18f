/*
 * Ties a component's life to its channel subscriptions: Start joins the channels, OnDestroy leaves
 * them, and each publish in between invokes the bound actions.
 */
#include "foundation/channel/SubscriberTrigger.h"

#include <stdexcept>

#include "foundation/channel/Publisher.h"

namespace Qirv::Subscription {

void SubscriberTrigger::Describe(engine::Fields<SubscriberTrigger>& f) {
    f.Base<engine::Component>();
    f.Add("chanels", &SubscriberTrigger::_chanels);
    f.Add("onPublished", &SubscriberTrigger::_onPublished);
}

void SubscriberTrigger::Start() {
    Publisher* publisher = Publisher::Instance();
    if (!publisher) throw std::runtime_error("a subscriber trigger needs the scene's Publisher");
    // Kept so that OnDestroy leaves the Publisher joined here, even if a newer one has become the
    // Instance.
    _publisher = publisher;
    for (const std::string& chanel : _chanels)
        if (!chanel.empty()) publisher->Subscribe(chanel, this);
}

void SubscriberTrigger::OnDestroy() {
    Publisher* publisher = _publisher.Get();
    if (!publisher) return;
    // Mirrors the loop in Start, so the list must still hold the same names; one listed twice was
    // subscribed twice and is taken back twice.
    for (const std::string& chanel : _chanels)
        if (!chanel.empty()) publisher->Unsubscribe(chanel, this);
}

void SubscriberTrigger::OnPublished(const std::string&, const std::any&) { _onPublished.Invoke(); }

}  // namespace Qirv::Subscription
