/*
 * Plays the star reward loop from a click to an opened chest. OnSelected sends stars flying to the
 * slider; on arrival OnStarArrived adds one to the slider and then checks the chests against the
 * new value. The slider itself holds the running total, so there is no separate count to keep in
 * step.
 */
#include "modes/inbox/TestAnimation.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Fields.h"
#include "engine/ui/Button.h"
#include "engine/util/RandomSource.h"
#include "scenes/hud/MainHud.h"

namespace {
constexpr const char* kStarSprite = "<sprite name=star>";
constexpr float kFirstChestStars = 15;
constexpr float kSecondChestStars = 30;
}  // namespace

void TestAnimation::Describe(engine::Fields<TestAnimation>& f) {
    f.Base<engine::Component>().Name("TestAnimation");
    f.Add("_starSlider", &TestAnimation::_starSlider);
    f.Add("_totalCampaignStar", &TestAnimation::_totalCampaignStar);
    f.Add("_txtStar", &TestAnimation::_txtStar);
    f.Add("_15starChest", &TestAnimation::_15starChest);
    f.Add("_30starChest", &TestAnimation::_30starChest);
    f.Add("_15Mark", &TestAnimation::_15Mark);
    f.Add("_30Mark", &TestAnimation::_30Mark);
    f.Action("OnSelected", &TestAnimation::OnSelected);
}

// A value of 0.3 gives floor(1.6) = 1 and 0.5 gives 2, so each half of the range is one outcome.
// Exactly 1 would give 3, hence the open upper end.
int TestAnimation::StarCount(float random01) { return int(std::floor(2 * random01 + 1)); }

void TestAnimation::OnSelected() {
    MainHud* hud = MainHud::Default();
    engine::Slider* slider = _starSlider.Get();
    if (!hud || !slider) return;
    const int count = StarCount(engine::RandomSource::Default().Cosmetic().Value01());
    // The stars land later, when this component may be gone, so the callback holds a Ref and tests
    // it instead of capturing a bare pointer.
    engine::Ref<TestAnimation> self(this);
    hud->SpawnFlyingStar(count, GetObject()->GetTransform()->Position(),
                         slider->GetObject()->GetTransform()->Position(), [self] {
                             if (TestAnimation* test = self.Get()) test->OnStarArrived();
                         });
}

void TestAnimation::OnStarArrived() {
    if (engine::Object* total = _totalCampaignStar.Get())
        if (auto* animator = total->GetComponent<engine::Animator>()) animator->SetTrigger("Popout");
    // The value must go up first, because the chest check reads it from the slider: the star that
    // takes 14 to 15 is the one that opens the first chest.
    AddSliderValue(1);
    TriggerChestAnimation();
}

void TestAnimation::AddSliderValue(int value) {
    engine::Slider* slider = _starSlider.Get();
    if (!slider) return;
    slider->SetValue(slider->Value() + float(value));
    // Read back from the slider, so the label shows the value the slider really holds.
    if (engine::Text* text = _txtStar.Get()) text->SetText(std::to_string(int(slider->Value())) + kStarSprite);
}

void TestAnimation::TriggerChestAnimation() {
    engine::Slider* slider = _starSlider.Get();
    if (!slider) return;
    // Both tests run on each arrival: at 16 only the first chest qualifies, at 30 both do.
    if (slider->Value() >= kFirstChestStars) CheckAnimationofChest(_15starChest.Get(), _15Mark.Get());
    if (slider->Value() >= kSecondChestStars) CheckAnimationofChest(_30starChest.Get(), _30Mark.Get());
}

void TestAnimation::CheckAnimationofChest(engine::Object* chest, engine::Object* mark) {
    if (!chest) return;
    auto* animator = chest->GetComponent<engine::Animator>();
    // A chest past its mark is checked again with each further star; one already in this state is
    // left alone so its pop-up does not restart.
    if (animator && animator->GetCurrentStateInfo(0).IsName("CampaignChest")) return;
    if (animator) animator->SetTrigger("Popup");
    // A chest without an animator skips the pop-up but still becomes clickable and loses its mark.
    if (auto* button = chest->GetComponent<engine::Button>()) button->SetInteractable(true);
    if (mark) mark->SetActive(false);
}
