/*
 * Shows one card's pop-up and, when an upgrade goes ahead, the result pop-up after it.
 * ShowWithCardInfo decides once what is offered and keeps it in _canUpgrade, _enoughCard,
 * _enoughGold and _qtyNeed; the button handlers only read these. The opener is answered through a
 * callback: EQUIP from the use button, CONFIRM when the result pop-up closes, CANCEL from Close.
 * _closed lets each pop-up close once, and ProcessUpgrade sets it itself so that no CANCEL goes
 * out.
 */
#include "economy/deck/Popup_UpgradeCard.h"

#include <cmath>

#include "data/army/GameUtils_Armies.h"
#include "data/assets/CardAttributes.h"
#include "data/assets/LookAssets.h"
#include "data/economy/CurrencyConverter.h"
#include "data/player/Player.h"
#include "engine/anim/Animator.h"
#include "engine/content/Instantiate.h"
#include "engine/core/Log.h"
#include "foundation/localization/Translator.h"
#include "foundation/ui/Toast.h"
#include "foundation/utility/Formatter.h"
#include "scenes/Popup_Confirm.h"
#include "scenes/hud/MainHudDisplayFlag.h"

// ---- Popup_UpgradeCard ----

void Popup_UpgradeCard::Describe(engine::Fields<Popup_UpgradeCard>& f) {
    f.Base<Popup>().Name("Popup_UpgradeCard");
    f.Add("statGrid", &Popup_UpgradeCard::statGrid);
    f.Add("txtClass", &Popup_UpgradeCard::txtClass);
    f.Add("txtType", &Popup_UpgradeCard::txtType);
    f.Add("txtDesc", &Popup_UpgradeCard::txtDesc);
    f.Add("txtUpgradePrice", &Popup_UpgradeCard::txtUpgradePrice);
    f.Add("card", &Popup_UpgradeCard::card);
    f.Add("btnUpgrade", &Popup_UpgradeCard::btnUpgrade);
    f.Add("statBarRef", &Popup_UpgradeCard::statBarRef);
    f.Add("popUpgradingRef", &Popup_UpgradeCard::popUpgradingRef);
    f.Add("btnUse", &Popup_UpgradeCard::btnUse);
    f.Add("statBarExpRef", &Popup_UpgradeCard::statBarExpRef);
    f.Add("priceNode", &Popup_UpgradeCard::priceNode);
    f.Add("frame", &Popup_UpgradeCard::frame);
    f.Action("UpgradeCard", &Popup_UpgradeCard::UpgradeCard);
    f.Action("OnUpgradeClicked", &Popup_UpgradeCard::OnUpgradeClicked);
    f.Action("OnUseClicked", &Popup_UpgradeCard::OnUseClicked);
}

void Popup_UpgradeCard::OnAwake() { _hudDisplayFlag = MainHudDisplayFlag::ShowCardUpgradeHud; }

void Popup_UpgradeCard::OnStart() { Popup::OnStart(); }

Popup_UpgradingCard* Popup_UpgradeCard::Upgrading() const { return _upgrading.Get(); }

void Popup_UpgradeCard::ClearRows() {
    if (!statGrid) return;
    for (size_t i = 0; i < statGrid->ChildCount(); ++i) engine::Object::Destroy(statGrid->Child(i)->GetObject());
}

// Gives null when the template or the grid is missing, or when the template holds no attribute
// row; callers then skip the row.
AttributesCompoment* Popup_UpgradeCard::AddRow(const engine::Ref<engine::Template>& tmpl) {
    if (!tmpl || !statGrid) return nullptr;
    engine::Object* made = engine::Instantiate(tmpl, statGrid->GetObject(), false);
    return made ? made->GetComponentInChildren<AttributesCompoment>(true) : nullptr;
}

