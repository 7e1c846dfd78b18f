/*
 * Runs the quest panel: it fills the achievement and quest rows, keeps the counters' buttons and
 * countdowns current, and sends points to the chest as flying stars. `OnAwake` finds the managers,
 * and `OnStart` fills the rows, replays the quests as change events and starts a tick each second.
 * Events lead to `RefreshQuestUI`, which decides what is visible, while `TickOnce` updates the
 * buttons and remaining times. Grants and claims meet in `SpawnFlyingStar`, where each star is
 * worth one point.
 */
#include "economy/quests/Sidebar_Quest.h"

#include "data/player/Player.h"
#include "economy/quests/AchievementItemUI.h"
#include "economy/quests/QuestChestController.h"
#include "economy/quests/QuestManager.h"
#include "engine/content/Instantiate.h"
#include "engine/core/Fields.h"
#include "engine/core/Transform.h"
#include "foundation/achievement/AchievementManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/time/ServerTime.h"
#include "foundation/utility/Formatter.h"
#include "scenes/AppController.h"
#include "scenes/PopupNode.h"
#include "scenes/hud/FlyingResource.h"
#include "scenes/hud/MainHud.h"

using Qirv::Achievement::AchievementManager;

void Sidebar_Quest::Describe(engine::Fields<Sidebar_Quest>& f) {
    f.Base<Sidebar>().Name("Sidebar_Quest");
    f.Add("achContent", &Sidebar_Quest::achContent);
    f.Add("achItemUIRef", &Sidebar_Quest::achItemUIRef);
    f.Add("questItems", &Sidebar_Quest::questItems);
    f.Add("txtQuestTokenCoolDown", &Sidebar_Quest::txtQuestTokenCoolDown);
    f.Add("txtFreePointCoolDown", &Sidebar_Quest::txtFreePointCoolDown);
    f.Add("btnAds", &Sidebar_Quest::btnAds);
    f.Add("btnFree", &Sidebar_Quest::btnFree);
    f.Add("adsNode", &Sidebar_Quest::adsNode);
    f.Add("transformSlider", &Sidebar_Quest::transformSlider);
    f.Add("flyingStarRef", &Sidebar_Quest::flyingStarRef);
    f.Add("spawnResourceSfx", &Sidebar_Quest::spawnResourceSfx);
    f.Add("questEmpty", &Sidebar_Quest::questEmpty);
    f.Action("OnButtonQuestClick", &Sidebar_Quest::OnButtonQuestClick);
    f.Action("ClaimFree", &Sidebar_Quest::ClaimFree);
    f.Action("ViewAds", &Sidebar_Quest::ViewAds);
}

// Null means the player has no such counter, and callers treat that as nothing available.
std::shared_ptr<TimeCurrency> Sidebar_Quest::Counter(const std::string& id) {
    return Player::GetData<TimeCurrency>(id);
}

void Sidebar_Quest::OnAwake() {
    _instance = this;
    // Both managers are looked up once here. One that appears later is not picked up by this
    // panel, whose loading and listening go through these references.
    questManager = engine::Ref<QuestManager>(QuestManager::Instance());
    achievementManager = engine::Ref<AchievementManager>(AchievementManager::Instance());
    // Has to come before `OnStart`, where `LoadAchievements` makes a row for each model.
    if (AchievementManager* engineOfAchievements = achievementManager.Get())
        engineOfAchievements->InitializeAchievement();
    if (!questInitialized) {
        if (QuestManager* quests = questManager.Get()) quests->RefreshQuest();
        questInitialized = true;
    }
}

// The order matters: `LoadQuests` gives the rows their ids, and `NotifiQuest` then sends out those
// ids.
void Sidebar_Quest::OnStart() {
    LoadAchievements();
    LoadQuests();
    NotifiQuest();
    if (AchievementManager* engineOfAchievements = achievementManager.Get())
        engineOfAchievements->StartCheckAchievement(2);
    // Added after `NotifiQuest`, so the panel does not hear its own opening events.
    if (QuestManager* quests = questManager.Get())
        quests->AddOnQuestChangedListener(this, [this](const std::string& id) { RefreshQuestUI(id); });
    // The panel's own refresh, also without a quest manager to tell it.
    RefreshQuestUI("");
    StartRoutine(TickCooldown());
}

