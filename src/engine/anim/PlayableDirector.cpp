/*
 * Drives one ClipPlayer through play, pause and stop. Update binds, advances, sends the clip's
 * events as actions to the object, and then writes the pose. The player must be bound before it is
 * restarted or advanced, so Play, SetTime and Update each call Bind first.
 */
#include "engine/anim/PlayableDirector.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

void DescribeEnum(EnumFields<DirectorWrapMode>& e) {
    e("None", DirectorWrapMode::None)("Hold", DirectorWrapMode::Hold)("Loop", DirectorWrapMode::Loop);
}

void PlayableDirector::Describe(Fields<PlayableDirector>& f) {
    f.Base<Component>().Name("PlayableDirector");
    f.Add("clip", &PlayableDirector::clip);
    f.Add("playOnAwake", &PlayableDirector::playOnAwake);
    f.Add("wrapMode", &PlayableDirector::wrapMode);
    f.Action("Play", &PlayableDirector::Play);
    f.Action("Stop", &PlayableDirector::Stop);
    f.Action("Pause", &PlayableDirector::Pause);
}

void PlayableDirector::Awake() {
    if (playOnAwake) Play();
}

void PlayableDirector::Bind() {
    // Rebinds only when the clip or the object has changed, so a clip swapped during play is
    // picked up on the next Update.
    if (_bound == clip.Get() && _player.Root() == GetObject()) return;
    _bound = clip.Get();
    _player.Bind(GetObject(), _bound);
}

double PlayableDirector::duration() const { return clip ? clip->Length() : 0; }

void PlayableDirector::Play() {
    // Resumes where it was paused; Play on a running director starts again from 0.
    if (_playing && _paused) {
        _paused = false;
        return;
    }
    Bind();
    _player.Restart(0);
    _playing = true;
    _paused = false;
    _player.Apply();
}

void PlayableDirector::Pause() {
    if (_playing) _paused = true;
}

void PlayableDirector::Stop() {
    if (!_playing) return;
    _playing = false;
    _paused = false;
    _player.Restart(0);
    // Raised after the flags are cleared, so a listener can call Play and have it last.
    stopped.Invoke(this);
}

void PlayableDirector::SetTime(double seconds) {
    Bind();
    _player.Restart(seconds);
    _player.Apply();
}

void PlayableDirector::Update() {
    if (!_playing || _paused) return;
    Bind();
    _player.SetLoop(wrapMode == DirectorWrapMode::Loop);
    World* w = World::CurrentOrNull();
    double dt = w ? w->DeltaTime() : 0;
    Object* o = GetObject();
    int ends = _player.Advance(dt, [o](const ClipEvent& e) { SendAction(o, e.action, e.argument); });
    _player.Apply();
    // Hold keeps _playing set after the end, so `stopped` then waits for Stop.
    if (ends > 0 && wrapMode == DirectorWrapMode::None) {
        _playing = false;
        stopped.Invoke(this);
    }
}

}  // namespace engine
