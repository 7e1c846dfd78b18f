/*
 * Polls the node's score display once per frame and lays the digits out again when the number
 * differs from the last one shown. The whole layout is done in Show, which turns the number into
 * text, then picks a sprite and a position for each character.
 */
#include "modes/conquest/StageNodeScoreDigits.h"

#include "engine/core/Fields.h"
#include "engine/core/Transform.h"
#include "modes/campaign/StageNode.h"

void StageNodeScoreDigits::Describe(engine::Fields<StageNodeScoreDigits>& f) {
    f.Base<engine::Component>().Name("StageNodeScoreDigits");
    f.Add("_score", &StageNodeScoreDigits::_score);
    f.Add("_plate", &StageNodeScoreDigits::_plate);
    f.Add("_places", &StageNodeScoreDigits::_places);
    f.Add("_figures", &StageNodeScoreDigits::_figures);
    f.Add("_advance", &StageNodeScoreDigits::_advance);
}

void StageNodeScoreDigits::Start() { Update(); }

// A missing score display counts as score 0. Because _last starts at -1, the first pass with score
// 0 still reaches Show and hides the plate and the figures.
void StageNodeScoreDigits::Update() {
    const int score = _score ? _score->Score() : 0;
    if (score != _last) Show(score);
}

void StageNodeScoreDigits::Show(int score) {
    _last = score;
    _shown = score > 0 ? std::to_string(score) : std::string();
    // A score longer than the plate reads as the most it can hold.
    if (_shown.size() > _places.size()) _shown = std::string(_places.size(), '9');
    if (engine::Object* plate = _plate.Get()) plate->SetActive(!_shown.empty());
    // The ternary keeps an empty text from computing size() - 1, which would wrap round as
    // unsigned. With "120" and an advance of 0.26 the first place is at -0.26, the next at 0 and
    // the last at 0.26; with "12" they are at -0.13 and 0.13.
    const float first = -0.5f * _advance * float(_shown.empty() ? 0 : _shown.size() - 1);
    for (size_t i = 0; i < _places.size(); ++i) {
        engine::SpriteRenderer* place = _places[i].Get();
        if (!place) continue;
        const bool used = i < _shown.size();
        place->GetObject()->SetActive(used);
        if (!used) continue;
        const size_t figure = size_t(_shown[i] - '0');
        // A figure beyond the end of the sprite list clears the place's sprite rather than reading
        // out of range.
        place->SetSprite(figure < _figures.size() ? _figures[figure].Get() : nullptr);
        engine::Transform* at = place->GetObject()->GetTransform();
        glm::vec3 local = at->LocalPosition();
        local.x = first + _advance * float(i);
        at->SetLocalPosition(local);
    }
}
