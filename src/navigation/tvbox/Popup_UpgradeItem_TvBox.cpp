/*
 * Fills the panel from one technology and its next cost row, judges whether the player can pay,
 * and buys the level on request. SetAsset stores the inputs and runs Show, which leaves its
 * verdict in _canUpgrade; UpgradeCard acts on that verdict and clears it, so a further purchase
 * needs another Show. The level is kept in the player's TechProgressData record under the
 * technology's id, and a missing record counts as level 0. UpgradeCard neither redraws the panel
 * nor moves on to a new cost row: that takes another SetAsset.
 */
#include "navigation/tvbox/Popup_UpgradeItem_TvBox.h"

#include "data/assets/CardAttributes.h"
#include "data/player/Player.h"
#include "data/records/TechProgressData.h"
#include "economy/cards/Attributes.h"
#include "economy/research/ResearchItemUI.h"
#include "engine/content/Instantiate.h"
#include "engine/core/Fields.h"
#include "foundation/utility/Formatter.h"

namespace {
void ClearChildren(engine::Object* grid) {
    if (!grid) return;
    // Destruction waits for the end of the frame: take the old rows out now.
    while (grid->ChildCount() > 0) {
        engine::Object* child = grid->Child(grid->ChildCount() - 1);
        child->SetActive(false);
        // Detaching is what lowers ChildCount: with Destroy alone the count would stay the same
        // within this frame and the loop would not end.
        child->GetTransform()->SetParent(nullptr, false);
        engine::Object::Destroy(child);
    }
}
}  // namespace

void Popup_UpgradeItem_TvBox::Describe(engine::Fields<Popup_UpgradeItem_TvBox>& f) {
    f.Base<engine::Component>();
    f.Add("statGrid", &Popup_UpgradeItem_TvBox::statGrid);
    f.Add("txtDesc", &Popup_UpgradeItem_TvBox::txtDesc);
    f.Add("txtPrice", &Popup_UpgradeItem_TvBox::txtPrice);
    f.Add("imgResearchIcon", &Popup_UpgradeItem_TvBox::imgResearchIcon);
    f.Add("txtLvlRequire", &Popup_UpgradeItem_TvBox::txtLvlRequire);
    f.Add("btnUpgrade", &Popup_UpgradeItem_TvBox::btnUpgrade);
    f.Add("prompt", &Popup_UpgradeItem_TvBox::prompt);
    f.Add("statBarRef", &Popup_UpgradeItem_TvBox::statBarRef);
    f.Add("animtor", &Popup_UpgradeItem_TvBox::animtor);
    f.Add("holdNode", &Popup_UpgradeItem_TvBox::holdNode);
    f.Add("priceColor", &Popup_UpgradeItem_TvBox::priceColor);
    f.Add("priceShortColor", &Popup_UpgradeItem_TvBox::priceShortColor);
}

// The name is hashed once, on the first call, and the id is kept for later ones.
int Popup_UpgradeItem_TvBox::Upgrade() {
    static const int id = engine::Animator::StringToHash("Upgrade");
    return id;
}

std::string Popup_UpgradeItem_TvBox::TechId() const { return _techAsset ? _techAsset->Id() : std::string(); }

void Popup_UpgradeItem_TvBox::SetAsset(TechAsset* asset, ResearchUpgradeAsset* upgradeAsset, bool fullUpgrade) {
    _techAsset = asset;
    _upgradeAsset = upgradeAsset;
    _isFullUpgrade = fullUpgrade;
    Show();
}

