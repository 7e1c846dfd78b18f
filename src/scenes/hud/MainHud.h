#pragma once
// MainHud: the heads-up display over the city and map screens: resource
// counters, the level bar, buttons and the campaign star bar. One bit set
// (MainHudDisplayFlag) says which widgets show; pop-ups, scene controllers
// and tutorial steps write it, and each write applies at once. The HUD's
// buttons open the shop, the card manager, research, the troop trainer and
// army set-up (screens of later layers, reached through HudScreens) and lead
// back to the city. It also launches the flying reward packets, which credit
// the player as they land.
//
// There is one HUD per scene that has one; Default is the newest while its
// scene lives.

#include <functional>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "data/models/RecordModels.h"
#include "engine/content/Template.h"
#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "foundation/sound/AudioAsset.h"
#include "scenes/HudDisplay.h"
#include "scenes/hud/CampaignSlider.h"
#include "scenes/hud/LevelHud.h"
#include "scenes/hud/MainHudDisplayFlag.h"
#include "scenes/hud/ResourceBar.h"

class ArmyData_Server;
class ShopItemModel;

class MainHud : public engine::Component, public HudDisplay {
public:
    static void Describe(engine::Fields<MainHud>& f);

    /// The HUD made last, while its scene lives; else null.
    static MainHud* Default() { return _default.Get(); }

    MainHudDisplayFlag DisplayFlag() const { return _displayFlag; }
    void SetDisplayFlag(MainHudDisplayFlag flag) override;
    // What the pop-up stack asks of the scene's HUD.
    MainHudDisplayFlag GetDisplayFlag() const override { return _displayFlag; }
    MainHudDisplayFlag GetNormalFlag() const override { return NormalFlag; }
    void ShowNormalHud() { SetDisplayFlag(NormalFlag); }
    void ShowPopupHud() { SetDisplayFlag(PopupFlag); }
    void HideHud() { SetDisplayFlag(MainHudDisplayFlag::Hidden); }
    void RefreshDisplay();
    void SetObjectDisplay(engine::Component* widget, MainHudDisplayFlag flag);
    void SetObjectDisplay(engine::Object* widget, MainHudDisplayFlag flag, bool tellHudItem = true);
    void SetButtonInteractable(engine::Button* button, MainHudDisplayFlag flag);

    // Button handlers
    void OnBackToCityButtonPressed();
    void OnResourceClick();
    void OnShopItemSelected(engine::Object* item, std::shared_ptr<ShopItemModel> model);
    void OnCardManagerClick();
    void OnButtonResearchClick();
    void OnCardTrainerClick();
    void OnSetupArmyClick();
    void OnDeckSelected(const DeckModel& deck);
    void OnSetupArmyResult(const std::string& armyKey, std::shared_ptr<ArmyData_Server> army);
    void OnLevelClick();

    // Flying rewards
    void ShowFlyingExp(int value, glm::vec3 position);
    void ShowFlyingGold(int value, glm::vec3 position);
    void ShowFlyingDiamond(int value, glm::vec3 position);
    void ShowFlyingQuestPoint(int value, glm::vec3 position);
    void SpawnFlyingStar(int value, glm::vec3 position, glm::vec3 target, std::function<void()> callback);
    /// How many packets carry `value`: 2 for small amounts, else one per
    /// `packCount`, at least 1 and at most `maxCount`; negative for large debts.
    static int GetFlyingObjectCount(int value, int minValue, int packCount, int maxCount);
    void PlaySpawnSound();

    engine::Ref<ResourceBar> goldBar, diamondBar, keyBar, honorBar, attemptBar;
    engine::Ref<engine::Object> chestQP;
    engine::Ref<LevelHud> levelBar;
    engine::Ref<engine::Object> trophyBar;
    engine::Ref<engine::Template> flyingGoldRef, flyingDiamondRef, flyingExpRef, flyingStarRef, flyingQuestPoint;
    engine::Ref<engine::Button> btnCard, btnCampaign, btnBackToCity, btnSettings, btnChat, btnResGoldPlus,
        btnResDiamondPlus, btnEvents, btnInbox, btnAchievement, btnTraining, btnWatchAdChina;
    engine::Ref<CampaignSlider> campaignSlider;
    engine::Ref<engine::Button> btnChapter;
    engine::Ref<engine::Template> _popupShopRef, _popupCardSetupRef, _popupResearchRef, _popupCardTrainerRef,
        _popupArmySetupRef, _deckSelectionUIRef;
    engine::Ref<Qirv::Sound::AudioAsset> _spawnResourceSfx;

    MainHudDisplayFlag NormalFlag = MainHudDisplayFlag::Hidden;
    MainHudDisplayFlag PopupFlag = MainHudDisplayFlag::Hidden;
    MainHudDisplayFlag ChinaFlag = MainHudDisplayFlag::Hidden;

    enum class RewardKind { Exp, Gold, Diamond, QuestPoint };
    /// The amount of a burst not yet launched; credited if the burst is cut short.
    struct Burst {
        RewardKind kind;
        int left = 0;
        bool open = true;
    };

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnDisable() override;

private:
    void Launch(RewardKind kind, const engine::Ref<engine::Template>& tmpl, engine::Transform* target, int value,
                glm::vec3 start, int packCount, int maxCount);
    engine::Routine LaunchRoutine(std::shared_ptr<Burst> burst, engine::Ref<engine::Template> tmpl, glm::vec3 start,
                                  glm::vec3 target, int count, int step);
    engine::Routine StarRoutine(int count, engine::Ref<engine::Template> tmpl, glm::vec3 start, glm::vec3 target,
                                std::function<void()> callback);
    /// A packet under the HUD at `start`, rolled at random; null without one.
    class FlyingResource* MakePacket(const engine::Ref<engine::Template>& tmpl, glm::vec3 start);
    static void Credit(RewardKind kind, int amount);
    template <class I>
    I* Open(const engine::Ref<engine::Template>& tmpl, engine::Object* parent = nullptr);

    static inline engine::Ref<MainHud> _default;
    MainHudDisplayFlag _displayFlag = MainHudDisplayFlag::Hidden;
    std::vector<std::shared_ptr<Burst>> _bursts;
};
