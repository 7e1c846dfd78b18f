#pragma once
// The stand of the pre-battle screens that no road of the game leads to
// and of the army widgets, a developer's scene off the game's road.
// ArmyShowcase (the stand) gives the game a player of its own when it has
// none, with two attack decks, puts a sample enemy into the battle
// hand-over and opens the event, training and deck-choice screens (scenes
// of their own), the army set-up, the deck selector and the troop-amount
// panel. ArmyShowcaseFeed sits in each screen's scene and hands its layer
// the army and the size limit the screen needs before it starts.

#include <string>
#include <vector>

#include "engine/content/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/text/Text.h"

class DeckSelectionUI;
class PrepareArmyUI;
class StageInfoLayer;

class ArmyShowcase : public engine::Component {
public:
    static void Describe(engine::Fields<ArmyShowcase>& f);

    static constexpr const char* kScene = "ArmyShowcase";

    void OpenEvent();
    void OpenTraining();
    void OpenOffensive();
    void OpenSetup();
    void OpenDecks();
    void ShowQuantities();
    void HideQuantities();
    void ToggleLanguage();

    /// Where the stand reports what the widgets handed back.
    engine::Ref<engine::Text> txtResult;
    engine::Ref<engine::Template> setupArmyRef;
    engine::Ref<engine::Template> deckSelectionRef;
    engine::Ref<PrepareArmyUI> quantityPanel;
    engine::Ref<engine::Sprite> sprInf, sprSkr, sprCav;

protected:
    void Start() override;

private:
    engine::Routine Prepare();
    void PutEnemy(int battleType);
    void Report(const std::string& text);
};

class ArmyShowcaseFeed : public engine::Component {
public:
    static void Describe(engine::Fields<ArmyShowcaseFeed>& f);

    /// Back to the stand.
    void BackToStand();

    engine::Ref<StageInfoLayer> layer;
    /// The army-size limit of the event and training screens.
    int maxSize = 10;
    engine::Ref<DeckSelectionUI> deckSelection;

protected:
    void Awake() override;
};
