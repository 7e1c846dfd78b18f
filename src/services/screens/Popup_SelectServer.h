#pragma once
// Popup_SelectServer: the developer's list of back-end servers, one row per
// server of the shipped server list, each labelled with its title id. A
// build without a server list shows a note instead of rows. Reached by the
// hidden tap sequence of the loading screen and of the settings. Entering
// a server does nothing yet: a row's enter button stays disabled.

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "foundation/json/JsonNode.h"
#include "scenes/Popup.h"

class ServerItemUI : public engine::Component {
public:
    static void Describe(engine::Fields<ServerItemUI>& f);

    using OnServerEnter = engine::Event<const std::string&>;
    OnServerEnter& onServerEnter() { return _onServerEnter; }

    void SetData(const std::string& titleId);
    void OnEnterClick();
    const std::string& TitleId() const { return _titleId; }

    engine::Ref<engine::Button> _btnEnter;
    engine::Ref<engine::Text> _txtServer;
    engine::Ref<engine::Text> _txtPlayerName;
    engine::Ref<engine::Text> _txtPlayerLevel;

protected:
    void Start() override;

private:
    OnServerEnter _onServerEnter;
    std::string _titleId;
};

class Popup_SelectServer : public Popup {
public:
    static void Describe(engine::Fields<Popup_SelectServer>& f);

    static constexpr const char* kTemplate = "Services/Popup_SelectServer";
    static constexpr const char* kServerLabel = "ServerId: ";

    static Popup_SelectServer* Create();
    void Show() override;
    void OnServerEnter(const std::string& titleId);

    const std::vector<engine::Ref<ServerItemUI>>& Rows() const { return _rows; }
    /// The arguments the last OnServerEnter made.
    const std::string& LastEnterArguments() const { return _lastArguments; }

    engine::Ref<engine::Object> _itemRef;
    engine::Ref<engine::Object> _content;
    /// Shown when there is no server to list.
    engine::Ref<engine::Object> _emptyNote;

protected:
    void OnStart() override;

private:
    std::vector<engine::Ref<ServerItemUI>> _rows;
    std::string _lastArguments;
};
