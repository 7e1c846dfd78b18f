/*
 * Builds and runs the two card rows of the pre-battle screens. The load methods clear a row and
 * send each army slot through LoadCard, which makes the card, sets it up and connects its events
 * to this bar. When a card asks to be swapped, the pop-up or the wheel supplies a choice and
 * ApplyChosen sets the same card up again, then announces the old character and amount. The
 * player's troop cards are also kept in a list for the oversize mark. Side and starting size are
 * read while cards are loaded or set up, so they must be set beforehand.
 */
#include "modes/stageinfo/StageInfo_CardBar.h"

#include "data/army/ArmyData_Server.h"
#include "data/army/CharData_Server.h"
#include "data/army/GameUtils_Armies.h"
#include "data/player/Player.h"
#include "economy/cards/Popup_SelectCard.h"
#include "engine/anim/Animator.h"
#include "engine/content/Instantiate.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/render/LayoutGroup.h"

// The strings are the names under which fields and actions are registered, so they must stay as
// they are when a member is renamed.
void StageInfo_CardBar::Describe(engine::Fields<StageInfo_CardBar>& f) {
    f.Base<engine::Component>();
    f.Add("sprBlue", &StageInfo_CardBar::sprBlue);
    f.Add("sprRed", &StageInfo_CardBar::sprRed);
    f.Add("nodeEnemy", &StageInfo_CardBar::nodeEnemy);
    f.Add("nodePlayer", &StageInfo_CardBar::nodePlayer);
    f.Add("cardPlayerTroopRef", &StageInfo_CardBar::cardPlayerTroopRef);
    f.Add("cardPlayerHeroRef", &StageInfo_CardBar::cardPlayerHeroRef);
    f.Add("cardEnemyTroopRef", &StageInfo_CardBar::cardEnemyTroopRef);
    f.Add("cardEnemyHeroRef", &StageInfo_CardBar::cardEnemyHeroRef);
    f.Add("cardConquerPTroopRef", &StageInfo_CardBar::cardConquerPTroopRef);
    f.Add("cardConquerPHeroRef", &StageInfo_CardBar::cardConquerPHeroRef);
    f.Add("cardTvBoxPlayerTroopRef", &StageInfo_CardBar::cardTvBoxPlayerTroopRef);
    f.Add("cardTvBoxPlayerHeroRef", &StageInfo_CardBar::cardTvBoxPlayerHeroRef);
    f.Add("tabPlayer", &StageInfo_CardBar::tabPlayer);
    f.Add("tabEnemy", &StageInfo_CardBar::tabEnemy);
    f.Add("sprTabChosen", &StageInfo_CardBar::sprTabChosen);
    f.Add("sprTabOther", &StageInfo_CardBar::sprTabOther);
    f.Add("_playerSide", &StageInfo_CardBar::_playerSide);
    f.Action("Player_ShowCards", &StageInfo_CardBar::Player_ShowCards);
    f.Action("Enemy_ShowCards", &StageInfo_CardBar::Enemy_ShowCards);
    f.Action("Enemy_HideCard", &StageInfo_CardBar::Enemy_HideCard);
}

// May come out null when the bar's object carries no image; the show methods check for that before
// they change the sprite.
void StageInfo_CardBar::Awake() { _image = GetComponent<engine::Image>(); }

// Looks for fixed, case-sensitive pieces of the id and returns at the first hit, so the order of
// the tests decides when an id holds several. An id containing "Troop.Cav" gives "cav"; one with
// none of the pieces gives "none", just as a null slot does.
std::string StageInfo_CardBar::GetTroopCode(const ICharData* charData) {
    if (!charData) return "none";
    const std::string id = charData->CharId();
    if (id.find("General") != std::string::npos) return "gen";
    if (id.find("Advisor") != std::string::npos) return "adv";
    if (id.find("Troop.Inf") != std::string::npos) return "inf";
    if (id.find("Troop.Skr") != std::string::npos) return "skr";
    if (id.find("Troop.Cav") != std::string::npos) return "cav";
    return "none";
}

