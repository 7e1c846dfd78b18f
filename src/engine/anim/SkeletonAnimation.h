#pragma once
// SkeletonAnimation: plays a unit rig's named animations (breathe, run,
// wind-up, strike, cheer) on tracks. Each track plays one animation at a
// time and keeps a queue of the ones to follow; higher tracks are written
// after lower ones, so an upper-body swing on track 1 overrides the run on
// track 0. The animations are clips on the rig's parts. Each pass that
// ends raises `complete`, and each clip event raises `event` (rather than
// calling components, since rig events are the rig owner's to interpret).
//
//   SkeletonAnimation:
//     animations: [{name: idle, clip: anim/rig/idle}, {name: strike, clip: anim/rig/strike}]
//     startingAnimation: idle
//     startingLoop: true

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/ClipPlayer.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {

struct SkeletonClip {
    std::string name;
    Ref<AnimationClip> clip;
    static void Describe(Fields<SkeletonClip>& f);
    bool operator==(const SkeletonClip&) const = default;
};

/// An animation playing or waiting on a track.
struct TrackEntry {
    int track = 0;
    std::string animation;
    bool loop = false;
    /// Queued entries: seconds after the previous one started, or, when 0 or
    /// less, after it ends (less that many seconds).
    float delay = 0;
    float timeScale = 1;
    ClipPlayer player;

    double Time() const { return player.Time(); }
    double Duration() const { return player.Length(); }
};

class SkeletonAnimation : public Component {
public:
    static void Describe(Fields<SkeletonAnimation>& f);

    std::vector<SkeletonClip> animations;
    std::string startingAnimation;
    bool startingLoop = true;
    float timeScale = 1;

    /// Plays `name` on `track` now, dropping what was queued there. Null when
    /// the rig has no such animation (then the track is left as it was).
    TrackEntry* SetAnimation(int track, const std::string& name, bool loop);
    /// Queues `name` after the last animation on `track` (plays now when the track is empty).
    TrackEntry* AddAnimation(int track, const std::string& name, bool loop, float delay = 0);
    void ClearTrack(int track);
    void ClearTracks();
    /// What plays on `track`, or null. Valid until the track changes.
    TrackEntry* GetCurrent(int track);
    bool HasAnimation(const std::string& name) const { return Find(name) != nullptr; }

    /// Steps by `seconds` (Update does this with the frame's time).
    void Advance(float seconds);

    Event<const TrackEntry&> complete;
    Event<const TrackEntry&, const ClipEvent&> event;

protected:
    void Awake() override;
    void Update() override;

private:
    struct Track {
        std::optional<TrackEntry> current;
        std::deque<TrackEntry> queue;
    };
    const AnimationClip* Find(const std::string& name) const;
    std::optional<TrackEntry> Make(int track, const std::string& name, bool loop);
    Track& TrackAt(int track);
    std::vector<Track> _tracks;
};

}  // namespace engine
