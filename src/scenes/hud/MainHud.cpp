/*
 * Turns one set of display bits into which HUD widgets are active, opens screens for the HUD's
 * buttons, and sends rewards flying to their counters. A reward passes from its ShowFlying method
 * through Launch, which sizes the burst, to LaunchRoutine, which releases packets that call Credit
 * on landing. LaunchRoutine and OnDisable share a Burst that tracks what is not yet launched, so
 * the rest can still be credited when the HUD is switched off midway.
 */
#include "scenes/hud/MainHud.h"

#include "data/army/GameUtils_Armies.h"
#include "data/player/Player.h"
#include "engine/content/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/util/RandomSource.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/GameCanvas.h"
#include "foundation/ui/Toast.h"
#include "scenes/hud/FlyingResource.h"
#include "scenes/hud/HudItem.h"
#include "scenes/hud/HudScreens.h"

void DescribeEnum(engine::EnumFields<MainHudDisplayFlag>& e) {
    using F = MainHudDisplayFlag;
    e.Flags();
    e("None", F::None)("Hidden", F::Hidden)("Bar_Gold", F::Bar_Gold)("Bar_Diamond", F::Bar_Diamond)(
        "Bar_Key", F::Bar_Key)("Bar_Level", F::Bar_Level)("Bar_Trophy", F::Bar_Trophy)("Btn_Card", F::Btn_Card)(
        "Btn_Campaign", F::Btn_Campaign)("Btn_BackToCity", F::Btn_BackToCity)("Btn_Chapter", F::Btn_Chapter)(
        "Slider_Campaign", F::Slider_Campaign)("Btn_Settings", F::Btn_Settings)("Btn_Chat", F::Btn_Chat)(
        "Btn_GoldPlus", F::Btn_GoldPlus)("Btn_DiamondPlus", F::Btn_DiamondPlus)("Btn_Events", F::Btn_Events)(
        "Btn_Inbox", F::Btn_Inbox)("Btn_Achievement", F::Btn_Achievement)("Bar_Honor", F::Bar_Honor)(
        "Bar_Attemp", F::Bar_Attemp)("Btn_Training", F::Btn_Training)("Btn_WatchAdChina", F::Btn_WatchAdChina);
}

void MainHud::Describe(engine::Fields<MainHud>& f) {
    f.Base<engine::Component>().Name("MainHud");
    f.Add("goldBar", &MainHud::goldBar);
    f.Add("diamondBar", &MainHud::diamondBar);
    f.Add("keyBar", &MainHud::keyBar);
    f.Add("honorBar", &MainHud::honorBar);
    f.Add("attemptBar", &MainHud::attemptBar);
    f.Add("chestQP", &MainHud::chestQP);
    f.Add("levelBar", &MainHud::levelBar);
    f.Add("trophyBar", &MainHud::trophyBar);
    f.Add("flyingGoldRef", &MainHud::flyingGoldRef);
    f.Add("flyingDiamondRef", &MainHud::flyingDiamondRef);
    f.Add("flyingExpRef", &MainHud::flyingExpRef);
    f.Add("flyingStarRef", &MainHud::flyingStarRef);
    f.Add("flyingQuestPoint", &MainHud::flyingQuestPoint);
    f.Add("btnCard", &MainHud::btnCard);
    f.Add("btnCampaign", &MainHud::btnCampaign);
    f.Add("btnBackToCity", &MainHud::btnBackToCity);
    f.Add("btnSettings", &MainHud::btnSettings);
    f.Add("btnChat", &MainHud::btnChat);
    f.Add("btnResGoldPlus", &MainHud::btnResGoldPlus);
    f.Add("btnResDiamondPlus", &MainHud::btnResDiamondPlus);
    f.Add("btnEvents", &MainHud::btnEvents);
    f.Add("btnInbox", &MainHud::btnInbox);
    f.Add("btnAchievement", &MainHud::btnAchievement);
    f.Add("btnTraining", &MainHud::btnTraining);
    f.Add("btnWatchAdChina", &MainHud::btnWatchAdChina);
    f.Add("campaignSlider", &MainHud::campaignSlider);
    f.Add("btnChapter", &MainHud::btnChapter);
    f.Add("popupShopRef", &MainHud::_popupShopRef);
    f.Add("popupCardSetupRef", &MainHud::_popupCardSetupRef);
    f.Add("popupResearchRef", &MainHud::_popupResearchRef);
    f.Add("popupCardTrainerRef", &MainHud::_popupCardTrainerRef);
    f.Add("popupArmySetupRef", &MainHud::_popupArmySetupRef);
    f.Add("deckSelectionUIRef", &MainHud::_deckSelectionUIRef);
    f.Add("spawnResourceSfx", &MainHud::_spawnResourceSfx);
    f.Add("NormalFlag", &MainHud::NormalFlag);
    f.Add("PopupFlag", &MainHud::PopupFlag);
    f.Action("OnBackToCityButtonPressed", &MainHud::OnBackToCityButtonPressed);
    f.Action("OnResourceClick", &MainHud::OnResourceClick);
    f.Action("OnCardManagerClick", &MainHud::OnCardManagerClick);
    f.Action("OnButtonResearchClick", &MainHud::OnButtonResearchClick);
    f.Action("OnCardTrainerClick", &MainHud::OnCardTrainerClick);
    f.Action("OnSetupArmyClick", &MainHud::OnSetupArmyClick);
    f.Action("OnLevelClick", &MainHud::OnLevelClick);
    f.Action("ShowNormalHud", &MainHud::ShowNormalHud);
}

