#include "scenes/hud/CampaignSlider.h"

void CampaignSlider::Describe(engine::Fields<CampaignSlider>& f) {
    f.Base<engine::Component>().Name("CampaignSlider");
    f.Add("starSlider", &CampaignSlider::_starSlider);
    f.Add("totalCampaignStar", &CampaignSlider::_totalCampaignStar);
    f.Add("txtStar", &CampaignSlider::_txtStar);
    f.Add("chest15", &CampaignSlider::_chest15);
    f.Add("chest30", &CampaignSlider::_chest30);
    f.Add("15Mark", &CampaignSlider::_15Mark);
    f.Add("maxStar", &CampaignSlider::_maxStar);
}

int CampaignSlider::StarCount() const { return _starSlider ? int(_starSlider->Value()) : 0; }

void CampaignSlider::SetStarCount(int count) {
    if (_starSlider) _starSlider->SetValue(float(count));
}

// The map hands over its chapter's numbers and the stars it has just won;
// the bar's own look is the scene's, so these take nothing from them.
void CampaignSlider::SetupData(const std::string&, int, int) {}
void CampaignSlider::SpawnStars(int, glm::vec3) {}
