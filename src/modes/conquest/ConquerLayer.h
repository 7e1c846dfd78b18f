#pragma once
// ConquerLayer: the conquest map's screen: the total score, the reset with
// its cost (an anchor, or diamonds when none is left), the way back to the
// city and the three information pop-ups (how the conquest works, its
// leaderboard and its rewards). A reset takes nothing: it only rebuilds the
// conquest from the player's records behind the transition cover.

#include <memory>
#include <vector>

#include "data/player/TimeCurrency.h"
#include "engine/content/Template.h"
#include "engine/text/Text.h"
#include "scenes/Layer.h"
#include "scenes/PopupResult.h"
#include "scenes/widgets/TextDisplays.h"

class ConquerController;
class ConquerManager;

class ConquerLayer : public Layer {
public:
    static void Describe(engine::Fields<ConquerLayer>& f);

    /// The anchors, the total score and the reset's cost.
    void RefreshUI();
    void OnResetClick();
    /// Covers the screen, rebuilds the conquest and uncovers it.
    void ResetConquer();
    void OnCityClick();
    void ShowPopupConquerInfo();
    void ShowPopupConuqerLeaderboard();
    void ShowPopupConquerReward();

    /// The answers of the two reset questions.
    void OnUsingAnchorAnswer(PopupResult result);
    void OnMissingAnchorAnswer(PopupResult result);

    ConquerController* GetController() const { return _controller.Get(); }

protected:
    void OnAttachController(BaseController* controller) override;

private:
    engine::Ref<engine::Text> _txtTotalScore;
    engine::Ref<TextUIText> _txtCost;
    /// Shown while the conquest has no battlefield (no records).
    engine::Ref<engine::Object> _emptyNotice;
    /// What belongs to a map (its focus, its stage preview): hidden while there is none.
    std::vector<engine::Ref<engine::Object>> _mapObjects;
    engine::Ref<engine::Template> _popupConquerRewardInfoRef;
    engine::Ref<engine::Template> _popupConquerLeaderboardRef;
    engine::Ref<engine::Template> _popupConquerInstructionRef;
    engine::Ref<ConquerController> _controller;
    ConquerManager* _conquerManager = nullptr;
    std::shared_ptr<TimeCurrency> _anchorRes;
};
