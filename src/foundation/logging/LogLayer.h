#pragma once
// LogLayer: the developer overlay over the in-memory log. It always shows
// the frame rate, the warning and error counts and the last network ping;
// its log button opens a panel of the newest records, filtered by level and
// tag, with optional id, time, frame and stack columns, a choice of how many
// rows to show and a copy button. Two small charts show the recent frame
// rates and pings, at most one at a time. Its widgets are set in content
// and call its handlers.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/text/Text.h"
#include "engine/ui/Dropdown.h"
#include "foundation/logging/FPSChart.h"
#include "foundation/logging/LogType.h"
#include "foundation/logging/PingChart.h"

namespace Qirv::Logging {

class LogLayer : public engine::Component {
public:
    static void Describe(engine::Fields<LogLayer>& f);

    void OnFPSClick();
    void OnPingClick();
    void OnLogTypeChanged(int index);
    void OnTagChanged(int index);
    void OnNumberChanged(int index);
    void OnToggleId(bool isOn);
    void OnToggleTime(bool isOn);
    void OnToggleFrame(bool isOn);
    void OnToggleStack(bool isOn);
    void OnLogClick();
    void OnCloseLogClick();
    void OnCopyClick();
    void OnWarningCount(int count);
    void OnErrorCount(int count);
    void OnNetworkPing(int milisec);
    void UpdateTags();
    void ShowLog();

    static std::string FormatValue_k(int milisec);
    static std::string FormatTime_hh_mm_ss_mi(int64_t timestamp);
    static std::string FormatTime_yymmdd_hh_mm_ss_mi(int64_t timestamp);

    /// One frame of the frame-rate measurement after `unscaledDelta` seconds.
    void Measure(float unscaledDelta);

    /// Where the copy button puts the text (the system clipboard by default).
    static inline std::function<void(const std::string&)> clipboardWriter;

    const std::vector<std::string>& AllTags() const { return _allTags; }
    int RowLimit() const { return _numOfROw; }
    LogType Level() const { return _logType; }
    const std::string& TagFilter() const { return _tag; }
    bool FpsChartShown() const { return _showFPSChart; }
    bool PingChartShown() const { return _showPingChart; }
    float Fps() const { return _fps; }

protected:
    void Start() override;
    void Update() override;

private:
    void ApplyCharts();
    static void SetText(engine::Ref<engine::Text>& text, const std::string& value);

    engine::Ref<engine::Object> _logUI;
    engine::Ref<engine::Text> _txtLog, _txtWarning, _txtError, _txtFPS, _txtPing;
    engine::Ref<FPSChart> _fpsChart;
    engine::Ref<PingChart> _pingChart;
    engine::Ref<engine::Dropdown> _ddTag, _ddNumber;
    bool _showId = true;
    bool _showTime = false, _showFrame = false, _showStack = false;
    bool _showFPSChart = false, _showPingChart = false;
    LogType _logType = LogType::All;
    std::string _tag;
    int _numOfROw = 50;
    std::vector<std::string> _allTags;
    std::vector<int> _allNumbers{50, 100, 150, 200, 250, 350};
    float _tick = 0, _deltaTime = 0, _msec = 0, _fps = 0;
    std::string _sb;
    std::string _sbLine;
};

}  // namespace Qirv::Logging
