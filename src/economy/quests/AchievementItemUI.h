#pragma once
// AchievementItemUI: one achievement line's row in the quest panel: its
// name at the current step's target, progress, reward, claimed levels, and
// the claim, which pays the step's diamonds through the HUD. Claims live in
// the run's memory only.

#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/render/Image.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "foundation/achievement/AchievementModel.h"
#include "foundation/localization/LocalText.h"
#include "foundation/text/TextRichText.h"
#include "scenes/widgets/TextDisplays.h"

class AchievementItemUI : public engine::Component {
public:
    using Model = Qirv::Achievement::AchievementModel;
    using OnClaimed = engine::Event<Model*>;

    static void Describe(engine::Fields<AchievementItemUI>& f);

    void SetModel(std::shared_ptr<Model> model);
    Model* GetModel() const { return model.get(); }
    void OnRefresh();
    void OnClaimClick();
    void SetClaimedListener(std::function<void(Model*)> listener) { onClaimed.Add(std::move(listener)); }
    int CurrentLevel() const { return curLevel; }
    void SetCurrentLevel(int level);

private:
    OnClaimed onClaimed;
    engine::Ref<engine::Image> background;
    engine::Ref<engine::Image> imgIcon;
    engine::Ref<Qirv::Localization::LocalText> txtName;
    engine::Ref<Qirv::UI::TextRichText> txtProgress;
    engine::Ref<engine::Slider> sliProgress;
    engine::Ref<Qirv::Localization::LocalText> txtClaim;
    engine::Ref<engine::Button> btnClaim;
    engine::Ref<TextUIText> txtReward;
    engine::Ref<Qirv::UI::TextRichText> txtLevel;
    std::shared_ptr<Model> model;
    int curLevel = 0;
    engine::Color colorNormal{0.7059f, 0.9019f, 0.9803f, 1};
    engine::Color colorClaimed{0.8627f, 0.745f, 0.2352f, 1};
};
