#pragma once
// The tax collector: while the city or the campaign map is shown it pays
// the player the tax level in gold every 10 s of real time (a slowed or
// paused game does not slow it). One collector lives for the whole run
// from the first scene that holds one; a later copy removes itself. In
// every other scene its object is switched off, so its countdown waits
// there and goes on in the next city or map. The campaign map recomputes
// the level when it starts; no played stage raises it yet, so it stays 0
// and nothing is paid.

#include "data/catalogue/SceneType.h"
#include "engine/core/Component.h"

namespace PlayerLevel {

class TaxCollector : public engine::Component {
public:
    static void Describe(engine::Fields<TaxCollector>& f);

    static constexpr float INTERVAL = 10.0f;

    /// The gold paid per interval; 0 when the game starts.
    static inline int Level = 0;
    /// Seconds of real time to the next payment.
    static inline float countDown = INTERVAL;

    static TaxCollector* Instance() { return _instance.Get(); }

    void OnSceneLoaded(SceneType sceneType);
    /// Pays the tax level in gold (nothing at level 0); does not save.
    void CollectTax();
    /// Recomputes the tax level.
    void RefreshLevel();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    static inline engine::Ref<TaxCollector> _instance;
};

}  // namespace PlayerLevel
