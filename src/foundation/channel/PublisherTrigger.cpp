/*
 * Turns a selection or click on its object into a publish on one channel, binding the listener
 * once in Start.
 */
#include "foundation/channel/PublisherTrigger.h"

#include <stdexcept>

#include "engine/ui/Button.h"
#include "foundation/channel/Publisher.h"
#include "foundation/ui/SlideViewChild.h"

namespace Qirv::Subscription {

void PublisherTrigger::Describe(engine::Fields<PublisherTrigger>& f) {
    f.Base<engine::Component>();
    f.Add("chanel", &PublisherTrigger::_chanel);
}

void PublisherTrigger::Start() {
    // The two are alternatives: an object with both a spot and a button listens to the spot alone.
    if (auto* spot = GetComponent<Qirv::UI::SlideViewChild>())
        spot->onSelect.AddListener(this, [this] { Publish(); });
    else if (auto* button = GetComponent<engine::Button>())
        button->onClick.AddListener(this, [this] { Publish(); });
}

void PublisherTrigger::Publish() {
    // Fetched at each publish, not kept from Start, so the Publisher only has to exist by the time
    // of the event. Subscribers receive an empty std::any.
    Publisher* publisher = Publisher::Instance();
    if (!publisher) throw std::runtime_error("a publisher trigger needs the scene's Publisher");
    publisher->Publish(_chanel);
}

}  // namespace Qirv::Subscription
