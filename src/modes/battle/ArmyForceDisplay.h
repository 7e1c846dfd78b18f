#pragma once
// ArmyForceDisplay: the player's remaining force on the battle HUD, as a
// percentage that counts down one point a frame toward its target, and up
// to three stars: the third while half the army stands, the second above a
// quarter, the first while anyone does. A battle that is scored rather
// than starred (an event, a conquest) shows the share without the stars:
// in their row, under its caption and beside the book, whose tip then
// says what makes the score.

#include <vector>

#include <glm/vec3.hpp>

#include "data/battle/BattleType.h"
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
    /// Shows the row of stars, or hides it for a battle without stars and
    /// shows the share in its place.
    void SetStarred(bool starred);
    bool IsStarred() const { return _starred; }
    /// The phrase the book's tip reads: how stars are won, or how the score is made.
    const char* InfoPhrase() const { return _starred ? "info.star" : "info.score"; }
    /// Whether a battle of `type` wins stars; events and conquests are scored.
    static bool Starred(BattleType type);

    /// First, second and third star.
    std::vector<engine::Ref<engine::Image>> _stars;
    engine::Ref<engine::Text> _txtValue;
    engine::Ref<engine::Object> _btnInfo;
    /// The row the stars stand in.
    engine::Ref<engine::Object> _starRow;
    /// The share as a scored battle shows it, in the stars' row.
    engine::Ref<engine::Text> _txtScoredValue;

protected:
    void Start() override;
    void Update() override;

private:
    int _targetValue = 100;
    int _curValue = 100;
    bool _starred = true;
};
