/*
 * Moves its object from where it stood to a fixed end point, stepping a small record of elapsed
 * time and flags in Update. Start builds the record once; Play, Pause, PlayBackwards and the rest
 * only change its flags and time, and Update does the moving and raises the events. Elapsed time
 * includes the delay, so a move ends at delay plus duration. After Kill the record no longer
 * exists, and the calls that check for it return without effect. Several moves can share an
 * object, and PlayNext starts them one after another.
 */
#include "foundation/text/TweenAnimationMove.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/World.h"

void DescribeEnum(engine::EnumFields<TweenAnimationMove::CompleteAction>& e) {
    using A = TweenAnimationMove::CompleteAction;
    e("None", A::None)("SelfDisable", A::SelfDisable)("ParentDeactive", A::ParentDeactive)("Destroy", A::Destroy);
}

void TweenAnimationMove::Describe(engine::Fields<TweenAnimationMove>& f) {
    f.Base<engine::Component>().Name("TweenAnimationMove");
    f.Add("duration", &TweenAnimationMove::duration);
    f.Add("delay", &TweenAnimationMove::delay);
    f.Add("easeType", &TweenAnimationMove::easeType);
    f.Add("easeCustom", &TweenAnimationMove::easeCustom);
    f.Add("easeCurve", &TweenAnimationMove::easeCurve);
    f.Add("id", &TweenAnimationMove::id);
    f.Add("target", &TweenAnimationMove::target);
    f.Add("autoKill", &TweenAnimationMove::autoKill);
    f.Add("autoPlay", &TweenAnimationMove::autoPlay);
    f.Add("range", &TweenAnimationMove::range);
    f.Add("completeAction", &TweenAnimationMove::completeAction);
    f.Add("hasOnStart", &TweenAnimationMove::hasOnStart);
    f.Add("hasOnPlay", &TweenAnimationMove::hasOnPlay);
    f.Add("hasOnUpdate", &TweenAnimationMove::hasOnUpdate);
    f.Add("hasOnStepComplete", &TweenAnimationMove::hasOnStepComplete);
    f.Add("hasOnComplete", &TweenAnimationMove::hasOnComplete);
    f.Add("hasOnTweenCreated", &TweenAnimationMove::hasOnTweenCreated);
}

// Hooks the component to its own event, so the end of a move reaches the complete action by the
// same route as outside listeners.
void TweenAnimationMove::Awake() { onMoveComplete.Add(this, &TweenAnimationMove::OnMoveComplete); }

void TweenAnimationMove::Start() {
    // The move is built once, so a Start after a Kill does not bring it back.
    if (_tweenCreated) return;
    _tweenCreated = true;
    CreateTween();
}

void TweenAnimationMove::CreateTween() {
    engine::Transform* marker = target.Get();
    isRelative = false;
    // Both ends are copied here, so moving the marker later does not bend a move already built.
    // Without a marker the end is the object's own place: it stands still, but time still runs and
    // the events still come.
    endValue = marker ? marker->Position() : GetTransform()->Position();
    _tween = Move{};
    _tween.exists = true;
    _tween.from = GetTransform()->Position();
    _tween.to = endValue;
    // Comes before the created event, so with `autoPlay` its listeners find the move already
    // playing and onPlay already raised.
    if (autoPlay) Play();
    if (hasOnTweenCreated) onTweenCreated.Invoke();
}

// With a marker already set, the marker is moved to `tg` and stays the target; otherwise `tg`
// itself becomes the target. Either way the built move keeps its end until SlideOn.
void TweenAnimationMove::SetTarget(engine::Transform* tg) {
    if (!tg) return;
    if (engine::Transform* marker = target.Get())
        marker->SetPosition(tg->Position());
    else
        target = tg;
}

// Slides the marker along the line from this object until it is `distance` away. From the origin,
// a marker at (3, 4, 0) with distance 10 goes to (6, 8, 0).
void TweenAnimationMove::SetRange(float distance) {
    engine::Transform* marker = target.Get();
    if (!marker) return;
    range = distance;
    glm::vec3 here = GetTransform()->Position();
    glm::vec3 way = marker->Position() - here;
    float length = glm::length(way);
    // A marker on the object itself gives no direction and would divide by zero, so it stays put.
    if (length <= 0) return;
    marker->SetPosition(here + way / length * distance);
}

