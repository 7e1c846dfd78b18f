#pragma once
// TweenAnimationEffect: a named look tween that a figure or the camera plays on request
// (GameUtils::PlayTween finds it by id, like a move tween). A fade eases the
// alpha of every sprite under its target from where it stands to `alpha`;
// a shake rocks the target sideways about where it stood, `strength` wide
// at first and dying away, and puts it back at the end. The target is the
// object itself unless set (an object holds one component of a kind, so a
// figure's several tweens sit on children of it, aimed at it). Both run on game
// time, so a faster battle fades and shakes faster. Playing again while
// one runs starts afresh from the present look (a shake from its rest).

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/anim/Ease.h"
#include "engine/anim/Tween.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"

class TweenAnimationEffect : public engine::Component {
public:
    enum class Kind { Fade = 0, Shake = 1 };

    static void Describe(engine::Fields<TweenAnimationEffect>& f);

    std::string id;
    engine::Ref<engine::Transform> target;
    Kind kind = Kind::Fade;
    float duration = 0.3f;
    float delay = 0;
    engine::Ease easeType = engine::Ease::Linear;
    /// The alpha a fade ends at.
    float alpha = 0;
    /// How far a shake swings at first, in world units.
    float strength = 0.06f;
    /// How many swings a shake makes.
    int vibrato = 4;

    void Play();
    /// Ends the running tween where it stands (a shake goes back to rest).
    void Kill();
    bool IsPlaying() const { return _tween.IsActive(); }

protected:
    void OnDestroy() override;

private:
    void PlayFade();
    void PlayShake();
    engine::Transform* Target() const;

    engine::Tween _tween;
    std::vector<engine::Ref<engine::SpriteRenderer>> _sprites;
    std::vector<float> _startAlpha;
    glm::vec3 _rest{0};
    bool _shaking = false;
};

void DescribeEnum(engine::EnumFields<TweenAnimationEffect::Kind>& e);
