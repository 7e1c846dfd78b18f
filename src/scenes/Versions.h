#pragma once
// Versions: the loading screen's corner label. A second after the screen
// starts it shows the game's version and build number; once the data root
// knows the chosen server it adds that server's short suffix, and it keeps
// the player's id in the line below, or leaves that line empty while the
// player has none (as in a game with no account).

#include "data/root/DataManagement.h"
#include "engine/core/Component.h"
#include "engine/text/Text.h"
#include "foundation/text/TextRichText.h"

class Versions : public engine::Component {
public:
    static void Describe(engine::Fields<Versions>& f);

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine ShowVersion();

    engine::Ref<Qirv::UI::TextRichText> _txtVersion;
    engine::Ref<engine::Text> _txtPlayerId;
    engine::Ref<DataManagement> _dm;
    bool _hasServer = false;
};
