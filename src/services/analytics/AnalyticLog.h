#pragma once
// AnalyticLog: the analytics logger. It marks itself ready to send once
// MAX_TIME seconds of real time have passed since it began to run; it
// sends nothing in this build. The latest one made is the instance.

#include <string>

#include "engine/core/Component.h"

class AnalyticLog : public engine::Component {
public:
    static void Describe(engine::Fields<AnalyticLog>& f);

    static AnalyticLog* Instance();
    static void Log(const std::string& msg) { (void)msg; }
    void SendLog() {}
    void LogMessage(const std::string& msg) { (void)msg; }

    bool Ready() const { return _send; }
    float MAX_TIME = 180.0f;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool _send = false;
    float _startTime = 0;
};
