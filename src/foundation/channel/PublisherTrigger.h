#pragma once
// PublisherTrigger: publishes its channel on the scene's Publisher when the
// map spot on its object is selected or, without one, when the button on
// its object is clicked. On an object with neither it does nothing.

#include <string>

#include "engine/core/Component.h"

namespace Qirv::Subscription {

class PublisherTrigger : public engine::Component {
public:
    static void Describe(engine::Fields<PublisherTrigger>& f);

    const std::string& Chanel() const { return _chanel; }
    void SetChanel(std::string chanel) { _chanel = std::move(chanel); }

protected:
    void Start() override;

private:
    void Publish();

    std::string _chanel;
};

}  // namespace Qirv::Subscription
