#pragma once
// BottomBar: the tab strip under a pager. Selecting a tab (a tap, the
// pager's swipe, the owner's keys) glides the pager to its page and lays
// the tabs out again: the selected one in a double-width slot, raised and
// enlarged with its label shown and an arrow either side; a light bar
// follows the pager's scroll position. A strip that carries RtlMirror
// runs from the right while a right-to-left language shows: the first tab
// stands rightmost, and the tabs, their labels, lines and arrows change
// sides.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

class ScrollSnapRect;

class BottomBar : public engine::Component {
public:
    using OnLerpToPageEvent = engine::Event<int>;
    static void Describe(engine::Fields<BottomBar>& f);

    static constexpr float TAB_MOVE_TIME = 0.1f;
    static constexpr float TEXT_MOVE_TIME = 0.15f;
    static constexpr float BAR_MOVE_TIME = 0.25f;

    void TabSelected(int index);
    void LerpToPage(int index);
    float IconPosition(int tab) const;
    float LinePosition(int line) const;
    void RefreshScroll();
    void ListenOnLerpToPage(std::function<void(int)> listener) { _onLerpToPage.Add(std::move(listener)); }
    /// Works out the slots for the tabs there are.
    void ComputeSpaces();
    /// Whether the strip runs from the right now.
    bool Mirrored() const;
    /// The step in the tab list for a step on screen (-1 left, +1 right).
    int StepOnScreen(int screenStep) const { return Mirrored() ? -screenStep : screenStep; }

    float iconOffsetY = 0, iconHighlightOfssetY = 0, txtOffsetY = 0, txtHighlightOffsetY = 0, highlightScaleMod = 0;
    float space = 50;
    std::vector<float> spaces, lineSpaces;
    float barWitdh = 0;
    std::vector<engine::Ref<engine::Object>> panels, icons, lines, texts;
    engine::Ref<engine::Object> lightBar, lArrow, rArrow;
    engine::Ref<ScrollSnapRect> scrollSnapRect;
    int CurrentIndex = 0;
    int startingPage = 0;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    engine::Routine FirstLayout();
    OnLerpToPageEvent _onLerpToPage;
};
