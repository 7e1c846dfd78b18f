#pragma once
// Popup_UpgradeItem: one technology before its upgrade: description,
// attribute rows with the next level's gains, the experience it grants,
// price, research time and the player level it needs, and the upgrade
// button, which answers the caller. Popup_UpgradingTech: a technology that
// has just gone up a level, with its bonuses counting up; it calls back
// when it closes. Neither writes any player data.

#include <functional>
#include <vector>

#include "data/economy/ResearchAssets.h"
#include "engine/content/Template.h"
#include "engine/render/Image.h"
#include "engine/ui/Button.h"
#include "foundation/localization/LocalBehaviour.h"
#include "scenes/Popup.h"
#include "scenes/widgets/ShorteningFrame.h"
#include "scenes/widgets/StatsUpgrade.h"
#include "scenes/widgets/TextDisplays.h"

class Popup_UpgradeItem : public Popup {
public:
    static void Describe(engine::Fields<Popup_UpgradeItem>& f);

    static constexpr const char* kTemplate = "Research/Popup_UpgradeItem";

    static Popup_UpgradeItem* Create(TechAsset* asset, ResearchUpgradeAsset* upgradeAsset, bool fullUpgrade);
    void SetAsset(TechAsset* asset, ResearchUpgradeAsset* upgradeAsset, bool fullUpgrade);
    void Show(std::function<void(bool)> upgradeCallback);
    using Popup::Show;
    void OnUpgradeClick();
    void Close() override;

    bool EnoughGold() const { return enoughGold; }
    bool EnoughLevel() const { return enoughLevel; }
    int GoldNeed() const { return goldNeed; }
    /// The rows made under the grid by the last Show.
    int RowCount() const;

    engine::Ref<engine::Transform> statGrid;
    engine::Ref<Qirv::Localization::LocalBehaviour> txtDesc;
    engine::Ref<engine::Button> btnUpgrade;
    engine::Ref<TextUIText> txtPrice;
    engine::Ref<Qirv::Localization::LocalBehaviour> txtTime;
    engine::Ref<engine::Image> imgResearchIcon;
    engine::Ref<Qirv::Localization::LocalBehaviour> txtLvlRequire;
    engine::Ref<engine::Template> statBarRef;
    engine::Ref<engine::Template> statBarExpRef;
    /// The pop-up's frame, shortened when it offers no research (the tech
    /// at its top level, or being researched): the band the time, the price
    /// and the button would take is not left empty.
    engine::Ref<ShorteningFrame> frame;

private:
    void UpgradeButtonAction();

    bool enoughGold = false, enoughLevel = false;
    int goldNeed = 0;
    bool isFullUpgrade = false;
    bool freeSlot = false;
    std::function<void(bool)> callback;
    engine::Ref<TechAsset> techAsset;
    engine::Ref<ResearchUpgradeAsset> upgradeAsset;
};

class Popup_UpgradingTech : public Popup {
public:
    static void Describe(engine::Fields<Popup_UpgradingTech>& f);

    void ShowWithTechId(const std::string& techId, TechAsset* asset, std::function<void()> callback);
    using Popup::Show;
    void Close() override;
    /// Whole percent a level adds: the step x 100 rounded up.
    static int BonusPercent(float step);

    engine::Ref<engine::Image> imgCard, imgCardMask;
    engine::Ref<Qirv::Localization::LocalBehaviour> txtCurLevel, txtNxtLevel, txtCardName;
    std::vector<engine::Ref<StatsUpgrade>> statsUpgrades;
    /// Seconds the bonuses take to count up.
    float countSeconds = 0.8f;

protected:
    void Update() override;

private:
    std::vector<std::function<void()>> completedCallBack;
    float _counted = 0;
};
