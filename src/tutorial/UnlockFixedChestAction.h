#pragma once
// UnlockFixedChestAction: hands the player a fixed chest during a scripted
// tutorial. It shows the chest's information with no close control and
// marks the package claimed at once (written with the next save); the
// information's Open goes on to the chest opening.

#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/content/Template.h"
#include "scenes/PopupResult.h"

class UnlockFixedChestAction : public engine::StateMachineBehaviour {
public:
    static void Describe(engine::Fields<UnlockFixedChestAction>& f);
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
    void OnInfoPopupConfirmed(PopupResult popupResult);
    void OnChestOpened() {}

    engine::Ref<engine::Template> _popupChestInfoRef;
    std::string targetChest;
    std::string targetPackage;

private:
    engine::Ref<engine::Animator> _animator;
};
