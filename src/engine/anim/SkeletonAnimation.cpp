/*
 * Plays named clips on numbered tracks, each with a current entry and a queue of entries to
 * follow. Advance moves every track on, raises the events, hands over to queued entries when their
 * time comes, and applies the poses only after all the tracks have moved. SetAnimation replaces
 * what a track holds, and AddAnimation queues behind it.
 */
#include "engine/anim/SkeletonAnimation.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

void SkeletonClip::Describe(Fields<SkeletonClip>& f) {
    f.Name("SkeletonClip");
    f.Add("name", &SkeletonClip::name).Required();
    f.Add("clip", &SkeletonClip::clip).Required();
}

void SkeletonAnimation::Describe(Fields<SkeletonAnimation>& f) {
    f.Base<Component>().Name("SkeletonAnimation");
    f.Add("animations", &SkeletonAnimation::animations);
    f.Add("startingAnimation", &SkeletonAnimation::startingAnimation);
    f.Add("startingLoop", &SkeletonAnimation::startingLoop);
    f.Add("timeScale", &SkeletonAnimation::timeScale);
}

void SkeletonAnimation::Awake() {
    if (!startingAnimation.empty()) SetAnimation(0, startingAnimation, startingLoop);
}

void SkeletonAnimation::Update() {
    if (World* w = World::CurrentOrNull()) Advance(float(w->DeltaTime()));
}

const AnimationClip* SkeletonAnimation::Find(const std::string& name) const {
    // With duplicate names the first entry wins.
    for (const SkeletonClip& c : animations)
        if (c.name == name) return c.clip.Get();
    return nullptr;
}

SkeletonAnimation::Track& SkeletonAnimation::TrackAt(int track) {
    size_t i = size_t(std::max(0, track));
    // Growing the list can move every track, so entry pointers handed out earlier may no longer
    // hold.
    if (_tracks.size() <= i) _tracks.resize(i + 1);
    return _tracks[i];
}

std::optional<TrackEntry> SkeletonAnimation::Make(int track, const std::string& name, bool loop) {
    const AnimationClip* clip = Find(name);
    if (!clip) {
        log::Warn("anim", "rig '{}' has no animation '{}'", Name(), name);
        return std::nullopt;
    }
    TrackEntry e;
    e.track = std::max(0, track);
    e.animation = name;
    e.loop = loop;
    e.player.Bind(GetObject(), clip);
    e.player.loop = loop;
    return e;
}

TrackEntry* SkeletonAnimation::SetAnimation(int track, const std::string& name, bool loop) {
    // Made before the track is touched, so an unknown name leaves the current animation and its
    // queue alone.
    auto e = Make(track, name, loop);
    if (!e) return nullptr;
    Track& t = TrackAt(track);
    t.queue.clear();
    t.current = std::move(e);
    t.current->player.Apply();
    return &*t.current;
}

TrackEntry* SkeletonAnimation::AddAnimation(int track, const std::string& name, bool loop, float delay) {
    Track& t = TrackAt(track);
    // With nothing to follow, the animation starts at once and `delay` is not used.
    if (!t.current) return SetAnimation(track, name, loop);
    auto e = Make(track, name, loop);
    if (!e) return nullptr;
    e->delay = delay;
    t.queue.push_back(std::move(*e));
    return &t.queue.back();
}

void SkeletonAnimation::ClearTrack(int track) {
    if (track < 0 || size_t(track) >= _tracks.size()) return;
    _tracks[size_t(track)] = {};
}

void SkeletonAnimation::ClearTracks() { _tracks.clear(); }

TrackEntry* SkeletonAnimation::GetCurrent(int track) {
    if (track < 0 || size_t(track) >= _tracks.size() || !_tracks[size_t(track)].current) return nullptr;
    return &*_tracks[size_t(track)].current;
}

void SkeletonAnimation::Advance(float seconds) {
    // Negative time or scale counts as zero; tracks never run backwards.
    double dt = std::max(0.f, seconds) * std::max(0.f, timeScale);
    for (size_t i = 0; i < _tracks.size(); ++i) {
        // Listeners may change tracks: look the track up again after each call.
        double left = dt;
        // The guard limits a track to 64 passes per call, so a queue of entries that take no time
        // cannot hold the loop for long.
        for (int guard = 0; guard < 64 && i < _tracks.size() && _tracks[i].current; ++guard) {
            TrackEntry& cur = *_tracks[i].current;
            double step = left * std::max(0.f, cur.timeScale);
            // When the next queued entry starts within this step, play up to there only.
            double startAt = -1;
            if (!_tracks[i].queue.empty()) {
                const TrackEntry& next = _tracks[i].queue.front();
                // A positive delay counts from the current entry's start, others from its end:
                // with a duration of 2, a delay of 0.75 starts at 0.75 and one of -0.5 at 1.5.
                startAt = next.delay > 0 ? next.delay : std::max(0.0, cur.Duration() + next.delay);
            }
            // If the start point has already passed, max() holds the entry at its present time and
            // the hand-over follows at once.
            double until =
                startAt >= 0 ? std::min(cur.Time() + step, std::max(startAt, cur.Time())) : cur.Time() + step;
            double used = until - cur.Time();
            std::vector<const ClipEvent*> fired;
            int ends = cur.player.Advance(used, [&](const ClipEvent& e) { fired.push_back(&e); });
            // Listeners get a copy, because a call to SetAnimation or ClearTrack from one of them
            // would destroy `cur`.
            TrackEntry snapshot = cur;
            for (const ClipEvent* e : fired) event.Invoke(snapshot, *e);
            for (int k = 0; k < ends; ++k) complete.Invoke(snapshot);
            if (i >= _tracks.size() || !_tracks[i].current) break;
            bool starts = startAt >= 0 && _tracks[i].current->Time() >= startAt && !_tracks[i].queue.empty();
            if (!starts) break;
            _tracks[i].current = std::move(_tracks[i].queue.front());
            _tracks[i].queue.pop_front();
            // Converts the entry's time back to track time: with left 0.2 and an entry scale of 2,
            // step is 0.4; if 0.1 of it is used, 0.05 is consumed and 0.15 goes to the next entry.
            double consumed = step > 0 ? used / step * left : left;
            left = std::max(0.0, left - consumed);
        }
    }
    // Lower tracks first, so higher ones have the last word.
    for (auto& t : _tracks)
        if (t.current) t.current->player.Apply();
}

}  // namespace engine
