/*
 * Lays out a strip of tabs and keeps it in step with a pager. Awake works out the slots from the
 * number of icons, and Start waits for the end of a frame before selecting the starting page.
 * TabSelected sends both the pager and LerpToPage to the same index; LerpToPage moves the icons,
 * labels, lines and arrows and then tells its listeners. Update places the light bar separately,
 * from the pager's scroll position. The slots fit only the icon count they were computed from, so
 * a changed list needs ComputeSpaces before the next layout.
 */
#include "scenes/widgets/BottomBar.h"

#include <algorithm>

#include "foundation/localization/RtlMirror.h"
#include "scenes/widgets/ScrollSnapRect.h"
#include "scenes/widgets/TabArrow.h"

void BottomBar::Describe(engine::Fields<BottomBar>& f) {
    f.Base<engine::Component>().Name("BottomBar");
    f.Add("iconOffsetY", &BottomBar::iconOffsetY);
    f.Add("iconHighlightOfssetY", &BottomBar::iconHighlightOfssetY);
    f.Add("txtOffsetY", &BottomBar::txtOffsetY);
    f.Add("txtHighlightOffsetY", &BottomBar::txtHighlightOffsetY);
    f.Add("highlightScaleMod", &BottomBar::highlightScaleMod);
    f.Add("space", &BottomBar::space);
    f.Add("panels", &BottomBar::panels);
    f.Add("icons", &BottomBar::icons);
    f.Add("lines", &BottomBar::lines);
    f.Add("texts", &BottomBar::texts);
    f.Add("lightBar", &BottomBar::lightBar);
    f.Add("lArrow", &BottomBar::lArrow);
    f.Add("rArrow", &BottomBar::rArrow);
    f.Add("scrollSnapRect", &BottomBar::scrollSnapRect);
    f.Add("startingPage", &BottomBar::startingPage);
    f.Action("TabSelected", &BottomBar::TabSelected);
}

void BottomBar::Awake() { ComputeSpaces(); }

// Fills n + 1 icon slots and n line slots, both centred on 0; the extra slot is there because the
// selected tab takes two. With four icons and a space of 50 the icon slots are -100, -50, 0, 50,
// 100 and the line slots -75, -25, 25, 75.
void BottomBar::ComputeSpaces() {
    int n = int(icons.size());
    spaces.assign(size_t(n + 1), 0);
    lineSpaces.assign(size_t(n), 0);
    for (int i = 0; i <= n; ++i) spaces[size_t(i)] = (float(i) - float(n + 1) * 0.5f + 0.5f) * space;
    for (int i = 0; i < n; ++i) lineSpaces[size_t(i)] = (float(i) - float(n) * 0.5f + 0.5f) * space;
}

void BottomBar::Start() { StartRoutine(FirstLayout()); }

engine::Routine BottomBar::FirstLayout() {
    co_await engine::EndOfFrame();
    // A different index first, so that the first layout is a full one.
    CurrentIndex = startingPage <= 0 ? startingPage + 1 : startingPage - 1;
    TabSelected(startingPage);
}

bool BottomBar::Mirrored() const {
    auto* mirror = GetObject()->GetComponent<Qirv::Localization::RtlMirror>();
    return mirror && mirror->Mirrored();
}

// Tabs before the selected one keep their own slot, later ones shift by one, and the selected one
// stands midway between its two. With four tabs, a space of 50 and tab 1 selected, the tabs stand
// at -100, -25, 50 and 100. A tab without slots gets 0.
float BottomBar::IconPosition(int tab) const {
    if (tab < 0 || size_t(tab + 1) >= spaces.size()) return 0;
    const float side = Mirrored() ? -1.f : 1.f;
    if (tab == CurrentIndex) return side * (spaces[size_t(tab)] + spaces[size_t(tab + 1)]) * 0.5f;
    return side * (tab < CurrentIndex ? spaces[size_t(tab)] : spaces[size_t(tab + 1)]);
}

