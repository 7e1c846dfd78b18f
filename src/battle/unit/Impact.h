#pragma once
// Impact hooks: the hit effect a projectile leaves on a unit. The battle
// creates the impact at a point and sets its target; the impact turns its
// graphic to the target's facing and removes itself when its graphic's
// animation ends. ImpactColor flashes the hit unit in a colour;
// Impact_ShakeCamera shakes the camera.

#include "engine/core/Component.h"
#include "engine/core/Event.h"

class Character;
class ColorAnimationAsset;

class ImpactGraphic : public engine::Component {
public:
    using OnAnimFinished = engine::Event<>;
    static void Describe(engine::Fields<ImpactGraphic>& f);
    void SetOnAnimFinished(OnAnimFinished::Function l);
    void SetOnAnimFinished(const engine::Handle* owner, OnAnimFinished::Function l);
    /// Clip event.
    void OnAnim_Finished();

private:
    OnAnimFinished _onAnimFinished;
};

class Impact : public engine::Component {
public:
    static void Describe(engine::Fields<Impact>& f);
    Character* Target() const;
    void SetTarget(Character* target);
    ImpactGraphic* Graphic() const;
    /// Removes the impact's object.
    void OnFinished();

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Ref<ImpactGraphic> _graphic;
    engine::Ref<Character> _target;
};

class ImpactColor : public engine::Component {
public:
    static void Describe(engine::Fields<ImpactColor>& f);

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Ref<ColorAnimationAsset> _targetColor;
    engine::Ref<Impact> _impact;
};

class Impact_ShakeCamera : public engine::Component {
public:
    enum class ShakeIntensity { Strong = 0, Weak = 1 };
    static void Describe(engine::Fields<Impact_ShakeCamera>& f);
    void Activate();

protected:
    void Start() override;

private:
    ShakeIntensity intensity = ShakeIntensity::Strong;
    bool autoStart = false;
};

void DescribeEnum(engine::EnumFields<Impact_ShakeCamera::ShakeIntensity>& e);
