#pragma once
// ResourceBar: a HUD counter of one of the player's amounts (gold, diamonds,
// glory, experience or a refilling currency). When the amount changes it
// counts the shown number towards the new value over a few frames and plays
// its "Bounce" animation. Counters register by resource id in one registry
// that lives for the whole run, so that the player's profile can find the
// counter of an amount it has just changed without knowing the HUD. An
// entry whose counter has gone with its scene reads as absent until a new
// counter of that id starts.

#include <string>
#include <string_view>
#include <unordered_map>

#include "data/player/ResourceCounters.h"
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"

class ResourceBar : public engine::Component, public IResourceCounter {
public:
    static void Describe(engine::Fields<ResourceBar>& f);

    /// The registry: resource id to counter (absent entries included).
    static std::unordered_map<std::string, engine::Ref<ResourceBar>>& AllResourceBars();
    /// The live counter registered for the id, or null.
    static ResourceBar* Get(std::string_view resourceId);

    /// Reads the amount of this counter's resource from the player and bounces.
    void RefreshValue() override;
    void SetValue(int value) override;
    int Value() const { return _realValue; }
    int CurrentValue() const { return _curValue; }
    void Bounce();
    virtual void UpdateDisplay();
    /// Opens the resource tip at `showInfoPosition`.
    void ShowInfo();
    /// Shows the card icon of `resId`, when there is such a card.
    void SetupIconResource();
    /// One step of counting the shown number towards the value.
    void CountStep();

    const std::string& ResId() const { return resId; }
    void SetResId(std::string id) { resId = std::move(id); }

    engine::Ref<engine::Image> imgBack, imgIcon;
    std::string pharsenameInfo;
    engine::Ref<engine::Transform> showInfoPosition;
    std::string resId;
    engine::Ref<engine::Text> txtValue;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    /// Registers, reads and shows the value at once (no counting at start).
    virtual void OnStartBar();

    int _curValue = 0;
    int _realValue = 0;
    engine::Ref<engine::Animator> _animator;
};
