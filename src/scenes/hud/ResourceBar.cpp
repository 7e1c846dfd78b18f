/*
 * Keeps a shown number moving towards the player's real amount and lets the profile find the
 * counter for an amount by id. OnStartBar registers the bar and takes the first value without
 * counting. Later, RefreshValue or SetValue changes only _realValue, and Update lets CountStep
 * bring _curValue after it frame by frame.
 */
#include "scenes/hud/ResourceBar.h"

#include <cstdlib>

#include "data/assets/CardAsset.h"
#include "data/catalogue/KEYS.h"
#include "data/player/Player.h"
#include "foundation/ui/GameCanvas.h"
#include "foundation/utility/Formatter.h"

namespace {

// The profile asks this registry for the counter of an amount it changed.
class BarRegistry : public IResourceCounterRegistry {
public:
    IResourceCounter* Get(std::string_view resourceId) override { return ResourceBar::Get(resourceId); }
};

BarRegistry& Registry() {
    // Lives for the whole run, so the pointer each starting bar installs stays valid after that
    // bar is gone.
    static BarRegistry registry;
    return registry;
}

}  // namespace

void ResourceBar::Describe(engine::Fields<ResourceBar>& f) {
    f.Base<engine::Component>().Name("ResourceBar");
    f.Add("imgBack", &ResourceBar::imgBack);
    f.Add("imgIcon", &ResourceBar::imgIcon);
    f.Add("pharsenameInfo", &ResourceBar::pharsenameInfo);
    f.Add("showInfoPosition", &ResourceBar::showInfoPosition);
    f.Add("resId", &ResourceBar::resId);
    f.Add("txtValue", &ResourceBar::txtValue);
    f.Action("ShowInfo", &ResourceBar::ShowInfo);
}

std::unordered_map<std::string, engine::Ref<ResourceBar>>& ResourceBar::AllResourceBars() {
    static std::unordered_map<std::string, engine::Ref<ResourceBar>> bars;
    return bars;
}

ResourceBar* ResourceBar::Get(std::string_view resourceId) {
    auto& bars = AllResourceBars();
    // Looks up without adding an entry for an unknown id.
    auto it = bars.find(std::string(resourceId));
    return it == bars.end() ? nullptr : it->second.Get();
}

void ResourceBar::Awake() { _animator = engine::Ref<engine::Animator>(GetComponent<engine::Animator>()); }

void ResourceBar::Start() { OnStartBar(); }

void ResourceBar::OnStartBar() {
    ResourceCounters::Install(&Registry());
    // resId must be set by now, as it is the key. A later bar with the same id takes over the
    // entry.
    AllResourceBars()[resId] = engine::Ref<ResourceBar>(this);
    RefreshValue();
    _curValue = _realValue;
    UpdateDisplay();
}

void ResourceBar::RefreshValue() {
    Player* player = Player::Default();
    int value = 0;
    if (player) {
        // An id that is none of these three reads as experience, and without a player the value is
        // 0.
        if (resId == KEYS::RESOURCE.DIAMOND)
            value = player->Diamond();
        else if (resId == KEYS::RESOURCE.GOLD)
            value = player->Gold();
        else if (resId == KEYS::RESOURCE.GLORY)
            value = player->GloryPoint();
        else if (player->Profile())
            value = player->Profile()->Exp();
    }
    _realValue = value;
    Bounce();
}

void ResourceBar::SetValue(int value) {
    _realValue = value;
    Bounce();
}

void ResourceBar::Bounce() {
    if (_animator) _animator->SetTrigger("Bounce");
}

void ResourceBar::UpdateDisplay() {
    if (txtValue) txtValue->SetText(Qirv::Utility::Formatter::NumberToString(_curValue, " "));
}

void ResourceBar::CountStep() {
    // In 64 bits, so that a gap across the whole int range cannot overflow.
    int64_t diff = int64_t(_realValue) - int64_t(_curValue);
    int64_t gap = std::llabs(diff);
    // Stops before UpdateDisplay, so a settled counter does not rebuild its text each frame.
    if (gap < 1) return;
    // Steps shrink with the gap and round towards zero, so they do not overshoot in either
    // direction: from 100 to 200 the first frames show 112, then 123. Each divisor is smaller than
    // its gap, so every step moves; a gap of 4 or less is closed at once.
    if (gap > 10000)
        _curValue = int(_curValue + diff / 16);
    else if (gap > 1000)
        _curValue = int(_curValue + diff / 12);
    else if (gap > 30)
        _curValue = int(_curValue + diff / 8);
    else if (gap > 4)
        _curValue = int(_curValue + diff / 4);
    else
        _curValue = _realValue;
    UpdateDisplay();
}

void ResourceBar::Update() { CountStep(); }

void ResourceBar::ShowInfo() {
    auto* canvas = Qirv::UI::GameCanvas::Default();
    if (!canvas) return;
    glm::vec3 at = showInfoPosition ? showInfoPosition->Position() : GetTransform()->Position();
    canvas->ShowResourceInfo(at, pharsenameInfo);
}

void ResourceBar::SetupIconResource() {
    if (!imgIcon) return;
    // Without a matching card the icon keeps its sprite.
    if (CardAsset* card = CardAsset::Load(resId)) imgIcon->SetSprite(card->CardIcon());
}
