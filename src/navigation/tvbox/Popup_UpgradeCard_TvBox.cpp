/*
 * Describes one card in a side panel, works out whether it can be raised, and carries out the
 * raise. ShowWithCardInfo must come first: it sets up the card, fills the labels and stat rows,
 * and turns _canUpgrade on only when both cards and gold suffice. UpgradeCard relies on that flag
 * and on the stored card id, pays the gold, writes the new level to the player's progress and
 * stored armies, and saves. It does not refill the panel, so the caller has to show the card
 * again.
 */
#include "navigation/tvbox/Popup_UpgradeCard_TvBox.h"

#include "data/army/ArmyData_Server.h"
#include "data/army/GameUtils_Armies.h"
#include "data/assets/CardAttributes.h"
#include "data/assets/LookAssets.h"
#include "data/catalogue/KEYS.h"
#include "data/player/Player.h"
#include "data/records/CardProgressData.h"
#include "economy/cards/Attributes.h"
#include "economy/cards/CardDisplayVariants.h"
#include "economy/deck/Popup_ManageCard.h"
#include "engine/content/Instantiate.h"
#include "engine/core/Fields.h"
#include "engine/ui/Slider.h"
#include "foundation/utility/Formatter.h"

namespace {
void SetShown(engine::Object* object, bool shown) {
    if (object) object->SetActive(shown);
}

const char* RarityPhraseAsset(CardRarity rarity) {
    switch (rarity) {
        case CardRarity::Common:
            return "Rarity.Common.Troop";
        case CardRarity::Rare:
            return "Rarity.Rare.Troop";
        case CardRarity::Epic:
            return "Rarity.Epic.Troop";
        case CardRarity::Legendary:
            return "Rarity.Legendary.Troop";
    }
    // Reached only by a value outside the four rarities; SetupLabel then leaves the class text as
    // it was.
    return nullptr;
}

// A null result makes SetPhrase leave the text alone, so an unknown type or class keeps whatever
// label was there before.
const char* TypePhrase(CharType type, CharClass charClass) {
    if (type == CharType::Advisor) return "troop.advisor";
    if (type == CharType::General) return "troop.general";
    if (type != CharType::Troop) return nullptr;
    switch (charClass) {
        case CharClass::Inf:
            return "troop.infantry";
        case CharClass::Skr:
            return "troop.archer";
        case CharClass::Cav:
            return "troop.cavalry";
        default:
            return nullptr;
    }
}

// The stored armies carry each card's level into battle: a raised card
// fights at its new level in every army that fields it.
void RaiseInArmies(const std::string& charId, int level) {
    // Slots are matched by character id, not by card id, and the search does not stop at a match:
    // a card fielded in both ATK_1 and DEF is set in both. Armies with no stored data are skipped.
    if (charId.empty()) return;
    for (const char* key : {KEYS::ARMY.ATK_1, KEYS::ARMY.ATK_2, KEYS::ARMY.ATK_3, KEYS::ARMY.DEF}) {
        auto army = Player::GetData<ArmyData_Server>(key);
        if (!army) continue;
        for (ICharData* slot :
             {army->Infantry(), army->Skirmisher(), army->Cavalry(), army->General(), army->Advisor()})
            if (slot && !slot->IsEmpty() && slot->CharId() == charId) slot->SetLevel(level);
    }
}

void SetPhrase(engine::Text* text, const char* key) {
    if (!text || !key) return;
    // A text with a localisation component is handed the key as its phrase name; one without shows
    // the key itself.
    if (auto* local = text->GetObject()->GetComponent<Qirv::Localization::LocalBehaviour>())
        local->SetPhraseName(key);
    else
        text->SetText(key);
}
}  // namespace

void Popup_UpgradeCard_TvBox::Describe(engine::Fields<Popup_UpgradeCard_TvBox>& f) {
    f.Base<engine::Component>();
    f.Add("statGrid", &Popup_UpgradeCard_TvBox::statGrid);
    f.Add("txtClass", &Popup_UpgradeCard_TvBox::txtClass);
    f.Add("txtType", &Popup_UpgradeCard_TvBox::txtType);
    f.Add("txtDesc", &Popup_UpgradeCard_TvBox::txtDesc);
    f.Add("txtUpgradePrice", &Popup_UpgradeCard_TvBox::txtUpgradePrice);
    f.Add("card", &Popup_UpgradeCard_TvBox::card);
    f.Add("matDisable", &Popup_UpgradeCard_TvBox::matDisable);
    f.Add("statBarRef", &Popup_UpgradeCard_TvBox::statBarRef);
    f.Add("statBarExpRef", &Popup_UpgradeCard_TvBox::statBarExpRef);
    f.Add("txtNotEnoughGold", &Popup_UpgradeCard_TvBox::txtNotEnoughGold);
    f.Add("txtNotEnoughCard", &Popup_UpgradeCard_TvBox::txtNotEnoughCard);
    f.Add("upgradeNode", &Popup_UpgradeCard_TvBox::upgradeNode);
    f.Add("btnUpgrade", &Popup_UpgradeCard_TvBox::btnUpgrade);
    f.Add("holdBar", &Popup_UpgradeCard_TvBox::holdBar);
    f.Add("_animator", &Popup_UpgradeCard_TvBox::_animator);
}

