#pragma once
// Small components of the developer's test scenes: a log of the free-chest
// notification's phrases, a quit button, a replayed attack, a training list
// entry, an empty test screen, and markers that carry no behaviour.

#include <functional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/text/Text.h"

/// Writes the free-chest notification's title and body, in the current
/// language, to the log when it starts.
class TestIranNotification : public engine::Component {
public:
    static void Describe(engine::Fields<TestIranNotification>& f);

protected:
    void Start() override;
};

/// A button that quits the game.
class TestAction : public engine::Component {
public:
    static void Describe(engine::Fields<TestAction>& f);
    void OnRestartClick();
};

/// Plays the first attack on its animator once each time `_attack` is set.
class TestAnim : public engine::Component {
public:
    static void Describe(engine::Fields<TestAnim>& f);

    int attackId = 0;
    void Attack() { _attack = true; }
    bool Pending() const { return _attack; }

protected:
    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::Animator> _animator;
    bool _attack = false;
};

/// An entry of a training test list: shows its id and names it when clicked.
class TestTrainingItem : public engine::Component {
public:
    static void Describe(engine::Fields<TestTrainingItem>& f);

    void SetId(const std::string& id);
    void SetListener(std::function<void(const std::string&)> listener);
    void OnClick();
    const std::string& Id() const { return _id; }

private:
    engine::Ref<engine::Text> _text;
    std::string _id;
    engine::Event<const std::string&> _onSelected;
};

/// The empty test screen: its sign-in button does nothing.
class TestLayer : public engine::Component {
public:
    static void Describe(engine::Fields<TestLayer>& f);
    void OnSinginClick() {}

private:
    engine::Ref<engine::Object> _projectile;
    engine::Ref<engine::Transform> _start;
    engine::Ref<engine::Transform> _end;
};

// Markers: no fields any code reads, no behaviour.
class Tes : public engine::Component {
public:
    static void Describe(engine::Fields<Tes>& f);
};
class NewScript : public engine::Component {
public:
    static void Describe(engine::Fields<NewScript>& f);
};
class Script : public engine::Component {
public:
    static void Describe(engine::Fields<Script>& f);
};
class printdebug : public engine::Component {
public:
    static void Describe(engine::Fields<printdebug>& f);
};
class MapCenter : public engine::Component {
public:
    static void Describe(engine::Fields<MapCenter>& f);
};
