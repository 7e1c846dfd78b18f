#include "engine/anim/VideoPlayer.h"

#include <algorithm>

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

void VideoPlayer::Play() {
    if (_bound != clip.Get() || _player.Root() != GetObject()) {
        _bound = clip.Get();
        _player.Bind(GetObject(), _bound);
    }
    // Playing again after the end of a one-shot starts over; after a pause it goes on.
    if (_player.Finished() || !_bound) _player.Restart(0);
    _playing = _bound != nullptr;
    if (_playing) _player.Apply();
}

void VideoPlayer::Pause() { _playing = false; }

void VideoPlayer::Stop() {
    _playing = false;
    _player.Restart(0);
    _player.Apply();
}

void VideoPlayer::Update() {
    if (!_playing) return;
    _player.SetLoop(isLooping);
    World* w = World::CurrentOrNull();
    double dt = (w ? w->DeltaTime() : 0) * std::max(0.f, playbackSpeed);
    Object* o = GetObject();
    int ends = _player.Advance(dt, [o](const ClipEvent& e) { SendAction(o, e.action, e.argument); });
    _player.Apply();
    if (!isLooping && _player.Finished()) _playing = false;
    for (int i = 0; i < ends; ++i) loopPointReached.Invoke(this);
}

}  // namespace engine
