#pragma once

#include <any>
#include <string>

namespace Qirv::Subscription {

/// Something that listens on named channels of the scene's Publisher.
class ISubscriber {
public:
    virtual ~ISubscriber() = default;
    virtual void OnPublished(const std::string& chanel, const std::any& data) = 0;
};

}  // namespace Qirv::Subscription
