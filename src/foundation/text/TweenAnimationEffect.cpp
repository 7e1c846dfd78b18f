/*
 * Plays a fade or a shake as one engine tween running from 0 to 1, whose step callback computes
 * the look from values recorded at the start. Play ends whatever runs before it records anything,
 * and Kill, completion and replay share the `_shaking` flag to know whether the target is away
 * from its rest position. The callbacks hold `this`, so the tween must not outlive the component.
 */
#include "foundation/text/TweenAnimationEffect.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"

void DescribeEnum(engine::EnumFields<TweenAnimationEffect::Kind>& e) {
    e("Fade", TweenAnimationEffect::Kind::Fade)("Shake", TweenAnimationEffect::Kind::Shake);
}

void TweenAnimationEffect::Describe(engine::Fields<TweenAnimationEffect>& f) {
    f.Base<engine::Component>().Name("TweenAnimationEffect");
    f.Add("id", &TweenAnimationEffect::id);
    f.Add("target", &TweenAnimationEffect::target);
    f.Add("kind", &TweenAnimationEffect::kind);
    f.Add("duration", &TweenAnimationEffect::duration);
    f.Add("delay", &TweenAnimationEffect::delay);
    f.Add("easeType", &TweenAnimationEffect::easeType);
    f.Add("alpha", &TweenAnimationEffect::alpha);
    f.Add("strength", &TweenAnimationEffect::strength);
    f.Add("vibrato", &TweenAnimationEffect::vibrato);
    f.Action("Play", &TweenAnimationEffect::Play);
}

engine::Transform* TweenAnimationEffect::Target() const {
    engine::Transform* t = target.Get();
    return t ? t : GetTransform();
}

void TweenAnimationEffect::Play() {
    // Must come before PlayShake reads the position: a shake cut off in mid-swing would otherwise
    // record its displaced point as the new rest.
    Kill();
    if (kind == Kind::Fade)
        PlayFade();
    else
        PlayShake();
}

void TweenAnimationEffect::Kill() {
    _tween.Kill();
    _tween = {};
    // The flag keeps a Kill after a fade or a finished shake from pulling the target back to an
    // old position. The tween is ended first, so no later step moves the target off its rest
    // again.
    if (_shaking) {
        _shaking = false;
        Target()->SetLocalPosition(_rest);
    }
}

void TweenAnimationEffect::OnDestroy() { _tween.Kill(); }

void TweenAnimationEffect::PlayFade() {
    _sprites.clear();
    _startAlpha.clear();
    for (engine::SpriteRenderer* s : Target()->GetObject()->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        // The two lists run in parallel: the step callback pairs sprite and starting alpha by
        // index.
        _sprites.emplace_back(s);
        _startAlpha.push_back(s->GetColor().a);
    }
    // Copied, so changing `alpha` during a fade does not bend the one under way.
    const float end = alpha;
    _tween = engine::Tween::Value(0, 1, duration,
                                  [this, end](float t) {
                                      for (size_t i = 0; i < _sprites.size(); ++i) {
                                          engine::SpriteRenderer* s = _sprites[i].Get();
                                          // A sprite can be destroyed during the fade; its slot is
                                          // skipped and the indices of the others stay valid.
                                          if (!s) continue;
                                          engine::Color c = s->GetColor();
                                          // Blends from each sprite's own start: from 0.8 towards
                                          // 0, a quarter of the way gives 0.6. The colour is read
                                          // afresh each step, so changes made to its other
                                          // channels meanwhile are kept.
                                          c.a = _startAlpha[i] + (end - _startAlpha[i]) * t;
                                          s->SetColor(c);
                                      }
                                  })
                 .SetEase(easeType)
                 .SetDelay(delay)
                 .SetTarget(Target()->GetObject());
}

void TweenAnimationEffect::PlayShake() {
    engine::Transform* moved = Target();
    _rest = moved->LocalPosition();
    _shaking = true;
    // At least one swing, so a zero or negative `vibrato` still shakes.
    const float swings = float(vibrato > 0 ? vibrato : 1);
    _tween = engine::Tween::Value(0, 1, duration,
                                  [this, moved, swings](float t) {
                                      // One full sine wave per swing under a width that shrinks to
                                      // zero. With strength 0.06 and 4 swings, t = 1/16 is the
                                      // first peak, at 0.06 * 15/16 = 0.05625. The tween stays
                                      // linear, as an ease would make the swings uneven in time.
                                      const float x = strength * (1 - t) * std::sin(t * swings * 6.2831853f);
                                      moved->SetLocalPosition(_rest + glm::vec3(x, 0, 0));
                                  })
                 .SetEase(engine::Ease::Linear)
                 .SetDelay(delay)
                 .SetTarget(moved->GetObject())
                 .OnComplete([this, moved] {
                     _shaking = false;
                     // Sets the exact rest position, clearing what rounding in the last step may
                     // leave.
                     moved->SetLocalPosition(_rest);
                 });
}
