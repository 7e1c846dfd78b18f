#pragma once
// Effect hooks for short-lived effect objects. An Effect is placed on an
// anchor of a unit and removes its object when its graphic's clip says it
// has finished; EffectGraphic relays that clip event; FxAnim relays the
// clip event of an effect animation that others may listen to.

#include "battle/BattleEnums.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

class Character;

class EffectGraphic : public engine::Component {
public:
    using OnFinishedEvent = engine::Event<>;
    static void Describe(engine::Fields<EffectGraphic>& f);
    void SetFinishListener(OnFinishedEvent::Function l);
    void SetFinishListener(const engine::Handle* owner, OnFinishedEvent::Function l);
    /// Clip event: the effect's animation has ended.
    void OnFinished();

private:
    OnFinishedEvent _onFinished;
};

class Effect : public engine::Component {
public:
    static void Describe(engine::Fields<Effect>& f);
    PositionAnchor GetPositionAnchor() const { return _fxPosition; }
    /// Puts the effect on the unit's anchor, just in front of the unit.
    void SetPositionRelative(const Character& character);
    /// Removes the effect's object.
    void OnFinished();

protected:
    void Awake() override;

private:
    PositionAnchor _fxPosition = PositionAnchor::Center;
};

class FxAnim : public engine::Component {
public:
    using OnFxFinished = engine::Event<>;
    static void Describe(engine::Fields<FxAnim>& f);
    void SetFxFinishedListener(OnFxFinished::Function l);
    /// Clip event.
    void OnFx_Finished();

private:
    OnFxFinished _onFxFinished;
};
