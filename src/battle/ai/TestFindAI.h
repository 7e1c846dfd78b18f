#pragma once
// TestFindAI: an editor aid that walks through an attacker's opponents in the
// order the infantry area search finds them, moving a marker to each.

#include <vector>

#include "engine/core/Component.h"

class Battle;
class Character;
namespace engine {
class Object;
}

class TestFindAI : public engine::Component {
public:
    static void Describe(engine::Fields<TestFindAI>& f);

    void Increase() { ++_step; }
    void Find();
    /// The search box of the current step: its full height and its reach.
    float Height() const { return _height; }
    float Far() const { return _far; }
    Character* Found() const;
    int Step() const { return _step; }
    /// Recomputes the box of step `_step` (wrapping past the table's end).
    void UpdateBox();

private:
    engine::Ref<Battle> _battle;
    engine::Ref<Character> _attacker;
    int _step = 0;
    engine::Ref<engine::Object> _indicator;
    engine::Ref<Character> _target;
    float _height = 0;
    float _far = 0;
    std::vector<engine::Ref<Character>> _targets;
};