// Takes its cap from Popup_ManageCard, so both screens stop at the same level.
int Popup_UpgradeCard_TvBox::MaxLevel(CardRarity rarity) { return Popup_ManageCard::TopLevel(rarity); }

void Popup_UpgradeCard_TvBox::ClearStats() {
    engine::Object* grid = statGrid.Get();
    if (!grid) return;
    // Destruction waits for the end of the frame: take the old rows out of
    // the grid now so that the new ones are laid out alone.
    while (grid->ChildCount() > 0) {
        engine::Object* child = grid->Child(grid->ChildCount() - 1);
        child->SetActive(false);
        // Detaching is also what ends the loop: Destroy alone would leave ChildCount unchanged
        // during this frame.
        child->GetTransform()->SetParent(nullptr, false);
        engine::Object::Destroy(child);
    }
}

engine::Object* Popup_UpgradeCard_TvBox::AddRow(const engine::Ref<engine::Template>& tmpl) {
    if (!tmpl || !statGrid) return nullptr;
    return engine::Instantiate(tmpl.Get(), statGrid.Get());
}

void Popup_UpgradeCard_TvBox::ShowWithCardInfo(const std::string& cardId, bool canUpgrade, int displaylevel,
                                               bool canEquip, std::function<void(PopupResult)> callback) {
    (void)canEquip;
    _callBack = std::move(callback);
    // Cleared before the first early return, so the answer for the card shown before cannot carry
    // over to this one.
    _canUpgrade = false;
    _cardId = cardId;
    if (!card) return;
    card->Setup(cardId);
    // Back to the card's own look: the card shown before may have been greyed.
    if (card->imgCard) card->imgCard->SetColor(engine::Color{1, 1, 1, 1});
    if (auto* look = card->GetObject()->GetComponent<engine::Animator>()) look->SetTrigger("Normal");
    if (card->txtProgress) card->txtProgress->GetObject()->SetActive(true);
    SetShown(holdBar.Get(), true);
    SetShown(btnUpgrade ? btnUpgrade->GetObject() : nullptr, true);

    CardDisplayModel* model = card->Data();
    if (!model) {
        SetShown(holdBar.Get(), false);
        SetShown(btnUpgrade ? btnUpgrade->GetObject() : nullptr, false);
        // A card that is not shipped: nothing to describe or raise.
        ClearStats();
        SetShown(txtUpgradePrice ? txtUpgradePrice->GetObject() : nullptr, false);
        SetShown(txtNotEnoughGold.Get(), false);
        SetShown(txtNotEnoughCard ? txtNotEnoughCard->GetObject() : nullptr, false);
        ShowReady(false);
        return;
    }
    auto techModels = GameUtils::GetPlayer_TechModels(model->charType, model->charClass);
    // The pointer refers into techModels, which therefore has to stay alive until the last row is
    // set up.
    const std::vector<TechModel*>* techs = techModels ? &*techModels : nullptr;
    // A positive level is written into the card's own model, so the rows below read it from there;
    // 0, or the -1 the card screen passes, keeps the level the model already has.
    if (displaylevel > 0) model->level = displaylevel;

    SetupLabel(*model);
    CardAtributeAsset* attributes = CardAtributeAsset::Load(cardId);
    ClearStats();

    // Null both when the caller rules an upgrade out and when there is no next level; both cases
    // fall through to the greyed display at the end.
    CardUpgradeData* next = canUpgrade ? model->GetNextLevelData() : nullptr;
    if (next) {
        if (txtUpgradePrice)
            txtUpgradePrice->SetTextValue(Qirv::Utility::Formatter::NumberToString(next->GoldCost, " "));
        const int gold = Player::Default() ? Player::Default()->Gold() : 0;
        // Equal counts are enough: 20 cards meet a need of 20. With a price of 500 and 320 gold,
        // _qtyNeed is 180; with 800 gold it is -300, so it is a shortfall only while _enoughGold
        // is false.
        _enoughCard = model->cardCount >= next->CardReq;
        _enoughGold = gold >= next->GoldCost;
        _qtyNeed = next->GoldCost - gold;
        if (attributes)
            for (AttributeData& att : attributes->attributes)
                if (engine::Object* row = AddRow(statBarRef))
                    if (auto* comp = row->GetComponent<AttributesCompoment>())
                        comp->SetupCard(att, model->level, GameUtils::GetPlayer_TechModel(techs, att.techType),
                                        _enoughCard);
        if (engine::Object* row = AddRow(statBarExpRef))
            if (auto* comp = row->GetComponent<AttributesCompoment>())
                if (comp->txtValue) comp->txtValue->SetText("<color=green>+" + std::to_string(next->ExpGain));
        SetShown(txtUpgradePrice ? txtUpgradePrice->GetObject() : nullptr, true);
        // Missing cards are reported ahead of missing gold, and one message hides the other: a
        // player short of both sees only the card count.
        if (!_enoughCard) {
            SetShown(txtNotEnoughGold.Get(), false);
            if (txtNotEnoughCard) {
                txtNotEnoughCard->SetParams({std::to_string(next->CardReq)});
                txtNotEnoughCard->GetObject()->SetActive(true);
            }
            ShowReady(false);
            return;
        }
        SetShown(txtNotEnoughCard ? txtNotEnoughCard->GetObject() : nullptr, false);
        if (_enoughGold) {
            SetShown(txtNotEnoughGold.Get(), false);
            ShowReady(true);
            _canUpgrade = true;
        } else {
            SetShown(txtNotEnoughGold.Get(), true);
            ShowReady(false);
        }
        return;
    }

    // Locked, at the top of its rarity, or with no upgrade row left: shown
    // greyed at its present strength, with nothing to pay.
    const int level = std::max(model->level, 1);
    if (attributes)
        for (AttributeData& att : attributes->attributes)
            if (engine::Object* row = AddRow(statBarRef))
                if (auto* comp = row->GetComponent<AttributesCompoment>())
                    comp->SetupCard(att, level, GameUtils::GetPlayer_TechModel(techs, att.techType), false);
    if (card->imgCard) card->imgCard->SetColor(matDisable);
    SetShown(txtUpgradePrice ? txtUpgradePrice->GetObject() : nullptr, false);
    if (card->progressBar) card->progressBar->GetObject()->SetActive(false);
    if (card->txtProgress) card->txtProgress->GetObject()->SetActive(false);
    SetShown(txtNotEnoughGold.Get(), false);
    SetShown(txtNotEnoughCard ? txtNotEnoughCard->GetObject() : nullptr, false);
    ShowReady(false);
    SetShown(holdBar.Get(), false);
    SetShown(btnUpgrade ? btnUpgrade->GetObject() : nullptr, false);
}

