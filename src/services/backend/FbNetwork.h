#pragma once
// FbNetwork: the back end's request sender. It posts one command with its
// arguments as a JSON object (the arguments plus "Command") to the back
// end's cloud function and hands the answer's body, unparsed, to the
// caller on a later frame; a failed exchange (no host set, no connection,
// an error status, a cut-off answer, the web client's time-out) reaches it
// as no answer. There is no retry, no time limit of its own and nothing is
// logged of the exchange. The host is a setting
// (Services::OnlineSettings::BackendHost), empty as shipped, so the game as
// shipped opens no connection. Created with the first scene that
// holds it and kept for the run; a later copy destroys itself.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/OrderedMap.h"
#include "foundation/json/JsonNode.h"

class FbNetwork : public engine::Component {
public:
    static void Describe(engine::Fields<FbNetwork>& f);

    /// The command's arguments, in the order they are written.
    using Arguments = engine::OrderedMap<std::string, Qirv::Json::JsonValue>;
    /// The answer's body, or nothing when the exchange failed.
    using Response = std::optional<std::string>;
    using Listener = std::function<void(const Response&)>;
    using OnFbResponse = engine::Event<const Response&>;

    /// The path of the command function under the host.
    static constexpr const char* kExecutePath = "/execute_dev";

    /// The live sender, or null.
    static FbNetwork* Instance();
    /// The endpoint: the configured host followed by the command path; empty without a host.
    static std::string ExecuteCommand();

    /// Sends through the live sender; without one the listener hears of the failure at once.
    static void Execute(const std::string& cmd, Arguments& data, Listener listener);
    /// Puts `cmd` into `data` as "Command" (the caller's arguments change) and posts them.
    void Send(const std::string& cmd, Arguments& data, Listener listener);
    /// The JSON text that Send posts for these arguments.
    static std::string Body(const Arguments& data);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct Exchange;
    engine::Routine WaitForResponse(std::shared_ptr<Exchange> exchange, Listener listener);

    std::vector<uint64_t> _pending;
};

/// The account the back end describes.
class AccountInfo {
public:
    static void Describe(engine::Fields<AccountInfo>& f);

    std::string _editorAccount;
    std::string _googleAccount;
    std::string _appleAccount;
    std::string _username;
    std::string _displayName;
    int _level = 0;
    std::string _lastServerId;

    const std::string& Account() const { return _googleAccount; }
    /// {"Account", "Username", "Level" (as text), "ServerId"}.
    std::string ToString() const;
};
