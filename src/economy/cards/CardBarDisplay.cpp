/*
 * Fills one bar with an army's cards and plays their entrance. Both LoadArmy overloads end in the
 * IArmyData one, which clears the bar and then makes the cards through LoadCard in row order, one
 * child after another. Troop cards are also kept in _cards, which SetCardOverSize walks; hero
 * cards are not. ShowCards is a separate step to call after loading, since it animates the
 * children it finds under node.
 */
#include "economy/cards/CardBarDisplay.h"

#include "data/army/ArmyData_Battle.h"
#include "data/army/ArmyData_Server.h"
#include "engine/anim/Animator.h"
#include "engine/content/Instantiate.h"
#include "foundation/file/TransformCustom.h"

void CardBarDisplay::Describe(engine::Fields<CardBarDisplay>& f) {
    f.Base<engine::Component>().Name("CardBarDisplay");
    f.Add("node", &CardBarDisplay::node);
    f.Add("cardTroopRef", &CardBarDisplay::cardTroopRef);
    f.Add("cardHeroRef", &CardBarDisplay::cardHeroRef);
    f.Add("side", &CardBarDisplay::_side);
    f.Action("ShowCards", &CardBarDisplay::ShowCards);
}

// A null army returns before anything is cleared, so cards already shown stay. The other overload
// clears first, even for a null or empty army.
void CardBarDisplay::LoadArmy(Team team, const ArmyData_Battle* armyBattle, CardBattle::AmountChanged listener) {
    if (!armyBattle) return;
    ArmyData_Server army;
    army.Parse(armyBattle->charDatas, armyBattle->advisorData);
    LoadArmy(team, static_cast<const IArmyData*>(&army), std::move(listener));
}

void CardBarDisplay::LoadArmy(Team team, const IArmyData* armyData, CardBattle::AmountChanged amountChangeListener) {
    ClearCards();
    if (!armyData || armyData->IsEmpty()) return;
    engine::Template* troop = cardTroopRef.Get();
    engine::Template* hero = cardHeroRef.Get();
    // These stay null for slots that gave no card. They let _cards get one fixed order whichever
    // way the row was built.
    CardBattle *inf = nullptr, *skr = nullptr, *cav = nullptr;
    auto troops = [&](bool leftToRight) {
        if (leftToRight) {
            inf = LoadCard(team, armyData->Infantry(), troop, amountChangeListener);
            skr = LoadCard(team, armyData->Skirmisher(), troop, amountChangeListener);
            cav = LoadCard(team, armyData->Cavalry(), troop, amountChangeListener);
        } else {
            cav = LoadCard(team, armyData->Cavalry(), troop, amountChangeListener);
            skr = LoadCard(team, armyData->Skirmisher(), troop, amountChangeListener);
            inf = LoadCard(team, armyData->Infantry(), troop, amountChangeListener);
        }
    };
    if (_side == BattleSide::Left) {
        // Heroes get no listener, so LoadCard drops one with quantity 0. A troop slot loaded with
        // a listener keeps its card at 0, so plus can still raise it.
        LoadCard(team, armyData->Advisor(), hero, nullptr);
        LoadCard(team, armyData->General(), hero, nullptr);
        troops(false);
    } else {
        troops(true);
        LoadCard(team, armyData->General(), hero, nullptr);
        LoadCard(team, armyData->Advisor(), hero, nullptr);
    }
    for (CardBattle* card : {cav, skr, inf})
        if (card) _cards.emplace_back(card);
}

CardBattle* CardBarDisplay::LoadCard(Team team, const ICharData* charData, engine::Template* tmpl,
                                     CardBattle::AmountChanged amountChangeListener) {
    if (!charData || charData->IsEmpty() || charData->CharId().empty()) return nullptr;
    if (!amountChangeListener && charData->Quantity() == 0) return nullptr;
    if (!tmpl) return nullptr;
    engine::Object* parent = node ? node->GetObject() : GetObject();
    engine::Object* made = engine::Instantiate(tmpl, parent, false);
    if (!made) return nullptr;
    auto* card = made->GetComponentInChildren<CardBattle>(true);
    if (!card) {
        // The new object already hangs under the parent, so it must be destroyed or it would stay
        // in the row as a child without a CardBattle.
        engine::Object::Destroy(made);
        return nullptr;
    }
    card->Setup(*charData, team);
    if (amountChangeListener) card->SetAmountChangedListener(std::move(amountChangeListener));
    return card;
}

void CardBarDisplay::ClearCards() {
    _cards.clear();
    if (node) ClearAllCards(node.Get());
}

void CardBarDisplay::ClearAllCards(engine::Transform* parent) {
    if (parent) TransformCustom::DestroyChildren(*parent);
}

void CardBarDisplay::SetCardOverSize(bool isOversize) {
    for (auto& card : _cards)
        if (card) card->SetOverSize(isOversize);
}

void CardBarDisplay::ShowCards(bool animated) { StartRoutine(ShowCardsRoutine(animated)); }

engine::Routine CardBarDisplay::ShowCardsRoutine(bool animated) {
    co_await engine::FixedStep();
    if (!node) co_return;
    // Gathered as references and checked again in the loop: when animated, the routine waits a
    // step after each card, and a card may be destroyed meanwhile. When not animated, every card
    // is handled in the same step.
    std::vector<engine::Ref<engine::Animator>> animators;
    for (size_t i = 0; i < node->ChildCount(); ++i)
        if (auto* a = node->Child(i)->GetObject()->GetComponent<engine::Animator>()) animators.emplace_back(a);
    for (auto& ref : animators) {
        engine::Animator* animator = ref.Get();
        if (!animator) continue;
        animator->SetTrigger("Show");
        if (animated) {
            co_await engine::FixedStep();
        } else if (animator->HasState("Show")) {
            animator->Play("Show", -1, 0.99f);
        }
    }
}
