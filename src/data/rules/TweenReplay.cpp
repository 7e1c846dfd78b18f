/*
 * Collects the tweens afresh on each call, so components added or removed since the last one are
 * taken into account. A null object gives empty lists, and the play functions then do nothing.
 */
#include "data/rules/TweenReplay.h"

#include <vector>

#include "foundation/text/TweenAnimationEffect.h"
#include "foundation/text/TweenAnimationMove.h"

namespace GameUtils {
namespace {

std::vector<TweenAnimationMove*> Tweens(engine::Object* object) {
    std::vector<TweenAnimationMove*> out;
    if (object) object->GetComponentsInChildren(out, false);
    return out;
}

void Replay(TweenAnimationMove* tween) {
    // The rewind needs the old tween, so it comes before Kill; the new tween is then built from
    // the rewound state and not from wherever the old one stopped.
    tween->Rewind();
    tween->Kill();
    tween->CreateTween();
    tween->Play();
}

std::vector<TweenAnimationEffect*> Effects(engine::Object* object) {
    std::vector<TweenAnimationEffect*> out;
    if (object) object->GetComponentsInChildren(out, false);
    return out;
}

}  // namespace

void PlayTween(engine::Object* object, const std::string& id) {
    for (TweenAnimationMove* t : Tweens(object))
        if (t->id == id) {
            Replay(t);
            // Ends the search, so an effect with the same id is not started as well.
            return;
        }
    for (TweenAnimationEffect* e : Effects(object))
        if (e->id == id) {
            e->Play();
            return;
        }
}

void PlayTween(engine::Object* object) {
    for (TweenAnimationMove* t : Tweens(object)) Replay(t);
    for (TweenAnimationEffect* e : Effects(object)) e->Play();
}

void PlayTweenMove(engine::Object* object) {
    std::vector<TweenAnimationMove*> all = Tweens(object);
    if (!all.empty()) Replay(all.front());
}

}  // namespace GameUtils