// Changes only what is seen and clickable. The permission itself is _canUpgrade, which
// ShowWithCardInfo sets separately, so the two have to be kept in step.
void Popup_UpgradeCard_TvBox::ShowReady(bool ready) {
    SetShown(upgradeNode.Get(), ready);
    // The bar fills only while an upgrade that can be made is held for.
    SetShown(holdBar.Get(), ready);
    if (btnUpgrade) btnUpgrade->SetInteractable(ready);
}

void Popup_UpgradeCard_TvBox::SetupLabel(const CardDisplayModel& data) {
    if (txtDesc) txtDesc->SetPhraseName(data.desc);
    // If the rarity has no asset name or the asset does not load, the class text keeps its former
    // wording and colour.
    if (const char* rarityName = RarityPhraseAsset(data.rarity))
        if (RarityInfoAsset* rarity = RarityInfoAsset::LoadAsset(rarityName)) {
            SetPhrase(txtClass.Get(), rarity->Phrase.c_str());
            if (txtClass) txtClass->SetColor(rarity->TextColor);
        }
    SetPhrase(txtType.Get(), TypePhrase(data.charType, data.charClass));
}

void Popup_UpgradeCard_TvBox::UpgradeCard() {
    if (!_canUpgrade) return;
    // Dropped before any of the checks below can return, so a repeated call cannot pay twice; the
    // panel has to be shown again to allow another upgrade.
    _canUpgrade = false;
    Player* player = Player::Default();
    CardDisplayModel* model = card ? card->Data() : nullptr;
    CardUpgradeData* next = model ? model->GetNextLevelData() : nullptr;
    if (!player || !next || !player->Profile()) return;
    // Payment is the last step that can refuse, so progress and armies change only after the gold
    // has been spent.
    if (!player->Profile()->SpendGold(next->GoldCost, "card upgrade")) return;
    auto progress = Player::GetData<CardProgressData>(_cardId);
    if (!progress) {
        progress = std::make_shared<CardProgressData>();
        player->Data().Set(_cardId, progress);
    }
    // With 25 copies, a need of 20 and level 3, the record ends at 5 copies and level 4, and the
    // armies receive that same 4. The save comes last so that it follows all of these changes.
    progress->Qty -= next->CardReq;
    progress->Lvl += 1;
    RaiseInArmies(model->charId, progress->Lvl);
    if (_animator) _animator->SetTrigger("Upgrade");
    player->SaveGame();
}
