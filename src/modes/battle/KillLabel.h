#pragma once
// KillLabel: a small counter that pops out each time its number changes.

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/text/Text.h"

class KillLabel : public engine::Component {
public:
    static void Describe(engine::Fields<KillLabel>& f);

    int Damage() const { return _kills; }
    void SetDamage(int value);
    void Reset();
    void RefreshUI(bool animate);

    engine::Ref<engine::Text> txtNumber;
    engine::Ref<engine::Animator> animator;

protected:
    void Awake() override;

private:
    int _kills = 0;
};