void TweenAnimationMove::Update() {
    if (!_tween.exists || !_tween.playing) return;
    double dt = engine::World::Current().DeltaTime();
    double total = static_cast<double>(delay) + duration;
    if (!_tween.backwards) {
        _tween.elapsed = std::min(total, _tween.elapsed + dt);
        // `started` limits onStart to once per run: going back and forth does not raise it again,
        // while a rewind does.
        if (!_tween.started && _tween.elapsed >= delay) {
            _tween.started = true;
            if (hasOnStart) onStart.Invoke();
        }
    } else {
        _tween.elapsed = std::max(0.0, _tween.elapsed - dt);
    }
    // A forward move leaves the position alone during its delay, so other code can still place the
    // object. A backward move is applied there too, which holds it at its start until the time
    // runs out.
    if (_tween.elapsed >= delay || _tween.backwards) Apply();
    if (hasOnUpdate) onUpdate.Invoke();
    if (!_tween.backwards && _tween.elapsed >= total) {
        // The flags are set before the listeners run, so they see a finished move, and a plain
        // Play from one of them is refused.
        _tween.playing = false;
        _tween.complete = true;
        if (hasOnStepComplete) onStepComplete.Invoke();
        onMoveComplete.Invoke();
        if (autoKill) Kill();
    } else if (_tween.backwards && _tween.elapsed <= 0) {
        // Coming back to the start raises no completion event and leaves `complete` false, so
        // PlayForward can send the move out again.
        _tween.playing = false;
    }
}

void TweenAnimationMove::Apply() {
    // With delay 0.5 and duration 1, an elapsed time of 1.0 gives p = 0.5. A zero duration would
    // divide by zero, so it goes straight to the end.
    float p = duration > 0 ? static_cast<float>((_tween.elapsed - delay) / duration) : 1.f;
    p = std::clamp(p, 0.f, 1.f);
    // Only `p` is clamped; a curve that leaves 0 to 1 carries the object past its end points.
    float eased = easeCustom ? easeCurve.Evaluate(p) : engine::Evaluate(easeType, p);
    GetTransform()->SetPosition(_tween.from + (_tween.to - _tween.from) * eased);
}

void TweenAnimationMove::OnMoveComplete() {
    if (hasOnComplete) onComplete.Invoke();
    switch (completeAction) {
        case CompleteAction::SelfDisable:
            // Stops this component alone; the object stays active.
            SetEnabled(false);
            break;
        case CompleteAction::ParentDeactive:
            // Switches off the object that holds this component.
            GetObject()->SetActive(false);
            break;
        case CompleteAction::Destroy:
            engine::Object::Destroy(GetObject());
            break;
        case CompleteAction::None:
            break;
    }
}

// Resumes from the present elapsed time. A completed move is refused until a rewind, a restart or
// PlayBackwards clears the flag, and onPlay is raised only when the move was standing still.
void TweenAnimationMove::Play() {
    if (!_tween.exists || _tween.complete) return;
    bool was = _tween.playing;
    _tween.playing = true;
    if (!was && hasOnPlay) onPlay.Invoke();
}

void TweenAnimationMove::PlayBackwards() {
    if (!_tween.exists) return;
    _tween.backwards = true;
    // Play refuses a completed move, so the flag has to go first. The elapsed time is kept, and
    // the way back begins where the object stands.
    _tween.complete = false;
    Play();
}

void TweenAnimationMove::PlayForward() {
    if (!_tween.exists) return;
    _tween.backwards = false;
    Play();
}

void TweenAnimationMove::Pause() {
    if (_tween.exists) _tween.playing = false;
}

void TweenAnimationMove::TogglePause() {
    if (!_tween.exists) return;
    if (_tween.playing)
        Pause();
    else
        Play();
}

// Resets this move alone and puts the object back at its start, leaving it paused; Rewind does so
// for each move on the object.
void TweenAnimationMove::RewindOwn() {
    if (!_tween.exists) return;
    _tween.elapsed = 0;
    _tween.playing = false;
    _tween.backwards = false;
    _tween.started = false;
    _tween.complete = false;
    GetTransform()->SetPosition(_tween.from);
}

