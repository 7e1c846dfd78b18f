/*
 * Turns a command and its arguments into a JSON POST and brings the reply back to a listener
 * through a routine. One shared Exchange ties a request together: the web callback fills it in,
 * and WaitForResponse polls its done flag before it calls the listener. The ids of posted requests
 * stay in _pending until their routine has seen the result, so that destroying the component can
 * cancel those still open.
 */
#include "services/backend/FbNetwork.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Persistent.h"
#include "engine/net/Http.h"
#include "engine/runtime/Application.h"
#include "foundation/json/JsonWriter.h"
#include "services/platform/OnlineSettings.h"

namespace {
engine::Ref<FbNetwork>& Live() {
    static engine::Ref<FbNetwork> live;
    return live;
}
}  // namespace

// State shared by the web callback and the waiting routine of one request. `id` stays 0 when
// nothing was posted, and `answer` stays empty unless the response succeeded.
struct FbNetwork::Exchange {
    bool done = false;
    uint64_t id = 0;
    engine::HttpResponse response;
    FbNetwork::Response answer;
};

void FbNetwork::Describe(engine::Fields<FbNetwork>& f) { f.Base<engine::Component>(); }

FbNetwork* FbNetwork::Instance() { return Live().Get(); }

void FbNetwork::Awake() { engine::ClaimPersistent(Live(), this); }

void FbNetwork::OnDestroy() {
    for (uint64_t id : _pending) engine::Application::Web().Cancel(id);
    _pending.clear();
    // A copy that never became the live sender must not clear the slot of the one that did.
    if (Live().Get() == this) Live() = nullptr;
}

std::string FbNetwork::ExecuteCommand() {
    std::string host = Services::OnlineSettings::BackendHost();
    // Returning before the path is added keeps the result empty, which is what Send tests to tell
    // that there is no host.
    if (host.empty()) return {};
    while (!host.empty() && host.back() == '/') host.pop_back();
    // The path brings its own slash, so the host's trailing ones were stripped: "host//" becomes
    // "host/execute_dev".
    return host + kExecutePath;
}

void FbNetwork::Execute(const std::string& cmd, Arguments& data, Listener listener) {
    if (FbNetwork* sender = Instance()) {
        sender->Send(cmd, data, std::move(listener));
        return;
    }
    engine::log::Warn("Backend", "No request sender in this scene; '{}' was not sent.", cmd);
    // This call happens inside Execute, unlike the answers from Send, so a caller must be ready
    // for its listener to run before Execute returns.
    if (listener) listener(std::nullopt);
}

std::string FbNetwork::Body(const Arguments& data) {
    auto object = Qirv::Json::JsonNode::MakeObject();
    for (const auto& [key, value] : data) object->Set(key, value);
    return Qirv::Json::JsonWriter::ToJson(Qirv::Json::JsonValue(object));
}

void FbNetwork::Send(const std::string& cmd, Arguments& data, Listener listener) {
    data["Command"] = Qirv::Json::JsonNode::Of(cmd);
    auto exchange = std::make_shared<Exchange>();
    const std::string url = ExecuteCommand();
    if (url.empty()) {
        // Nothing to talk to: the request fails without a connection.
        exchange->done = true;
        exchange->response.error = "no back-end host is set";
    } else {
        // No time limit of the sender's own: the web client's limits apply.
        std::weak_ptr<Exchange> weak = exchange;
        // The callback holds the exchange weakly and does not touch the component: a response that
        // comes after the routine and its exchange are gone finds nothing to fill in and is
        // dropped.
        exchange->id = engine::Application::Web().Post(url, {{"Content-Type", "application/json"}}, Body(data),
                                                       [weak](const engine::HttpResponse& r) {
                                                           if (auto x = weak.lock()) {
                                                               x->response = r;
                                                               x->done = true;
                                                           }
                                                       });
        _pending.push_back(exchange->id);
    }
    // Both branches end here, so a missing host reaches the listener by the same delayed path as a
    // network failure.
    StartRoutine(WaitForResponse(exchange, std::move(listener)));
}

engine::Routine FbNetwork::WaitForResponse(std::shared_ptr<Exchange> exchange, Listener listener) {
    OnFbResponse onResponse;
    if (listener) onResponse.Add(std::move(listener));
    // The answer always comes on a later frame than the request.
    co_await engine::NextFrame();
    // The frame holds the exchange; the condition only looks at it (a
    // shared pointer copied into a waited-on condition is released twice
    // by some compilers).
    const Exchange* pending = exchange.get();
    co_await engine::WaitUntil([pending] { return pending->done; });
    // The id is dropped before the listener runs, so a listener that destroys this component does
    // not cause a finished request to be cancelled.
    _pending.erase(std::remove(_pending.begin(), _pending.end(), exchange->id), _pending.end());
    // The answer lives with the exchange rather than in the routine's frame.
    if (exchange->response.success) exchange->answer = exchange->response.body;
    // A successful response with an empty body still arrives as an answer, holding an empty
    // string; a failed one arrives as nullopt.
    onResponse.Invoke(exchange->answer);
}

void AccountInfo::Describe(engine::Fields<AccountInfo>& f) {
    f.Add("_editorAccount", &AccountInfo::_editorAccount);
    f.Add("_googleAccount", &AccountInfo::_googleAccount);
    f.Add("_appleAccount", &AccountInfo::_appleAccount);
    f.Add("_username", &AccountInfo::_username);
    f.Add("_displayName", &AccountInfo::_displayName);
    f.Add("_level", &AccountInfo::_level);
    f.Add("_lastServerId", &AccountInfo::_lastServerId);
}

// "Account" carries the Google account; the editor and Apple accounts and the display name are
// left out. A level of 12 is written as the text "12".
std::string AccountInfo::ToString() const {
    auto object = Qirv::Json::JsonNode::MakeObject();
    object->Set("Account", Qirv::Json::JsonNode::Of(_googleAccount));
    object->Set("Username", Qirv::Json::JsonNode::Of(_username));
    object->Set("Level", Qirv::Json::JsonNode::Of(std::to_string(_level)));
    object->Set("ServerId", Qirv::Json::JsonNode::Of(_lastServerId));
    return Qirv::Json::JsonWriter::ToJson(Qirv::Json::JsonValue(object));
}
