#pragma once

#include <string>
#include <typeinfo>

/// Something that can be run once.
class IRunnableAction {
public:
    virtual ~IRunnableAction() = default;
    virtual void Run() = 0;
};

namespace Qirv::PlayFab {

/// One change the back end asks of the player's local records, applied by
/// Run. Actions of the same class on the same id are equal.
class ServerAction : public IRunnableAction {
public:
    explicit ServerAction(std::string id) : Id(std::move(id)) {}

    std::string Id;

    void Run() override {}
    virtual bool Equals(const ServerAction& action) const { return typeid(*this) == typeid(action) && Id == action.Id; }
};

}  // namespace Qirv::PlayFab
