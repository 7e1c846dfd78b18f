#pragma once
// PlayableDirector: plays one timeline (a single clip track) on its object,
// for scripted moments: the opening of a chapter, a general's entrance. Its
// clip's curves drive the object's tree and its events call actions on the
// object's components, as an animator's would. It steps in Update on the
// game's scaled clock and raises `stopped` when play ends or is stopped.

#include "engine/anim/ClipPlayer.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {

/// What happens at the end: stop, hold the last pose (still playing), or go round.
enum class DirectorWrapMode : uint8_t { None, Hold, Loop };
void DescribeEnum(EnumFields<DirectorWrapMode>& e);

class PlayableDirector : public Component {
public:
    static void Describe(Fields<PlayableDirector>& f);

    Ref<AnimationClip> clip;
    bool playOnAwake = true;
    DirectorWrapMode wrapMode = DirectorWrapMode::None;

    void Play();
    /// Ends play and goes back to the start; raises `stopped`.
    void Stop();
    void Pause();
    bool isPlaying() const { return _playing && !_paused; }
    double time() const { return _player.Time(); }
    /// Jumps to `seconds` and writes the pose there.
    void SetTime(double seconds);
    double duration() const;

    Event<PlayableDirector*> stopped;

protected:
    void Awake() override;
    void Update() override;

private:
    void Bind();
    ClipPlayer _player;
    const AnimationClip* _bound = nullptr;
    bool _playing = false;
    bool _paused = false;
};

}  // namespace engine
