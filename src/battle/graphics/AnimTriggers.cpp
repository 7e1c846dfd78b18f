/*
 * Translates trigger values into animator parameter names and ids, and names back into values. The
 * name table is indexed by the trigger value and serves both directions. Ids are hashed together
 * on the first request and kept in static fields; each id getter passes through that step, so
 * callers need no setup.
 */
#include "battle/graphics/AnimTriggers.h"

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"

namespace {

// Names by trigger value, Idle (0) to BlendTransform (10).
constexpr const char* kNames[] = {AnimTriggers::Idle,       AnimTriggers::Run,           AnimTriggers::Die,
                                  AnimTriggers::Attack1,    AnimTriggers::Attack2,       AnimTriggers::Attack3,
                                  AnimTriggers::Attack4,    AnimTriggers::Shield,        AnimTriggers::Cheer,
                                  AnimTriggers::BlendCheer, AnimTriggers::BlendTransform};
// Follows the table's length, 11 here, so the range check and the name search grow with it.
constexpr int kCount = int(sizeof kNames / sizeof kNames[0]);

// Keeps table lookups in range: 10 stays 10, while -1 or 11 becomes 0, the Idle entry.
int IndexOf(AnimTrigger t) {
    int i = int(t);
    return i >= 0 && i < kCount ? i : 0;
}

}  // namespace

void AnimTriggers::GenerateIds() {
    if (_isIdGenerated) return;
    auto hash = [](const char* n) { return engine::Animator::StringToHash(n); };
    Id_Idle = hash(Idle);
    Id_Run = hash(Run);
    Id_Die = hash(Die);
    Id_Attack1 = hash(Attack1);
    Id_Attack2 = hash(Attack2);
    Id_Attack3 = hash(Attack3);
    Id_Attack4 = hash(Attack4);
    Id_Shield = hash(Shield);
    Id_Cheer = hash(Cheer);
    Id_BlendCheer = hash(BlendCheer);
    Id_BlendTransform = hash(BlendTransform);
    _isIdGenerated = true;
}

// The comma runs the generation first and then yields the field, which would still be 0 otherwise;
// the getters below do the same.
int AnimTriggers::IdIdle() { return GenerateIds(), Id_Idle; }
int AnimTriggers::IdRun() { return GenerateIds(), Id_Run; }
int AnimTriggers::IdDie() { return GenerateIds(), Id_Die; }
int AnimTriggers::IdAttack1() { return GenerateIds(), Id_Attack1; }
int AnimTriggers::IdAttack2() { return GenerateIds(), Id_Attack2; }
int AnimTriggers::IdAttack3() { return GenerateIds(), Id_Attack3; }
int AnimTriggers::IdAttack4() { return GenerateIds(), Id_Attack4; }
int AnimTriggers::IdShield() { return GenerateIds(), Id_Shield; }
int AnimTriggers::IdCheer() { return GenerateIds(), Id_Cheer; }
int AnimTriggers::IdBlendCheer() { return GenerateIds(), Id_BlendCheer; }
int AnimTriggers::IdBlendTransform() { return GenerateIds(), Id_BlendTransform; }

int AnimTriggers::ToId(AnimTrigger trigger) {
    GenerateIds();
    // Must keep the same order as kNames, since both are indexed by the trigger value: 3 has to
    // mean Attack1 in each.
    const int* ids[] = {&Id_Idle,    &Id_Run,    &Id_Die,   &Id_Attack1,    &Id_Attack2,       &Id_Attack3,
                        &Id_Attack4, &Id_Shield, &Id_Cheer, &Id_BlendCheer, &Id_BlendTransform};
    return *ids[IndexOf(trigger)];
}

AnimTrigger AnimTriggers::ToEnum(std::string_view name) {
    for (int i = 0; i < kCount; ++i)
        if (name == kNames[i]) return AnimTrigger(i);
    return AnimTrigger::Idle;
}

std::string AnimTriggers::ToString(AnimTrigger trigger) { return kNames[IndexOf(trigger)]; }
