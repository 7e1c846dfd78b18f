#pragma once
// ProgressBar: the sprite bar that floats over a battle unit and shows its
// hit points: a background, a foreground whose width follows the value
// and a trail that shrinks slowly behind the foreground after a loss.
// With auto-hide the bar is invisible until its value first changes, is
// shown at full opacity for a moment after every change and then dims.
// It runs on the game's frame time, not the battle clock.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/TypeInfo.h"

namespace engine {
class SpriteRenderer;
}

class ProgressBar : public engine::Component {
public:
    static void Describe(engine::Fields<ProgressBar>& f);

    float Percent() const { return _percent; }
    /// Lays the bar out for the value and, when it changed, shows it.
    void SetPercentShown(float percent);
    /// Lays the foreground and trail out for a value, without showing.
    void SetPercent(float percent);
    void ToggleShow(bool show);

    // Read by tests and the template editor.
    bool AutoHide() const { return _autoHide; }
    glm::vec2 ForegroundSize() const { return _fgSize; }
    glm::vec3 ForegroundPosition() const { return _fgPos; }
    float ShowCountdown() const { return _showCountdown; }
    bool Trailing() const { return _trailing; }
    /// Re-reads the sprites' sizes and colours and applies the percent, without hiding.
    void OnValidate();

protected:
    void Awake() override;
    void Update() override;

private:
    void ReadSprites();
    void PlaceFromAnchor(engine::SpriteRenderer* r, float width) const;

    engine::Ref<engine::SpriteRenderer> _background;
    engine::Ref<engine::SpriteRenderer> _foreground;
    engine::Ref<engine::SpriteRenderer> _trail;
    bool _autoHide = true;
    float _percent = 0;
    float _showTime = 1;
    float _trailLifeTime = 0.5f;
    float _trailSpeed = 1.5f;
    float padding = 0.1f;
    bool _invert = false;
    engine::Color _bgColor;
    engine::Color _fgColor;
    engine::Color _trColor;
    glm::vec2 _bgSize{0};
    glm::vec2 _fgSize{0};
    glm::vec3 _fgPos{0};
    float _showCountdown = 0;
    float _trailCountDown = 0;
    bool _trailing = false;
};
