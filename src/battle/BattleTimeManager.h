#pragma once
// BattleTimeManager: the battle's clock. Once a frame it copies the engine's
// scaled frame delta, and everything timed inside a battle (turn timers,
// cool-downs, flights) reads that one value, so pausing or speeding up the
// game pauses or speeds up the whole battle at once. One lives on an object
// of the battle scene; Instance() is that one while it exists.
//
// The fixed-step counters and the start and stop marks are kept for a
// frame-exact replay; nothing advances the counters yet. The clock runs
// before the other components of a frame, so they all read this frame's delta.

#include "engine/core/Component.h"

class Battle;

class BattleTimeManager : public engine::Component {
public:
    static void Describe(engine::Fields<BattleTimeManager>& f);

    /// The live clock, or null.
    static BattleTimeManager* Instance() { return _instance.Get(); }

    /// Seconds of battle time this frame (0 while the game is paused).
    float DeltaTime() const { return _deltaTime; }
    int FixedFrameCount() const { return _fixedFrameCount; }
    int BattleFixedFrameCount() const { return _battleFixedFrameCount; }
    int BattleFixedFrameOffset() const { return _battleFixedFrameOffset; }

    /// The battle of the scene, as it stood when the clock started.
    Battle* GetBattle() const;

    void MarkBattleStart() { _battleFixedFrameOffset = _fixedFrameCount; }
    void MarkBattleStop() { _battleFixedFrameOffset = 0; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    static inline engine::Ref<BattleTimeManager> _instance;

    engine::Ref<Battle> _battle;

    int _fixedFrameCount = 0;
    int _battleFixedFrameCount = 0;
    int _battleFixedFrameOffset = 0;
    float _deltaTime = 0;
};