float BottomBar::LinePosition(int line) const {
    size_t at = size_t(line < CurrentIndex ? line : line + 1);
    return at < lineSpaces.size() ? (Mirrored() ? -lineSpaces[at] : lineSpaces[at]) : 0;
}

void BottomBar::TabSelected(int index) {
    // The inner max keeps the upper bound at 0 when there are no labels, since std::clamp must not
    // get a high bound below its low one.
    index = std::clamp(index, 0, std::max(0, int(texts.size()) - 1));
    if (scrollSnapRect) scrollSnapRect->LerpToPage(index);
    LerpToPage(index);
}

void BottomBar::RefreshScroll() {
    if (scrollSnapRect) scrollSnapRect->RefreshScroll();
}

namespace {
MoveToScript* Mover(const engine::Ref<engine::Object>& o) { return o ? o->GetComponent<MoveToScript>() : nullptr; }
}  // namespace

void BottomBar::LerpToPage(int index) {
    // Choosing the current tab again moves nothing and tells no listener. Its icon still scales to
    // 1.2, which undoes the scale left by a press when the icon is a BottomTab.
    if (index == CurrentIndex) {
        if (size_t(index) < icons.size())
            if (MoveToScript* icon = Mover(icons[size_t(index)])) icon->ScaleTo(1.2f, TAB_MOVE_TIME);
        return;
    }
    // Must be set before the loop, because IconPosition and LinePosition read it to find the
    // double slot.
    CurrentIndex = index;
    int n = int(icons.size());
    for (int tab = 0; tab < n; ++tab) {
        float x = IconPosition(tab);
        float y = iconOffsetY;
        MoveToScript* icon = Mover(icons[size_t(tab)]);
        MoveToScript* label = size_t(tab) < texts.size() ? Mover(texts[size_t(tab)]) : nullptr;
        if (tab == index) {
            y += iconHighlightOfssetY;
            if (icon) {
                icon->GetTransform()->SetLocalScale({0.9f, 0.9f, 1});
                icon->ScaleTo(1.2f + highlightScaleMod, TAB_MOVE_TIME);
            }
            if (label) {
                label->MoveTo(x, y + txtHighlightOffsetY, TAB_MOVE_TIME);
                label->FadeTo(1, TEXT_MOVE_TIME);
            }
            if (lArrow && rArrow) {
                // Both go on first, as an earlier selection at an end of the strip may have
                // switched one off.
                lArrow->SetActive(true);
                rArrow->SetActive(true);
                if (auto* a = lArrow->GetComponent<TabArrow>()) a->ShowAt(x, y);
                if (auto* a = rArrow->GetComponent<TabArrow>()) a->ShowAt(x, y);
                // No arrow points past the end of the strip on screen.
                const bool mirrored = Mirrored();
                // Mirrored, the last tab stands leftmost, so with four tabs the left arrow goes at
                // tab 3 instead of tab 0.
                if (tab == (mirrored ? n - 1 : 0)) lArrow->SetActive(false);
                if (tab == (mirrored ? 0 : n - 1)) rArrow->SetActive(false);
            }
        } else {
            if (icon) icon->ScaleTo(1, TAB_MOVE_TIME);
            if (label) {
                label->MoveTo(x, iconOffsetY + txtOffsetY, TAB_MOVE_TIME);
                label->FadeTo(0, TEXT_MOVE_TIME);
            }
        }
        if (icon) icon->MoveTo(x, y, TAB_MOVE_TIME);
    }
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i]) lines[i]->GetTransform()->SetLocalPosition({LinePosition(int(i)), 0, 0});
    _onLerpToPage.Invoke(index);
}

void BottomBar::Update() {
    if (!lightBar || !scrollSnapRect || !scrollSnapRect->Container()) return;
    // Before the pager has laid out its pages there is no page width: the bar stays at 0.
    float x = barWitdh != 0 ? -scrollSnapRect->Container()->AnchoredPosition().x / barWitdh * space : 0;
    glm::vec3 p = lightBar->GetTransform()->LocalPosition();
    lightBar->GetTransform()->SetLocalPosition({x, p.y, p.z});
}