// Both listeners hold a plain pointer to this bar, so the bar has to outlive any event its cards
// raise.
void StageInfo_CardBar::ConnectCard(CardBattle* card) {
    card->SetCardRequestChangeListener([this](CardBattle* c) { OnCardRequestChange(c); });
    card->SetCardShowAllListener([this](engine::Object* node, CardBattle* c) { OnCardRequestShowAll(node, c); });
}

CardBattle* StageInfo_CardBar::LoadCard(Team team, const ICharData* charData,
                                        const engine::Ref<engine::Template>& cardRef, engine::Transform* parent,
                                        AmountChangedListener amountChangeListener,
                                        CardChangedListener cardChangedListener, const std::string& fobiddenTroop) {
    if (!IsFilled(charData)) return nullptr;
    // Passing "none" as the forbidden code bars no known troop or hero, but it does drop a filled
    // slot whose id yields no code. EnemyCardCount repeats this rule.
    if (GetTroopCode(charData) == fobiddenTroop) return nullptr;
    engine::Object* made = engine::Instantiate(cardRef, parent ? parent->GetObject() : nullptr);
    if (!made) return nullptr;
    CardBattle* card = made->GetComponent<CardBattle>();
    if (!card) {
        engine::log::Error("stageinfo", "the card template '{}' has no CardBattle",
                           cardRef ? cardRef->AssetName() : "");
        // The object already hangs under the row at this point, so it must be removed again or a
        // stray child would remain there.
        engine::Object::Destroy(made);
        return nullptr;
    }
    // Setup comes before the listeners are attached, so nothing it announces for a new card
    // reaches them.
    card->Setup(*charData, team);
    if (amountChangeListener) card->SetAmountChangedListener(std::move(amountChangeListener));
    if (cardChangedListener) card->SetCardChangedListener(std::move(cardChangedListener));
    ConnectCard(card);
    return card;
}

CardBattle* StageInfo_CardBar::LoadEnemyCard(const ICharData* charData, const engine::Ref<engine::Template>& cardRef,
                                             engine::Transform* parent, AmountChangedListener amountChangeListener) {
    // This quantity test applies to the enemy alone: a player's card is still made at amount 0,
    // which is how an army with cleared troops gets its cards.
    if (!IsFilled(charData) || charData->Quantity() == 0) return nullptr;
    return LoadCard(Team::Enemy, charData, cardRef, parent, std::move(amountChangeListener), nullptr, "none");
}

// Fills the player's row with cards whose amounts the player sets. An empty or null army leaves
// the row empty, since clearing comes before the check. Troop cards get the amount listener; hero
// cards get none.
void StageInfo_CardBar::Player_LoadArmy(const IArmyData* armyData, AmountChangedListener amountChangeListener) {
    _playerTroopCards.clear();
    ClearAllCards(nodePlayer.Get());
    if (!armyData || armyData->IsEmpty()) return;
    engine::Transform* parent = nodePlayer.Get();
    auto troop = [&](const ICharData* slot) {
        return LoadCard(Team::Player, slot, cardPlayerTroopRef, parent, amountChangeListener, nullptr, "none");
    };
    auto hero = [&](const ICharData* slot) {
        return LoadCard(Team::Player, slot, cardPlayerHeroRef, parent, nullptr, nullptr, "none");
    };
    CardBattle *inf = nullptr, *skr = nullptr, *cav = nullptr;
    // Cards join the row in the order they are made, so the side fixes the layout. Left gives
    // advisor, general, cavalry, skirmisher, infantry; the other side gives the exact reverse.
    if (_playerSide == BattleSide::Left) {
        hero(armyData->Advisor());
        hero(armyData->General());
        cav = troop(armyData->Cavalry());
        skr = troop(armyData->Skirmisher());
        inf = troop(armyData->Infantry());
    } else {
        inf = troop(armyData->Infantry());
        skr = troop(armyData->Skirmisher());
        cav = troop(armyData->Cavalry());
        hero(armyData->General());
        hero(armyData->Advisor());
    }
    // The list runs cavalry, skirmisher, infantry on either side, whatever the order in the row,
    // and leaves out slots that got no card.
    for (CardBattle* c : {cav, skr, inf})
        if (c) _playerTroopCards.emplace_back(c);
}

