#include "services/platform/Platform.h"

namespace Services {

namespace {

// A desktop has no notification shade: ids are handed out so that callers
// can keep and cancel them, and nothing is ever shown.
class DesktopNotifications : public LocalNotifications {
public:
    int Schedule(double, const std::string&, const std::string&, const NotificationLook&) override { return ++_last; }
    void Cancel(int) override {}

private:
    int _last = 0;
};

// No ping is sent from a desktop: every ping fails at once.
class DesktopPing : public PingService {
public:
    std::shared_ptr<PingRequest> Ping(const std::string&) override {
        auto r = std::make_shared<PingRequest>();
        r->isDone = true;
        r->time = -1;
        return r;
    }
};

// There is no platform account on a desktop: every sign-in fails.
class DesktopSignIn : public SignInService {
public:
    std::shared_ptr<SignInRequest> Authenticate() override {
        auto r = std::make_shared<SignInRequest>();
        r->isDone = true;
        r->success = false;
        return r;
    }
};

// A desktop keeps no list of installed applications.
class DesktopPackages : public InstalledPackages {
public:
    std::vector<std::string> List() override { return {}; }
};

template <class I, class D>
struct Slot {
    std::shared_ptr<I> current;
    I& Get() {
        if (!current) current = std::make_shared<D>();
        return *current;
    }
};

Slot<LocalNotifications, DesktopNotifications>& NotificationSlot() {
    static Slot<LocalNotifications, DesktopNotifications> s;
    return s;
}
Slot<PingService, DesktopPing>& PingSlot() {
    static Slot<PingService, DesktopPing> s;
    return s;
}
Slot<SignInService, DesktopSignIn>& SignInSlot() {
    static Slot<SignInService, DesktopSignIn> s;
    return s;
}
Slot<InstalledPackages, DesktopPackages>& PackageSlot() {
    static Slot<InstalledPackages, DesktopPackages> s;
    return s;
}

}  // namespace

namespace Platform {
void SetNotifications(std::shared_ptr<LocalNotifications> service) { NotificationSlot().current = std::move(service); }
void SetPing(std::shared_ptr<PingService> service) { PingSlot().current = std::move(service); }
void SetSignIn(std::shared_ptr<SignInService> service) { SignInSlot().current = std::move(service); }
void SetPackages(std::shared_ptr<InstalledPackages> service) { PackageSlot().current = std::move(service); }

LocalNotifications& Notifications() { return NotificationSlot().Get(); }
PingService& Ping() { return PingSlot().Get(); }
SignInService& SignIn() { return SignInSlot().Get(); }
InstalledPackages& Packages() { return PackageSlot().Get(); }
}  // namespace Platform

}  // namespace Services