void Sidebar_Quest::LoadAchievements() {
    AchievementManager* engineOfAchievements = achievementManager.Get();
    if (!engineOfAchievements || !achItemUIRef || !achContent) return;
    for (const auto& model : engineOfAchievements->Achievements()) {
        engine::Object* made = engine::Instantiate(achItemUIRef, achContent.Get());
        if (!made) continue;
        if (auto* row = made->GetComponent<AchievementItemUI>()) row->SetModel(model);
    }
}

void Sidebar_Quest::LoadQuests() {
    // Stops at the shorter of the two lists. With two rows only the first two quests are shown; a
    // fourth row would be given no id.
    for (size_t i = 0; i < questItems.size() && i < QuestManager::QUEST_IDS.size(); ++i) {
        QuestItemUI* row = questItems[i].Get();
        if (!row) continue;
        row->SetQuestId(QuestManager::QUEST_IDS[i]);
        row->RefreshUI();
    }
}

// Sends each row's id through the manager so that other listeners hear of it too. A quest that was
// already complete when the panel started can be announced this way.
void Sidebar_Quest::NotifiQuest() {
    QuestManager* quests = questManager.Get();
    if (!quests) return;
    for (const auto& item : questItems)
        if (QuestItemUI* row = item.Get()) quests->NotifyQuestChanged(row->QuestId());
}

engine::Routine Sidebar_Quest::TickCooldown() {
    // Has no end of its own. The first tick comes before the first wait, so the texts are right
    // from the start and not a second later.
    for (;;) {
        TickOnce();
        co_await engine::WaitSeconds(1);
    }
}

namespace {
std::string Remaining(const TimeCurrency& counter) {
    // Both dates are in milliseconds and the formatter is handed seconds: a date 90,000 ahead
    // gives 90.
    return Qirv::Utility::Formatter::TimeToString((counter.NextDate() - Qirv::PlayFab::ServerTime::Now()) / 1000.0);
}
}  // namespace

// Polled, because time running down raises no quest event. Each control is optional and is skipped
// when the scene leaves it out.
void Sidebar_Quest::TickOnce() {
    std::shared_ptr<TimeCurrency> ads = Counter(kAdsCounter);
    if (engine::Button* b = btnAds.Get()) b->SetInteractable(ads && ads->Value > 0);

    std::shared_ptr<TimeCurrency> free = Counter(kFreePointCounter);
    // Gives three cases: without a counter both the button and the countdown are off; with uses
    // left the button works and the countdown hides; at 0 the button is off and the countdown
    // shows.
    bool freeReady = free && free->Value > 0;
    if (engine::Object* node = adsNode.Get()) node->SetActive(freeReady);
    if (engine::Button* b = btnFree.Get()) b->SetInteractable(freeReady);
    if (engine::Text* text = txtFreePointCoolDown.Get()) {
        // Without the counter there is no date to count down to.
        text->GetObject()->SetActive(free && !freeReady);
        if (free && !freeReady) text->SetText(Remaining(*free));
    }

    if (auto* token = txtQuestTokenCoolDown.Get()) {
        bool anyEmpty = false;
        for (const auto& id : QuestManager::QUEST_IDS) {
            std::shared_ptr<QuestData> quest = QuestManager::GetQuest(id);
            if (quest && quest->Key.empty()) anyEmpty = true;
        }
        std::shared_ptr<TimeCurrency> next = Counter(kQuestTokenCounter);
        // The countdown needs both a slot waiting for a quest and a counter that knows the next
        // date.
        token->GetObject()->SetActive(anyEmpty && next);
        if (anyEmpty && next) token->SetParams({Remaining(*next)});
    }
}

// The id is ignored because the states below depend on all the quests together, so any change
// means working them out again.
void Sidebar_Quest::RefreshQuestUI(const std::string& questId) {
    (void)questId;
    std::shared_ptr<TimeCurrency> ads = Counter(kAdsCounter);
    // Brought up to date first, since the visibility on the next line is decided from `Value`.
    if (ads) ads->Refresh();
    if (engine::Button* b = btnAds.Get()) b->GetObject()->SetActive(ads && ads->Value > 0);

    // `allEmpty` holds until one filled slot disproves it. Two filled quests and one empty slot
    // give `anyMissing` true and `allEmpty` false: the countdown may show, but the empty-panel
    // sign does not.
    bool anyMissing = false, allEmpty = true;
    for (const auto& id : QuestManager::QUEST_IDS) {
        std::shared_ptr<QuestData> quest = QuestManager::GetQuest(id);
        if (QuestManager::IsEmpty(quest.get()))
            anyMissing = true;
        else
            allEmpty = false;
    }
    // Only the visibility is settled here; the remaining time is written by `TickOnce`.
    if (auto* token = txtQuestTokenCoolDown.Get())
        token->GetObject()->SetActive(anyMissing && Counter(kQuestTokenCounter) != nullptr);
    if (engine::Object* empty = questEmpty.Get()) empty->SetActive(allEmpty);
}

