#pragma once
// ScrollViewCardFocus: marks one card of a scrolling card list for a
// scripted tutorial. It scrolls the card to the middle of the screen,
// plays the card's "Focus" state and puts a marker beside it; while the
// player scrolls, a hint above or below says where the card went.

#include <string>

#include "economy/cards/CardDisplay.h"
#include "engine/content/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class ScrollRect;
class Transform;
}  // namespace engine

class ScrollViewCardFocus : public engine::Component {
public:
    static void Describe(engine::Fields<ScrollViewCardFocus>& f);
    static ScrollViewCardFocus* Default();

    /// Focuses the card of `id` (none when no card of the list carries it).
    void FocusCard(std::string id);

    engine::Ref<engine::Object> _upperArrow;
    engine::Ref<engine::Object> _lowerArrow;
    engine::Ref<engine::Template> _focusArrow;

    CardDisplay* FocusedCard() const { return _targetCard.Get(); }
    engine::Object* Marker() const { return _arrow.Get(); }
    float Height() const { return height; }
    float PositionY() const { return positionY; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine Search();
    void OnScrolled();
    engine::ScrollRect* Scroll() const;
    engine::Transform* Content() const;

    std::string _targetCardId;
    engine::Ref<engine::Object> _arrow;
    engine::Ref<CardDisplay> _targetCard;
    float height = 0;
    float positionY = 0;
    static inline engine::Ref<ScrollViewCardFocus> _default;
};