void MainHud::Awake() {
    // A newer HUD simply replaces the older one here. OnDestroy leaves _default alone, so an old
    // HUD going away does not disturb its successor.
    _default = engine::Ref<MainHud>(this);
    HudDisplay::Register(this, this);
}

void MainHud::OnDestroy() { HudDisplay::Unregister(this); }

// ---- showing a flag

void MainHud::SetDisplayFlag(MainHudDisplayFlag flag) {
    _displayFlag = flag;
    RefreshDisplay();
}

void MainHud::SetObjectDisplay(engine::Object* widget, MainHudDisplayFlag flag, bool tellHudItem) {
    if (!widget) return;
    // One shared bit is enough to show the widget: with a set of 6, a flag of 4 leaves 4 and shows
    // it, while a flag of 8 leaves 0 and hides it.
    bool visible = (int32_t(flag) & int32_t(_displayFlag)) > 0;
    widget->SetActive(visible);
    if (!tellHudItem) return;
    // The object is switched before its HudItem hears of it, and each refresh repeats Show or Hide
    // even when the visibility has not changed.
    if (auto* item = widget->GetComponent<HudItem>()) {
        if (visible)
            item->Show();
        else
            item->Hide();
    }
}

void MainHud::SetObjectDisplay(engine::Component* widget, MainHudDisplayFlag flag) {
    if (widget) SetObjectDisplay(widget->GetObject(), flag);
}

void MainHud::RefreshDisplay() {
    using F = MainHudDisplayFlag;
    SetObjectDisplay(goldBar.Get(), F::Bar_Gold);
    SetObjectDisplay(diamondBar.Get(), F::Bar_Diamond);
    SetObjectDisplay(levelBar.Get(), F::Bar_Level);
    SetObjectDisplay(keyBar.Get(), F::Bar_Key);
    // The trophy bar is a plain object rather than a component, so this picks the other overload,
    // and its HudItem, if it has one, is not told.
    SetObjectDisplay(trophyBar.Get(), F::Bar_Trophy, false);
    SetObjectDisplay(honorBar.Get(), F::Bar_Honor);
    SetObjectDisplay(attemptBar.Get(), F::Bar_Attemp);
    SetObjectDisplay(btnCard.Get(), F::Btn_Card);
    SetObjectDisplay(btnChapter.Get(), F::Btn_Chapter);
    SetObjectDisplay(btnCampaign.Get(), F::Btn_Campaign);
    SetObjectDisplay(btnBackToCity.Get(), F::Btn_BackToCity);
    SetObjectDisplay(campaignSlider.Get(), F::Slider_Campaign);
    SetObjectDisplay(btnSettings.Get(), F::Btn_Settings);
    SetObjectDisplay(btnChat.Get(), F::Btn_Chat);
    SetObjectDisplay(btnEvents.Get(), F::Btn_Events);
    SetObjectDisplay(btnInbox.Get(), F::Btn_Inbox);
    SetObjectDisplay(btnAchievement.Get(), F::Btn_Achievement);
    SetObjectDisplay(btnResDiamondPlus.Get(), F::Btn_DiamondPlus);
    SetObjectDisplay(btnResGoldPlus.Get(), F::Btn_GoldPlus);
    SetObjectDisplay(btnWatchAdChina.Get(), F::Btn_WatchAdChina);
}

