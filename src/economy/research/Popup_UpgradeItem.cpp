/*
 * Fills and runs two tech pop-ups: the offer before an upgrade and the result after it. For the
 * offer, Create stores the assets and Show, called next with the caller's callback, reads the
 * player's records, decides whether an upgrade can be offered and builds the rows. Show also sets
 * freeSlot and enoughLevel, which the button tests later without reading the records again. For
 * the result, ShowWithTechId fills the rows, Update moves their count and Close runs the stored
 * callbacks.
 */
#include "economy/research/Popup_UpgradeItem.h"
#include "economy/research/ResearchItemUI.h"

#include <cmath>

#include "data/assets/CardAttributes.h"
#include "data/economy/ResearchAssets.h"
#include "data/player/Player.h"
#include "data/records/ResearchSlotData.h"
#include "data/records/TechProgressData.h"
#include "economy/cards/Attributes.h"
#include "engine/content/Instantiate.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "foundation/ui/Toast.h"
#include "foundation/utility/Formatter.h"
#include "scenes/HudDisplay.h"

namespace {
void ShowResourceBar() {
    if (HudDisplay* hud = HudDisplay::Current()) hud->SetDisplayFlag(MainHudDisplayFlag::ShowResourceBarWithLevel);
}

// A tech without a progress record counts as level 0.
int TechLevel(const std::string& techId) {
    auto record = Player::GetData<TechProgressData>(techId);
    return record ? record->Level : 0;
}

// Does nothing when the object is null or carries no LocalBehaviour, so the title may be a plain
// text.
void SetPhrase(engine::Object* on, const std::string& phrase) {
    if (!on) return;
    if (auto* local = on->GetComponent<Qirv::Localization::LocalBehaviour>()) local->SetPhraseName(phrase);
}

void SetActive(engine::Component* c, bool on) {
    if (c) c->GetObject()->SetActive(on);
}
}  // namespace

void Popup_UpgradeItem::Describe(engine::Fields<Popup_UpgradeItem>& f) {
    f.Base<Popup>().Name("Popup_UpgradeItem");
    f.Add("statGrid", &Popup_UpgradeItem::statGrid);
    f.Add("txtDesc", &Popup_UpgradeItem::txtDesc);
    f.Add("btnUpgrade", &Popup_UpgradeItem::btnUpgrade);
    f.Add("txtPrice", &Popup_UpgradeItem::txtPrice);
    f.Add("txtTime", &Popup_UpgradeItem::txtTime);
    f.Add("imgResearchIcon", &Popup_UpgradeItem::imgResearchIcon);
    f.Add("txtLvlRequire", &Popup_UpgradeItem::txtLvlRequire);
    f.Add("statBarRef", &Popup_UpgradeItem::statBarRef);
    f.Add("statBarExpRef", &Popup_UpgradeItem::statBarExpRef);
    f.Add("frame", &Popup_UpgradeItem::frame);
}

// Makes the pop-up but does not fill it; the caller still has to call Show with its callback. When
// the template lacks the component, the loose object is destroyed and the caller gets null, which
// OpenTech passes on.
Popup_UpgradeItem* Popup_UpgradeItem::Create(TechAsset* asset, ResearchUpgradeAsset* upgradeAsset, bool fullUpgrade) {
    engine::Object* made = engine::Instantiate(kTemplate);
    auto* popup = made ? made->GetComponentInChildren<Popup_UpgradeItem>(true) : nullptr;
    if (!popup) {
        engine::log::Error("research", "the tech pop-up '{}' cannot be made", kTemplate);
        if (made) engine::Object::Destroy(made);
        return nullptr;
    }
    popup->SetAsset(asset, upgradeAsset, fullUpgrade);
    return popup;
}

void Popup_UpgradeItem::SetAsset(TechAsset* asset, ResearchUpgradeAsset* upgrade, bool fullUpgrade) {
    techAsset = asset;
    upgradeAsset = upgrade;
    isFullUpgrade = fullUpgrade;
}

int Popup_UpgradeItem::RowCount() const { return statGrid ? int(statGrid->ChildCount()) : 0; }

