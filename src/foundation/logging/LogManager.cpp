/*
 * Funnels each record, whether it comes from game code through AddLog or from the engine's sink,
 * into Append, which numbers and stamps it, stores it, tells the listeners and then writes the
 * console line if one is wanted. The filters and the text rendering only read the stored list.
 * Console output passes through one replaceable writer that lives outside the store, so SetConsole
 * works before any store exists.
 */
#include "foundation/logging/LogManager.h"

#include <cctype>
#include <chrono>
#include <ctime>
#include <iostream>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "foundation/logging/LogContentType.h"

namespace Qirv::Logging {

namespace {

// Built on the first call, so it is ready even for code that logs while other statics are still
// being initialised.
LogManager::ConsoleWriter& Console() {
    static LogManager::ConsoleWriter writer = [](bool warning, const std::string& line) {
        (warning ? std::cerr : std::cout) << line << '\n';
    };
    return writer;
}

// A string of nothing but white space gives an empty result. The casts matter: isspace is
// undefined for negative values, which a plain char can hold for bytes above 127.
std::string Trim(std::string_view s) {
    size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
    return std::string(s.substr(b, e - b));
}

std::string Lower(std::string s) {
    for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Milliseconds from 0001-01-01 to 1970-01-01.
constexpr int64_t kEpochFromYearOne = 62135596800000LL;

}  // namespace

LogManager& LogManager::Instance() {
    if (!_instance) {
        // Assigned before the sink is connected, so code reached from there that asks for Instance
        // gets this store. The constructor is private, which rules out make_unique.
        _instance.reset(new LogManager());
        _instance->ConnectEngineLog();
    }
    return *_instance;
}

bool LogManager::HasInstance() { return bool(_instance); }

void LogManager::SetConsole(ConsoleWriter writer) { Console() = std::move(writer); }

void LogManager::ConnectEngineLog() {
    // A second sink would file every engine line twice.
    if (_engineSink >= 0) return;
    _engineSink = engine::log::AddSink([this](engine::LogLevel level, std::string_view tag, std::string_view text) {
        if (_inEngineSink) return;  // a listener that logs to the engine must not loop
        _inEngineSink = true;
        // Any engine level other than Info and Warning is filed, and counted, as an error.
        LogType type = level == engine::LogLevel::Info      ? LogType::Info
                       : level == engine::LogLevel::Warning ? LogType::Warning
                                                            : LogType::Error;
        LogModel m;
        m._type = type;
        m._tag = std::string(tag);
        m._log = std::string(text) + " ";
        // The engine has printed the line already: no second echo.
        Append(std::move(m), false);
        _inEngineSink = false;
    });
}

void LogManager::AddLog(bool printConsole, int frameBattle, const std::vector<LogFrame>& logFrames, LogType type,
                        LogColor color, std::string_view tag, std::string_view log) {
    LogModel m;
    m._frameBattle = frameBattle;
    m._color = color;
    m._type = type;
    m._tag = std::string(tag);
    m._log = std::string(log) + " ";
    m._stackFrames = logFrames;
    // The echo rule for warnings and errors sits here and not in Append, because engine lines go
    // to Append directly and must stay silent whatever their level.
    Append(std::move(m), printConsole || type == LogType::Warning || type == LogType::Error);
}

void LogManager::AddLog(const std::vector<LogFrame>& logFrames, LogType type, LogColor color, std::string_view tag,
                        std::string_view log) {
    AddLog(false, 0, logFrames, type, color, tag, log);
}

void LogManager::AddLog(bool printConsole, const std::vector<LogFrame>& logFrames, LogType type, LogColor color,
                        std::string_view tag, std::string_view log) {
    AddLog(printConsole, 0, logFrames, type, color, tag, log);
}

void LogManager::Append(LogModel m, bool printConsole) {
    m._id = ++_sId;
    // With no current world the frame time stays 0.
    if (auto* w = engine::World::CurrentOrNull()) m._frameTime = int(w->FrameCount());
    m._timestamp = Timestamp();
    // The counts, the list and the tags are all updated before the first event, so a listener that
    // queries the store finds this record included.
    if (m._type == LogType::Error) ++_errorCount;
    if (m._type == LogType::Warning) ++_warningCount;
    _logModels.push_back(std::move(m));
    // Listeners may log in turn and grow the list: work from a copy.
    LogModel record = _logModels.back();
    AddTag(record._tag);
    _onLogAdded.Invoke(record);
    // The count is read at this moment, so it already includes warnings that a listener logged
    // during the event above.
    if (record._type == LogType::Warning) _onLogWarningCount.Invoke(_warningCount);
    if (record._type == LogType::Error) _onLogErrorCount.Invoke(_errorCount);
    if (_onEditorLogAdded) _onEditorLogAdded->Invoke(record);
    if (printConsole) PrintConsole(record);
}

void LogManager::AddPing(int milisec) { _onLogNetworkPing.Invoke(milisec); }

engine::ListenerId LogManager::AddListener(ModelListener listener, const engine::Handle* owner) {
    return _onLogAdded.Add(owner, std::move(listener));
}
void LogManager::RemoveListener(engine::ListenerId id) { _onLogAdded.Remove(id); }
engine::ListenerId LogManager::AddWaringCountListener(IntListener listener, const engine::Handle* owner) {
    return _onLogWarningCount.Add(owner, std::move(listener));
}
void LogManager::RemoveWaringCountListener(engine::ListenerId id) { _onLogWarningCount.Remove(id); }
engine::ListenerId LogManager::AddErrorCountListener(IntListener listener, const engine::Handle* owner) {
    return _onLogErrorCount.Add(owner, std::move(listener));
}
void LogManager::RemoveErrorCountListener(engine::ListenerId id) { _onLogErrorCount.Remove(id); }
engine::ListenerId LogManager::AddNetworkPingListener(IntListener listener, const engine::Handle* owner) {
    return _onLogNetworkPing.Add(owner, std::move(listener));
}
void LogManager::RemoveNetworkPingListener(engine::ListenerId id) { _onLogNetworkPing.Remove(id); }

// The event object exists only while a listener is attached, and its presence is what
// HasEditorListener reports. A new listener is accepted again after RemoveEditorListener.
void LogManager::AddEditorListener(ModelListener listener) {
    if (_onEditorLogAdded) return;
    _onEditorLogAdded = std::make_unique<OnLogAdded>();
    _onEditorLogAdded->Add(std::move(listener));
}

void LogManager::RemoveEditorListener() { _onEditorLogAdded.reset(); }

// Raises no event: listeners learn of the reset by asking the store or from the next record.
void LogManager::Clear() {
    _logModels.clear();
    _tags.clear();
    _warningCount = 0;
    _errorCount = 0;
}

std::string LogManager::GetString(int flags) const {
    // Goes straight to the console writer and not through AddLog, so rendering the log adds no
    // record to it.
    Console()(false, fmt::format("Generate string log for {}lines", _logModels.size()));
    std::string out;
    for (const LogModel& m : _logModels) {
        if (flags & LogContentType::Id) out += fmt::format("{:<4} ", m._id);
        if (flags & LogContentType::FrameTime) out += fmt::format("{:<4} ", m._frameTime);
        if (flags & LogContentType::FrameBattle) out += fmt::format("{:<4} ", m._frameBattle);
        // Widths are minimums and nothing is cut: "[Network]" is padded from 9 to 12 characters,
        // while "[Performance]" takes its full 13 and pushes the rest of the line along.
        if (flags & LogContentType::Tag) out += fmt::format("{:<12} ", "[" + m._tag + "]");
        if (flags & LogContentType::StackFrame) {
            if (!m._stackFrames.empty()) {
                const LogFrame& f = m._stackFrames.front();
                out += fmt::format("{:<24}", f._function + "(" + std::to_string(f._line) + ")");
            }
            out += ' ';
        }
        out += m._log;
        out += '\n';
    }
    return out;
}

std::vector<LogModel> LogManager::GetLogByTags(std::string_view regex, LogType type) const {
    // Despite the parameter's name this is a plain list of tags, not a pattern; only a lone "*" is
    // special.
    std::string filter = regex.empty() ? std::string("*") : std::string(regex);
    std::vector<LogModel> out;
    for (const LogModel& m : _logModels)
        if (CheckFilter(m, type, filter)) out.push_back(m);
    return out;
}

bool LogManager::CheckFilter(const LogModel& model, LogType type, std::string_view tags) {
    return CheckType(model, type) && CheckTag(model, tags);
}

bool LogManager::CheckType(const LogModel& model, LogType filterType) {
    return filterType == LogType::All || filterType == model._type;
}

// Passes when the record's whole tag equals one part of the filter, ignoring case and surrounding
// spaces. For example "battle | network" splits into "battle " and " network", and the second
// matches the tag "Network". A record without a tag passes only the empty filter and "*".
bool LogManager::CheckTag(const LogModel& model, std::string_view filterTags) {
    if (filterTags.empty()) return true;
    std::string filter = Trim(filterTags);
    if (filter == "*") return true;
    std::string tag = Trim(model._tag);
    if (tag.empty()) return false;
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t bar = filter.find('|', start);
        // A doubled or trailing bar gives an empty part, which matches nothing because empty tags
        // were turned away above.
        parts.push_back(filter.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    return IsContain(tag, parts);
}

bool LogManager::IsContain(std::string_view tag, const std::vector<std::string>& tags) {
    std::string wanted = Lower(std::string(tag));
    for (const std::string& t : tags)
        if (Lower(Trim(t)) == wanted) return true;
    return false;
}

// Adds the zone's offset, daylight saving included, to the UTC time. At 1970-01-01 00:00 UTC in a
// zone one hour ahead this gives 0 + 3600 * 1000 + 62135596800000 = 62135600400000.
int64_t LogManager::Timestamp() const {
    using namespace std::chrono;
    auto now = system_clock::now();
    int64_t ms = duration_cast<milliseconds>(now.time_since_epoch()).count();
    std::time_t secs = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&secs, &local);
    return ms + int64_t(local.tm_gmtoff) * 1000 + kEpochFromYearOne;
}

// Compares exactly, unlike the filter: "Battle" and "battle" become two entries, kept in the order
// first seen.
void LogManager::AddTag(std::string_view tag) {
    for (const std::string& t : _tags)
        if (t == tag) return;
    _tags.emplace_back(tag);
}

// A record with a stack is prefixed by its innermost frame, as in "Load(42): text"; errors share
// the warning channel.
void LogManager::PrintConsole(const LogModel& model) const {
    std::string line;
    if (!model._stackFrames.empty()) {
        const LogFrame& f = model._stackFrames.front();
        line = fmt::format("{}({}): ", f._function, f._line);
    }
    line += model._log;
    bool warning = model._type == LogType::Warning || model._type == LogType::Error;
    Console()(warning, line);
}

}  // namespace Qirv::Logging