// Uses the same bit test as SetObjectDisplay but changes only whether the button reacts, not
// whether it is seen.
void MainHud::SetButtonInteractable(engine::Button* button, MainHudDisplayFlag flag) {
    if (button) button->SetInteractable((int32_t(flag) & int32_t(_displayFlag)) > 0);
}

// ---- buttons

template <class I>
I* MainHud::Open(const engine::Ref<engine::Template>& tmpl, engine::Object* parent) {
    if (!tmpl) return nullptr;
    engine::Object* made = engine::Instantiate(tmpl, parent);
    if (!made) return nullptr;
    I* screen = made->GetComponentInChildren<I>(true);
    // A template without the wanted screen must not leave its instance behind; the null result
    // then tells the caller to do nothing.
    if (!screen) {
        engine::log::Error("hud", "the template '{}' has no screen the HUD can open", tmpl->AssetName());
        engine::Object::Destroy(made);
    }
    return screen;
}

void MainHud::OnBackToCityButtonPressed() { HudScreens::LoadScene(SceneType::City, true); }

void MainHud::OnResourceClick() {
    if (!HudScreens::TutorialFlowEnded()) {
        Qirv::Toast::Toast::Show("shop.show_after_tutorial", Qirv::Toast::Toast::kWhite, {});
        return;
    }
    // When the shop is already the top pop-up, it is turned to the page instead of a second shop
    // being opened over it.
    engine::Object* top = HudScreens::TopPopup();
    if (IHudShop* open = top ? top->GetComponent<IHudShop>() : nullptr) {
        open->ScrollToPage(1);
        return;
    }
    if (IHudShop* shop = Open<IHudShop>(_popupShopRef))
        shop->Show([this](engine::Object* item,
                          std::shared_ptr<ShopItemModel> model) { OnShopItemSelected(item, std::move(model)); },
                   1);
}

void MainHud::OnShopItemSelected(engine::Object* item, std::shared_ptr<ShopItemModel> model) {
    if (HudScreens::shopBuy) HudScreens::shopBuy(item, std::move(model));
}

void MainHud::OnCardManagerClick() {
    if (auto* manager = Open<IHudCardManager>(_popupCardSetupRef))
        manager->Show(true, [this](const std::string& deckId, std::shared_ptr<ArmyData_Server> army) {
            OnSetupArmyResult(deckId, std::move(army));
        });
}

void MainHud::OnButtonResearchClick() {
    if (auto* screen = Open<IHudScreen>(_popupResearchRef)) screen->ShowScreen();
}

void MainHud::OnCardTrainerClick() {
    if (auto* screen = Open<IHudScreen>(_popupCardTrainerRef)) screen->ShowScreen();
}

void MainHud::OnSetupArmyClick() {
    Player* player = Player::Default();
    if (!player) return;
    std::vector<DeckModel> decks;
    decks.reserve(3);
    GameUtils::Fill_DeckModels(*player, decks);
    // With exactly one deck there is nothing to choose, so set-up opens directly. No decks or
    // several lead to the selection screen, which, unlike the other screens, is placed under the
    // HUD's object.
    if (decks.size() == 1) {
        OnDeckSelected(decks.front());
        return;
    }
    if (auto* selection = Open<IHudDeckSelection>(_deckSelectionUIRef, GetObject())) {
        selection->SetAutoDestroy(true);
        selection->SetArmyDatas(std::move(decks));
        selection->SetDeckSelectedListener([this](const DeckModel& deck) { OnDeckSelected(deck); });
    }
}

