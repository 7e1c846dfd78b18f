#pragma once
// CardDisplay: one card on screen: portrait, rarity look, level, name,
// troop count, "new" badge, level bar and training badge, and a select
// button that asks the tutorial gate first. Screens make it from a
// template, call a Setup and listen to OnSelected / OnFocused.
// TrainLevelDisplay is the training badge (a gem per tier and up to one
// arrow per socket); EventCardDisplay is a bare picture with a quantity.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/army/CharEnums.h"
#include "data/army/ICharData.h"
#include "data/economy/CardDisplayModel.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "foundation/tutorial/TriggerButton.h"
#include "scenes/widgets/CardWheel.h"
#include "scenes/widgets/TextDisplays.h"

class RarityInfoAsset;
class ShopItemModel;

class TrainLevelDisplay : public engine::Component {
public:
    static void Describe(engine::Fields<TrainLevelDisplay>& f);

    int Level() const { return _level; }
    void SetLevel(int level);
    void RefreshDisplay();

    /// The tier and arrow count a level shows with `sockets` sockets.
    static int TierOf(int level, int sockets);
    static int ArrowsOf(int level, int sockets);

    std::vector<engine::Ref<engine::Sprite>> sprGem;
    std::vector<engine::Ref<engine::Sprite>> sprArrow;
    std::vector<engine::Ref<engine::Image>> sockets;
    engine::Ref<engine::Image> gem;

private:
    int _level = 0;
};

class CardDisplay : public engine::Component, public IWheelCard {
public:
    static void Describe(engine::Fields<CardDisplay>& f);

    virtual void Setup(const std::string& cardId) override;
    virtual void Setup(const ICharData& charData, Team team);
    void Setup(const ShopItemModel& model);
    /// As Setup(cardId), showing the next training level.
    void SetupNextLevel(const std::string& cardId);
    virtual void RefreshUI() override;

    /// "Inf", "Skr", "Cav", "Gen", "Adv" or "".
    std::string GetGroupName() const;
    static int GetGroupIndex(CharType type, CharClass charClass);

    /// The focus item of the card's template calls this when it gets focus.
    void OnDpadFocus();

    std::string CardId() const;
    std::string CharId() const;
    int Level() const;
    void SetLevel(int level);
    int TroopCount() const;
    void SetTroopCount(int count);
    Team GetTeam() const { return _team; }
    void SetTeam(Team team) { _team = team; }
    /// The portrait a card of that side shows.
    static engine::Sprite* TeamPortrait(engine::Sprite* portrait, Team team);
    CardDisplayModel* Data() const { return _data.get(); }
    void SetData(std::shared_ptr<CardDisplayModel> data) { _data = std::move(data); }
    /// The rarity look of the card ("RarityAsset/Rarity.<rarity>.Troop" or ".Hero"); null without a model.
    RarityInfoAsset* RarityAsset() const;

    // The wheel's view of a card.
    void AddSelectedListener(std::function<void(IWheelCard*)> listener) override;
    void Select() override;

    engine::Ref<engine::Image> imgCard;
    engine::Ref<engine::Image> imgCardMask;
    engine::Ref<engine::Text> txtLevel;
    engine::Ref<TextUIText> txtNumber;
    engine::Ref<engine::Text> txtName;
    engine::Ref<Qirv::Tutorial::TriggerButton> btnSelect;
    engine::Ref<engine::Image> imgLevelBar;
    engine::Ref<engine::Image> imgNew;
    engine::Event<CardDisplay*> OnSelected;
    engine::Event<CardDisplay*> OnFocused;
    bool ignoreRarity = false;
    engine::Ref<TrainLevelDisplay> trainLevelDisplay;
    /// The rarity's frame (its CardBack) and the class badge, one sprite per group index.
    engine::Ref<engine::Image> imgFrame;
    engine::Ref<engine::Image> imgClass;
    std::vector<engine::Ref<engine::Sprite>> sprClassBadges;

protected:
    void Start() override { OnStart(); }
    virtual void OnStart();
    /// The select button was pressed (and the gate let it through).
    void OnSelectClicked();
    /// Sets a trigger on the card's own animation state machine, when it has one.
    void SetCardTrigger(const char* trigger);

    Team _team = Team::Player;
    std::shared_ptr<CardDisplayModel> _data;
};

/// A card picture with a quantity; no behaviour of its own.
class EventCardDisplay : public engine::Component {
public:
    static void Describe(engine::Fields<EventCardDisplay>& f);

    engine::Ref<engine::Image> imgCard;
    engine::Ref<engine::Text> txtQty;
};
