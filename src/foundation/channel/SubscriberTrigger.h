#pragma once
// SubscriberTrigger: listens on the scene's channels named in `chanels`
// and runs the actions bound to onPublished whenever one is published. It
// subscribes when it first runs and leaves when destroyed; the scene needs
// a Publisher by then.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/ActionList.h"
#include "foundation/channel/ISubscriber.h"

namespace Qirv::Subscription {

class Publisher;

class SubscriberTrigger : public engine::Component, public ISubscriber {
public:
    static void Describe(engine::Fields<SubscriberTrigger>& f);

    std::vector<std::string>& Chanels() { return _chanels; }
    engine::ActionList<>& OnPublishedActions() { return _onPublished; }

    /// Runs the bound actions; the channel and data are not passed on.
    void OnPublished(const std::string& chanel, const std::any& data) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::vector<std::string> _chanels;
    engine::ActionList<> _onPublished;
    engine::Ref<Publisher> _publisher;
};

}  // namespace Qirv::Subscription