void MainHud::OnDeckSelected(const DeckModel& deck) {
    if (auto* setup = Open<IHudArmySetup>(_popupArmySetupRef)) {
        // The result handler goes in before Show, so the screen is not shown without one.
        setup->SetSetupResult([this](const std::string& key, std::shared_ptr<ArmyData_Server> army) {
            OnSetupArmyResult(key, std::move(army));
        });
        setup->Show(deck._armyKey, false);
    }
}

void MainHud::OnSetupArmyResult(const std::string& armyKey, std::shared_ptr<ArmyData_Server> army) {
    // Looks the player up when the result arrives, not when the screen opened; without a player
    // the result is dropped.
    if (Player* player = Player::Default()) player->SetArmySetup(armyKey, std::move(army));
}

void MainHud::OnLevelClick() {
    auto* canvas = Qirv::UI::GameCanvas::Default();
    Player* player = Player::Default();
    if (!canvas || !levelBar || !player || !player->Profile()) return;
    glm::vec3 at = levelBar->infoAnchor ? levelBar->infoAnchor->Position() : levelBar->GetTransform()->Position();
    canvas->ShowLevelInfo(at, *player->Profile());
}

// ---- flying rewards

int MainHud::GetFlyingObjectCount(int value, int minValue, int packCount, int maxCount) {
    int count;
    // With a minimum of 10 and packs of 10, a value of 5 gives 2, 1 gives 1, 25 gives 2, and 5000
    // is cut from 500 to a maximum of 100. Zero also gives 1. A pack size of 0 skips the division.
    if (value > 1 && value < minValue)
        count = 2;
    else {
        count = packCount != 0 ? value / packCount : 0;
        if (count == 0) count = 1;
    }
    // Only the upper end is limited, so a negative count passes through: -25 in packs of 10 gives
    // -2, which Launch reads as nothing to send.
    return count > maxCount ? maxCount : count;
}

void MainHud::PlaySpawnSound() {
    if (_spawnResourceSfx) Qirv::Sound::SoundManager::SFX_Play(_spawnResourceSfx.Get());
}

// Uses no HUD state, so a landing packet can call it without holding the HUD. Without a player or
// profile the amount is dropped.
void MainHud::Credit(RewardKind kind, int amount) {
    Player* player = Player::Default();
    ProfileData* profile = player ? player->Profile().get() : nullptr;
    if (!profile) return;
    switch (kind) {
        case RewardKind::Exp:
            profile->AddExp(amount);
            break;
        case RewardKind::Gold:
            profile->AddGold(amount, "Unknown");
            break;
        case RewardKind::Diamond:
            profile->AddDiamond(amount, "Unknown");
            break;
        // Quest points only fly: nothing is added to the profile here.
        case RewardKind::QuestPoint:
            break;
    }
}

void MainHud::ShowFlyingExp(int value, glm::vec3 position) {
    Launch(RewardKind::Exp, flyingExpRef, levelBar ? levelBar->GetTransform() : nullptr, value, position, 10, 100);
}

void MainHud::ShowFlyingGold(int value, glm::vec3 position) {
    Launch(RewardKind::Gold, flyingGoldRef, goldBar ? goldBar->GetTransform() : nullptr, value, position, 10, 100);
}

void MainHud::ShowFlyingDiamond(int value, glm::vec3 position) {
    // Diamonds go in smaller packs with a lower limit: 12 make 2 packets of 6, and 203 make 40,
    // the last one larger.
    Launch(RewardKind::Diamond, flyingDiamondRef, diamondBar ? diamondBar->GetTransform() : nullptr, value, position, 5,
           40);
}

void MainHud::ShowFlyingQuestPoint(int value, glm::vec3 position) {
    Launch(RewardKind::QuestPoint, flyingQuestPoint, chestQP ? chestQP->GetTransform() : nullptr, value, position, 10,
           100);
}