// Differs from Player_LoadArmy in three ways: it uses the conquer templates, reports swaps instead
// of amount changes, and makes a hero card only when the player owns that hero. The forbidden code
// is tested for heroes too, so "gen" would bar the general.
void StageInfo_CardBar::Player_LoadArmy_Conquer(const IArmyData* armyData, CardChangedListener cardChangeListener,
                                                const std::string& fobbidenType) {
    _playerTroopCards.clear();
    ClearAllCards(nodePlayer.Get());
    if (!armyData || armyData->IsEmpty()) return;
    engine::Transform* parent = nodePlayer.Get();
    Player* player = Player::Default();
    auto troop = [&](const ICharData* slot) {
        return LoadCard(Team::Player, slot, cardConquerPTroopRef, parent, nullptr, cardChangeListener, fobbidenType);
    };
    auto advisor = [&] {
        if (player && player->HasAdvisor())
            LoadCard(Team::Player, armyData->Advisor(), cardConquerPHeroRef, parent, nullptr, cardChangeListener,
                     fobbidenType);
    };
    auto general = [&] {
        if (player && player->HasGeneral())
            LoadCard(Team::Player, armyData->General(), cardConquerPHeroRef, parent, nullptr, cardChangeListener,
                     fobbidenType);
    };
    CardBattle *inf = nullptr, *skr = nullptr, *cav = nullptr;
    if (_playerSide == BattleSide::Left) {
        advisor();
        general();
        cav = troop(armyData->Cavalry());
        skr = troop(armyData->Skirmisher());
        inf = troop(armyData->Infantry());
    } else {
        inf = troop(armyData->Infantry());
        skr = troop(armyData->Skirmisher());
        cav = troop(armyData->Cavalry());
        general();
        advisor();
    }
    for (CardBattle* c : {cav, skr, inf})
        if (c) _playerTroopCards.emplace_back(c);
}

// Loads the row, then runs InitCard over the cards. That step reads the fixed starting size, so
// SetFixedInitSize must have been called earlier; otherwise the troop amounts are worked out from
// 0.
void StageInfo_CardBar::Player_LoadArmy_TvBox(const IArmyData* armyData, CardChangedListener cardChangeListener) {
    _playerTroopCards.clear();
    ClearAllCards(nodePlayer.Get());
    if (!armyData || armyData->IsEmpty()) return;
    engine::Transform* parent = nodePlayer.Get();
    Player* player = Player::Default();
    auto load = [&](const ICharData* slot, const engine::Ref<engine::Template>& ref) {
        return LoadCard(Team::Player, slot, ref, parent, nullptr, cardChangeListener, "none");
    };
    CardBattle *inf = nullptr, *skr = nullptr, *cav = nullptr, *gen = nullptr, *adv = nullptr;
    if (_playerSide == BattleSide::Left) {
        if (player && player->HasAdvisor()) adv = load(armyData->Advisor(), cardTvBoxPlayerHeroRef);
        if (player && player->HasGeneral()) gen = load(armyData->General(), cardTvBoxPlayerHeroRef);
        cav = load(armyData->Cavalry(), cardTvBoxPlayerTroopRef);
        skr = load(armyData->Skirmisher(), cardTvBoxPlayerTroopRef);
        inf = load(armyData->Infantry(), cardTvBoxPlayerTroopRef);
    } else {
        inf = load(armyData->Infantry(), cardTvBoxPlayerTroopRef);
        skr = load(armyData->Skirmisher(), cardTvBoxPlayerTroopRef);
        cav = load(armyData->Cavalry(), cardTvBoxPlayerTroopRef);
        gen = load(armyData->General(), cardTvBoxPlayerHeroRef);
        adv = load(armyData->Advisor(), cardTvBoxPlayerHeroRef);
    }
    // The list must be complete before the cards are announced below, because the listeners may
    // run during that loop.
    for (CardBattle* c : {cav, skr, inf})
        if (c) _playerTroopCards.emplace_back(c);
    // Setting each card up afresh announces it, which puts its units on the field.
    for (CardBattle* c : {inf, skr, cav, gen, adv}) InitCard(c);
}

