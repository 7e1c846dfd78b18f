/*
 * Measures connectivity in cycles: a routine sends one ping, waits frame by frame for its end,
 * folds the time into an average, reports a change of state and starts its successor. The
 * controller that woke last is the one Default returns. Listeners are plain pointers that the
 * controller does not own, so they must unregister before they are destroyed. Awake empties the
 * list, so register after it has run.
 */
#include "services/servers/NetworkController.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "services/platform/OnlineSettings.h"
#include "services/platform/Platform.h"

namespace {
engine::Ref<NetworkController>& Live() {
    static engine::Ref<NetworkController> live;
    return live;
}
}  // namespace

void NetworkController::Describe(engine::Fields<NetworkController>& f) {
    f.Base<engine::Component>();
    f.Add("_noWifiIndicator", &NetworkController::_noWifiIndicator);
    f.Add("_txtPing", &NetworkController::_txtPing);
}

NetworkController* NetworkController::Default() { return Live().Get(); }

std::vector<std::string> NetworkController::AwsPingIps() { return Services::OnlineSettings::PingAddresses(); }

void NetworkController::Awake() {
    if (_txtPing) _txtPing->GetObject()->SetActive(false);
    Live() = this;
    listeners.clear();
}

void NetworkController::Start() { StartRoutine(Settle()); }

engine::Routine NetworkController::Settle() { co_await engine::WaitSeconds(3.0); }

void NetworkController::OnDestroy() {
    // A newer controller may have taken over in its Awake; the test keeps the destruction of an
    // older one from clearing it.
    if (Live().Get() == this) Live() = nullptr;
}

void NetworkController::RegisterListener(INetworkListener* listener) {
    if (listener && std::find(listeners.begin(), listeners.end(), listener) == listeners.end())
        listeners.push_back(listener);
}

void NetworkController::UnregisterListener(INetworkListener* listener) {
    auto it = std::find(listeners.begin(), listeners.end(), listener);
    if (it != listeners.end()) listeners.erase(it);
}

engine::Routine NetworkController::CheckPing() {
    const double start = engine::Time::realtimeSinceStartup();
    const std::vector<std::string> addresses = AwsPingIps();
    std::shared_ptr<Services::PingRequest> ping;
    if (addresses.empty()) {
        // No address is set: the ping fails at once and nothing is sent.
        ping = std::make_shared<Services::PingRequest>();
        ping->isDone = true;
    } else {
        ping = Services::Platform::Ping().Ping(addresses[size_t(_curPingIp) % addresses.size()]);
    }
    const int count = addresses.empty() ? 6 : int(addresses.size());
    // The index moves on as soon as the ping is sent, so during the wait it already names the next
    // address. Three addresses give 0, 1, 2, 0; with none, it still cycles through 0 to 5.
    _curPingIp = (_curPingIp + 1) % count;

    int pingTime = 0;
    bool timedOut = false;
    while (!ping->isDone) {
        if ((engine::Time::realtimeSinceStartup() - start) * 1000.0 > PING_TIMED_OUT) {
            pingTime = PING_TIMED_OUT;
            timedOut = true;
            break;
        }
        co_await engine::EndOfFrame();
    }
    // A ping that ended with a time of zero or less counts as failed and is given the full timeout
    // value.
    if (!timedOut) pingTime = ping->time > 0 ? ping->time : PING_TIMED_OUT;

    // From an average of 100, a ping of 500 ms adds 60 and gives 160. The cast drops the fraction,
    // so a gap under 7 ms changes nothing. Starting at 0, seven timeouts in a row reach 20381, the
    // first value above LOW_CONNECTION_PING.
    _avgPing += int(double(pingTime - _avgPing) * 0.15);
    if (_txtPing) _txtPing->SetText(fmt::format("{}ms", _avgPing));

    // Testing the flag as well means listeners hear of a change once, not at each cycle. An
    // average of exactly 20000 counts as connected.
    if (_avgPing > LOW_CONNECTION_PING && _networkFlag) {
        _networkFlag = false;
        // Walks a copy, because a listener may register or unregister during the call and alter
        // the list. One removed in mid-round is still called.
        for (INetworkListener* l : std::vector<INetworkListener*>(listeners)) l->OnNetworkDisconnected();
        if (_noWifiIndicator) _noWifiIndicator->SetActive(true);
    } else if (_avgPing <= LOW_CONNECTION_PING && !_networkFlag) {
        _networkFlag = true;
        for (INetworkListener* l : std::vector<INetworkListener*>(listeners)) l->OnNetworkConnected();
        if (_noWifiIndicator) _noWifiIndicator->SetActive(false);
    }

    // The ping time is taken off the interval: 200 ms leaves a pause of about 0.4 s, and 600 ms or
    // more leaves none.
    _lastPause = std::max(0.0, double(PING_INTERVAL) - pingTime / 1000.0);
    co_await engine::WaitSeconds(_lastPause);
    StartRoutine(CheckPing());
}