void MainHud::Launch(RewardKind kind, const engine::Ref<engine::Template>& tmpl, engine::Transform* target, int value,
                     glm::vec3 start, int packCount, int maxCount) {
    // The count is tested before the direct credit below, so a debt of 10 or more gold is dropped
    // in either case. A debt of 9 divides to 0, becomes one packet and is passed to Credit on
    // landing.
    int count = GetFlyingObjectCount(value, 10, packCount, maxCount);
    if (count <= 0) return;  // a large debt flies nowhere and is not taken
    // With nothing to fly to, or nothing to fly, the reward is still the player's.
    if (!target || !tmpl || !IsActiveAndEnabled()) {
        Credit(kind, value);
        return;
    }
    auto burst = std::make_shared<Burst>(Burst{kind, value, true});
    // The burst is listed before its routine starts, so OnDisable can settle it from the first
    // moment. The target's position is read once, so packets do not follow a bar that moves later.
    _bursts.push_back(burst);
    StartRoutine(LaunchRoutine(burst, tmpl, start, target->Position(), count, value / count));
}

FlyingResource* MainHud::MakePacket(const engine::Ref<engine::Template>& tmpl, glm::vec3 start) {
    engine::Object* packet = engine::Instantiate(tmpl, GetObject());
    if (!packet) return nullptr;
    packet->GetTransform()->SetPosition(start);
    float roll = engine::RandomSource::Default().Cosmetic().Value01() * 360;
    packet->GetTransform()->SetLocalEuler({0, 0, roll});
    auto* flying = packet->GetComponent<FlyingResource>();
    if (!flying) engine::Object::Destroy(packet);  // a template without a packet flies nothing
    return flying;
}

// The parameters are taken by value because the coroutine goes on after Launch has returned, when
// references to its arguments could be dead.
engine::Routine MainHud::LaunchRoutine(std::shared_ptr<Burst> burst, engine::Ref<engine::Template> tmpl,
                                       glm::vec3 start, glm::vec3 target, int count, int step) {
    PlaySpawnSound();
    for (int a = 0; a < count && burst->open; ++a) {
        // The last packet carries what is left, so rounding loses nothing: 25 with a step of 12
        // goes out as 12 and 13. The share leaves the burst before the packet is made, so
        // OnDisable does not credit it a second time.
        int share = a == count - 1 ? burst->left : step;
        burst->left -= share;
        RewardKind kind = burst->kind;
        // The landing callback copies kind and share, not the burst or the HUD. When no packet can
        // be made, the share is credited on the spot.
        if (FlyingResource* packet = MakePacket(tmpl, start))
            packet->FlyToTarget({target.x, target.y}, 1.0f, [kind, share](bool) { Credit(kind, share); });
        else
            Credit(kind, share);
        // A full burst of 100 packets takes about 3.3 seconds; OnDisable may close the burst
        // during any of these waits.
        co_await engine::WaitSeconds(0.033);
    }
    burst->open = false;
    std::erase(_bursts, burst);
}

void MainHud::OnDisable() {
    // The launching routines end with the HUD; what they had yet to launch
    // is credited here, once.
    auto bursts = std::exchange(_bursts, {});
    // The list was emptied first, so nothing run by Credit can change the one being walked. Each
    // burst is closed and its rest set to zero before the credit. If 25 gold stops after a first
    // packet of 12, this adds 13 and the flying packet still carries its 12.
    for (auto& burst : bursts) {
        if (!burst->open) continue;
        burst->open = false;
        if (burst->left != 0) Credit(burst->kind, std::exchange(burst->left, 0));
    }
}

void MainHud::SpawnFlyingStar(int value, glm::vec3 position, glm::vec3 target, std::function<void()> callback) {
    // 0 sends one star, 2 sends two, 7 is cut to three, and a negative value sends none. When
    // nothing is sent the callback does not run.
    int count = value == 0 ? 1 : std::min(value, 3);
    if (count <= 0 || !flyingStarRef || !IsActiveAndEnabled()) return;
    StartRoutine(StarRoutine(count, flyingStarRef, position, target, std::move(callback)));
}

engine::Routine MainHud::StarRoutine(int count, engine::Ref<engine::Template> tmpl, glm::vec3 start, glm::vec3 target,
                                     std::function<void()> callback) {
    PlaySpawnSound();
    for (int a = 0; a < count; ++a) {
        // Each star gets its own copy of the callback, which may be empty and otherwise runs per
        // landing, not once for the whole group.
        if (FlyingResource* star = MakePacket(tmpl, start))
            star->FlyToTarget({target.x, target.y}, 1.0f, [callback](bool) {
                if (callback) callback();
            });
        co_await engine::WaitSeconds(0.033);
    }
}
