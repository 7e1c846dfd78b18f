#pragma once
// LogManager: the game's diagnostic log, kept in memory for the whole run.
// Every record gets the next id, the engine's frame count and a local time
// stamp; the store counts warnings and errors, remembers the tags it has
// seen, raises an event for each record and for each new count, filters
// records by level and by a "|"-separated tag list and renders itself as
// text. Warnings and errors are echoed to the console. One store exists
// per process, made on first use; it also takes in the engine's own log
// lines, so engine faults appear beside the game's records.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "foundation/logging/LogModel.h"

namespace Qirv::Logging {

class LogManager {
public:
    using OnLogAdded = engine::Event<const LogModel&>;
    using OnLogCount = engine::Event<int>;
    using OnLogNetworkPing = engine::Event<int>;
    using ModelListener = std::function<void(const LogModel&)>;
    using IntListener = std::function<void(int)>;
    /// Writes one line to the platform console; `warning` picks its warning channel.
    using ConsoleWriter = std::function<void(bool warning, const std::string& line)>;

    static LogManager& Instance();
    static bool HasInstance();

    void AddLog(bool printConsole, int frameBattle, const std::vector<LogFrame>& logFrames, LogType type,
                LogColor color, std::string_view tag, std::string_view log);
    void AddLog(const std::vector<LogFrame>& logFrames, LogType type, LogColor color, std::string_view tag,
                std::string_view log);
    void AddLog(bool printConsole, const std::vector<LogFrame>& logFrames, LogType type, LogColor color,
                std::string_view tag, std::string_view log);
    void AddPing(int milisec);

    engine::ListenerId AddListener(ModelListener listener, const engine::Handle* owner = nullptr);
    void RemoveListener(engine::ListenerId id);
    engine::ListenerId AddWaringCountListener(IntListener listener, const engine::Handle* owner = nullptr);
    void RemoveWaringCountListener(engine::ListenerId id);
    engine::ListenerId AddErrorCountListener(IntListener listener, const engine::Handle* owner = nullptr);
    void RemoveErrorCountListener(engine::ListenerId id);
    engine::ListenerId AddNetworkPingListener(IntListener listener, const engine::Handle* owner = nullptr);
    void RemoveNetworkPingListener(engine::ListenerId id);

    /// One development-tool listener: only the first call takes effect.
    void AddEditorListener(ModelListener listener);
    /// Drops the development-tool listener, whichever one it is.
    void RemoveEditorListener();
    bool HasEditorListener() const { return bool(_onEditorLogAdded); }

    /// Forgets the records, the tags and both counts; ids go on counting.
    void Clear();
    const std::vector<LogModel>& GetAllLogs() const { return _logModels; }
    const std::vector<std::string>& Tags() const { return _tags; }
    int WarningCount() const { return _warningCount; }
    int ErrorCount() const { return _errorCount; }

    /// The log as text, one record a line, with the columns the flags choose.
    std::string GetString(int logContentType) const;
    /// The records of `type` whose tag passes the "|"-separated filter ("" passes all).
    std::vector<LogModel> GetLogByTags(std::string_view regex, LogType type) const;

    static bool CheckFilter(const LogModel& model, LogType type, std::string_view tags);
    static bool CheckType(const LogModel& model, LogType filterType);
    static bool CheckTag(const LogModel& model, std::string_view filterTags);
    static bool IsContain(std::string_view tag, const std::vector<std::string>& tags);

    /// Local time now, in milliseconds since 0001-01-01 00:00.
    int64_t Timestamp() const;
    void AddTag(std::string_view tag);
    void PrintConsole(const LogModel& model) const;

    /// Where console lines go (standard output and standard error by default).
    static void SetConsole(ConsoleWriter writer);

    /// Takes in the engine's log lines from now on (done when the store is made).
    void ConnectEngineLog();

private:
    LogManager() = default;
    void Append(LogModel model, bool printConsole);

    static inline std::unique_ptr<LogManager> _instance;
    static inline int64_t _sId = 0;

    std::vector<LogModel> _logModels;
    std::vector<std::string> _tags;
    int _warningCount = 0;
    int _errorCount = 0;
    OnLogAdded _onLogAdded;
    OnLogCount _onLogWarningCount;
    OnLogCount _onLogErrorCount;
    OnLogNetworkPing _onLogNetworkPing;
    std::unique_ptr<OnLogAdded> _onEditorLogAdded;
    int _engineSink = -1;
    bool _inEngineSink = false;
};

}  // namespace Qirv::Logging
