#pragma once
// The card's variants for one screen each: the card manager's card with
// copies against the next level (Full), the shop's (Shop), the training
// cost (Train), a small equipped card (Simple) and a card with info and use
// buttons (MenuEquip).

#include <functional>
#include <string>

#include "economy/cards/CardDisplay.h"
#include "engine/content/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"

class CardDisplay_Full : public CardDisplay {
public:
    static void Describe(engine::Fields<CardDisplay_Full>& f);
    void RefreshUI() override;
    using CardDisplay::Setup;

    /// Re-reads the progress, refreshes and plays "SpawnExp".
    void ShowUpgradeEffect();
    /// Flies the present level's experience to the HUD's level bar.
    void SpawnExp();

    engine::Ref<engine::Text> txtProgress;
    engine::Ref<engine::Slider> progressBar;
    engine::Ref<engine::Object> upgradeObject;
    /// Shown while the card holds the copies its next level asks for, gold or
    /// not: the holder of the card's red dot, whose receiver lights it by the
    /// card condition of the red-dot registry.
    engine::Ref<engine::Object> redDot;
};

class CardDisplay_Shop : public CardDisplay {
public:
    static void Describe(engine::Fields<CardDisplay_Shop>& f);
    void RefreshUI() override;
    using CardDisplay::Setup;

    engine::Ref<engine::Text> txtProgress;
    engine::Ref<engine::Text> txtFullLevel;
    engine::Ref<engine::Slider> progressBar;
};

class CardDisplay_Train : public CardDisplay {
public:
    static void Describe(engine::Fields<CardDisplay_Train>& f);
    void RefreshUI() override;
    using CardDisplay::Setup;

    void ShowUpgradeEffect();
    /// The resource cost text of a training step ("<sprite name=steel> 40"); "" for an unknown resource.
    static std::string ResourceText(const std::string& resourceId, int quantity);

    engine::Ref<engine::Text> txtResRequire;
};

class CardDisplay_Simple : public CardDisplay {
public:
    static void Describe(engine::Fields<CardDisplay_Simple>& f);
    using CardDisplay::Setup;

    bool Equiped() const { return _equiped; }
    void SetEquiped(bool value);
    /// Shows the hidden-card picture in place of the portrait.
    void Hide();

    engine::Ref<engine::Sprite> sprCardHidden;

private:
    bool _equiped = false;
};

/// What the card upgrade pop-up offers the equip menu's info button.
class ICardInfoPopup {
public:
    virtual ~ICardInfoPopup() = default;
    virtual void ShowWithCardInfo(const std::string& cardId, bool canUpgrade, int displaylevel, bool canEquip,
                                  std::function<void(int)> callback) = 0;
};

class CardDisplay_MenuEquip : public CardDisplay {
public:
    static void Describe(engine::Fields<CardDisplay_MenuEquip>& f);
    using CardDisplay::Setup;

    /// With a card, destroys that card's object; without, the open menu.
    static void Close(CardDisplay* card);
    static CardDisplay_MenuEquip* CurrentMenu();
    /// Opens the card's upgrade pop-up for looking only.
    void ShowCardInfo();

    engine::Ref<engine::Button> btnInfo;
    engine::Ref<engine::Button> btnUse;
    engine::Ref<engine::Template> popupUpgradeRef;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    static inline engine::Ref<CardDisplay_MenuEquip> _currentMenu;
    engine::ListenerId _closeListener{};
};