// Fills the pop-up and fixes what it offers. A displaylevel above 0 replaces the card's own level
// in the title and the stat rows; the manager passes -1 to keep it. canUpgrade and canEquip are
// the opener's wishes, and the upgrade also needs a row for the next level.
void Popup_UpgradeCard::ShowWithCardInfo(const std::string& cardId, bool canUpgrade, int displaylevel, bool canEquip,
                                         std::function<void(int)> answer) {
    _hudDisplayFlag = MainHudDisplayFlag::ShowCardUpgradeHud;
    _callBack = std::move(answer);
    Popup::Show();
    if (!card) {
        engine::log::Error("deck", "the card pop-up has no card to show '{}'", cardId);
        return;
    }
    card->Setup(cardId);
    if (card->imgCard) card->imgCard->SetGreyed(false);
    CardDisplayModel* model = card->Data();
    if (!model) {
        engine::log::Error("deck", "the card '{}' is not shipped", cardId);
        return;
    }
    auto techs = GameUtils::GetPlayer_TechModels(model->charType, model->charClass);
    const std::vector<TechModel*>* techList = techs ? &*techs : nullptr;
    if (displaylevel > 0) model->level = displaylevel;
    int level = model->level;
    if (auto* title = txtTitle ? txtTitle->GetObject()->GetComponent<Qirv::Localization::LocalBehaviour>() : nullptr)
        title->SetPhraseName(level <= 0 ? "name.format_locked" : "name.format_with_level");
    SetupLabel(*model);

    // A card without a value list shows no rows; one without the next
    // level's row is offered nothing, whatever the opener asked.
    CardAtributeAsset* attributes = CardAtributeAsset::Load(cardId);
    CardUpgradeData* next = canUpgrade ? model->GetNextLevelData() : nullptr;
    if (canUpgrade && !next)
        engine::log::Warn("deck", "the card '{}' has no upgrade row after level {}", cardId, level);
    _canUpgrade = next != nullptr;
    ClearRows();
    if (next) {
        Player* player = Player::Default();
        int gold = player ? player->Gold() : 0;
        _cardReq = next->CardReq;
        if (txtUpgradePrice)
            txtUpgradePrice->SetTextValue(Qirv::Utility::Formatter::NumberToString(next->GoldCost, " "));
        _enoughCard = model->cardCount >= next->CardReq;
        _enoughGold = gold >= next->GoldCost;
        // The gold still missing: at a price of 400 with 150 in hand it is 250. With enough gold
        // it is 0 or negative, and UpgradeCard then does not read it.
        _qtyNeed = next->GoldCost - gold;
        if (attributes)
            for (AttributeData& att : attributes->attributes)
                if (auto* row = AddRow(statBarRef))
                    row->SetupCard(att, level, GameUtils::GetPlayer_TechModel(techList, att.techType), _enoughCard);
        if (auto* exp = AddRow(statBarExpRef))
            if (exp->txtValue) exp->txtValue->SetText("<color=green>+" + std::to_string(next->ExpGain));
        if (priceNode) priceNode->SetActive(true);
        if (txtUpgradePrice) {
            if (auto* text = txtUpgradePrice->GetObject()->GetComponent<engine::Text>())
                if (!_enoughGold) text->SetColor(kShortColor);
        }
        if (btnUpgrade) btnUpgrade->GetObject()->SetActive(true);
    } else {
        _enoughCard = _enoughGold = false;
        _qtyNeed = 0;
        // A card not owned has level 0; max lifts it to 1, so the rows are set up for its first
        // level. The last argument, _enoughCard in the branch above, is false because no upgrade
        // is offered.
        if (attributes)
            for (AttributeData& att : attributes->attributes)
                if (auto* row = AddRow(statBarRef))
                    row->SetupCard(att, std::max(level, 1), GameUtils::GetPlayer_TechModel(techList, att.techType),
                                   false);
        if (priceNode) priceNode->SetActive(false);
        if (txtUpgradePrice) txtUpgradePrice->GetObject()->SetActive(false);
        if (btnUpgrade) btnUpgrade->GetObject()->SetActive(false);
        if (card->progressBar) card->progressBar->GetObject()->SetActive(false);
        if (card->txtProgress) card->txtProgress->GetObject()->SetActive(false);
    }
    if (btnUse) {
        btnUse->GetObject()->SetActive(canEquip);
        btnUse->SetInteractable(canEquip);
    }
    // The frame is shortened only when neither button is offered, as for a card not owned.
    if (ShorteningFrame* f = frame.Get()) f->SetShortened(!next && !canEquip);
}

