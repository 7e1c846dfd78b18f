#pragma once
// ArmyForceDisplay: the player's remaining force on the battle HUD, as a
// percentage that counts down one point a frame toward its target, and up
// to three stars: the third while half the army stands, the second above a
// quarter, the first while anyone does.

#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"

class ArmyForceDisplay : public engine::Component {
public:
    static void Describe(engine::Fields<ArmyForceDisplay>& f);

    float Value() const;
    void SetValue(float value);
    int ShownValue() const { return _curValue; }
    /// Opens the book's tip, hanging a little below the panel.
    void ShowStarInfo();
    /// Where the book's tip hangs from: a small gap under the middle of the
    /// panel's lower edge, so that the tip, no wider than the panel, stands
    /// wholly under it.
    glm::vec3 TipSpot() const;

    /// First, second and third star.
    std::vector<engine::Ref<engine::Image>> _stars;
    engine::Ref<engine::Text> _txtValue;
    engine::Ref<engine::Object> _btnInfo;

protected:
    void Start() override;
    void Update() override;

private:
    int _targetValue = 100;
    int _curValue = 100;
};
