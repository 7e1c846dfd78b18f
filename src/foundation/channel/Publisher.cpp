/*
 * Delivers published data to the subscribers of a named channel. Two maps hold each subscription,
 * one by channel for publishing and one by subscriber for leaving everything at once, and they
 * must change together. Subscribers are held as raw pointers and not owned, so each must
 * unsubscribe before it is destroyed.
 */
#include "foundation/channel/Publisher.h"

#include <algorithm>

namespace Qirv::Subscription {

engine::Ref<Publisher> Publisher::_instance;

void Publisher::Describe(engine::Fields<Publisher>& f) { f.Base<engine::Component>(); }

void Publisher::Subscribe(const std::string& chanel, ISubscriber* subcriber) {
    _subscribersByChanel[chanel].push_back(subcriber);
    _chanelsBySubscriber[subcriber].push_back(chanel);
}

namespace {
// Removes the first `value` of the list under `key`, and the list when it empties.
template <class Map, class K, class V>
void RemoveFirst(Map& map, const K& key, const V& value) {
    auto it = map.find(key);
    if (it == map.end()) return;
    auto& list = it->second;
    if (auto at = std::find(list.begin(), list.end(), value); at != list.end()) list.erase(at);
    if (list.empty()) map.erase(it);
}
}  // namespace

void Publisher::Unsubscribe(const std::string& chanel, ISubscriber* subscriber) {
    // The pair is looked up first, so an unknown one leaves both maps alone and a known one loses
    // exactly one entry in each.
    auto it = _subscribersByChanel.find(chanel);
    if (it == _subscribersByChanel.end() ||
        std::find(it->second.begin(), it->second.end(), subscriber) == it->second.end())
        return;
    RemoveFirst(_subscribersByChanel, chanel, subscriber);
    RemoveFirst(_chanelsBySubscriber, subscriber, chanel);
}

void Publisher::UnsubcribeAll(ISubscriber* subscriber) {
    auto it = _chanelsBySubscriber.find(subscriber);
    if (it == _chanelsBySubscriber.end()) return;
    // A copy is needed because Unsubscribe erases from this very list and drops it once empty. A
    // channel subscribed twice is in the copy twice, so both subscriptions go.
    std::vector<std::string> chanels = it->second;
    for (const std::string& chanel : chanels) Unsubscribe(chanel, subscriber);
}

void Publisher::Publish(const std::string& chanel, const std::any& data) {
    auto it = _subscribersByChanel.find(chanel);
    if (it == _subscribersByChanel.end()) return;
    // Walk a copy: a subscriber may leave or join while it is told.
    const std::vector<ISubscriber*> snapshot = it->second;
    for (ISubscriber* s : snapshot) {
        // Looked up again for each subscriber, since the previous callback may have changed or
        // erased the list. If A, B and C subscribed and A removes B, B is skipped and C is still
        // told.
        auto live = _subscribersByChanel.find(chanel);
        if (live == _subscribersByChanel.end()) return;
        if (std::find(live->second.begin(), live->second.end(), s) == live->second.end()) continue;
        s->OnPublished(chanel, data);
    }
}

}  // namespace Qirv::Subscription
