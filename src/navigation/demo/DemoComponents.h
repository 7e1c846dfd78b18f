#pragma once
// The remote-control demo: a page of card buttons, a card pile, a number
// stepper, an information pop-up and a map, with an on-screen readout of
// the keys pressed. Nothing in the game opens the demo; its scene's own
// bindings drive these components.

#include <string>
#include <vector>

#include "engine/content/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/text/Text.h"
#include "navigation/DpadMap.h"

namespace DpadInput::Demo {

/// Loads the scene at that place of `buildScenes`; false when there is none.
bool LoadBuildScene(const std::vector<std::string>& buildScenes, int index);

/// Names the entry chosen in the first card pile among its children.
class CardDock : public engine::Component {
public:
    static void Describe(engine::Fields<CardDock>& f);

protected:
    void Start() override;

private:
    engine::Ref<engine::Text> _txtText;
};

/// A number shown on a card, stepped up and down without limits.
class CardNumber : public engine::Component {
public:
    static void Describe(engine::Fields<CardNumber>& f);

    void OnIncrease();
    void OnDecrease();
    void OnEnter();
    void OnReturn();
    int Number() const { return _number; }

protected:
    void Start() override;

private:
    void Show();
    engine::Ref<engine::Text> _txtNumber;
    engine::Ref<engine::Object> _highlight;
    int _number = 5;
};

/// One card of the cards pop-up.
class CardUI : public engine::Component {
public:
    static void Describe(engine::Fields<CardUI>& f);

    void SetName(const std::string& name);
    void OnClick();
    const std::string& CardName() const { return _cardName; }

private:
    engine::Ref<engine::Text> _txtName;
    std::string _cardName;
};

/// The on-screen readout of the keys pressed and of messages.
class DebugNode : public engine::Component {
public:
    static void Describe(engine::Fields<DebugNode>& f);

    static DebugNode* Instance() { return _instance.Get(); }
    static void KeyCode(const std::string& text);
    static void Message(const std::string& text);
    void SetCode(const std::string& text);
    void SetMsg(const std::string& text);
    /// Rewinds and stops every move tween under `object`, then builds and
    /// plays again each one that is enabled.
    static void PlayTween(engine::Object* object);

protected:
    void Awake() override;
    void Start() override;

private:
    static inline engine::Ref<DebugNode> _instance;
    engine::Ref<engine::Text> _txtCode;
    engine::Ref<engine::Text> _txtMsg;
};

/// A pop-up of 25 cards, "Card 0" to "Card 24".
class Popup_Cards : public engine::Component {
public:
    static void Describe(engine::Fields<Popup_Cards>& f);
    static constexpr int kCards = 25;
    void OnCloseClick();

protected:
    void Start() override;

private:
    engine::Ref<engine::Transform> _content;
    engine::Ref<engine::Template> _cardRef;
};

/// A pop-up of plain information.
class Popup_Info : public engine::Component {
public:
    static void Describe(engine::Fields<Popup_Info>& f);
    void Show();
    void OnCloseClick();
};

/// The demo's page: opens its two pop-ups, or leaves for the campaign.
class TestLayer : public engine::Component {
public:
    static void Describe(engine::Fields<TestLayer>& f);
    void OnCardClick();
    void OnInfoClick();
    void OnCampaignClick();

private:
    engine::Ref<engine::Object> _popupCards;
    engine::Ref<Popup_Info> _popupInfo;
    /// The build's scenes in order (scene data: this layer cannot read the scene table).
    std::vector<std::string> _buildScenes;
};

/// The demo's map: logs the element chosen; Close leaves for the first scene.
class TestMap : public engine::Component {
public:
    static void Describe(engine::Fields<TestMap>& f);
    void OnCloseClick();

protected:
    void Awake() override;

private:
    engine::Ref<DpadMap> _map;
    std::vector<std::string> _buildScenes;
};

}  // namespace DpadInput::Demo