void Sidebar_Quest::ClaimFree() {
    // Switched off at once so that a quick second click is not taken; the next tick sets the
    // button again from the counter.
    if (engine::Button* b = btnFree.Get()) b->SetInteractable(false);
    std::shared_ptr<TimeCurrency> free = Counter(kFreePointCounter);
    if (!free) return;  // nothing to grant without the counter
    free->Value -= 1;
    engine::Button* origin = btnFree.Get();
    // The stars leave from the button, or from the panel itself when the scene has no such button.
    SpawnFlyingStar(kStarsPerGrant, origin ? origin->GetTransform()->Position() : GetTransform()->Position());
}

void Sidebar_Quest::ViewAds() {
    if (AppController* app = AppController::Instance()) app->PreventReload();
    engine::Button* origin = btnFree.Get();
    SpawnFlyingStar(kStarsPerGrant, origin ? origin->GetTransform()->Position() : GetTransform()->Position());
    if (engine::Button* b = btnAds.Get()) b->SetInteractable(false);
}

void Sidebar_Quest::PlaySpawnSound() {
    if (spawnResourceSfx) Qirv::Sound::SoundManager::SFX_Play(spawnResourceSfx.Get());
}

// `value` is both the number of stars and the number of points. The call returns while the stars
// are still being sent out.
void Sidebar_Quest::SpawnFlyingStar(int value, glm::vec3 position) { StartRoutine(FlyStars(value, position)); }

engine::Routine Sidebar_Quest::FlyStars(int value, glm::vec3 position) {
    // One sound for the whole batch, not one for each star.
    PlaySpawnSound();
    for (int i = 0; i < value; ++i) {
        engine::Object* star = flyingStarRef ? engine::Instantiate(flyingStarRef, GetObject()) : nullptr;
        FlyingResource* flying = star ? star->GetComponent<FlyingResource>() : nullptr;
        // Finds the chest when the star lands, not when it leaves, as the chest may be gone by
        // then. Adding 1 to the total of that moment lets batches in flight together add up
        // without overwriting each other.
        auto addPoint = [](bool) {
            if (QuestChestController* chest = QuestChestController::Instance())
                chest->SetQuestPoint(chest->QuestPoint() + 1);
        };
        if (flying) {
            star->GetTransform()->SetPosition(position);
            engine::Transform* target = transformSlider.Get();
            // With no target the star flies to its own starting point, so the call that pays its
            // point is still set up.
            glm::vec3 to = target ? target->Position() : position;
            flying->FlyToTarget({to.x, to.y}, 1.f, addPoint);
        } else {
            // A missing or broken star template still pays its point.
            if (star) engine::Object::Destroy(star);
            addPoint(true);
        }
        // Spreads the stars out: a quest worth 20 points sends its stars over about 0.66 seconds.
        co_await engine::WaitSeconds(0.033);
    }
}

void Sidebar_Quest::OnShow() {
    // Held on the pop-up stack, so that a window opened over the panel and
    // put away hands the HUD back with the diamonds still in it.
    PopupNode* node = PopupNode::Default();
    // Leaving here keeps `_hudChanged` false, so `OnHide` will not undo a change that was never
    // made.
    if (!node || !MainHud::Default()) return;
    // `this` is the key of the hold, and `OnHide` has to release it with the same one.
    node->HoldHudFlag(this, MainHudDisplayFlag::Bar_Diamond);
    _hudChanged = true;
}

void Sidebar_Quest::OnHide() {
    if (!_hudChanged) return;
    // Cleared before the release, so a repeated hide does nothing until the panel has been shown
    // again.
    _hudChanged = false;
    // The panel's hold is given up before the normal HUD is asked for, so the two requests do not
    // compete.
    if (PopupNode* node = PopupNode::Default()) node->ReleaseHudFlag(this);
    if (MainHud* hud = MainHud::Default()) hud->ShowNormalHud();
}
