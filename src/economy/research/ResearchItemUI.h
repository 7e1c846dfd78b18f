#pragma once
// ResearchItemUI: one technology's cell on the research screens. It shows
// the tech's icon and name, its level out of the top level, the gold price
// of the next level (or the top-level text once none is left), whether the
// player could afford that level now (the "affordable" mark) and whether
// the tech is being researched in a slot. The touch screen and the remote's
// screen both build their lists from it; the remote's screen listens to
// OnFocused.

#include <functional>
#include <string>

#include "data/economy/ResearchAssets.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/render/Image.h"
#include "foundation/localization/LocalBehaviour.h"
#include "foundation/text/TextRichText.h"
#include "scenes/widgets/TextDisplays.h"

class ResearchItemUI : public engine::Component {
public:
    static void Describe(engine::Fields<ResearchItemUI>& f);

    using OnItemUpgraded = engine::Event<ResearchItemUI*>;

    /// Shows the tech and reads its level and next price.
    void SetData(const std::string& techId, TechAsset* asset);
    /// Re-reads the player's level of the tech and the cost table.
    void RefreshData();
    /// While a slot researches the tech: the "upgrading" look, no price.
    void SetStatus(bool isUpgrading);
    /// Shows or hides the "affordable" mark.
    void SetUpgradeObject(bool canUpgrade);
    void SetUpgradedListener(std::function<void(ResearchItemUI*)> listener);
    /// The cell's focus item calls this when the remote's focus reaches it.
    void OnDpadFocus();

    const std::string& TechId() const { return _techId; }
    int CurrentLevel() const { return _currentLevel; }
    int NextLevel() const { return _currentLevel + 1; }
    int MaxLevel() const { return maxLevel; }
    TechAsset* Asset() const { return _asset.Get(); }
    /// The next level's cost row, or the last row once the tech is at the top.
    ResearchUpgradeAsset* UpgradeAsset() const { return _upgradeAsset.Get(); }
    bool isFullIUpgrade() const { return _isFullIUpgrade; }
    bool IsUpgrading() const { return _upgrading; }
    bool MarkShown() const;
    /// The tech's picture: its own icon, else the drawing of the kind of
    /// value it raises ("art/research/<format>"), else a plain book.
    static engine::Sprite* TechIcon(const TechAsset* asset);

    OnItemUpgraded onItemUpgraded;
    engine::Ref<engine::Image> imgIcon;
    engine::Ref<Qirv::Localization::LocalBehaviour> txtName;
    engine::Ref<Qirv::UI::TextRichText> txtLevel;
    engine::Ref<TextUIText> txtPrice;
    engine::Ref<engine::Object> txtLevelMax;
    engine::Ref<engine::Object> upgrading;
    engine::Ref<engine::Object> upgradeObject;
    /// Called with the cell when the remote's focus reaches it.
    std::function<void(ResearchItemUI*)> OnFocused;
    int maxLevel = 1;

private:
    std::string _techId;
    int _currentLevel = 0;
    engine::Ref<TechAsset> _asset;
    engine::Ref<ResearchUpgradeAsset> _upgradeAsset;
    bool _isFullIUpgrade = false;
    bool _upgrading = false;
};
