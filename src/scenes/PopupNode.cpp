/*
 * Holds the scene's open pop-ups, oldest first, and derives the HUD's widget set from them. Show
 * appends a pop-up and applies its flag; Close removes it, works out the HUD anew, destroys the
 * object and then tells the StackChanged listeners. Holds add widgets to that set while the pop-up
 * they were made over is the topmost one.
 */
#include "scenes/PopupNode.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "scenes/HudDisplay.h"
#include "scenes/Popup.h"

void PopupNode::Describe(engine::Fields<PopupNode>& f) { f.Base<engine::Component>(); }

void PopupNode::Awake() { _instance = this; }

void PopupNode::Compact() {
    // A destroyed object lingers until the frame ends, so a live reference alone does not mean an
    // open pop-up.
    std::erase_if(_popups, [](const engine::Ref<Popup>& p) { return !p || p->GetObject()->IsDestroying(); });
}

void PopupNode::Show(Popup* popup) {
    if (!popup) return;
    popup->GetObject()->SetParent(GetObject(), false);
    _popups.emplace_back(popup);
    MainHudDisplayFlag flag = popup->HudFlag();
    if (flag != MainHudDisplayFlag::None)
        if (HudDisplay* hud = HudDisplay::Current()) hud->SetDisplayFlag(flag);
    StackChanged().Invoke();
}

void PopupNode::Close(Popup* popup) {
    if (!popup) return;
    auto it = std::find(_popups.begin(), _popups.end(), engine::Ref<Popup>(popup));
    if (it != _popups.end()) _popups.erase(it);
    // Must follow the erase: the closing pop-up is not yet marked as destroyed, so while listed it
    // could still supply the flag.
    RefreshHUD();
    engine::Object::Destroy(popup->GetObject());
    StackChanged().Invoke();
}

void PopupNode::RefreshHUD() {
    Compact();
    HudDisplay* hud = HudDisplay::Current();
    if (!hud) return;
    MainHudDisplayFlag flag = hud->GetNormalFlag();
    // Searches from the top down: with flags 3, 11 and None from bottom to top, 11 wins. If all
    // are None, the normal set stays.
    for (auto it = _popups.rbegin(); it != _popups.rend(); ++it) {
        if ((*it)->HudFlag() != MainHudDisplayFlag::None) {
            flag = (*it)->HudFlag();
            break;
        }
    }
    // The sets join bit by bit: 3 with a held 8 gives 11.
    hud->SetDisplayFlag(MainHudDisplayFlag(int32_t(flag) | int32_t(HeldFlags())));
}

void PopupNode::HoldHudFlag(const engine::Component* owner, MainHudDisplayFlag flag) {
    if (!owner) return;
    // An owner has one hold at a time, so a second call replaces both its flag and the pop-up it
    // is tied to.
    ReleaseHudFlag(owner);
    _holds.push_back({engine::Ref<const engine::Component>(owner), flag, engine::Ref<Popup>(Top())});
    if (HudDisplay* hud = HudDisplay::Current())
        hud->SetDisplayFlag(MainHudDisplayFlag(int32_t(hud->GetDisplayFlag()) | int32_t(flag)));
}

void PopupNode::ReleaseHudFlag(const engine::Component* owner) {
    // Changes only the list, dropping dead owners too; the HUD follows at the next RefreshHUD.
    std::erase_if(_holds, [owner](const Hold& h) { return !h.owner || h.owner == owner; });
}

MainHudDisplayFlag PopupNode::HeldFlags() const {
    int32_t held = 0;
    Popup* top = Top();
    for (const Hold& h : _holds) {
        if (!h.owner) continue;
        // Once the pop-up it came in over has closed, the hold stands on
        // the bare screen.
        Popup* under = h.under.Get();
        if (under && under->GetObject()->IsDestroying()) under = nullptr;
        // Both are null for a hold made over the bare screen, so it counts only while no pop-up is
        // open.
        if (under == top) held |= int32_t(h.flag);
    }
    return MainHudDisplayFlag(held);
}

void PopupNode::ShowNormalHUD() {
    if (HudDisplay* hud = HudDisplay::Current()) hud->SetDisplayFlag(hud->GetNormalFlag());
}

Popup* PopupNode::Top() const {
    for (auto it = _popups.rbegin(); it != _popups.rend(); ++it)
        if (*it && !(*it)->GetObject()->IsDestroying()) return it->Get();
    return nullptr;
}

std::vector<Popup*> PopupNode::PopupList() const {
    std::vector<Popup*> out;
    for (const auto& p : _popups)
        if (p && !p->GetObject()->IsDestroying()) out.push_back(p.Get());
    return out;
}

int PopupNode::Count() const { return int(PopupList().size()); }

engine::Event<>& PopupNode::StackChanged() {
    static engine::Event<> event;
    return event;
}

namespace {

bool IsSpot(const engine::Object* o, std::string_view tag) {
    return o->Tag() == tag && o->ActiveInHierarchy() && !o->IsDestroying() && o->GetTransform()->IsRect();
}

}  // namespace

engine::Object* PopupNode::TaggedSpot(std::string_view tag) {
    if (tag.empty()) return nullptr;
    if (PopupNode* node = Default())
        if (Popup* top = node->Top()) {
            engine::Object* root = top->GetObject();
            // The topmost pop-up is asked first, and only its direct children count.
            for (size_t i = 0; i < root->ChildCount(); ++i)
                if (IsSpot(root->Child(i), tag)) return root->Child(i);
        }
    engine::World* world = engine::World::CurrentOrNull();
    if (!world) return nullptr;
    for (engine::Object* o : world->FindAllWithTag(tag))
        if (IsSpot(o, tag) && !o->GetComponentInParent<Popup>()) return o;
    return nullptr;
}