void TweenAnimationMove::Rewind() {
    _playCount = -1;
    std::vector<TweenAnimationMove*> moves = GetObject()->GetComponents<TweenAnimationMove>();
    // Runs in reverse because each rewind sets the same object's position: the first move in the
    // list goes last, and its start is where the object ends up.
    for (auto it = moves.rbegin(); it != moves.rend(); ++it) (*it)->RewindOwn();
}

void TweenAnimationMove::Restart(bool fromHere) {
    _playCount = -1;
    if (!_tween.exists) return;
    // The end is fixed (the move is never relative), so starting from here
    // only moves the start.
    if (fromHere) _tween.from = GetTransform()->Position();
    // Must follow the change of `from`, as rewinding puts the object back at that point.
    RewindOwn();
    Play();
}

// Jumps to the end by running one Update at full elapsed time, so the final position, the events,
// the complete action and `autoKill` all follow as in a normal finish, before this returns. It
// bypasses Play, so onPlay is not raised.
void TweenAnimationMove::Complete() {
    if (!_tween.exists || _tween.complete) return;
    _tween.backwards = false;
    _tween.elapsed = static_cast<double>(delay) + duration;
    _tween.playing = true;
    Update();
}

void TweenAnimationMove::Kill() { _tween = Move{}; }

// Replaces a running forward move with a new one from the present position, carrying the old end
// on by the marker's offset from here. On one axis, with the old end at 10, the object at 4 and
// the marker at 12, the new end is 10 + 8 = 18. Returns false and changes nothing when no forward
// move is running.
bool TweenAnimationMove::SlideOn() {
    if (!_tween.exists || !_tween.playing || _tween.backwards) return false;
    engine::Transform* marker = target.Get();
    const glm::vec3 here = GetTransform()->Position();
    const glm::vec3 step = marker ? marker->Position() - here : glm::vec3(0);
    const glm::vec3 end = _tween.to + step;
    _playCount = -1;
    isRelative = false;
    endValue = end;
    // The new end was worked out above because this drops the old one, along with the elapsed time
    // and flags; the delay therefore counts again and onPlay is raised again.
    _tween = Move{};
    _tween.exists = true;
    _tween.from = here;
    _tween.to = end;
    Play();
    return true;
}

// Searches onwards from the last index it started and skips moves that are killed, playing or
// complete. With index 0 finished and `_playCount` at 0, it starts index 1; when nothing
// qualifies, the count stays as it was.
void TweenAnimationMove::PlayNext() {
    std::vector<TweenAnimationMove*> moves = GetObject()->GetComponents<TweenAnimationMove>();
    for (int i = _playCount + 1; i < static_cast<int>(moves.size()); ++i) {
        TweenAnimationMove* m = moves[static_cast<size_t>(i)];
        if (m->_tween.exists && !m->_tween.playing && !m->_tween.complete) {
            _playCount = i;
            m->Play();
            return;
        }
    }
}

void TweenAnimationMove::OnDestroy() { Kill(); }

template <class F>
void TweenAnimationMove::ForId(const std::string& wanted, F f) {
    // An empty id matches nothing; otherwise it would select every move that was never given one.
    if (wanted.empty()) return;
    for (TweenAnimationMove* m : engine::World::Current().FindObjectsOfType<TweenAnimationMove>(true))
        if (m->id == wanted) f(*m);
}

void TweenAnimationMove::PlayById(const std::string& i) {
    ForId(i, [](TweenAnimationMove& m) { m.Play(); });
}
void TweenAnimationMove::PauseById(const std::string& i) {
    ForId(i, [](TweenAnimationMove& m) { m.Pause(); });
}
void TweenAnimationMove::RewindById(const std::string& i) {
    // Uses RewindOwn, so other moves on the same object keep their state and `_playCount` is not
    // reset.
    ForId(i, [](TweenAnimationMove& m) { m.RewindOwn(); });
}
void TweenAnimationMove::RestartById(const std::string& i) {
    ForId(i, [](TweenAnimationMove& m) { m.Restart(); });
}
void TweenAnimationMove::CompleteById(const std::string& i) {
    ForId(i, [](TweenAnimationMove& m) { m.Complete(); });
}
void TweenAnimationMove::KillById(const std::string& i) {
    ForId(i, [](TweenAnimationMove& m) { m.Kill(); });
}
