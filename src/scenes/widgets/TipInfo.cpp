#include "scenes/widgets/TipInfo.h"

#include <cmath>

#include "data/player/ProfileData.h"
#include "engine/core/World.h"
#include "foundation/ui/GameCanvas.h"
#include "scenes/Popup.h"
#include "scenes/PopupNode.h"

void TipInfo::Describe(engine::Fields<TipInfo>& f) {
    f.Base<engine::Component>().Name("TipInfo");
    f.Add("popupAnchor", &TipInfo::_popupAnchor);
    f.Add("clearOf", &TipInfo::_clearOfTag);
}

void TipInfo::Show() {
    if (auto* canvas = Qirv::UI::GameCanvas::Default()) canvas->Show(GetObject());
}

void TipInfo::RePosition(glm::vec3 position) {
    engine::Transform* anchor = _popupAnchor.Get();
    if (!anchor) return;
    anchor->SetPosition(position);
    // A counter near a side of the window would push its tip past the edge:
    // the tip slides back inside the canvas it is shown on, a little clear
    // of the edge rather than pressed against it.
    engine::Transform* root = anchor;
    while (root->Parent()) root = root->Parent();
    if (root == anchor || !root->IsRect()) return;
    // The margin is in the canvas's own units; the rectangles are in the
    // world's, which a camera's canvas scales far down.
    const float margin = 16 * std::abs(root->LossyScale().x);
    engine::Rect bounds = root->WorldRect(), tip = GetTransform()->WorldRect();
    if (bounds.width > 2 * margin) {
        bounds.x += margin;
        bounds.width -= 2 * margin;
    }
    float dx = 0;
    if (tip.width >= bounds.width)
        dx = bounds.x + (bounds.width - tip.width) / 2 - tip.x;
    else if (tip.x < bounds.x)
        dx = bounds.x - tip.x;
    else if (tip.x + tip.width > bounds.x + bounds.width)
        dx = bounds.x + bounds.width - tip.x - tip.width;
    if (dx != 0) anchor->SetPosition(position + glm::vec3(dx, 0, 0));
    KeepClearOfTagged();
    KeepClearOfClose();
}

// Drops the tip by as much as it takes to stand wholly below `block`, a
// little apart from it, when the two would overlap.
static void DropBelow(engine::Transform* anchor, const engine::Rect& tip, const engine::Rect& block, float gap) {
    const bool across = tip.x < block.x + block.width && block.x < tip.x + tip.width;
    const bool level = tip.y < block.y + block.height && block.y < tip.y + tip.height;
    if (!across || !level) return;
    anchor->SetPosition(anchor->Position() - glm::vec3(0, tip.y + tip.height - block.y + gap, 0));
}

void TipInfo::KeepClearOfTagged() {
    // A notice passing where the screen announces them (the topmost
    // window's place for them, else the scene's) would cover the tip's
    // first lines: the tip opens below that place instead.
    engine::Transform* anchor = _popupAnchor.Get();
    engine::Object* spot = anchor ? PopupNode::TaggedSpot(_clearOfTag) : nullptr;
    if (!spot || !spot->GetTransform()->IsRect()) return;
    const engine::Rect block = spot->GetTransform()->WorldRect();
    DropBelow(anchor, GetTransform()->WorldRect(), block, block.height * 0.1f);
}

void TipInfo::KeepClearOfClose() {
    // A window's close control sits in its upper corner, just under the
    // counters: a tip that would hide it drops below it instead.
    engine::Transform* anchor = _popupAnchor.Get();
    PopupNode* node = PopupNode::Default();
    Popup* top = node ? node->Top() : nullptr;
    engine::Button* close = top ? top->CloseButton() : nullptr;
    if (!anchor || !close || !close->GetObject()->ActiveInHierarchy()) return;
    const engine::Rect shut = close->GetTransform()->WorldRect();
    DropBelow(anchor, GetTransform()->WorldRect(), shut, shut.height * 0.1f);
}

void TipInfo_Level::Describe(engine::Fields<TipInfo_Level>& f) {
    f.Base<TipInfo>().Name("TipInfo_Level");
    f.Add("txtValue", &TipInfo_Level::txtValue);
    f.Add("txtDesc", &TipInfo_Level::txtDesc);
}

void TipInfo_Level::Show(glm::vec3 position, const ProfileData& profile) {
    TipInfo::Show();
    // The requirement is looked up (and cached) by the profile itself.
    int required = const_cast<ProfileData&>(profile).ExpReqired();
    if (txtValue)
        txtValue->SetParams({std::to_string(profile.Level()), std::to_string(profile.Exp()), std::to_string(required)});
    RePosition(position);
}

void Popup_ResourceInfo::Describe(engine::Fields<Popup_ResourceInfo>& f) {
    f.Base<TipInfo>().Name("Popup_ResourceInfo");
    f.Add("localization", &Popup_ResourceInfo::_localization);
    f.Add("infobackAnchor", &Popup_ResourceInfo::_infobackAnchor);
    f.Add("paddingManual", &Popup_ResourceInfo::_paddingManual);
}

void Popup_ResourceInfo::Show(glm::vec3 position, const std::string& phraseName) {
    TipInfo::Show();
    RePosition(position);
    if (_localization)
        if (auto* text = _localization->GetComponent<Qirv::Localization::LocalTextRichUI>())
            text->SetPhraseName(phraseName);
}
