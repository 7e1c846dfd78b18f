/*
 * Fills the popup with a row per server title id by copying a hidden template row under a content
 * object. A row keeps its own id and raises an event with it; the popup subscribes as it makes the
 * row and turns the id into a JSON argument string. The template decides which labels, note and
 * containers exist, so the code tests those references before using them.
 */
#include "services/screens/Popup_SelectServer.h"

#include "engine/content/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "foundation/json/JsonWriter.h"
#include "services/servers/NetworkConfigs.h"

void ServerItemUI::Describe(engine::Fields<ServerItemUI>& f) {
    f.Base<engine::Component>();
    f.Add("_btnEnter", &ServerItemUI::_btnEnter);
    f.Add("_txtServer", &ServerItemUI::_txtServer);
    f.Add("_txtPlayerName", &ServerItemUI::_txtPlayerName);
    f.Add("_txtPlayerLevel", &ServerItemUI::_txtPlayerLevel);
    f.Action("OnEnterClick", &ServerItemUI::OnEnterClick);
}

void ServerItemUI::Start() {
    if (_btnEnter) _btnEnter->SetInteractable(false);
}

// For the id "A1B2" the server label reads "ServerId: A1B2". The name and level are blanked
// because no player data comes in here, so text left in the template does not show.
void ServerItemUI::SetData(const std::string& titleId) {
    _titleId = titleId;
    if (_txtServer) _txtServer->SetText(std::string(Popup_SelectServer::kServerLabel) + titleId);
    if (_txtPlayerName) _txtPlayerName->SetText("");
    if (_txtPlayerLevel) _txtPlayerLevel->SetText("");
}

void ServerItemUI::OnEnterClick() {
    // The button is switched off before the event goes out, so listeners find it already disabled.
    if (_btnEnter) _btnEnter->SetInteractable(false);
    _onServerEnter.Invoke(_titleId);
}

void Popup_SelectServer::Describe(engine::Fields<Popup_SelectServer>& f) {
    f.Base<Popup>();
    f.Add("_itemRef", &Popup_SelectServer::_itemRef);
    f.Add("_content", &Popup_SelectServer::_content);
    f.Add("_emptyNote", &Popup_SelectServer::_emptyNote);
}

Popup_SelectServer* Popup_SelectServer::Create() {
    engine::Object* object = engine::Instantiate(kTemplate);
    if (!object) return nullptr;
    auto* popup = object->GetComponent<Popup_SelectServer>();
    if (!popup) {
        engine::log::Error("popup", "'{}' has no server list on it", kTemplate);
        // The caller gets null and so has no handle on the new object; it has to be destroyed here
        // or it would stay in the scene.
        engine::Object::Destroy(object);
    }
    return popup;
}

void Popup_SelectServer::OnStart() { Popup::OnStart(); }

void Popup_SelectServer::Show() {
    Popup::Show();
    std::vector<std::string> titleIds;
    if (engine::Ref<NetworkAssets> servers = NetworkAssets::Load())
        titleIds = servers->ServerTitleIds();
    else
        engine::log::Warn("Servers", "This build has no server list.");
    // This comes before the early return below, so the note is right even when the row template or
    // the container is absent. A missing server list and an empty one look the same here.
    if (_emptyNote) _emptyNote->SetActive(titleIds.empty());
    if (!_itemRef || !_content) return;
    // The template row itself is never a server, so it is hidden; the copies are switched on one
    // by one.
    _itemRef->SetActive(false);
    for (const std::string& titleId : titleIds) {
        engine::Object* row = engine::Instantiate(_itemRef.Get(), _content.Get());
        row->SetActive(true);
        auto* item = row->GetComponent<ServerItemUI>();
        if (!item) continue;
        item->SetData(titleId);
        item->onServerEnter().Add(this, [this](const std::string& id) { OnServerEnter(id); });
        _rows.emplace_back(item);
    }
}

void Popup_SelectServer::OnServerEnter(const std::string& titleId) {
    auto arguments = Qirv::Json::JsonNode::MakeObject();
    arguments->Set("LastServerId", Qirv::Json::JsonNode::Of(titleId));
    // Entering a server is not wired to anything yet: the arguments go no further.
    _lastArguments = Qirv::Json::JsonWriter::ToJson(Qirv::Json::JsonValue(arguments));
}
