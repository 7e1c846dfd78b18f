#pragma once
// What the online services need of the device, as small interfaces of our
// own: local notifications, a network ping, the platform account and the
// list of installed applications. Each has a desktop default that says
// plainly what a desktop cannot do (it shows no notification, pings
// nothing, signs nobody in and knows no installed applications); a device
// build installs its own with the Set functions before the services start,
// and the tests install scripted ones. Answers that take time are polled:
// the service hands back a request whose fields it fills in later, and the
// caller looks at them on a later frame.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/TypeInfo.h"

namespace Services {

/// The look of a local notification.
struct NotificationLook {
    /// The application's icon as the large icon.
    bool appIconAsLarge = true;
    engine::Color smallIconColor{0.5f, 0.5f, 0.5f, 1.0f};
    std::string smallIcon = "crown";
};

class LocalNotifications {
public:
    virtual ~LocalNotifications() = default;
    /// Schedules a notification `delaySeconds` from now; its id.
    virtual int Schedule(double delaySeconds, const std::string& title, const std::string& message,
                         const NotificationLook& look) = 0;
    virtual void Cancel(int id) = 0;
};

/// One ping under way.
struct PingRequest {
    bool isDone = false;
    /// The round trip in milliseconds; 0 or less when it failed.
    int time = -1;
};

class PingService {
public:
    virtual ~PingService() = default;
    virtual std::shared_ptr<PingRequest> Ping(const std::string& address) = 0;
};

/// One sign-in under way.
struct SignInRequest {
    bool isDone = false;
    bool success = false;
    std::string userId;
};

class SignInService {
public:
    virtual ~SignInService() = default;
    /// Asks the platform to authenticate its local user.
    virtual std::shared_ptr<SignInRequest> Authenticate() = 0;
};

class InstalledPackages {
public:
    virtual ~InstalledPackages() = default;
    /// The package names of the installed applications, in the platform's order.
    virtual std::vector<std::string> List() = 0;
};

namespace Platform {
/// The services in use; null puts the desktop default back.
void SetNotifications(std::shared_ptr<LocalNotifications> service);
void SetPing(std::shared_ptr<PingService> service);
void SetSignIn(std::shared_ptr<SignInService> service);
void SetPackages(std::shared_ptr<InstalledPackages> service);

LocalNotifications& Notifications();
PingService& Ping();
SignInService& SignIn();
InstalledPackages& Packages();
}  // namespace Platform

}  // namespace Services
