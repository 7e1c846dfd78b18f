#pragma once
// TutorialCanvas: the tutorial's overlay. One lives for the whole run (the
// first one made wins; later copies remove themselves). It holds the
// pointer arrow, fronts the one button wait of the game (the gate itself is
// TutorialGate, so that lower layers can ask it) and, when it starts, runs
// the first-time walkthrough. Once the player has finished the walkthrough
// the overlay hides itself for good.
//
// The walkthrough leads a new player from the city to the first stage,
// through one change of the skirmisher card and the first fight, back to
// the city and through one card upgrade. Its end is stored in the player
// string "String.Tutorial" ("Done") and in the device preference
// "Tutplayed" (1).

#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "foundation/tutorial/TutorialGate.h"
#include "scenes/BaseController.h"

namespace engine {
class Canvas;
}
namespace DpadInput {
class KeyInput;
}

class TutorialCanvas : public engine::Component {
public:
    static void Describe(engine::Fields<TutorialCanvas>& f);

    static constexpr const char* kTutorialKey = "String.Tutorial";
    static constexpr const char* kDone = "Done";
    static constexpr const char* kPlayedPref = "Tutplayed";
    /// An arrow position that is off every screen.
    static constexpr glm::vec2 kOffScreen{20000, 0};

    /// The live overlay, or null.
    static TutorialCanvas* Default();

    /// The gate: true lets the caller act, false means do nothing.
    static bool TriggerButtonTouch(const std::string& message);
    /// Awaits `message`; `callBack` runs inside the accepting press.
    void WaitForButtonTouch(std::string message, std::function<void()> callBack,
                            std::vector<std::string> tolerateMessages = {});
    /// Awaits `message`; ends once it has been accepted (checked every 0.1 s),
    /// at once when it was accepted while held for (see HoldFor).
    engine::Routine WaitForButton(std::string message);
    /// Ends once the running scene controller is exactly of type T.
    template <class T>
    engine::Routine WaitForController() {
        return WaitForControllerType(typeid(T));
    }
    engine::Routine WaitForControllerType(const std::type_info& type);

    /// Places the arrow over the scene objects tagged "Button" named `objectName`
    /// (the last match wins).
    void ShowArrowAt(const std::string& objectName, glm::vec3 offset);
    engine::Canvas* canvas() const;

    /// The first-time walkthrough.
    engine::Routine RunTutorial();

    /// The pointer arrow (set in the scene).
    engine::Ref<engine::Object> arrow;

    /// The walkthrough step in progress: 0 before it starts, 1 to 11 while
    /// it runs, -1 once it has ended (skipped or finished).
    int CurrentStep() const { return _step; }
    /// Forgets the live overlay (tests, a fresh world).
    static void ResetDefault();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Transform* Arrow() const;
    // Each step moves the arrow to its resting place and, when the awaited
    // control is on screen, keeps its tip on that control (maps glide and
    // lists scroll under it). A missing arrow is skipped.
    void ArrowTo(glm::vec2 anchored, std::string target = {});
    void ArrowRotation(glm::vec3 euler);
    void ArrowScale(float scale);
    /// Re-parents the arrow under the active object `name`, keeping its local
    /// values; false (and the arrow stays where it is) when there is none.
    bool ArrowUnder(const std::string& name);
    bool ArrowUnder(engine::Object* parent);
    /// The open card manager's Upgrade button, or null.
    static engine::Object* OpenCardManagerUpgrade();
    void FollowTarget();
    static void HideFocusIndicator();
    /// While the screen of the next step comes up, only the control that
    /// step waits for may act: an open gate would let a quick press open a
    /// pop-up whose close the next wait then holds shut.
    static void HoldFor(const std::string& message);
    /// Drops the back key on the running scene's key input (once per input).
    void DropBackKey();
    /// Gives back the key dropped last, while that key input still lives.
    void RestoreBackKey();
    static void LockCardManager(bool locked);
    void Finish();

    int _step = 0;
    bool _duplicate = false;
    std::string _target;
    engine::Ref<engine::Object> _targetObject;
    double _bob = 0;
    engine::Ref<DpadInput::KeyInput> _backDroppedOn;
    static inline engine::Ref<TutorialCanvas> _default;
};