// Converts the battle army to the five-slot form first, then makes a card for each slot with a
// quantity. The order is fixed and does not follow the player's side.
void StageInfo_CardBar::Enemy_LoadArmy(const ArmyData_Battle* armyBattle) {
    ClearAllCards(nodeEnemy.Get());
    if (!armyBattle) return;
    const ArmyData_Server army(*armyBattle);
    if (army.IsEmpty()) return;
    engine::Transform* parent = nodeEnemy.Get();
    LoadEnemyCard(army.Infantry(), cardEnemyTroopRef, parent, nullptr);
    LoadEnemyCard(army.Skirmisher(), cardEnemyTroopRef, parent, nullptr);
    LoadEnemyCard(army.Cavalry(), cardEnemyTroopRef, parent, nullptr);
    LoadEnemyCard(army.General(), cardEnemyHeroRef, parent, nullptr);
    LoadEnemyCard(army.Advisor(), cardEnemyHeroRef, parent, nullptr);
}

// Counts without making cards, so its conditions must match those of LoadEnemyCard and LoadCard; a
// change to one has to be made in the other. Infantry 5, cavalry 3 and a general of 1, with the
// other slots at 0, give 3.
int StageInfo_CardBar::EnemyCardCount(const ArmyData_Battle* armyBattle) {
    if (!armyBattle) return 0;
    const ArmyData_Server army(*armyBattle);
    int cards = 0;
    for (const ICharData* slot : {army.Infantry(), army.Skirmisher(), army.Cavalry(), army.General(), army.Advisor()})
        if (IsFilled(slot) && slot->Quantity() != 0 && GetTroopCode(slot) != "none") ++cards;
    return cards;
}

// Takes the last active card as the measure for all, so the cards are assumed to be equally wide.
// With 3 active cards 100 wide at scale 1, spacing 10 and a row scale of 0.5, asking for 5 cards
// gives 2 * 110 * 0.5 = 110. Fewer cards than are shown give a negative result.
float StageInfo_CardBar::EnemyRowGrowth(int cards) const {
    engine::Transform* row = nodeEnemy.Get();
    if (!row) return 0;
    int shown = 0;
    float width = 0;
    for (size_t i = 0; i < row->ChildCount(); ++i) {
        engine::Transform* card = row->Child(i);
        // Hidden children neither count nor serve as the measure.
        if (!card->GetObject()->ActiveSelf()) continue;
        ++shown;
        width = card->SizeDelta().x * card->LocalScale().x;
    }
    if (shown == 0) return 0;
    const auto* layout = row->GetObject()->GetComponent<engine::LinearLayout>();
    const float spacing = layout ? layout->Spacing() : 0;
    return float(cards - shown) * (width + spacing) * row->LocalScale().x;
}

namespace {
// A general is always 1 and a troop's amount is worked out from the fixed size and its id. The
// advisor's amount is up to the caller: InitCard passes 0, ApplyChosen passes 1.
int StartingQuantity(CharType type, const std::string& charId, int fixedInitSize, int advisorQuantity) {
    if (type == CharType::General) return 1;
    if (type == CharType::Advisor) return advisorQuantity;
    return GameUtils::CalcCharAmount(fixedInitSize, charId);
}
}  // namespace

