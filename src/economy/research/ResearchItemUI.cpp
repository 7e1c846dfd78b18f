/*
 * Fills one research cell from two sources: the player's progress record, which gives the current
 * level, and the cost table, whose rows give the top level and the next price. SetData stores the
 * tech and then runs RefreshData, which can be run again on its own whenever level or gold
 * changes. RefreshData and SetStatus both decide whether the price shows, so each checks the flag
 * the other one sets, and they may run in either order.
 */
#include "economy/research/ResearchItemUI.h"

#include "data/economy/ResearchAssets.h"
#include "data/player/Player.h"
#include "data/records/TechProgressData.h"
#include "engine/content/Resources.h"
#include "engine/core/Fields.h"
#include "foundation/utility/Formatter.h"

void ResearchItemUI::Describe(engine::Fields<ResearchItemUI>& f) {
    f.Base<engine::Component>().Name("ResearchItemUI");
    f.Add("imgIcon", &ResearchItemUI::imgIcon);
    f.Add("txtName", &ResearchItemUI::txtName);
    f.Add("txtLevel", &ResearchItemUI::txtLevel);
    f.Add("txtPrice", &ResearchItemUI::txtPrice);
    f.Add("txtLevelMax", &ResearchItemUI::txtLevelMax);
    f.Add("upgrading", &ResearchItemUI::upgrading);
    f.Add("upgradeObject", &ResearchItemUI::upgradeObject);
    f.Add("maxLevel", &ResearchItemUI::maxLevel);
    f.Action("OnDpadFocus", &ResearchItemUI::OnDpadFocus);
}

void ResearchItemUI::SetData(const std::string& techId, TechAsset* asset) {
    _techId = techId;
    _asset = asset;
    if (asset) {
        if (imgIcon) imgIcon->SetSprite(TechIcon(asset));
        if (txtName) txtName->SetPhraseName(asset->ItemName());
    }
    // Runs even for a null asset, and needs _techId already set, because the progress record is
    // looked up by it. With no asset the icon and name keep what they showed before.
    RefreshData();
}

void ResearchItemUI::RefreshData() {
    ResearchCostData_Container* costs = ResearchCostData_Container::Load();
    _upgradeAsset = nullptr;
    // Without a record the level stays as it was: 0 for a new cell.
    if (auto record = Player::GetData<TechProgressData>(_techId)) _currentLevel = record->Level;

    std::vector<ResearchUpgradeAsset*> rows;
    if (costs)
        for (const auto& row : costs->ResearchUpgradeData)
            if (row) rows.push_back(row.Get());
    // The top level is the number of non-null rows, so the table is expected to hold one row per
    // level. With 5 rows and a player at level 2, the cell shows 2 of 5 and looks for the row of
    // level 3.
    maxLevel = int(rows.size());
    for (ResearchUpgradeAsset* row : rows)
        if (row->Level() == NextLevel()) {
            _upgradeAsset = row;
            break;
        }

    _isFullIUpgrade = false;
    ResearchUpgradeAsset* next = _upgradeAsset.Get();
    if (next) {
        const Player* player = Player::Default();
        int level = player && player->Profile() ? player->Profile()->Level() : 0;
        int gold = player ? player->Gold() : 0;
        SetUpgradeObject(level >= next->LevelReq && gold >= next->Cost);
        if (next->Cost > 0 && txtPrice) txtPrice->SetText(Qirv::Utility::Formatter::NumberToString(next->Cost, " "));
    }
    // A next row that costs 0 or less counts as the top, just like having no next row. The last
    // row then stands in, so UpgradeAsset() is null at the top only if the table is empty.
    if (!next || next->Cost <= 0) {
        if (txtPrice) txtPrice->GetObject()->SetActive(false);
        if (txtLevelMax) txtLevelMax->SetActive(true);
        _upgradeAsset = rows.empty() ? nullptr : rows.back();
        _isFullIUpgrade = true;
        // Nothing is left to buy, so nothing can be afforded.
        SetUpgradeObject(false);
    } else {
        if (txtLevelMax) txtLevelMax->SetActive(false);
        // A tech under research keeps its price hidden through a refresh; SetStatus(false) brings
        // it back.
        if (txtPrice && !_upgrading) txtPrice->GetObject()->SetActive(true);
    }
    if (txtLevel) txtLevel->SetTexts({std::to_string(_currentLevel), std::to_string(maxLevel)});
}

void ResearchItemUI::SetStatus(bool isUpgrading) {
    _upgrading = isUpgrading;
    if (upgrading) upgrading->SetActive(isUpgrading);
    // At the top level the price stays hidden whatever the status, since RefreshData has put the
    // top-level text in its place.
    if (!_isFullIUpgrade && txtPrice) txtPrice->GetObject()->SetActive(!isUpgrading);
}

void ResearchItemUI::SetUpgradeObject(bool canUpgrade) {
    if (upgradeObject) upgradeObject->SetActive(canUpgrade);
}

bool ResearchItemUI::MarkShown() const { return upgradeObject && upgradeObject->ActiveSelf(); }

void ResearchItemUI::SetUpgradedListener(std::function<void(ResearchItemUI*)> listener) {
    onItemUpgraded.Add(this, std::move(listener));
}

void ResearchItemUI::OnDpadFocus() {
    if (OnFocused) OnFocused(this);
}

engine::Sprite* ResearchItemUI::TechIcon(const TechAsset* asset) {
    if (!asset) return nullptr;
    if (engine::Sprite* own = asset->Icon()) return own;
    if (CardAtributeAsset* attributes = asset->AttributeAsset(); attributes && !attributes->attributes.empty()) {
        std::string format = attributes->attributes.front().formatId;
        // Keeps what follows the last dot, so an id "a.b.c" loads "art/research/c"; an id without
        // a dot is used whole. If no such drawing loads, the general one below is used.
        if (auto dot = format.rfind('.'); dot != std::string::npos) format = format.substr(dot + 1);
        if (auto sprite = engine::Resources::Load<engine::Sprite>("art/research/" + format)) return sprite.Get();
    }
    return engine::Resources::Load<engine::Sprite>("art/research/Tech").Get();
}
