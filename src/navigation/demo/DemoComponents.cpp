/*
 * Small components for the demo scene that show names, numbers and key codes, open and close
 * pop-ups, and switch scenes. Their Describe functions expose fields to scene data and methods as
 * named actions, through which buttons and steppers can drive them. References from the scene are
 * tested before use, so a missing text or pop-up turns the step that needs it into nothing.
 * CardDock, DebugNode and TestMap instead sign up for events when they start or wake.
 */
#include "navigation/demo/DemoComponents.h"

#include "engine/content/Instantiate.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "foundation/text/TweenAnimationMove.h"
#include "navigation/DpadDock.h"
#include "navigation/KeyInput.h"

namespace DpadInput::Demo {

bool LoadBuildScene(const std::vector<std::string>& buildScenes, int index) {
    // The negative test comes first because the cast to size_t would turn -1 into a huge number. A
    // bad place leaves the current scene running.
    if (index < 0 || size_t(index) >= buildScenes.size()) {
        engine::log::Warn("navigation", "the demo knows no scene at place {}", index);
        return false;
    }
    engine::World::Current().LoadScene(buildScenes[size_t(index)]);
    return true;
}

// ---- CardDock

void CardDock::Describe(engine::Fields<CardDock>& f) {
    f.Base<engine::Component>();
    f.Add("_txtText", &CardDock::_txtText);
}

void CardDock::Start() {
    DpadDock* dock = GetComponentInChildren<DpadDock>(true);
    // The pile is looked up only here, so one added later is not heard.
    if (!dock) return;
    dock->OnItemSelected().AddListener(this, [this](engine::Ref<engine::Object> entry) {
        // The entry may be gone by the time this runs; the text is then emptied instead of keeping
        // the previous name.
        std::string name = entry.Get() ? entry->Name() : std::string();
        if (auto* t = _txtText.Get()) t->SetText(name);
        engine::log::Info("navigation", "Select card: {}", name);
    });
}

// ---- CardNumber

void CardNumber::Describe(engine::Fields<CardNumber>& f) {
    f.Base<engine::Component>();
    f.Add("_txtNumber", &CardNumber::_txtNumber);
    f.Add("_highlight", &CardNumber::_highlight);
    // Scene data can replace the default of 5.
    f.Add("_number", &CardNumber::_number);
    // The quoted names are what bindings refer to, so they must stay the same even if the methods
    // are renamed.
    f.Action("OnIncrease", &CardNumber::OnIncrease);
    f.Action("OnDecrease", &CardNumber::OnDecrease);
    f.Action("OnEnter", &CardNumber::OnEnter);
    f.Action("OnReturn", &CardNumber::OnReturn);
}

// Puts the starting number on the card before the first step.
void CardNumber::Start() { Show(); }

void CardNumber::Show() {
    if (auto* t = _txtNumber.Get()) t->SetText(std::to_string(_number));
}

void CardNumber::OnIncrease() {
    ++_number;
    Show();
}

// There is no lower bound: a step down from 0 shows -1.
void CardNumber::OnDecrease() {
    --_number;
    Show();
}

// Only switches the highlight; OnIncrease and OnDecrease do not check it and count either way.
void CardNumber::OnEnter() {
    if (auto* o = _highlight.Get()) o->SetActive(true);
}

void CardNumber::OnReturn() {
    if (auto* o = _highlight.Get()) o->SetActive(false);
}

// ---- CardUI

void CardUI::Describe(engine::Fields<CardUI>& f) {
    f.Base<engine::Component>();
    f.Add("_txtName", &CardUI::_txtName);
    f.Add("_cardName", &CardUI::_cardName);
    f.Action("SetName", &CardUI::SetName);
    f.Action("OnClick", &CardUI::OnClick);
}

// The name is kept even without a text to show it, so OnClick can still log it.
void CardUI::SetName(const std::string& name) {
    _cardName = name;
    if (auto* t = _txtName.Get()) t->SetText(name);
}

void CardUI::OnClick() { engine::log::Info("navigation", "Click card: {}", _cardName); }

// ---- DebugNode

void DebugNode::Describe(engine::Fields<DebugNode>& f) {
    f.Base<engine::Component>();
    f.Add("_txtCode", &DebugNode::_txtCode);
    f.Add("_txtMsg", &DebugNode::_txtMsg);
    f.Action("SetCode", &DebugNode::SetCode);
    f.Action("SetMsg", &DebugNode::SetMsg);
}

// The node that woke last receives the texts sent through the static functions.
void DebugNode::Awake() { _instance = this; }

void DebugNode::Start() {
    KeyInput* input = KeyInput::Instance();
    // Not tried again later: without a key input at this moment, the readout shows no key presses.
    if (!input) return;
    // Shows text such as "Enter: 5". When several keys go down in one frame, each report replaces
    // the one before, so the highest code remains.
    input->OnKeyCodePressed().Add(
        this, [this](int code, const std::string& name) { SetCode(name + ": " + std::to_string(code)); });
}

void DebugNode::KeyCode(const std::string& text) {
    // Without a live node the text is dropped, so callers need not test for one.
    if (DebugNode* node = Instance()) node->SetCode(text);
}

void DebugNode::Message(const std::string& text) {
    if (DebugNode* node = Instance()) node->SetMsg(text);
}

void DebugNode::SetCode(const std::string& text) {
    if (auto* t = _txtCode.Get()) {
        t->SetText(text);
        PlayTween(t->GetObject());
    }
}

void DebugNode::SetMsg(const std::string& text) {
    if (auto* t = _txtMsg.Get()) {
        t->SetText(text);
        PlayTween(t->GetObject());
    }
}

void DebugNode::PlayTween(engine::Object* object) {
    if (!object) return;
    std::vector<TweenAnimationMove*> moves = object->GetComponentsInChildren<TweenAnimationMove>(true);
    // All tweens are rewound and stopped before any is built again, so no new one starts while an
    // old one is still running. This pass includes disabled tweens, which then stay stopped.
    // Rewinding comes first, while there is still a tween to rewind.
    for (TweenAnimationMove* m : moves) {
        m->Rewind();
        m->Kill();
    }
    for (TweenAnimationMove* m : moves) {
        if (!m->Enabled()) continue;
        m->CreateTween();
        m->Play();
    }
}

// ---- Popup_Cards

void Popup_Cards::Describe(engine::Fields<Popup_Cards>& f) {
    f.Base<engine::Component>();
    f.Add("_content", &Popup_Cards::_content);
    f.Add("_cardRef", &Popup_Cards::_cardRef);
    f.Action("OnCloseClick", &Popup_Cards::OnCloseClick);
}

void Popup_Cards::Start() {
    engine::Template* card = _cardRef.Get();
    engine::Transform* content = _content.Get();
    // Without a template or a parent for the cards, the pop-up stays empty.
    if (!card || !content) return;
    for (int i = 0; i < kCards; ++i) {
        engine::Object* o = engine::Instantiate(card, content->GetObject());
        // A failed copy is skipped and its number is not reused, so the names may have a gap.
        if (!o) continue;
        std::string name = "Card " + std::to_string(i);
        o->SetActive(true);
        o->SetName(name);
        // The object's own name is set above; this sets the name that the card shows and logs.
        if (auto* ui = o->GetComponent<CardUI>()) ui->SetName(name);
    }
}

// Only deactivates the pop-up, so the cards made in Start are kept for the next opening.
void Popup_Cards::OnCloseClick() { GetObject()->SetActive(false); }

// ---- Popup_Info

void Popup_Info::Describe(engine::Fields<Popup_Info>& f) {
    f.Base<engine::Component>();
    f.Action("Show", &Popup_Info::Show);
    f.Action("OnCloseClick", &Popup_Info::OnCloseClick);
}

// Acts on its own object, so it has to be callable while that object is inactive; TestLayer calls
// it directly through its reference.
void Popup_Info::Show() { GetObject()->SetActive(true); }
void Popup_Info::OnCloseClick() { GetObject()->SetActive(false); }

// ---- TestLayer

void TestLayer::Describe(engine::Fields<TestLayer>& f) {
    f.Base<engine::Component>();
    f.Add("_popupCards", &TestLayer::_popupCards);
    f.Add("_popupInfo", &TestLayer::_popupInfo);
    f.Add("_buildScenes", &TestLayer::_buildScenes);
    f.Action("OnCardClick", &TestLayer::OnCardClick);
    f.Action("OnInfoClick", &TestLayer::OnInfoClick);
    f.Action("OnCampaignClick", &TestLayer::OnCampaignClick);
}

void TestLayer::OnCardClick() {
    if (auto* o = _popupCards.Get()) o->SetActive(true);
}

void TestLayer::OnInfoClick() {
    if (auto* p = _popupInfo.Get()) p->Show();
}

// Place 1 is the second scene of the list. With fewer than two entries, LoadBuildScene logs a
// warning and the page stays open.
void TestLayer::OnCampaignClick() { LoadBuildScene(_buildScenes, 1); }

// ---- TestMap

void TestMap::Describe(engine::Fields<TestMap>& f) {
    f.Base<engine::Component>();
    f.Add("_map", &TestMap::_map);
    f.Add("_buildScenes", &TestMap::_buildScenes);
    f.Action("OnCloseClick", &TestMap::OnCloseClick);
}

void TestMap::Awake() {
    DpadMap* map = _map.Get();
    if (!map) return;
    // The map comes from scene data, so unlike CardDock no search among children is needed. An
    // element that is already gone is logged with an empty name.
    map->OnItemSelected().AddListener(this, [](engine::Ref<engine::Object> element) {
        engine::log::Info("navigation", "Select {}", element.Get() ? element->Name() : std::string());
    });
}

// Place 0 is the first scene of this component's own list, which is separate from TestLayer's and
// has to be filled in as well.
void TestMap::OnCloseClick() { LoadBuildScene(_buildScenes, 0); }

}  // namespace DpadInput::Demo
