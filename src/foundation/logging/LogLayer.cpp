/*
 * Feeds the overlay's widgets from two sides: the store pushes warning counts, error counts and
 * pings through listeners set in Start, while Update measures the frame rate. The record panel is
 * pulled instead: ShowLog rebuilds its whole text from the store when the panel opens or a filter,
 * row count or column changes, so records logged in between do not appear by themselves. The
 * dropdown handlers receive indices into the same lists that fill the dropdowns. Most widgets may
 * be absent and are checked before use.
 */
#include "foundation/logging/LogLayer.h"

#include <cmath>
#include <ctime>

#include <fmt/format.h>

#include "engine/core/World.h"
#include "engine/platform/Clipboard.h"
#include "engine/text/Utf8.h"
#include "foundation/logging/Log.h"
#include "foundation/logging/LogManager.h"

namespace Qirv::Logging {

namespace {
// Milliseconds from 0001-01-01 to 1970-01-01.
constexpr int64_t kEpochFromYearOne = 62135596800000LL;

// The store's stamps are local time already: break them down without a zone.
std::tm BreakDown(int64_t timestamp, int& millis) {
    int64_t ms = timestamp - kEpochFromYearOne;
    // Division rounds toward zero, so negative values are shifted to round down and keep millis
    // within 0 to 999: -1 ms gives second -1 and 999 ms, not second 0 and -1 ms.
    int64_t secs = ms >= 0 ? ms / 1000 : (ms - 999) / 1000;
    millis = int(ms - secs * 1000);
    std::time_t t = std::time_t(secs);
    std::tm out{};
    gmtime_r(&t, &out);
    return out;
}

/// The first `count` characters of a text: whole characters, never half of one.
std::string_view FirstCharacters(std::string_view text, size_t count) {
    size_t end = 0;
    // Next moves end past one whole character, so end stays on a character boundary; a shorter
    // text comes back complete.
    for (size_t n = 0; n < count && end < text.size(); ++n) engine::utf8::Next(text, end);
    return text.substr(0, end);
}
}  // namespace

void LogLayer::Describe(engine::Fields<LogLayer>& f) {
    f.Base<engine::Component>().Name("LogLayer");
    f.Add("logUI", &LogLayer::_logUI).Required();
    f.Add("txtLog", &LogLayer::_txtLog).Required();
    f.Add("txtWarning", &LogLayer::_txtWarning);
    f.Add("txtError", &LogLayer::_txtError);
    f.Add("txtFPS", &LogLayer::_txtFPS);
    f.Add("txtPing", &LogLayer::_txtPing);
    f.Add("fpsChart", &LogLayer::_fpsChart);
    f.Add("pingChart", &LogLayer::_pingChart);
    f.Add("ddTag", &LogLayer::_ddTag);
    f.Add("ddNumber", &LogLayer::_ddNumber);
    f.Action("OnFPSClick", &LogLayer::OnFPSClick);
    f.Action("OnPingClick", &LogLayer::OnPingClick);
    f.Action("OnLogTypeChanged", &LogLayer::OnLogTypeChanged);
    f.Action("OnTagChanged", &LogLayer::OnTagChanged);
    f.Action("OnNumberChanged", &LogLayer::OnNumberChanged);
    f.Action("OnToggleId", &LogLayer::OnToggleId);
    f.Action("OnToggleTime", &LogLayer::OnToggleTime);
    f.Action("OnToggleFrame", &LogLayer::OnToggleFrame);
    f.Action("OnToggleStack", &LogLayer::OnToggleStack);
    f.Action("OnLogClick", &LogLayer::OnLogClick);
    f.Action("OnCloseLogClick", &LogLayer::OnCloseLogClick);
    f.Action("OnCopyClick", &LogLayer::OnCopyClick);
}

void LogLayer::SetText(engine::Ref<engine::Text>& text, const std::string& value) {
    if (auto* t = text.Get()) t->SetText(value);
}

void LogLayer::Start() {
    LogManager& store = LogManager::Instance();
    store.AddWaringCountListener([this](int c) { OnWarningCount(c); }, this);
    store.AddErrorCountListener([this](int c) { OnErrorCount(c); }, this);
    store.AddNetworkPingListener([this](int ms) { OnNetworkPing(ms); }, this);
    ApplyCharts();
    // The options are filled from _allNumbers in order, because OnNumberChanged uses the chosen
    // index to read that same list.
    if (auto* dd = _ddNumber.Get()) {
        dd->options.clear();
        for (int n : _allNumbers) dd->options.push_back(engine::DropdownOption{std::to_string(n)});
        dd->RefreshShownValue();
    }
}

void LogLayer::Update() { Measure(float(engine::World::Current().UnscaledDeltaTime())); }

void LogLayer::Measure(float unscaledDelta) {
    // A running average that moves a tenth of the way to each new frame time: from 0.020 s, a
    // 0.030 s frame gives 0.021 s. If the 0.4 s period ends there, the text shows 48 and the chart
    // gets about 47.6.
    _deltaTime += (unscaledDelta - _deltaTime) * 0.1f;
    _tick += unscaledDelta;
    if (_tick >= 0.4f) {
        _tick = 0;
        _msec = _deltaTime * 1000;
        _fps = _deltaTime > 0 ? 1 / _deltaTime : 0;
        SetText(_txtFPS, fmt::format("{}", int64_t(std::lround(_fps))));
        if (auto* chart = _fpsChart.Get()) chart->Add(_fps);
    }
}

void LogLayer::ApplyCharts() {
    if (auto* c = _fpsChart.Get()) c->GetObject()->SetActive(_showFPSChart);
    if (auto* c = _pingChart.Get()) c->GetObject()->SetActive(_showPingChart);
}

void LogLayer::OnFPSClick() {
    // Hiding the other chart first keeps at most one visible; a click on the chart already shown
    // hides it.
    if (_showPingChart) _showPingChart = false;
    _showFPSChart = !_showFPSChart;
    ApplyCharts();
}

void LogLayer::OnPingClick() {
    if (_showFPSChart) _showFPSChart = false;
    _showPingChart = !_showPingChart;
    ApplyCharts();
}

void LogLayer::OnLogTypeChanged(int index) {
    // The index is cast straight to the level, so the order of the widget's options must match the
    // values of LogType.
    _logType = LogType(index);
    ShowLog();
}

void LogLayer::OnTagChanged(int index) {
    // Index 0 is the blank entry put there by UpdateTags, which means no tag filter; an index out
    // of range has the same effect.
    _tag = index >= 0 && size_t(index) < _allTags.size() ? _allTags[size_t(index)] : std::string();
    ShowLog();
}

void LogLayer::OnNumberChanged(int index) {
    // An index out of range keeps the previous row count, but the text is still rebuilt.
    if (index >= 0 && size_t(index) < _allNumbers.size()) _numOfROw = _allNumbers[size_t(index)];
    ShowLog();
}

void LogLayer::OnToggleId(bool isOn) {
    _showId = isOn;
    ShowLog();
}
void LogLayer::OnToggleTime(bool isOn) {
    _showTime = isOn;
    ShowLog();
}
void LogLayer::OnToggleFrame(bool isOn) {
    _showFrame = isOn;
    ShowLog();
}
void LogLayer::OnToggleStack(bool isOn) {
    _showStack = isOn;
    ShowLog();
}

void LogLayer::OnLogClick() {
    // Tags and text are brought up to date before the panel is activated, so it opens with current
    // content.
    UpdateTags();
    ShowLog();
    if (auto* ui = _logUI.Get()) ui->SetActive(true);
}

void LogLayer::OnCloseLogClick() {
    if (auto* ui = _logUI.Get()) ui->SetActive(false);
}

void LogLayer::OnCopyClick() {
    auto* t = _txtLog.Get();
    if (!t) return;
    if (clipboardWriter)
        clipboardWriter(t->GetText());
    else
        engine::platform::SetClipboardText(t->GetText());
}

void LogLayer::OnWarningCount(int count) { SetText(_txtWarning, std::to_string(count)); }
void LogLayer::OnErrorCount(int count) { SetText(_txtError, std::to_string(count)); }

void LogLayer::OnNetworkPing(int milisec) {
    SetText(_txtPing, FormatValue_k(milisec));
    if (auto* chart = _pingChart.Get()) chart->Add(float(milisec));
}

void LogLayer::UpdateTags() {
    // The blank entry goes first and the dropdown copies this list in order, so that OnTagChanged
    // can use the option index directly.
    _allTags.assign(1, std::string());
    for (const std::string& t : LogManager::Instance().Tags()) _allTags.push_back(t);
    if (auto* dd = _ddTag.Get()) {
        dd->options.clear();
        for (const std::string& t : _allTags) dd->options.push_back(engine::DropdownOption{t});
        dd->RefreshShownValue();
    }
}

void LogLayer::ShowLog() {
    _sb.clear();
    const auto& logs = LogManager::Instance().GetAllLogs();
    int lines = 0;
    // Walks from the newest record back so that the limit drops the oldest ones. Records that fail
    // a filter do not count towards it.
    for (auto it = logs.rbegin(); it != logs.rend() && lines < _numOfROw + 1; ++it) {
        const LogModel& m = *it;
        if (_logType != LogType::All && _logType != m._type) continue;
        if (!_tag.empty() && _tag != m._tag) continue;
        _sbLine = " ";
        bool flagged = m._type == LogType::Warning || m._type == LogType::Error;
        if (m._type == LogType::Warning) _sbLine += "<color=#CD6600>";
        if (m._type == LogType::Error) _sbLine += "<color=#CA5555FF>";
        if (_showId) _sbLine += fmt::format("{:<6} ", m._id);
        if (_showTime) _sbLine += FormatTime_hh_mm_ss_mi(m._timestamp) + " ";
        if (_showFrame) _sbLine += fmt::format("{} ", m._frameTime);
        if (_showStack) {
            if (!m._stackFrames.empty()) {
                // The first stored frame is the innermost one kept, the nearest to the logging
                // call.
                const LogFrame& f = m._stackFrames.front();
                _sbLine += fmt::format("{}::{}({})", f._reflectedTypeName, f._function, f._line);
            }
            _sbLine += ' ';
        }
        // Colours without a tag of their own are written plain, with no stray closing tag.
        std::string colour = m._color == LogColor::Default ? std::string() : Log::_Color2String(m._color);
        _sbLine += colour;
        _sbLine += FirstCharacters(m._log, 250);
        if (!colour.empty()) _sbLine += "</color>";
        // The record's own colour is nested inside the level's colour, so its tag is closed first
        // and this one last.
        if (flagged) _sbLine += "</color>";
        _sbLine += '\n';
        // Inserting at the front turns the backward walk round: the newest record ends up on the
        // bottom line.
        _sb.insert(0, _sbLine);
        ++lines;
    }
    SetText(_txtLog, _sb);
}

// Up to 1000 the number is written as it is. Above that, 1250 gives 13 tenths and "1.3k", and 1040
// gives 10 tenths and "1k". Above 10000 the rest is cut off, not rounded: 12900 gives "12k".
std::string LogLayer::FormatValue_k(int milisec) {
    if (milisec > 10000) return std::to_string(milisec / 1000) + "k";
    if (milisec > 1000) {
        // One decimal at most, rounded half away from zero, a zero tenth dropped.
        long tenths = std::lround(double(milisec) / 100.0);
        if (tenths % 10 == 0) return std::to_string(tenths / 10) + "k";
        return fmt::format("{}.{}k", tenths / 10, tenths % 10);
    }
    return std::to_string(milisec);
}

std::string LogLayer::FormatTime_hh_mm_ss_mi(int64_t timestamp) {
    int ms = 0;
    std::tm t = BreakDown(timestamp, ms);
    return fmt::format("{:02}:{:02}:{:02} {:03}", t.tm_hour, t.tm_min, t.tm_sec, ms);
}

std::string LogLayer::FormatTime_yymmdd_hh_mm_ss_mi(int64_t timestamp) {
    int ms = 0;
    std::tm t = BreakDown(timestamp, ms);
    // tm_year counts from 1900 and tm_mon from 0, hence the additions. 5 March 2024, 07:08:09 and
    // 10 ms reads "2024:03:05 07:08:09 010".
    return fmt::format("{:03}:{:02}:{:02} {:02}:{:02}:{:02} {:03}", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday,
                       t.tm_hour, t.tm_min, t.tm_sec, ms);
}

}  // namespace Qirv::Logging
