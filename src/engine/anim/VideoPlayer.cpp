/*
 * Plays either a clip through its own ClipPlayer or, with no clip set, the Animator on the same
 * object by changing its speed. Play, Pause, Stop and Update each ask DrivenAnimator which of the
 * two applies. Update moves a clip on itself, but merely watches an animator's time to notice
 * finished passes.
 */
#include "engine/anim/VideoPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace engine {

void VideoPlayer::Describe(Fields<VideoPlayer>& f) {
    f.Base<Component>().Name("VideoPlayer");
    f.Add("clip", &VideoPlayer::clip);
    f.Add("isLooping", &VideoPlayer::isLooping);
    f.Add("playOnAwake", &VideoPlayer::playOnAwake);
    f.Add("playbackSpeed", &VideoPlayer::playbackSpeed);
    f.Action("Play", &VideoPlayer::Play);
    f.Action("Pause", &VideoPlayer::Pause);
    f.Action("Stop", &VideoPlayer::Stop);
}

void VideoPlayer::Awake() {
    if (playOnAwake) Play();
}

Animator* VideoPlayer::DrivenAnimator() const { return clip ? nullptr : GetComponent<Animator>(); }

void VideoPlayer::Play() {
    if (Animator* a = DrivenAnimator()) {
        a->speed = std::max(0.f, playbackSpeed);
        // Starts counting from where the state already is, so passes it finished earlier raise
        // nothing.
        _animatorTime = a->GetCurrentStateInfo().normalizedTime;
        _playing = true;
        return;
    }
    // Binds again when the clip or the object has changed; otherwise the player keeps its place,
    // which lets play resume after a pause.
    if (_bound != clip.Get() || _player.Root() != GetObject()) {
        _bound = clip.Get();
        _player.Bind(GetObject(), _bound);
    }
    // Playing again after the end of a one-shot starts over; after a pause it goes on.
    if (_player.Finished() || !_bound) _player.Restart(0);
    _playing = _bound != nullptr;
    // Shows the current pose now instead of at the next Update.
    if (_playing) _player.Apply();
}

void VideoPlayer::Pause() {
    _playing = false;
    if (Animator* a = DrivenAnimator()) a->speed = 0;
}

void VideoPlayer::Stop() {
    _playing = false;
    if (Animator* a = DrivenAnimator()) {
        a->speed = 0;
        AnimatorStateInfo s = a->GetCurrentStateInfo();
        if (s.valid) a->Play(s.name, 0, 0);
        _animatorTime = 0;
        return;
    }
    _player.Restart(0);
    _player.Apply();
}

void VideoPlayer::Update() {
    if (!_playing) return;
    if (Animator* a = DrivenAnimator()) {
        // The animator steps later in the frame: this sees where it got to last frame.
        float now = a->GetCurrentStateInfo().normalizedTime;
        if (now < _animatorTime) _animatorTime = 0;  // a new state began
        // One event for each whole number crossed: from 0.9 to 2.1 raises two.
        for (int i = int(std::floor(_animatorTime)); i < int(std::floor(now)); ++i) loopPointReached.Invoke(this);
        _animatorTime = now;
        return;
    }
    // Passed on every frame, so a change to isLooping takes effect during play.
    _player.SetLoop(isLooping);
    World* w = World::CurrentOrNull();
    double dt = (w ? w->DeltaTime() : 0) * std::max(0.f, playbackSpeed);
    Object* o = GetObject();
    int ends = _player.Advance(dt, [o](const ClipEvent& e) { SendAction(o, e.action, e.argument); });
    _player.Apply();
    // Cleared before the listeners run, so one that calls Play again is not undone.
    if (!isLooping && _player.Finished()) _playing = false;
    for (int i = 0; i < ends; ++i) loopPointReached.Invoke(this);
}

}  // namespace engine
