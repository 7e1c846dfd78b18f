#pragma once
// Publisher: the scene's named channels. A button or map item publishes on
// a channel and whatever subscribed to it reacts, with no reference from
// one to the other. One per scene; the newest is Instance. Subscribing the
// same pair twice makes it called twice per publish.

#include <any>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "foundation/channel/ISubscriber.h"

namespace Qirv::Subscription {

class Publisher : public engine::Component {
public:
    static void Describe(engine::Fields<Publisher>& f);

    static Publisher* Instance() { return _instance.Get(); }

    void Subscribe(const std::string& chanel, ISubscriber* subcriber);
    void Add(const std::string& chanel, ISubscriber* subcriber) { Subscribe(chanel, subcriber); }
    /// Takes back one subscription of the pair; nothing when there is none.
    void Unsubscribe(const std::string& chanel, ISubscriber* subscriber);
    void Remove(const std::string& chanel, ISubscriber* subscriber) { Unsubscribe(chanel, subscriber); }
    /// Takes the subscriber off every channel it is on.
    void UnsubcribeAll(ISubscriber* subscriber);
    void RemoveAllChanel(ISubscriber* subscriber) { UnsubcribeAll(subscriber); }

    /// Tells the channel's subscribers, in the order they subscribed. Those
    /// that subscribe meanwhile wait for the next publish; those that leave
    /// meanwhile are not told.
    void Publish(const std::string& chanel, const std::any& data = {});

    const std::map<std::string, std::vector<ISubscriber*>>& SubscribersByChanel() const { return _subscribersByChanel; }
    const std::map<ISubscriber*, std::vector<std::string>>& ChanelsBySubscriber() const { return _chanelsBySubscriber; }

protected:
    void Awake() override { _instance = this; }

private:
    static engine::Ref<Publisher> _instance;
    std::map<std::string, std::vector<ISubscriber*>> _subscribersByChanel;
    std::map<ISubscriber*, std::vector<std::string>> _chanelsBySubscriber;
};

}  // namespace Qirv::Subscription