void StageInfo_CardBar::InitCard(CardBattle* card) {
    if (!card) return;
    const std::string charId = card->CharId();
    // Read before Setup replaces it: the listener needs the old amount to take out what the card
    // stood for. The id stays the same here, so a card going from 8 to 5 is announced with its own
    // id and 8.
    const int troopCount = card->TroopCount();
    const Team team = card->GetTeam();
    const int level = card->Level();
    CharData_Server data;
    data.SetCharId(charId);
    data.SetLevel(level);
    data.SetQuantity(StartingQuantity(GameUtils::GetCharType(charId), charId, _fixedInitSize, 0));
    card->Setup(data, team);
    card->NotifyCardChanged(charId, troopCount);
}

// Takes a Ref because the answer comes later, when the card may be gone; then nothing happens. The
// caller passes the old id and amount, since Setup overwrites them on the card before the
// announcement.
void StageInfo_CardBar::ApplyChosen(engine::Ref<CardBattle> cardRef, const std::string& chosenId, int chosenLevel,
                                    CharType capturedType, Team capturedTeam, const std::string& oldCharId,
                                    int oldAmount) {
    CardBattle* card = cardRef.Get();
    if (!card) return;
    CharData_Server data;
    data.SetCharId(chosenId);
    data.SetLevel(chosenLevel);
    data.SetQuantity(StartingQuantity(capturedType, chosenId, _fixedInitSize, 1));
    card->Setup(data, capturedTeam);
    card->NotifyCardChanged(oldCharId, oldAmount);
}

void StageInfo_CardBar::OnCardRequestChange(CardBattle* card) {
    if (!card || !card->Data()) return;
    // Everything the answer needs is captured now, including the id and amount to be announced as
    // the old ones. The wheel version reads those two at the time of the pick instead.
    engine::Ref<CardBattle> captured(card);
    const std::string charId = card->CharId();
    const CharClass charClass = card->Data()->charClass;
    const CharType charType = card->Data()->charType;
    const int troopCount = card->TroopCount();
    const Team team = card->GetTeam();
    Popup_SelectCard_Conquer::ShowSelect(
        charClass, charType,
        [this, captured, charId, charType, troopCount, team](CardDisplay* chosen) {
            // The picker answers null as it closes; that changes nothing.
            if (!chosen) return;
            ApplyChosen(captured, chosen->CharId(), chosen->Level(), charType, team, charId, troopCount);
        },
        charId);
}

void StageInfo_CardBar::OnCardRequestShowAll(engine::Object* /*node*/, CardBattle* card) {
    if (!card || !card->Data()) return;
    CardWheel* wheel = card->cardWheel();
    if (!wheel) return;
    engine::Ref<CardBattle> captured(card);
    const CharClass charClass = card->Data()->charClass;
    const CharType charType = card->Data()->charType;
    const Team team = card->GetTeam();
    wheel->SetUp(charClass, charType, [this, captured, charType, team](IWheelCard* picked) {
        // The cast gives null for a null pick as well as for a wheel card that is no CardDisplay,
        // and both are ignored below.
        auto* chosen = dynamic_cast<CardDisplay*>(picked);
        CardBattle* now = captured.Get();
        if (!chosen || !now) return;
        // The card may have changed since the wheel opened: what it shows now leaves.
        const std::string oldId = now->CharId();
        const int oldCount = now->TroopCount();
        // A hero comes as one: none would take him out of the army.
        ApplyChosen(captured, chosen->CharId(), chosen->Level(), charType, team, oldId, oldCount);
    });
}

// Exactly one tab gets the chosen sprite. A screen without tabs has null references here and is
// left alone.
void StageInfo_CardBar::MarkTabs(bool enemyShown) {
    if (engine::Image* tab = tabPlayer.Get()) tab->SetSprite((enemyShown ? sprTabOther : sprTabChosen).Get());
    if (engine::Image* tab = tabEnemy.Get()) tab->SetSprite((enemyShown ? sprTabChosen : sprTabOther).Get());
}

