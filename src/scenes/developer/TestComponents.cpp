/*
 * Gives the developer's test components their names, fields and actions, and the little behaviour
 * they have. The Describe functions hand the engine member pointers under string names; the
 * actions among them are ordinary public methods that code can call as well. TestAnim splits its
 * work in two: a request only sets a flag, and the next Update turns it into an animator trigger.
 * TestTrainingItem stores an id and hands it to its listeners on a click.
 */
#include "scenes/developer/TestComponents.h"

#include "battle/graphics/AnimTriggers.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/runtime/Application.h"
#include "foundation/localization/Translator.h"

void TestIranNotification::Describe(engine::Fields<TestIranNotification>& f) {
    f.Base<engine::Component>().Name("TestIranNotification");
}

void TestIranNotification::Start() {
    auto& translator = Qirv::Localization::Translator::Default();
    engine::log::Info("developer", "{}", translator.GetTranslation("not.shop.free_chest.title"));
    engine::log::Info("developer", "{}", translator.GetTranslation("not.shop.free_chest.content"));
}

void TestAction::Describe(engine::Fields<TestAction>& f) {
    f.Base<engine::Component>().Name("TestAction");
    f.Action("OnRestartClick", &TestAction::OnRestartClick);
}

void TestAction::OnRestartClick() { engine::Application::Quit(); }

void TestAnim::Describe(engine::Fields<TestAnim>& f) {
    f.Base<engine::Component>().Name("TestAnim");
    f.Add("_animator", &TestAnim::_animator);
    f.Add("_attack", &TestAnim::_attack);
    f.Add("attackId", &TestAnim::attackId);
    f.Action("Attack", &TestAnim::Attack);
}

// The trigger's name is hashed once here and Update reuses the number. This replaces any attackId
// set before the start.
void TestAnim::Start() { attackId = engine::Animator::StringToHash(AnimTriggers::Attack1); }

void TestAnim::Update() {
    if (!_attack) return;
    if (auto* animator = _animator.Get()) {
        // Clearing the trigger first drops a request the animator has not consumed yet, so the new
        // one starts from a clean state.
        animator->ResetTrigger(attackId);
        animator->SetTrigger(attackId);
    }
    // Cleared even when there is no animator, so the request is dropped rather than kept for
    // later. Several Attack calls before one Update give a single attack.
    _attack = false;
}

void TestTrainingItem::Describe(engine::Fields<TestTrainingItem>& f) {
    f.Base<engine::Component>().Name("TestTrainingItem");
    f.Add("_text", &TestTrainingItem::_text);
    f.Add("_id", &TestTrainingItem::_id);
    f.Action("SetId", &TestTrainingItem::SetId);
    f.Action("OnClick", &TestTrainingItem::OnClick);
}

void TestTrainingItem::SetId(const std::string& id) {
    // The id is kept even without a text to show it, because OnClick reports this copy.
    _id = id;
    if (auto* t = _text.Get()) t->SetText(id);
}

void TestTrainingItem::SetListener(std::function<void(const std::string&)> listener) {
    // Adds to the listeners already present instead of replacing them, so after two calls a click
    // tells both.
    _onSelected.Add(std::move(listener));
}

void TestTrainingItem::OnClick() { _onSelected.Invoke(_id); }

void TestLayer::Describe(engine::Fields<TestLayer>& f) {
    f.Base<engine::Component>().Name("TestLayer");
    f.Add("_projectile", &TestLayer::_projectile);
    f.Add("_start", &TestLayer::_start);
    f.Add("_end", &TestLayer::_end);
    f.Action("OnSinginClick", &TestLayer::OnSinginClick);
}

void Tes::Describe(engine::Fields<Tes>& f) { f.Base<engine::Component>().Name("Tes"); }
void NewScript::Describe(engine::Fields<NewScript>& f) { f.Base<engine::Component>().Name("NewScript"); }
void Script::Describe(engine::Fields<Script>& f) { f.Base<engine::Component>().Name("Script"); }
void printdebug::Describe(engine::Fields<printdebug>& f) { f.Base<engine::Component>().Name("printdebug"); }
void MapCenter::Describe(engine::Fields<MapCenter>& f) { f.Base<engine::Component>().Name("MapCenter"); }
