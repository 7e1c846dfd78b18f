/*
 * Hosts the tip pop-ups and tracks the open one in a reference shared by all canvases. The
 * Show...Info methods have MakeTip build a template under this canvas and pass their data to the
 * interface found on it. MakeTip does not record the tip as open; Show does that, and CloseTip
 * forgets it.
 */
#include "foundation/ui/GameCanvas.h"

#include "engine/content/Instantiate.h"
#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "foundation/ui/TipTargets.h"

namespace Qirv::UI {

void GameCanvas::Describe(engine::Fields<GameCanvas>& f) { f.Base<engine::Component>().Name("GameCanvas"); }

void GameCanvas::Awake() {
    _canvas = engine::Ref<engine::Canvas>(GetComponent<engine::Canvas>());
    __defaultCanvas = engine::Ref<GameCanvas>(this);
}

GameCanvas* GameCanvas::Default() { return __defaultCanvas.Get(); }

engine::Object* GameCanvas::CurrentTip() {
    // A tip marked for destruction may still be reachable through the reference, but it already
    // counts as closed.
    engine::Object* tip = __popupInfo.Get();
    return tip && !tip->IsDestroying() ? tip : nullptr;
}

void GameCanvas::Show(engine::Object* popupInfo) {
    // Showing the tip that is already open must not destroy it. A null popupInfo closes the old
    // tip and leaves none open.
    if (engine::Object* old = CurrentTip(); old && old != popupInfo) engine::Object::Destroy(old);
    __popupInfo = engine::Ref<engine::Object>(popupInfo);
    if (popupInfo) popupInfo->SetParent(GetObject(), false);
}

void GameCanvas::HideAllInfo() { CloseTip(); }

bool GameCanvas::CloseTip() {
    engine::Object* tip = CurrentTip();
    if (tip) engine::Object::Destroy(tip);
    __popupInfo = {};
    return tip != nullptr;
}

template <class I>
I* GameCanvas::MakeTip(const char* templateName) {
    auto tmpl = engine::Resources::Load<engine::Template>(templateName);
    if (!tmpl) {
        engine::log::Error("ui", "there is no tip '{}'", templateName);
        return nullptr;
    }
    engine::Object* tip = engine::Instantiate(tmpl, GetObject());
    if (!tip) return nullptr;
    for (auto& c : tip->Components())
        if (auto* target = dynamic_cast<I*>(c.get())) return target;
    for (auto* c : tip->GetComponentsInChildren<engine::Component>(true))
        if (auto* target = dynamic_cast<I*>(c)) return target;
    engine::log::Error("ui", "the tip '{}' has nothing that can show it", templateName);
    // Without this the unusable tip would stay on the canvas with nothing tracking it.
    engine::Object::Destroy(tip);
    return nullptr;
}

void GameCanvas::ShowLevelInfo(glm::vec3 position, const ProfileData& profile) {
    if (auto* tip = MakeTip<ILevelTip>(kLevelTip)) tip->Show(position, profile);
}

void GameCanvas::ShowCardInfo(glm::vec3 position, const std::string& cardid, int team, int displaylevel) {
    if (auto* tip = MakeTip<ICardTip>(kCardTip)) tip->Show(position, cardid, team, displaylevel);
}

void GameCanvas::ShowResourceInfo(glm::vec3 position, const std::string& pharsename) {
    if (auto* tip = MakeTip<IResourceTip>(kResourceTipBig)) tip->Show(position, pharsename);
}

void GameCanvas::ShowResourceInfoSmall(glm::vec3 position, const std::string& pharsename) {
    if (auto* tip = MakeTip<IResourceTip>(kResourceTipSmall)) tip->Show(position, pharsename);
}

}  // namespace Qirv::UI