// The row is made active before the routine starts, and the enemy's row is switched off, so that
// one row shows at a time. The bar's sprite and the tabs follow the same choice.
void StageInfo_CardBar::Player_ShowCards(bool animated) {
    if (auto* n = nodePlayer.Get()) n->GetObject()->SetActive(true);
    if (auto* n = nodeEnemy.Get()) n->GetObject()->SetActive(false);
    if (engine::Image* image = _image.Get()) image->SetSprite(sprBlue.Get());
    MarkTabs(false);
    if (nodePlayer) StartRoutine(ShowCards(nodePlayer, animated));
}

void StageInfo_CardBar::Enemy_ShowCards(bool animated) {
    if (auto* n = nodeEnemy.Get()) n->GetObject()->SetActive(true);
    if (auto* n = nodePlayer.Get()) n->GetObject()->SetActive(false);
    if (engine::Image* image = _image.Get()) image->SetSprite(sprRed.Get());
    MarkTabs(true);
    if (nodeEnemy) StartRoutine(ShowCards(nodeEnemy, animated));
}

// Plays the hide animation only: the row stays active, and the sprite and tabs keep their state.
void StageInfo_CardBar::Enemy_HideCard(bool animated) {
    if (nodeEnemy) StartRoutine(HideCard(nodeEnemy, animated));
}

// Triggers the cards one after another when animated, one per frame end, so the fifth card starts
// four frame ends after the first. Otherwise all cards start together after the first wait.
engine::Routine StageInfo_CardBar::ShowCards(engine::Ref<engine::Transform> node, bool animated) {
    co_await engine::EndOfFrame();
    for (size_t i = 0;; ++i) {
        // Resolved anew on each pass, because the row may be destroyed or its number of cards may
        // change while the routine waits.
        engine::Transform* t = node.Get();
        if (!t || i >= t->ChildCount()) break;
        engine::Animator* animator = t->Child(i)->GetComponent<engine::Animator>();
        if (!animator) continue;
        animator->SetTrigger("Show");
        if (animated) co_await engine::EndOfFrame();
    }
}

engine::Routine StageInfo_CardBar::HideCard(engine::Ref<engine::Transform> node, bool animated) {
    co_await engine::EndOfFrame();
    // Looked up once, after the only wait; the loop below runs through without pausing, unlike the
    // one in ShowCards.
    engine::Transform* t = node.Get();
    if (!t) co_return;
    for (size_t i = 0; i < t->ChildCount(); ++i) {
        engine::Animator* animator = t->Child(i)->GetComponent<engine::Animator>();
        if (!animator) continue;
        if (animated) {
            animator->SetTrigger("HideFX");
        } else {
            animator->SetTrigger("Hide");
            const auto state = animator->GetCurrentStateInfo();
            // Puts the current state at 0.99 instead of letting it play through, so that the
            // unanimated hide does not linger. Skipped when the animator reports no valid state.
            if (state.valid) animator->Play(state.name, -1, 0.99f);
        }
    }
}

void StageInfo_CardBar::ClearAllCards(engine::Transform* parent) {
    if (!parent) return;
    // Walks the children by index, which relies on Destroy leaving the child list unchanged during
    // the loop; a list that shrank at once would make it skip every second card.
    for (size_t i = 0; i < parent->ChildCount(); ++i) engine::Object::Destroy(parent->Child(i)->GetObject());
}

void StageInfo_CardBar::Player_ClearCards() {
    // The list goes together with the cards, so that SetCardOverSize and PlayerTroopCards do not
    // deal with cards on their way out.
    _playerTroopCards.clear();
    ClearAllCards(nodePlayer.Get());
}

void StageInfo_CardBar::Enemy_ClearCards() { ClearAllCards(nodeEnemy.Get()); }

// Marks or unmarks the troop cards together; heroes are not in the list and so stay unmarked.
// Cards that no longer exist are passed over.
void StageInfo_CardBar::SetCardOverSize(bool isOversize) {
    for (auto& ref : _playerTroopCards)
        if (CardBattle* c = ref.Get()) c->SetOverSize(isOversize);
}
