/*
 * Turns a play time into values: Goto works out which pass the time falls in and how far along it
 * is, then Write either applies the eased value or, for a sequence, moves each child by calling
 * its Goto in turn. Pass and Total give the lengths both rely on, and Finish is a Goto to the end.
 * User code runs inside these calls and may kill the tween, so Goto checks killed again after
 * them.
 */
#include "engine/anim/TweenState.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"

namespace engine {

void DescribeEnum(EnumFields<LoopType>& e) { e("Restart", LoopType::Restart)("Yoyo", LoopType::Yoyo); }

double TweenState::Pass() const {
    if (!isSequence) return std::max(0.f, duration);
    double end = 0;
    for (const Child& c : children) {
        double span = c.tween ? c.tween->Total() : 0;
        // An infinite span would make the sequence itself endless, and the passes after it
        // unreachable.
        if (std::isinf(span)) span = c.tween->delay + c.tween->Pass();  // a child looping for ever plays one pass
        end = std::max(end, c.at + span);
    }
    return end;
}

double TweenState::Total() const {
    if (loops < 0) return std::numeric_limits<double>::infinity();
    // A loops of 0 counts as one pass, as it does in Goto.
    return delay + Pass() * std::max(1, loops);
}

bool TweenState::Matches(const Handle* object) const {
    if (!object) return false;
    Ref<Handle> r(const_cast<Handle*>(object));
    return (hasIdObject && idObject == r) || (hasTarget && target == r);
}

bool TweenState::Goto(double time) {
    if (killed) return false;
    double before = elapsed;
    elapsed = std::max(0.0, time);
    if (elapsed < delay && !started) return true;
    if (!started) {
        // Set before begin runs, so the start value is read once; rewinding leaves it set and
        // keeps that value.
        started = true;
        if (begin) Guarded("tween start", [&] { begin(*this); });
        if (killed) return false;
    }
    double pass = Pass();
    int count = std::max(1, loops);
    double local = std::max(0.0, elapsed - delay);
    double prevLocal = std::max(0.0, before - delay);
    bool done = false;
    double position;
    long index;
    // A pass without length cannot be divided by: a finite tween is done at once, an endless one
    // stays on pass 0 and never completes.
    if (pass <= 0) {
        index = loops < 0 ? 0 : count - 1;
        position = pass;
        done = loops >= 0;
    } else {
        index = long(std::floor(local / pass));
        // With two passes of 2 s, local 4 gives index 2, one too many; it is held at index 1,
        // position 2, so play ends at the end of the last pass rather than the start of another.
        if (loops >= 0 && index >= count) {
            index = count - 1;
            position = pass;
            done = true;
        } else {
            position = local - double(index) * pass;
        }
    }
    long prevIndex = pass > 0 ? long(std::floor(prevLocal / pass)) : 0;
    if (loops >= 0) prevIndex = std::min<long>(prevIndex, count - 1);
    bool backwards = loopType == LoopType::Yoyo && index % 2 == 1;
    // In a yoyo with 2 s passes, local 6.5 is pass 3 at 0.5, shown as 1.5.
    double shown = backwards ? pass - position : position;
    double prevShown = prevLocal - double(prevIndex) * pass;
    if (loopType == LoopType::Yoyo && prevIndex % 2 == 1) prevShown = pass - prevShown;
    if (pass <= 0) prevShown = 0;
    bool prevBackwards = loopType == LoopType::Yoyo && prevIndex % 2 == 1;
    // Going from pass 0 to pass 3 skips passes 1 and 2: two for Restart, but one for Yoyo, where
    // pass 1 runs backwards.
    long skipped = 0;  // whole forward passes between the old pass and the new
    for (long k = prevIndex + 1; k < index; ++k)
        if (loopType != LoopType::Yoyo || k % 2 == 0) ++skipped;
    Write(shown, prevShown, index != prevIndex, prevBackwards, backwards, skipped);
    if (killed) return false;
    if (done && !complete) {
        // Set before the callback, which therefore sees the tween as no longer alive, and is not
        // called again unless a sequence clears the flag for a replay.
        complete = true;
        if (onComplete) Guarded("tween complete", onComplete);
    }
    return !complete && !killed;
}

void TweenState::Write(double position, double previous, bool restarted, bool prevBack, bool nowBack,
                       long skippedForward) {
    if (!isSequence) {
        double pass = Pass();
        float p = pass > 0 ? float(position / pass) : 1.f;
        if (apply) {
            float eased = Evaluate(ease, p);
            Guarded("tween", [&] { apply(eased); });
        }
        return;
    }
    // Callbacks passed on the way, in time order: the rest of the old pass,
    // any passes skipped whole, then the new one. The backward half of a
    // yoyo plays none.
    std::vector<std::pair<long, const Child*>> due;
    for (const Child& c : children) {
        if (!c.callback) continue;
        if (!_wrote || !restarted) {
            // After the first write the lower bound is exclusive, so a callback exactly at the
            // last position does not fire twice.
            bool from = !_wrote ? c.at >= 0 : c.at > previous;
            if (!nowBack && from && c.at <= position) due.emplace_back(0, &c);
            continue;
        }
        // The first number orders the passes. With 2 s passes and a callback at 1.5, moving from
        // local 1 to 7 queues it under 0, 1 and 2; the new pass has only reached 1, so it adds
        // nothing.
        if (!prevBack && c.at > previous) due.emplace_back(0, &c);
        for (long k = 1; k <= skippedForward; ++k) due.emplace_back(k, &c);
        if (!nowBack && c.at <= position) due.emplace_back(skippedForward + 1, &c);
    }
    _wrote = true;
    // Children not yet reached go back to their start (later ones first), then
    // the others play in start order, so the last one to start wins a shared field.
    std::vector<const Child*> order;
    for (const Child& c : children)
        if (c.tween) order.push_back(&c);
    std::stable_sort(order.begin(), order.end(), [](const Child* a, const Child* b) { return a->at < b->at; });
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        const Child* c = *it;
        if (position < c->at && c->tween->started) {
            c->tween->complete = false;
            // Lands on local time 0, which writes the start value without waiting out the delay.
            c->tween->Goto(c->tween->delay);
        }
    }
    for (const Child* c : order) {
        if (position < c->at) continue;
        TweenState& t = *c->tween;
        double local = position - c->at;
        // A finished child is not written again, so it cannot overwrite a field that another child
        // has since taken over.
        if (t.complete && local >= t.Total()) continue;
        if (t.complete) t.complete = false;  // a new pass plays it again
        t.Goto(std::min(local, t.Total()));
    }
    std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first < b.first : a.second->at < b.second->at;
    });
    // Run last, so callbacks see the children's values for this position.
    for (auto& [pass, c] : due) Guarded("sequence callback", c->callback);
}

void TweenState::Finish() {
    if (!Alive()) return;
    if (loops < 0) {
        double pass = Pass();
        double local = std::max(0.0, elapsed - delay);
        long index = pass > 0 ? long(std::floor(local / pass)) : 0;
        // Finish on an even pass of a yoyo, so it ends at its end value.
        if (loopType == LoopType::Yoyo && index % 2 == 1) ++index;
        // Makes the loop count finite so that Total can be reached. In a yoyo with 2 s passes,
        // local 3 is pass 1, moved on to pass 2, giving three passes.
        loops = int(index + 1);
    }
    Goto(Total());
}

}  // namespace engine
