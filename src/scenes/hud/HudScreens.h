#pragma once
// What the HUD opens and asks lives in layers above it (the shop, the card
// manager, research, the troop trainer, army set-up, the scene shell, the
// tutorial, achievements and quests). Those layers plug in here at start-up:
// a screen made from one of the HUD's templates implements the matching
// interface below on one of its components, and the hooks answer for the
// rest. With nothing plugged in the HUD asks the scene's own pop-up stack
// and controller, opens nothing it cannot find, treats the tutorial as over
// and counts nothing to claim.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/catalogue/SceneType.h"
#include "data/models/RecordModels.h"
#include "engine/core/Object.h"

class ArmyData_Server;
class ShopItemModel;

/// The shop pop-up.
class IHudShop {
public:
    using ItemSelected = std::function<void(engine::Object* item, std::shared_ptr<ShopItemModel> model)>;
    virtual ~IHudShop() = default;
    /// Shows the shop on `startingPage` (negative keeps the page), telling `selected` of purchases.
    virtual void Show(ItemSelected selected, int startingPage) = 0;
    virtual void ScrollToPage(int page) = 0;
};

/// The card manager.
class IHudCardManager {
public:
    using ArmyChanged = std::function<void(const std::string& deckId, std::shared_ptr<ArmyData_Server> army)>;
    virtual ~IHudCardManager() = default;
    virtual void Show(bool attackMode, ArmyChanged changed) = 0;
};

/// A screen that only needs showing (research, the troop trainer).
class IHudScreen {
public:
    virtual ~IHudScreen() = default;
    virtual void ShowScreen() = 0;
};

/// The army set-up pop-up.
class IHudArmySetup {
public:
    using SetupResult = std::function<void(const std::string& armyKey, std::shared_ptr<ArmyData_Server> army)>;
    virtual ~IHudArmySetup() = default;
    virtual void SetSetupResult(SetupResult result) = 0;
    virtual void Show(const std::string& armyKey, bool defence) = 0;
};

/// The deck selector shown before army set-up when there is a choice.
class IHudDeckSelection {
public:
    virtual ~IHudDeckSelection() = default;
    virtual void SetAutoDestroy(bool on) = 0;
    virtual void SetArmyDatas(std::vector<DeckModel> decks) = 0;
    virtual void SetDeckSelectedListener(std::function<void(const DeckModel&)> listener) = 0;
};

struct HudScreens {
    /// The topmost open pop-up's object, or null.
    static inline std::function<engine::Object*()> topPopup;
    /// Moves to another scene through the current scene's controller.
    static inline std::function<void(SceneType scene, bool animated)> loadScene;
    /// False while the scripted tutorial has yet to end.
    static inline std::function<bool()> tutorialFlowEnded;
    /// Achievements and quests ready to claim.
    static inline std::function<int()> claimableCount;
    /// The shop's purchase handling of a selected item.
    static inline std::function<void(engine::Object* item, std::shared_ptr<ShopItemModel> model)> shopBuy;

    static bool TutorialFlowEnded() { return !tutorialFlowEnded || tutorialFlowEnded(); }
    /// The topmost pop-up's object: the hook's answer, else the running
    /// scene's own pop-up stack.
    static engine::Object* TopPopup();
    /// Moves to `scene`: through the hook, else through the running scene's
    /// controller; with neither nothing happens.
    static void LoadScene(SceneType scene, bool animated);
    static int ClaimableCount() { return claimableCount ? claimableCount() : 0; }
    /// Forgets every hook (tests, a fresh start).
    static void Reset();
};