void Popup_UpgradeCard::SetupLabel(CardDisplayModel& data) {
    if (auto* title = txtTitle ? txtTitle->GetObject()->GetComponent<Qirv::Localization::LocalBehaviour>() : nullptr)
        title->SetParams(
            {Qirv::Localization::Translator::Default().GetTranslation(data.name), std::to_string(data.level)});
    if (txtDesc) txtDesc->SetPhraseName(data.desc);
    static const char* rarityNames[] = {"Common", "Rare", "Epic", "Legendary"};
    int r = int(data.rarity);
    // The rarity's number picks the name, and with it the look: 2 gives Rarity.Epic.Troop. A value
    // outside 0 to 3 leaves the label as it was.
    if (txtClass && r >= 0 && r < 4) {
        if (RarityInfoAsset* look = RarityInfoAsset::LoadAsset(std::string("Rarity.") + rarityNames[r] + ".Troop")) {
            txtClass->SetPhraseName(look->Phrase);
            if (auto* text = txtClass->GetObject()->GetComponent<engine::Text>()) text->SetColor(look->TextColor);
        }
    }
    if (!txtType) return;
    // The type is tested before the class, so an advisor or a general never gets a troop label,
    // whatever class it carries. A combination not listed leaves the text unchanged.
    if (data.charType == CharType::Advisor)
        txtType->SetPhraseName("troop.advisor");
    else if (data.charType == CharType::General)
        txtType->SetPhraseName("troop.general");
    else if (data.charClass == CharClass::Inf)
        txtType->SetPhraseName("troop.infantry");
    else if (data.charClass == CharClass::Skr)
        txtType->SetPhraseName("troop.archer");
    else if (data.charClass == CharClass::Cav)
        txtType->SetPhraseName("troop.cavalry");
}

// A shortage of cards ends here with a message naming the full number required, not the missing
// part: with 12 cards of 20 it says 20. A shortage of gold goes on to UpgradeCard, which can offer
// diamonds instead.
void Popup_UpgradeCard::OnUpgradeClicked() {
    if (!_canUpgrade) return;
    if (_enoughCard) {
        UpgradeCard();
        return;
    }
    Qirv::Toast::Toast::Message("popup.upgrade_card.not_enough_card", {std::to_string(_cardReq)});
}

void Popup_UpgradeCard::UpgradeCard() {
    // This method is also registered as an action of its own, so it cannot count on
    // OnUpgradeClicked having run and tests the offer and the cards again.
    if (_closed || !_canUpgrade || !_enoughCard) return;
    if (_enoughGold) {
        ProcessUpgrade();
        return;
    }
    int diamonds = CurrencyConverter::GoldToDiamond(_qtyNeed);
    // The question is answered later: the pop-up may be gone by then, hence the Ref, and the
    // player's diamonds are read at that moment, not when the question was asked.
    engine::Ref<Popup_UpgradeCard> self(this);
    Popup_Confirm::ShowWithMissingGold(_qtyNeed, [self, diamonds](PopupResult result) {
        if (result != PopupResult::CONFIRM || !self) return;
        Player* player = Player::Default();
        if (!player || player->Diamond() < diamonds) {
            Qirv::Toast::Toast::Warning("common.not_enough_diamond");
            return;
        }
        self->ProcessUpgrade();
    });
}

// Leaves this pop-up and opens the result pop-up in its place. The base Popup::Close is called
// with _closed already set, since this class's own Close would send the opener CANCEL; CONFIRM
// follows when the result pop-up closes.
void Popup_UpgradeCard::ProcessUpgrade() {
    if (_closed || !card) return;
    std::string cardId = card->CardId();
    // Copied out before closing, because the callback is needed when the result pop-up closes, and
    // this pop-up may be gone by then.
    Answer answer = _callBack;
    _closed = true;
    Popup::Close();
    if (!popUpgradingRef) {
        engine::log::Error("deck", "the card pop-up has no result pop-up");
        return;
    }
    engine::Object* made = engine::Instantiate(popUpgradingRef);
    auto* result = made ? made->GetComponentInChildren<Popup_UpgradingCard>(true) : nullptr;
    if (!result) {
        engine::log::Error("deck", "the upgrade result pop-up cannot be made");
        if (made) engine::Object::Destroy(made);
        return;
    }
    _upgrading = engine::Ref<Popup_UpgradingCard>(result);
    result->ShowWithCardId(cardId, [answer] {
        if (answer) answer(int(PopupResult::CONFIRM));
    });
}

void Popup_UpgradeCard::OnUseClicked() { EquipCard(); }

void Popup_UpgradeCard::EquipCard() {
    if (_closed) return;
    // Stops a second press during the 0.15 second wait, which would start another routine and
    // answer EQUIP twice.
    if (btnUse) btnUse->SetInteractable(false);
    StartRoutine(EquipRoutine());
}

engine::Routine Popup_UpgradeCard::EquipRoutine() {
    if (auto* animator = GetObject()->GetComponent<engine::Animator>()) animator->SetTrigger("Close");
    co_await engine::WaitSeconds(0.15);
    // EQUIP goes out first, then Close adds CANCEL through the same callback, so an opener must
    // ignore a CANCEL that follows.
    if (_callBack) _callBack(int(PopupResult::EQUIP));
    Close();
}

