#pragma once
// HPBar: a simpler sprite bar that shows itself for a moment after its
// value changes and then hides. The foreground shrinks toward its left
// end. Kept for templates that want a bar without a trail.

#include "engine/core/Component.h"

namespace engine {
class SpriteRenderer;
class Transform;
}  // namespace engine

class HPBar : public engine::Component {
public:
    static void Describe(engine::Fields<HPBar>& f);

    float Percent() const { return _percent; }
    void SetPercent(float percent);
    void Refresh();
    float ShowTime() const { return _showTime; }
    void OnValidate();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::SpriteRenderer> _foreground;
    float _percent = 0.75f;
    float _timeToHide = 0.5f;
    engine::Ref<engine::Transform> _fgTran;
    float _showTime = 0;
};
