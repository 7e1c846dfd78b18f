#pragma once
// TweenAnimationMove: moves its object, over `duration` after `delay`, to
// where its target marker stood when the move was built, on game time. When
// the move completes it raises onMoveComplete and then disables itself,
// deactivates or destroys its object, or does nothing, as completeAction
// says. The toast stack replays it (rewind, kill, build, play) to slide an
// object by one more step each time when the marker moves with it; a slide
// still under way is carried on instead (SlideOn), so that it ends a step
// beyond where it was going rather than a step beyond where it began.
//
// The move is this component's own: it keeps where it started so that it
// can be rewound, played backwards or restarted, and with autoKill off it
// stays after completing until it is killed.

#include <glm/vec3.hpp>
#include <string>

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Ease.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Transform.h"

class TweenAnimationMove : public engine::Component {
public:
    enum class CompleteAction { None = 0, SelfDisable = 1, ParentDeactive = 2, Destroy = 3 };

    static void Describe(engine::Fields<TweenAnimationMove>& f);

    // Settings
    float duration = 1;
    float delay = 0;
    engine::Ease easeType = engine::Ease::OutQuad;
    /// Eases by easeCurve instead of easeType.
    bool easeCustom = false;
    engine::AnimationCurve easeCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    std::string id;
    engine::Ref<engine::Transform> target;
    bool autoKill = true;
    bool autoPlay = true;
    CompleteAction completeAction = CompleteAction::None;

    // What the last build read.
    glm::vec3 endValue{0};
    bool isRelative = false;
    float range = 0;

    // The events of the move; each raised only while its flag is set.
    bool hasOnStart = false, hasOnPlay = false, hasOnUpdate = false, hasOnStepComplete = false;
    bool hasOnComplete = false, hasOnTweenCreated = false;
    engine::Event<> onStart, onPlay, onUpdate, onStepComplete, onComplete, onTweenCreated;
    /// Raised whenever the move completes.
    engine::Event<> onMoveComplete;

    void CreateTween();
    /// Moves the marker to `tg`'s position, or takes `tg` as the marker when there is none.
    void SetTarget(engine::Transform* tg);
    /// Puts the marker `distance` from the object, along the line to it.
    void SetRange(float distance);

    bool HasTween() const { return _tween.exists; }
    bool IsPlaying() const { return _tween.exists && _tween.playing; }
    bool IsComplete() const { return _tween.exists && _tween.complete; }

    void Play();
    void PlayBackwards();
    void PlayForward();
    void Pause();
    void TogglePause();
    /// Rewinds every move of the object, the last first, to its start (delay included).
    void Rewind();
    void Restart(bool fromHere = false);
    void Complete();
    /// Ends the move without completing it.
    void Kill();
    /// While a move is under way, builds and plays a fresh one from where the
    /// object stands now to one step beyond where the unfinished move was
    /// going, a step being the marker's offset from the object. Returns
    /// false, doing nothing, when no move is under way.
    bool SlideOn();
    /// Plays the next move of the object that is built, neither playing nor complete.
    void PlayNext();

    static void PlayById(const std::string& id);
    static void PauseById(const std::string& id);
    static void RewindById(const std::string& id);
    static void RestartById(const std::string& id);
    static void CompleteById(const std::string& id);
    static void KillById(const std::string& id);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct Move {
        bool exists = false;
        bool playing = false;
        bool backwards = false;
        bool started = false;
        bool complete = false;
        double elapsed = 0;  // delay included
        glm::vec3 from{0}, to{0};
    };

    void OnMoveComplete();
    void Apply();
    void RewindOwn();
    template <class F>
    static void ForId(const std::string& id, F f);

    Move _tween;
    bool _tweenCreated = false;
    int _playCount = -1;
};

void DescribeEnum(engine::EnumFields<TweenAnimationMove::CompleteAction>& e);