void Popup_UpgradeItem::Show(std::function<void(bool)> upgradeCallback) {
    Popup::Show();
    callback = std::move(upgradeCallback);
    TechAsset* tech = techAsset.Get();
    std::string techId = tech ? tech->Id() : "";
    int level = TechLevel(techId);

    bool researching = false;
    // Reset on each Show; one free slot of the two is enough to set it. The loop still visits
    // both, since the second may be the one researching this tech.
    freeSlot = false;
    for (const char* id : {"Slot.Research.1", "Slot.Research.2"}) {
        auto slot = Player::GetData<ResearchSlotData>(id);
        // A slot never used has no record yet; the research screen shows it
        // free, and so it is.
        if (!slot) {
            freeSlot = true;
            continue;
        }
        if (slot->Status() == ResearchSlotData::SlotStatus::Available) freeSlot = true;
        if (!techId.empty() && slot->TechId == techId) researching = true;
    }
    if (researching) {
        SetActive(btnUpgrade.Get(), false);
        SetActive(txtTime.Get(), false);
    }
    if (tech) {
        if (txtDesc) txtDesc->SetPhraseName(tech->Description());
        if (txtTitle) SetPhrase(txtTitle->GetObject(), tech->ItemName());
        if (imgResearchIcon) imgResearchIcon->SetSprite(ResearchItemUI::TechIcon(tech));
    }
    CardAtributeAsset* attributes = tech ? tech->AttributeAsset() : nullptr;
    // Makes a row for each attribute of the tech, or none when the tech has no attributes or the
    // row template or grid is not bound. The upgrading flag is what tells SetupTech to treat the
    // row as part of an offer.
    auto addRows = [&](int rowLevel, bool upgrading) {
        if (!attributes || !statBarRef || !statGrid) return;
        for (AttributeData& att : attributes->attributes) {
            engine::Object* row = engine::Instantiate(statBarRef, statGrid->GetObject());
            auto* c = row ? row->GetComponentInChildren<AttributesCompoment>(true) : nullptr;
            if (!c) continue;
            c->SetupTech(att, rowLevel, upgrading, "");
            // A value without a picture of its own shows the tech's.
            if (c->imgIcon && !c->imgIcon->GetSprite()) {
                c->imgIcon->SetSprite(ResearchItemUI::TechIcon(tech));
                c->imgIcon->GetObject()->SetActive(true);
            }
        }
    };

    // There is nothing to offer at the top level, during research or without an upgrade asset. The
    // rows then show present values, and the return skips the price, the requirement and the
    // button's listener.
    if (isFullUpgrade || researching || !upgradeAsset) {
        // A tech at level 0, such as one in its first research, shows the values of level 1; a
        // tech at level 4 shows those of level 4.
        addRows(level == 0 ? 1 : level, false);
        if (isFullUpgrade) SetActive(txtTime.Get(), false);
        SetActive(txtPrice.Get(), false);
        SetActive(btnUpgrade.Get(), false);
        if (ShorteningFrame* f = frame.Get()) f->SetShortened(true);
        ShowResourceBar();
        return;
    }

    const ResearchUpgradeAsset& next = *upgradeAsset;
    const Player* player = Player::Default();
    // Without a player or profile the level and the gold count as 0, so a requirement of level 1
    // or more shows as missing.
    int playerLevel = player && player->Profile() ? player->Profile()->Level() : 0;
    int gold = player ? player->Gold() : 0;
    bool levelMissing = playerLevel < next.LevelReq;
    SetActive(txtLvlRequire.Get(), levelMissing);
    if (levelMissing && txtLvlRequire) txtLvlRequire->SetParams({std::to_string(next.LevelReq)});
    enoughLevel = !levelMissing;
    enoughGold = gold >= next.Cost;
    // Falls below zero when there is gold to spare: a cost of 500 gives 200 with 300 gold and -120
    // with 620. Read enoughGold to tell whether the price is covered.
    goldNeed = next.Cost - gold;

    // The present level is passed as it is, with 0 for a tech never raised, unlike in the branch
    // above.
    addRows(level, true);
    if (statBarExpRef && statGrid) {
        engine::Object* row = engine::Instantiate(statBarExpRef, statGrid->GetObject());
        if (auto* c = row ? row->GetComponentInChildren<AttributesCompoment>(true) : nullptr)
            if (c->txtValue) c->txtValue->SetText("<color=green>+" + std::to_string(next.ExpGain));
    }
    // Grouped in threes as on the technology's cell.
    if (txtPrice) txtPrice->SetText(Qirv::Utility::Formatter::NumberToString(next.Cost, " "));
    // Time is a thousand times finer than the value the formatter takes. Dividing by 1000.0 keeps
    // the fraction, so 90500 becomes 90.5.
    if (txtTime) txtTime->SetParams({Qirv::Utility::Formatter::TimeToString(next.Time / 1000.0)});
    if (btnUpgrade) btnUpgrade->onClick.AddListener(this, [this] { UpgradeButtonAction(); });
    if (!enoughGold && txtPrice)
        if (auto* text = txtPrice->GetObject()->GetComponent<engine::Text>()) text->SetColor({1, 0, 0, 1});
    ShowResourceBar();
}

// Tests the slot before the level, so a player who lacks both is told about the slot. Gold is not
// tested here: a short purse only turns the price red, and the payment is tried by the receiver of
// the callback, Popup_Research::OnItemUpgraded.
void Popup_UpgradeItem::UpgradeButtonAction() {
    int levelReq = upgradeAsset ? upgradeAsset->LevelReq : 0;
    if (!freeSlot) {
        Qirv::Toast::Toast::Message("research.slot_full", {std::to_string(levelReq)});
        return;
    }
    if (!enoughLevel) {
        Qirv::Toast::Toast::Message("research.level_required", {std::to_string(levelReq)});
        return;
    }
    OnUpgradeClick();
}

