#pragma once
// CampaignSlider: the HUD's chapter star bar, with the chapter chests at 15
// and 30 stars. The campaign map reaches it through Default and gives it
// its numbers; the slider shows what its scene sets on it.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/text/Text.h"
#include "engine/ui/Slider.h"

class CampaignSlider : public engine::Component {
public:
    static void Describe(engine::Fields<CampaignSlider>& f);

    /// The slider that started last, while its scene lives; else null.
    static CampaignSlider* Default() { return _default.Get(); }

    int MaxStar() const { return _maxStar; }
    int StarCount() const;
    void SetStarCount(int count);
    void SetupData(const std::string& chapterId, int maxStars, int starCount);
    void SpawnStars(int starCount, glm::vec3 startPosition);
    void RefreshUI() {}

    engine::Ref<engine::Slider> _starSlider;
    engine::Ref<engine::Object> _totalCampaignStar;
    engine::Ref<engine::Text> _txtStar;
    engine::Ref<engine::Object> _chest15, _chest30, _15Mark;
    int _maxStar = 0;

protected:
    void Start() override { _default = engine::Ref<CampaignSlider>(this); }

private:
    static inline engine::Ref<CampaignSlider> _default;
};
