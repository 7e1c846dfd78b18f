#pragma once
// NetworkController: the connectivity monitor. Its ping loop pings the
// regional addresses in turn (a setting, empty as shipped), keeps a running
// average that moves 15% of the way to each ping time (a failed ping or one
// that takes over 30 s counts as 30 s), and tells its listeners when the
// average rises above 20 s (connection lost) or comes back under it. It
// starts out disconnected, so the first good ping announces "connected".
// Nothing in the game starts the loop; a scene that wants it calls CheckPing.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/text/Text.h"

class INetworkListener {
public:
    virtual ~INetworkListener() = default;
    virtual void OnNetworkConnected() = 0;
    virtual void OnNetworkDisconnected() = 0;
};

class NetworkController : public engine::Component {
public:
    static void Describe(engine::Fields<NetworkController>& f);

    static constexpr int PING_TIMED_OUT = 30000;
    static constexpr int LOW_CONNECTION_PING = 20000;
    static constexpr float PING_INTERVAL = 0.6f;

    static NetworkController* Default();
    /// The addresses pinged in turn.
    static std::vector<std::string> AwsPingIps();

    void RegisterListener(INetworkListener* listener);
    void UnregisterListener(INetworkListener* listener);
    /// One cycle of the ping loop; each cycle starts the next.
    engine::Routine CheckPing();

    bool Connected() const { return _networkFlag; }
    int AveragePing() const { return _avgPing; }
    int CurrentPingIndex() const { return _curPingIp; }
    /// The pause before the latest cycle's successor began (seconds).
    double LastPause() const { return _lastPause; }

    engine::Ref<engine::Object> _noWifiIndicator;
    engine::Ref<engine::Text> _txtPing;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine Settle();

    bool _networkFlag = false;
    std::vector<INetworkListener*> listeners;
    int _curPingIp = 0;
    int _avgPing = 0;
    double _lastPause = 0;
};
