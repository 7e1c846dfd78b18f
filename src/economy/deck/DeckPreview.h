#pragma once
// DeckPreview: the developer's stand for the card manager, a scene off the
// game's road. It gives the scene a player of its own when the game has
// none, opens the manager on its buttons (attack or defence decks) and
// shows what the manager handed back on closing.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/text/Text.h"

class DeckPreview : public engine::Component {
public:
    static void Describe(engine::Fields<DeckPreview>& f);

    void OpenAttack();
    void OpenDefence();
    /// Switches the game between its two languages, to look at both.
    void ToggleLanguage();

    /// Where the deck handed back is written.
    engine::Ref<engine::Text> txtResult;
    /// Opens the attack decks when the scene starts.
    bool openOnStart = true;
    /// Cards the stand's own player also owns (at level 1), so that one can be used.
    std::vector<std::string> extraCards;

protected:
    void Start() override;

private:
    void Open(bool attack);
    engine::Routine Prepare();
};
