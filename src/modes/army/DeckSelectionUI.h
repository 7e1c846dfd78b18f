#pragma once
// The deck selector: up to three attack decks as rows of five small cards,
// laid out for one, two or three decks. Picking a row tells the listeners
// (the caller's first) and then destroys the selector or hides it. While it
// shows, the back key puts it away as its close control does.

#include <functional>
#include <string>
#include <vector>

#include "data/models/RecordModels.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/text/Text.h"
#include "navigation/DpadKey.h"
#include "navigation/KeyInput.h"
#include "scenes/hud/HudScreens.h"

#include "economy/cards/CardDisplayVariants.h"
class ICharData;

class DeckSumaryUI : public engine::Component {
public:
    static void Describe(engine::Fields<DeckSumaryUI>& f);

    void SetDeckArmy(const DeckModel& model);
    void SetDeckSelectedListener(std::function<void(const DeckModel&)> listener);
    void OnClick();
    const DeckModel& Model() const { return _deckModel; }

    engine::Event<const DeckModel&> _onDeckSelected;
    engine::Ref<engine::Text> _txtDeckNumber;
    engine::Ref<CardDisplay_Simple> _card_Inf;
    engine::Ref<CardDisplay_Simple> _card_Skr;
    engine::Ref<CardDisplay_Simple> _card_Cav;
    engine::Ref<CardDisplay_Simple> _card_Gen;
    engine::Ref<CardDisplay_Simple> _card_Adv;

private:
    void SetCard(CardDisplay_Simple* card, const ICharData* entry);

    DeckModel _deckModel;
};

class DeckSelectionUI : public engine::Component, public IHudDeckSelection, public DpadInput::IKeyInputListener {
public:
    static void Describe(engine::Fields<DeckSelectionUI>& f);

    void SetArmyDatas(std::vector<DeckModel> decks) override;
    void SetDeckSelectedListener(std::function<void(const DeckModel&)> listener) override;
    void SetAutoDestroy(bool on) override { _autoDestroy = on; }
    void ShowDeckPair(int count);
    void OnDeckSelected(const DeckModel& model);
    void OnClosedButtonClick();
    bool AutoDestroy() const { return _autoDestroy; }
    DeckSumaryUI* Deck(int index) const;

    engine::Ref<engine::Transform> _deckPair1_1;
    engine::Ref<engine::Transform> _deckPair2_1, _deckPair2_2;
    engine::Ref<engine::Transform> _deckPair3_1, _deckPair3_2, _deckPair3_3;
    engine::Ref<DeckSumaryUI> _deck1, _deck2, _deck3;
    int _deckAmount = 3;
    bool _autoDestroy = false;

    /// Ahead of the focus manager and the scene, which would otherwise take
    /// the back key for the screen under the selector.
    int KeyInputPriority() const override { return 2; }
    bool OnKeyPressed(DpadInput::DpadKey key) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    DpadInput::KeyInputSubscription _keys;

    engine::Routine PopupAfter(engine::Ref<DeckSumaryUI> deck, float delay);
};
