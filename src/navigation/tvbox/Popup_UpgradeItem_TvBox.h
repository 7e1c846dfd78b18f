#pragma once
// Popup_UpgradeItem_TvBox: the research screen's side panel for the
// focused technology (see Popup_UpgradeCard_TvBox.h for the pair).

#include <string>

#include "data/economy/ResearchAssets.h"
#include "engine/anim/Animator.h"
#include "engine/content/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Image.h"
#include "engine/ui/Button.h"
#include "foundation/localization/LocalBehaviour.h"
#include "foundation/localization/LocalTextRichUI.h"
#include "foundation/text/TextRichText.h"

class Popup_UpgradeItem_TvBox : public engine::Component {
public:
    static void Describe(engine::Fields<Popup_UpgradeItem_TvBox>& f);

    /// Stores the technology, its next cost row and whether it is at the top, then shows it.
    void SetAsset(TechAsset* asset, ResearchUpgradeAsset* upgradeAsset, bool fullUpgrade);
    /// Fills the panel from the stored technology.
    void Show();
    /// Spends the cost and raises the technology one level, then saves;
    /// nothing when CanUpgrade is false.
    void UpgradeCard();

    bool CanUpgrade() const { return _canUpgrade; }
    bool EnoughGold() const { return _enoughGold; }
    bool EnoughLevel() const { return _enoughLevel; }
    int GoldNeed() const { return _goldNeed; }

    engine::Ref<engine::Object> statGrid;
    engine::Ref<Qirv::Localization::LocalBehaviour> txtDesc;
    engine::Ref<Qirv::UI::TextRichText> txtPrice;
    engine::Ref<engine::Image> imgResearchIcon;
    engine::Ref<Qirv::Localization::LocalTextRichUI> txtLvlRequire;
    /// The Upgrade button, greyed, and the prompt to click it or hold OK,
    /// hidden, while the technology shown cannot be raised.
    engine::Ref<engine::Button> btnUpgrade;
    engine::Ref<engine::Object> prompt;
    engine::Ref<engine::Template> statBarRef;
    engine::Ref<engine::Animator> animtor;
    /// The prompt, the hold bar and the Upgrade button: gone for a
    /// technology at its top, which has no level left to buy.
    engine::Ref<engine::Object> holdNode;
    /// The price's colour when the gold covers it, and when it falls short.
    engine::Color priceColor{1, 1, 1, 1};
    engine::Color priceShortColor{1, 0, 0, 1};

    bool _isFullUpgrade = false;
    engine::Ref<TechAsset> _techAsset;
    engine::Ref<ResearchUpgradeAsset> _upgradeAsset;

    /// The animation trigger of an upgrade.
    static int Upgrade();

private:
    std::string TechId() const;
    /// Lights the Upgrade button and shows the prompt when `ready`.
    void ShowReady(bool ready);

    bool _enoughGold = false;
    bool _enoughLevel = false;
    int _goldNeed = 0;
    bool _canUpgrade = false;
};