void Popup_UpgradeItem_TvBox::Show() {
    if (txtLvlRequire) txtLvlRequire->GetObject()->SetActive(false);
    // Cleared before anything can return, so that an empty panel or a technology at its top is
    // never left buyable from the one shown before.
    _canUpgrade = false;
    ShowReady(false);
    TechAsset* tech = _techAsset.Get();
    if (!tech) return;
    const std::string techId = TechId();
    auto record = Player::GetData<TechProgressData>(techId);
    const int level = record ? record->Level : 0;

    if (txtDesc) txtDesc->SetPhraseName(tech->Description());
    if (imgResearchIcon) imgResearchIcon->SetSprite(ResearchItemUI::TechIcon(tech));
    CardAtributeAsset* attributes = tech->AttributeAsset();
    ClearChildren(statGrid.Get());

    // Adds one row per attribute of the asset; without the asset, the row template or the grid,
    // the panel simply has no rows.
    auto addRows = [&](int shownLevel, bool upgrading) {
        if (!attributes || !statBarRef || !statGrid) return;
        for (AttributeData& att : attributes->attributes)
            if (engine::Object* row = engine::Instantiate(statBarRef.Get(), statGrid.Get()))
                if (auto* comp = row->GetComponent<AttributesCompoment>())
                    comp->SetupTech(att, shownLevel, upgrading, techId);
    };

    // A missing cost row counts as the top, which is also what makes the dereference of
    // _upgradeAsset below valid.
    const bool atTop = _isFullUpgrade || !_upgradeAsset;
    if (holdNode) holdNode->SetActive(!atTop);
    if (atTop) {
        // A technology with no level yet shows the values of level 1 here.
        addRows(level == 0 ? 1 : level, false);
        if (txtPrice) txtPrice->GetObject()->SetActive(false);
        return;
    }

    const ResearchUpgradeAsset& cost = *_upgradeAsset;
    Player* player = Player::Default();
    const int gold = player ? player->Gold() : 0;
    const int playerLevel = player && player->Profile() ? player->Profile()->Level() : 0;
    _enoughLevel = playerLevel >= cost.LevelReq;
    _enoughGold = gold >= cost.Cost;
    // What is still missing: cost 500 with 300 gold gives 200. It goes negative when the gold more
    // than covers the cost, as 500 with 800 gives -300.
    _goldNeed = cost.Cost - gold;
    addRows(level, true);

    // The price is shown again here: a technology at the top hides it, and
    // the next one focused must not inherit that.
    if (txtPrice) {
        txtPrice->GetObject()->SetActive(true);
        txtPrice->SetTextValue(Qirv::Utility::Formatter::NumberToString(cost.Cost, " "));
    }
    if (txtLvlRequire) {
        if (_enoughLevel) {
            txtLvlRequire->GetObject()->SetActive(false);
        } else {
            txtLvlRequire->SetParams({std::to_string(cost.LevelReq)});
            txtLvlRequire->GetObject()->SetActive(true);
        }
    }
    _canUpgrade = _enoughLevel && _enoughGold;
    ShowReady(_canUpgrade);
    // The colour follows the gold alone: when only the player's level is short, the price keeps
    // its normal colour and txtLvlRequire gives the reason.
    if (txtPrice && txtPrice->RichText()) txtPrice->RichText()->SetColor(_enoughGold ? priceColor : priceShortColor);
}

void Popup_UpgradeItem_TvBox::ShowReady(bool ready) {
    if (btnUpgrade) btnUpgrade->SetInteractable(ready);
    if (prompt) prompt->SetActive(ready);
}

void Popup_UpgradeItem_TvBox::UpgradeCard() {
    if (!_canUpgrade) return;
    // Dropped before the checks and the payment, so a repeated call cannot pay twice on one
    // verdict.
    _canUpgrade = false;
    Player* player = Player::Default();
    if (!player || !player->Profile() || !_upgradeAsset || !_techAsset) return;
    // Payment comes before the record is touched: if it is refused, the level stays as it was.
    if (!player->Profile()->SpendGold(_upgradeAsset->Cost, "research")) return;
    const std::string techId = TechId();
    auto record = Player::GetData<TechProgressData>(techId);
    // A technology without a record gets one under the same id that Show reads.
    if (!record) {
        record = std::make_shared<TechProgressData>();
        player->Data().Set(techId, record);
    }
    record->Level += 1;
    // Saved last, so that the spent gold and the new level go into the same save.
    player->SaveGame();
    if (animtor) animtor->SetTrigger(Upgrade());
}
