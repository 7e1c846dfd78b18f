#pragma once
// StageInfo_CardBar: the card bar of the pre-battle screens, two rows of
// cards of which one shows at a time: the player's army and the enemy's.
// It turns five-slot armies into cards, hands the cards' events to the
// screen, marks troop cards that would break the army-size limit, plays
// the rows' show and hide animations and answers a card's request to be
// swapped for another card of the same class and type.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/army/ArmyData_Battle.h"
#include "data/army/CharEnums.h"
#include "data/army/IArmyData.h"
#include "data/army/ICharData.h"
#include "economy/cards/BattleSide.h"
#include "economy/cards/CardBattle.h"
#include "engine/content/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"

class StageInfo_CardBar : public engine::Component {
public:
    static void Describe(engine::Fields<StageInfo_CardBar>& f);

    /// (card, old amount, new amount)
    using AmountChangedListener = CardBattle::AmountChanged;
    /// (old character id, old amount, card)
    using CardChangedListener = CardBattle::CardChanged;

    /// "gen", "adv", "inf", "skr", "cav" or "none", read from the character id.
    static std::string GetTroopCode(const ICharData* charData);

    void SetPlayerSide(BattleSide side) { _playerSide = side; }
    BattleSide PlayerSide() const { return _playerSide; }
    void SetFixedInitSize(int size) { _fixedInitSize = size; }
    int FixedInitSize() const { return _fixedInitSize; }

    /// A card for a slot under `parent`; null for a missing or empty slot
    /// or one whose troop code is the forbidden one.
    CardBattle* LoadCard(Team team, const ICharData* charData, const engine::Ref<engine::Template>& cardRef,
                         engine::Transform* parent, AmountChangedListener amountChangeListener,
                         CardChangedListener cardChangedListener, const std::string& fobiddenTroop);
    /// Null also for a slot of quantity 0.
    CardBattle* LoadEnemyCard(const ICharData* charData, const engine::Ref<engine::Template>& cardRef,
                              engine::Transform* parent, AmountChangedListener amountChangeListener);

    void Player_LoadArmy(const IArmyData* armyData, AmountChangedListener amountChangeListener);
    void Player_LoadArmy_Conquer(const IArmyData* armyData, CardChangedListener cardChangeListener,
                                 const std::string& fobbidenType);
    /// The remote's edition: every card with the edition's templates, no
    /// troop barred, each card then set up afresh at its starting quantity.
    void Player_LoadArmy_TvBox(const IArmyData* armyData, CardChangedListener cardChangeListener);
    void Enemy_LoadArmy(const ArmyData_Battle* armyBattle);
    /// How many cards the enemy's row shows for `armyBattle`: a card for each
    /// filled slot that `LoadEnemyCard` makes one for.
    static int EnemyCardCount(const ArmyData_Battle* armyBattle);
    /// How much wider, in the bar's own units, its enemy row stands with
    /// `cards` cards than with the cards it holds now (0 with none to measure by).
    float EnemyRowGrowth(int cards) const;
    /// Back to the card's own character at the starting quantity.
    void InitCard(CardBattle* card);

    void Player_ShowCards(bool animated);
    void Enemy_ShowCards(bool animated);
    void Enemy_HideCard(bool animated);

    void ClearAllCards(engine::Transform* parent);
    void Player_ClearCards();
    void Enemy_ClearCards();
    void SetCardOverSize(bool isOversize);

    /// The card asks for another card of its class and type through the pick pop-up.
    void OnCardRequestChange(CardBattle* card);
    /// The card asks for another card through its card wheel.
    void OnCardRequestShowAll(engine::Object* node, CardBattle* card);

    const std::vector<engine::Ref<CardBattle>>& PlayerTroopCards() const { return _playerTroopCards; }

    engine::Ref<engine::Sprite> sprBlue;
    engine::Ref<engine::Sprite> sprRed;
    engine::Ref<engine::Transform> nodeEnemy;
    engine::Ref<engine::Transform> nodePlayer;
    engine::Ref<engine::Template> cardPlayerTroopRef;
    engine::Ref<engine::Template> cardPlayerHeroRef;
    engine::Ref<engine::Template> cardEnemyTroopRef;
    engine::Ref<engine::Template> cardEnemyHeroRef;
    engine::Ref<engine::Template> cardConquerPTroopRef;
    engine::Ref<engine::Template> cardConquerPHeroRef;
    engine::Ref<engine::Template> cardTvBoxPlayerTroopRef;
    engine::Ref<engine::Template> cardTvBoxPlayerHeroRef;
    /// The tabs that choose which row shows, on screens that have them: the
    /// tab of the row shown wears the raised tab, the other the lower one.
    engine::Ref<engine::Image> tabPlayer;
    engine::Ref<engine::Image> tabEnemy;
    engine::Ref<engine::Sprite> sprTabChosen;
    engine::Ref<engine::Sprite> sprTabOther;

protected:
    void Awake() override;

private:
    engine::Routine ShowCards(engine::Ref<engine::Transform> node, bool animated);
    engine::Routine HideCard(engine::Ref<engine::Transform> node, bool animated);
    void ConnectCard(CardBattle* card);
    void MarkTabs(bool enemyShown);
    /// Sets the card up with the chosen character and announces the swap.
    void ApplyChosen(engine::Ref<CardBattle> card, const std::string& chosenId, int chosenLevel, CharType capturedType,
                     Team capturedTeam, const std::string& oldCharId, int oldAmount);

    std::vector<engine::Ref<CardBattle>> _playerTroopCards;
    engine::Ref<engine::Image> _image;
    BattleSide _playerSide = BattleSide::Left;
    int _fixedInitSize = 0;
};
