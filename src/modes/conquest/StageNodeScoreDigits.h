#pragma once
// StageNodeScoreDigits: shows a conquest node's score on the map. The map
// is drawn among the world's sprites, where no text is drawn, so the score
// is spelt in figure sprites on a plate, centred over the node; a node
// without a score shows neither plate nor figures. It follows the score
// display on the same object whenever that changes.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

class StageNode_Score;

class StageNodeScoreDigits : public engine::Component {
public:
    static void Describe(engine::Fields<StageNodeScoreDigits>& f);

    /// The figures shown now ("" for none).
    const std::string& Shown() const { return _shown; }
    /// Spells `score` at once.
    void Show(int score);

protected:
    void Start() override;
    void Update() override;

private:
    engine::Ref<StageNode_Score> _score;
    engine::Ref<engine::Object> _plate;
    /// One renderer a place, left to right; a longer score shows all nines.
    std::vector<engine::Ref<engine::SpriteRenderer>> _places;
    /// The figures 0 to 9.
    std::vector<engine::Ref<engine::Sprite>> _figures;
    /// The distance between two places, in world units.
    float _advance = 0.26f;
    std::string _shown;
    int _last = -1;
};
