/*
 * Finds a card by its id in the scroll view's content, marks it and scrolls the list to it.
 * FocusCard stores the id and starts Search, which after a short wait sets the target card, the
 * marker and the two measures `positionY` and `height`. OnScrolled later compares the content's
 * position with those measures to choose a hint, and does nothing while there is no target.
 */
#include "tutorial/ScrollViewCardFocus.h"

#include "economy/cards/CardDisplay.h"
#include "engine/anim/Animator.h"
#include "engine/content/Instantiate.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/ui/GameCanvas.h"

namespace {

void SetState(CardDisplay* card, const char* trigger) {
    if (!card) return;
    if (auto* animator = card->GetComponent<engine::Animator>()) animator->SetTrigger(trigger);
}

// Takes unset references and objects being destroyed, so callers need no checks of their own.
void Show(const engine::Ref<engine::Object>& object, bool on) {
    if (engine::Object* o = object.Get(); o && !o->IsDestroying()) o->SetActive(on);
}

}  // namespace

void ScrollViewCardFocus::Describe(engine::Fields<ScrollViewCardFocus>& f) {
    f.Base<engine::Component>().Name("ScrollViewCardFocus");
    f.Add("_upperArrow", &ScrollViewCardFocus::_upperArrow);
    f.Add("_lowerArrow", &ScrollViewCardFocus::_lowerArrow);
    f.Add("_focusArrow", &ScrollViewCardFocus::_focusArrow);
    f.Action("FocusCard", &ScrollViewCardFocus::FocusCard);
}

ScrollViewCardFocus* ScrollViewCardFocus::Default() {
    ScrollViewCardFocus* focus = _default.Get();
    return focus && focus->GetObject() && !focus->GetObject()->IsDestroying() ? focus : nullptr;
}

void ScrollViewCardFocus::Awake() {
    _default = engine::Ref<ScrollViewCardFocus>(this);
    _targetCard = {};
}

void ScrollViewCardFocus::OnDestroy() {
    // Awake of a newer list may already have taken the reference; only its present holder clears
    // it.
    if (_default.Get() == this) _default = {};
}

engine::ScrollRect* ScrollViewCardFocus::Scroll() const { return GetComponent<engine::ScrollRect>(); }

engine::Transform* ScrollViewCardFocus::Content() const {
    engine::ScrollRect* scroll = Scroll();
    return scroll ? scroll->content.Get() : nullptr;
}

void ScrollViewCardFocus::Start() {
    Show(_upperArrow, false);
    Show(_lowerArrow, false);
    if (engine::ScrollRect* scroll = Scroll())
        scroll->onValueChanged.AddListener(this, [this](glm::vec2) { OnScrolled(); });
}

void ScrollViewCardFocus::FocusCard(std::string id) {
    // The former card leaves its focus state here, because Search forgets it before looking for
    // the new one.
    SetState(_targetCard.Get(), "Normal");
    _targetCardId = std::move(id);
    StartRoutine(Search());
}

engine::Routine ScrollViewCardFocus::Search() {
    Show(_upperArrow, false);
    Show(_lowerArrow, false);
    Show(_arrow, false);
    co_await engine::WaitSeconds(0.1);  // the list may still be filling

    // From here on a failed search leaves no target, and the marker and hints stay hidden. The id
    // is read only after the wait, so of two quick calls the later id counts in both searches.
    _targetCard = {};
    engine::Transform* content = Content();
    if (!content || _targetCardId.empty()) co_return;
    CardDisplay* found = nullptr;
    for (CardDisplay* card : content->GetObject()->GetComponentsInChildren<CardDisplay>())
        if (card->CardId() == _targetCardId) {
            found = card;
            break;
        }
    if (!found) co_return;
    _targetCard = engine::Ref<CardDisplay>(found);
    SetState(found, "Focus");
    engine::Object* marker = _arrow.Get();
    // The marker hangs under a card and can be destroyed with it when the list is rebuilt; then a
    // new one is made, otherwise the old one moves over.
    if (!marker || marker->IsDestroying()) {
        marker = engine::Instantiate(_focusArrow, found->GetObject());
        _arrow = engine::Ref<engine::Object>(marker);
    } else {
        marker->SetActive(true);
        marker->SetParent(found->GetObject(), false);
    }
    if (marker) marker->GetTransform()->SetLocalPosition({125, 0, 0});

    engine::Transform* cardT = found->GetObject()->GetTransform();
    engine::Transform* parentT = cardT->Parent();
    // Adds the card's offset to its parent's: a card at -50 in a row at -750 gives -800. With a
    // height of 1000 the content then moves to y = -500 + 800 = 300.
    positionY = cardT->AnchoredPosition().y + (parentT ? parentT->AnchoredPosition().y : 0.0f);
    Qirv::UI::GameCanvas* canvas = Qirv::UI::GameCanvas::Default();
    height = canvas ? canvas->GetObject()->GetTransform()->LocalRect().height : 0.0f;
    // The card to the middle of the screen's height.
    content->SetAnchoredPosition({0, -0.5f * height - positionY});
}

void ScrollViewCardFocus::OnScrolled() {
    if (!_targetCard.Get()) return;
    engine::Transform* content = Content();
    if (!content) return;
    float y = content->LocalPosition().y;
    // For positionY -800 and height 1000, y above 800 shows the upper hint, y below -200 the lower
    // one, and anything between hides both.
    if (y > -positionY) {
        Show(_upperArrow, true);
        Show(_lowerArrow, false);
    } else {
        Show(_upperArrow, false);
        Show(_lowerArrow, y < -positionY - height);
    }
}
