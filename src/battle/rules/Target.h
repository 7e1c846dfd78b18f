#pragma once
// Target: what a unit aims at, either a unit (its id, character id, aim
// point and foot point taken when aimed at) or a bare point given by the
// caller. TargetLocked: a unit locked as the target of an attack, with the
// accuracy the lock asks for. Both are plain values made by the unit AI
// when it aims or locks; the unit they name may be gone later, and then
// reads as absent.

#include <string>

#include <glm/vec3.hpp>

#include "data/assets/AssetEnums.h"
#include "engine/core/Handle.h"

class Character;
namespace engine {
class Transform;
}

class Target {
public:
    Target() = default;
    explicit Target(Character* target);
    Target(std::string charId, int targetId, glm::vec3 aimPosition, glm::vec3 basePosition);

    /// "FromCharacter", "FromInfo", or "" for an empty target.
    const std::string& Info() const { return _info; }
    const std::string& CharId() const { return _charId; }
    int Id() const { return _id; }
    void SetId(int id) { _id = id; }
    glm::vec3 AimPosition() const { return _aimPosition; }
    glm::vec3 BasePosition() const { return _basePosition; }
    /// The unit, or null for a point or once the unit is gone.
    Character* GetCharacter() const { return _character.Get(); }
    ::Accuracy GetAccuracy() const { return _accuracy; }
    void SetAccuracy(::Accuracy accuracy) { _accuracy = accuracy; }
    /// The unit's aim point, or null without a unit.
    engine::Transform* Aim() const;

private:
    std::string _info;
    int _id = 0;
    std::string _charId;
    glm::vec3 _aimPosition{0, 0, 0};
    glm::vec3 _basePosition{0, 0, 0};
    engine::Ref<Character> _character;
    ::Accuracy _accuracy = ::Accuracy::None;
};

class TargetLocked {
public:
    TargetLocked() = default;
    TargetLocked(Character* target, ::Accuracy accuracy);

    Character* GetTarget() const { return _target.Get(); }
    ::Accuracy GetAccuracy() const { return _accuracy; }
    bool HasTarget() const { return _target.Get() != nullptr; }
    /// Present, not dying and with hit points left.
    bool Alive() const;
    int Id() const;
    glm::vec3 Position() const;

private:
    engine::Ref<Character> _target;
    ::Accuracy _accuracy = ::Accuracy::None;
};