// The only place that answers the caller, always with true. Closing the pop-up in another way
// gives no answer, so a caller must not wait for a false.
void Popup_UpgradeItem::OnUpgradeClick() {
    if (callback) callback(true);
    Close();
}

void Popup_UpgradeItem::Close() {
    Popup::Close();
    ShowResourceBar();
}

void Popup_UpgradingTech::Describe(engine::Fields<Popup_UpgradingTech>& f) {
    f.Base<Popup>().Name("Popup_UpgradingTech");
    f.Add("imgCard", &Popup_UpgradingTech::imgCard);
    f.Add("imgCardMask", &Popup_UpgradingTech::imgCardMask);
    f.Add("txtCurLevel", &Popup_UpgradingTech::txtCurLevel);
    f.Add("txtNxtLevel", &Popup_UpgradingTech::txtNxtLevel);
    f.Add("txtCardName", &Popup_UpgradingTech::txtCardName);
    f.Add("statsUpgrades", &Popup_UpgradingTech::statsUpgrades);
    f.Add("countSeconds", &Popup_UpgradingTech::countSeconds);
}

// Moves every row's runner by the same share of countSeconds. With 0.8 seconds, 0.2 counted gives
// 0.25; the frame that passes 0.8 is capped at 1, so the rows end on their full values, and later
// frames return at once.
void Popup_UpgradingTech::Update() {
    if (_counted >= countSeconds) return;
    _counted += float(engine::Time::unscaledDeltaTime());
    float share = countSeconds > 0 ? std::min(1.f, _counted / countSeconds) : 1.f;
    for (auto& row : statsUpgrades)
        if (row && row->valueRunner) row->valueRunner->percent = share;
}

// A step of 0.025 gives 2.5 and so 3; a step of 0 gives 0.
int Popup_UpgradingTech::BonusPercent(float step) { return int(std::ceil(step * 100.f)); }

// Expects the progress record to hold the new level already, since the level before is worked out
// as one less. It must therefore be called after the upgrade has reached the player's data.
void Popup_UpgradingTech::ShowWithTechId(const std::string& techId, TechAsset* asset, std::function<void()> cb) {
    Popup::Show();
    int level = TechLevel(techId);
    if (asset) {
        if (imgCard) imgCard->SetSprite(ResearchItemUI::TechIcon(asset));
        if (imgCardMask) imgCardMask->SetSprite(ResearchItemUI::TechIcon(asset));
        if (txtCardName) txtCardName->SetPhraseName(asset->ItemName());
    }
    if (txtCurLevel) txtCurLevel->SetParams({std::to_string(level - 1)});
    if (txtNxtLevel) txtNxtLevel->SetParams({std::to_string(level)});
    int bonus = BonusPercent(asset ? asset->Step() : 0.f);
    CardAtributeAsset* attributes = asset ? asset->AttributeAsset() : nullptr;
    size_t count = attributes ? attributes->attributes.size() : 0;
    for (size_t i = 0; i < statsUpgrades.size(); ++i) {
        StatsUpgrade* row = statsUpgrades[i].Get();
        if (!row) continue;
        // The rows are set up in content and their number is fixed: with three rows and two
        // attributes the third is hidden, while attributes beyond the last row are not shown.
        if (i >= count) {
            row->GetObject()->SetActive(false);
            continue;
        }
        row->GetObject()->SetActive(true);
        if (CardAttributeFormat* format = attributes->attributes[i].Format()) {
            row->SetName(format->phrase);
            // A value without a picture of its own shows the tech's.
            row->SetIcon(format->icon ? format->icon.Get() : ResearchItemUI::TechIcon(asset));
        }
        // Every row gets the same figures, taken from the tech's step and not from the attribute.
        // A step of 0.05 at new level 3 gives 5 x 2 = 10 as the bonus so far and 5 as the gain; at
        // level 1 it gives 0 and 5.
        row->Setup(bonus * (level - 1), bonus, "%");
    }
    // Added to a list that Close empties, so callbacks from several calls before one Close all
    // run, in the order they were given.
    if (cb) completedCallBack.push_back(std::move(cb));
}

void Popup_UpgradingTech::Close() {
    Popup::Close();
    // The list is moved out and cleared before the first callback runs. A callback that closes the
    // pop-up again then finds it empty, so none runs twice, and one that adds to it does not
    // disturb this loop.
    auto callbacks = std::move(completedCallBack);
    completedCallBack.clear();
    for (auto& cb : callbacks) cb();
    ShowResourceBar();
}
