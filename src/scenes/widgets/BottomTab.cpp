/*
 * Answers a press with a change of scale and hands a tap to the strip as this tab's index.
 */
#include "scenes/widgets/BottomTab.h"

#include "scenes/widgets/BottomBar.h"

void BottomTab::Describe(engine::Fields<BottomTab>& f) {
    f.Base<MoveToScript>().Name("BottomTab");
    f.Add("bar", &BottomTab::bar);
    f.Add("index", &BottomTab::index);
}

void BottomTab::OnPointerDown(engine::PointerEventData&) {
    // An enlarged tab goes to 1.1, so it stays larger than the others while pressed.
    float s = GetTransform()->LocalScale().x > 1 ? 1.1f : 0.9f;
    GetTransform()->SetLocalScale({s, s, GetTransform()->LocalScale().z});
}

void BottomTab::OnPointerClick(engine::PointerEventData&) {
    if (bar) bar->TabSelected(index);
}
