#pragma once
// VideoPlayer: plays the game's "videos", which are short animations (a
// banner waving behind the title, a looping shop display) rather than film:
// a clip on the object's tree, its events calling the object's components,
// or, with no clip, the Animator on the same object (paused by its speed).
// It raises loopPointReached each time play reaches the end of the clip (or
// of a pass of the animator's state), as a film player does at the film's end.

#include "engine/anim/ClipPlayer.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {

class VideoPlayer : public Component {
public:
    static void Describe(Fields<VideoPlayer>& f);

    Ref<AnimationClip> clip;
    bool isLooping = true;
    bool playOnAwake = true;
    float playbackSpeed = 1;

    void Play();
    void Pause();
    /// Ends play and rewinds.
    void Stop();
    bool isPlaying() const { return _playing; }
    double time() const { return _player.LocalTime(); }
    double length() const { return clip ? clip->Length() : 0; }

    Event<VideoPlayer*> loopPointReached;

protected:
    void Awake() override;
    void Update() override;

private:
    class Animator* DrivenAnimator() const;
    ClipPlayer _player;
    float _animatorTime = 0;  // the driven animator's normalised time last frame
    const AnimationClip* _bound = nullptr;
    bool _playing = false;
};

}  // namespace engine
