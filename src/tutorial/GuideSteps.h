#pragma once
// The scripted steps that guide the player: notes, dialogs, the narrative
// pop-up, arrows on the screen and in the world, the touch blocker, the
// HUD's widgets and a card marked in a list or in the card manager. The
// arrow and card steps wait through the overlay's one button wait: while
// they wait only the awaited control acts, and a later wait takes over
// (the earlier step's callback then never runs, nor does one whose step
// has gone).

#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/render/Sprite.h"
#include "scenes/hud/MainHudDisplayFlag.h"
#include "tutorial/AutomatorActions.h"
#include "tutorial/TranslationText.h"

/// Removes the instruction note.
class HideInstructionAction : public BaseAutomatorAction {
public:
    static void Describe(engine::Fields<HideInstructionAction>& f);
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
};

/// Shows the instruction note.
class ShowInstructionAction : public BaseAutomatorAction {
public:
    static void Describe(engine::Fields<ShowInstructionAction>& f);
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;

    glm::vec2 position{0, 0};
    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    glm::vec2 size{600, 200};
    TranslationText phrase;
};

/// Plays a character dialog; "SUCCESS" once it has ended.
class ShowDialogAction : public BaseAutomatorAction {
public:
    static void Describe(engine::Fields<ShowDialogAction>& f);
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;

    engine::Ref<engine::Sprite> sprite;
    std::vector<TranslationText> texts;

private:
    engine::Ref<engine::Animator> _animator;
};

/// Opens the narrative pop-up.
class ShowNarrativeAction : public BaseAutomatorAction {
public:
    static void Describe(engine::Fields<ShowNarrativeAction>& f);
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
    void OnActive();

    TranslationText header;
    TranslationText title;
    bool _invokeOnEnter = true;
};

/// Shows the world arrow and waits for its control; "SUCCESS" once pressed.
class ShowMapArrowAction : public BaseAutomatorAction {
public:
    static void Describe(engine::Fields<ShowMapArrowAction>& f);
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;

    glm::vec3 position{0, 0, 0};
    float angle = 0;
    std::string labelText;
    std::string waitingMessage;

private:
    engine::Ref<engine::Animator> _animator;
};

/// Shows the overlay's arrow and waits for its control; "SUCCESS" once pressed.
class ShowUIArrowAction : public BaseAutomatorAction {
public:
    static void Describe(engine::Fields<ShowUIArrowAction>& f);
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;

    glm::vec2 position{0, 0};
    float yAngle = 0;
    float zAngle = 0;
    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    std::vector<std::string> buttonAllow;
    std::string waitingMessage;

private:
    engine::Ref<engine::Animator> _animator;
};

/// Blocks every touch for as long as its state lasts.
class NotTouchButtonAction : public BaseAutomatorAction {
public:
    static void Describe(engine::Fields<NotTouchButtonAction>& f);
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
};

/// Sets which HUD widgets show, normally and under pop-ups.
class SetMainHudFlagAction : public BaseAutomatorAction {
public:
    static void Describe(engine::Fields<SetMainHudFlagAction>& f);
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
    void OnActive();

    MainHudDisplayFlag NormalFlag = MainHudDisplayFlag::Hidden;
    MainHudDisplayFlag PopupFlag = MainHudDisplayFlag::Hidden;
    bool _invokeOnEnter = true;
};

/// Marks a card of the open card manager and waits for it; "SUCCESS" once pressed.
class SetFocusCardAction : public BaseAutomatorAction {
public:
    static void Describe(engine::Fields<SetFocusCardAction>& f);
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;

    std::string cardId;

private:
    engine::Ref<engine::Animator> _animator;
};

/// Focuses a card of the scrolling card list.
class ScrollViewCardFocusAction : public BaseAutomatorAction {
public:
    static void Describe(engine::Fields<ScrollViewCardFocusAction>& f);
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;

    std::string cardId;
};