void Popup_UpgradeCard::Close() {
    if (_closed) return;
    _closed = true;
    // The opener hears of it while the pop-up is still up, then it goes.
    Answer answer = _callBack;
    if (answer) answer(int(PopupResult::CANCEL));
    Popup::Close();
}

// ---- Popup_UpgradingCard ----

void Popup_UpgradingCard::Describe(engine::Fields<Popup_UpgradingCard>& f) {
    f.Base<Popup>().Name("Popup_UpgradingCard");
    f.Add("imgCard", &Popup_UpgradingCard::imgCard);
    f.Add("imgCardMask", &Popup_UpgradingCard::imgCardMask);
    f.Add("txtCurLevel", &Popup_UpgradingCard::txtCurLevel);
    f.Add("txtNxtLevel", &Popup_UpgradingCard::txtNxtLevel);
    f.Add("txtCardName", &Popup_UpgradingCard::txtCardName);
    f.Add("cardCountRunner", &Popup_UpgradingCard::cardCountRunner);
    f.Add("statsUpgrades", &Popup_UpgradingCard::statsUpgrades);
}

void Popup_UpgradingCard::OnAwake() { _hudDisplayFlag = MainHudDisplayFlag::ShowCardUpgradeHud; }

// Fills the result pop-up for one card. The callback is queued, not called: it runs from Close,
// even when the card has no model, because it is stored before the model is made.
void Popup_UpgradingCard::ShowWithCardId(const std::string& cardId, std::function<void()> callback) {
    Popup::Show();
    if (callback) _completedCallBack.push_back(std::move(callback));
    auto model = CardDisplayModel::Create(cardId);
    if (!model) {
        engine::log::Error("deck", "the card '{}' is not shipped", cardId);
        return;
    }
    if (imgCard) imgCard->SetSprite(model->cardIcon.Get());
    if (imgCardMask) imgCardMask->SetSprite(model->cardIcon.Get());
    if (txtCurLevel) txtCurLevel->SetParams({std::to_string(model->level)});
    if (txtNxtLevel) txtNxtLevel->SetParams({std::to_string(model->level + 1)});
    if (txtCardName) txtCardName->SetPhraseName(model->name);
    if (cardCountRunner) {
        CardUpgradeData* next = model->GetNextLevelData();
        int req = next ? next->CardReq : 0;
        // With a requirement of 20 the format is {0}/20; without a next level the requirement is
        // 0. Format and maximum are set before UpdateText, so that the text is refreshed with both
        // in place.
        cardCountRunner->format = "{0}/" + std::to_string(req);
        cardCountRunner->maxValue = float(req);
        cardCountRunner->UpdateText();
    }
    CardAtributeAsset* attributes = CardAtributeAsset::Load(cardId);
    size_t count = attributes ? attributes->attributes.size() : 0;
    // Row i belongs to attribute i. A row without an attribute, or whose attribute does not grow,
    // is hidden and its place is not given to the next one; attributes past the last row are not
    // shown.
    for (size_t i = 0; i < statsUpgrades.size(); ++i) {
        StatsUpgrade* row = statsUpgrades[i].Get();
        if (!row) continue;
        bool shown = i < count;
        if (shown) {
            CardAttributeFormat* format = attributes->attributes[i].Format();
            // A grownRate of 1 means no growth, and the comparison allows for rounding: 1.00005
            // hides the row, 1.1 shows it.
            shown = format && std::fabs(format->grownRate - 1.f) >= 0.0001f;
        }
        row->GetObject()->SetActive(shown);
        if (shown) row->Setup(attributes->attributes[i], model->level);
    }
}

void Popup_UpgradingCard::Close() {
    if (_closed) return;
    _closed = true;
    Popup::Close();
    // Moved out first, so each callback runs once and one that reaches this pop-up again finds the
    // list empty. They run after Popup::Close, whereas the card pop-up sends its CANCEL before it.
    auto callbacks = std::move(_completedCallBack);
    for (auto& cb : callbacks)
        if (cb) cb();
}

// ---- UpgradeTroopCard ----

void UpgradeTroopCard::Describe(engine::Fields<UpgradeTroopCard>& f) {
    f.Base<engine::Component>().Name("UpgradeTroopCard");
    f.Add("icon", &UpgradeTroopCard::icon);
}
