#pragma once
// Device services that do what the test tells them: notifications are
// recorded, pings and sign-ins finish when and how the test says, and the
// installed applications are a list the test fills.

#include <memory>
#include <string>
#include <vector>

#include "services/platform/Platform.h"

namespace servicetest {

struct ScriptedNotifications : Services::LocalNotifications {
    struct Scheduled {
        int id;
        double delay;
        std::string title, message;
        Services::NotificationLook look;
    };
    std::vector<Scheduled> scheduled;
    std::vector<int> cancelled;
    int nextId = 100;

    int Schedule(double delay, const std::string& title, const std::string& message,
                 const Services::NotificationLook& look) override {
        scheduled.push_back({nextId, delay, title, message, look});
        return nextId++;
    }
    void Cancel(int id) override { cancelled.push_back(id); }
};

struct ScriptedPing : Services::PingService {
    std::vector<std::string> addresses;
    std::vector<std::shared_ptr<Services::PingRequest>> requests;
    std::shared_ptr<Services::PingRequest> Ping(const std::string& address) override {
        addresses.push_back(address);
        requests.push_back(std::make_shared<Services::PingRequest>());
        return requests.back();
    }
    /// Finishes the latest ping with a round trip of `ms`.
    void Answer(int ms) {
        requests.back()->time = ms;
        requests.back()->isDone = true;
    }
};

struct ScriptedSignIn : Services::SignInService {
    int asked = 0;
    std::shared_ptr<Services::SignInRequest> last;
    std::shared_ptr<Services::SignInRequest> Authenticate() override {
        ++asked;
        last = std::make_shared<Services::SignInRequest>();
        return last;
    }
    void Finish(bool success, const std::string& userId = "") {
        last->success = success;
        last->userId = userId;
        last->isDone = true;
    }
};

struct ScriptedPackages : Services::InstalledPackages {
    std::vector<std::string> installed;
    std::vector<std::string> List() override { return installed; }
};

}  // namespace servicetest
