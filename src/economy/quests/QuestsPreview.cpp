/*
 * Fills a preview player's records and then opens the quest panel on them. `Awake` writes the
 * quests and counters, so they are in place before the panel is shown; `Start` loads the card
 * assets and leaves the showing to a routine. The chest's points are set last, through its live
 * instance.
 */
#include "economy/quests/QuestsPreview.h"

#include "data/assets/CardAsset.h"
#include "data/player/Player.h"
#include "data/records/QuestData.h"
#include "economy/quests/QuestChestController.h"
#include "economy/quests/QuestManager.h"
#include "engine/core/Fields.h"
#include "foundation/localization/Translator.h"
#include "foundation/time/ServerTime.h"

namespace {

std::shared_ptr<QuestData> Quest(std::string key, int value, int target, int points, std::string reward, int qty) {
    auto q = std::make_shared<QuestData>();
    q->Key = std::move(key);
    q->Value = value;
    q->TargetValue = target;
    q->QuestPoint = points;
    q->Reward = std::make_shared<RewardItemData>(std::move(reward), qty);
    return q;
}

// Builds a counter holding up to 3 uses with a refresh interval of four hours. Dates are in
// milliseconds, hence the factor 1000: 3600 seconds ahead becomes 3,600,000 added to the server's
// time.
std::shared_ptr<TimeCurrency> Counter(int value, double secondsAhead) {
    auto c = std::make_shared<TimeCurrency>();
    c->SetMax(3);
    c->SetRefreshInterval(4 * 3600 * 1000.0);
    c->UpdateValue(value, Qirv::PlayFab::ServerTime::Now() + secondsAhead * 1000);
    return c;
}

}  // namespace

void QuestsPreview::Describe(engine::Fields<QuestsPreview>& f) {
    f.Base<engine::Component>().Name("QuestsPreview");
    f.Add("panel", &QuestsPreview::panel);
    f.Add("playerLevel", &QuestsPreview::playerLevel);
    f.Add("chestPoints", &QuestsPreview::chestPoints);
    f.Add("language", &QuestsPreview::language);
}

void QuestsPreview::Awake() {
    if (!language.empty()) Qirv::Localization::Translator::Default().SetCurrentLanguage(language);
    Player* player = Player::DefaultAtLevel("QuestsPreview", playerLevel);
    PlayerData& data = player->Data();
    // At 5 of 5 this quest counts as completed, so its row offers the claim; the next one, at 1 of
    // 3, shows a slider about a third full.
    data.Set(QuestManager::QUEST_IDS[0], Quest("quests.daily.win_battles", 5, 5, 20, "Resource.Gold", 150));
    data.Set(QuestManager::QUEST_IDS[1], Quest("quests.daily.upgrade_cards", 1, 3, 30, "Card.Swordsman", 5));
    data.Set(QuestManager::QUEST_IDS[2], Quest("", 0, 0, 0, "", 0));
    data.Set(Sidebar_Quest::kAdsCounter, Counter(1, 3600));
    // 95 minutes are 5700 seconds, so the countdown starts near 1 h 35 min; the line below gives
    // 12,000 seconds, or 3 h 20 min.
    data.Set(Sidebar_Quest::kFreePointCounter, Counter(0, 95 * 60));
    data.Set(Sidebar_Quest::kQuestTokenCounter, Counter(0, 3 * 3600 + 20 * 60));
}

void QuestsPreview::Start() {
    // The scene stands in for the city's controller, which loads the card bundle a reward's reveal reads.
    CardAsset::Cache().Load();
    StartRoutine(ShowPanel());
}

engine::Routine QuestsPreview::ShowPanel() {
    // The frame's wait lets the scene's other components go through their own start before the
    // panel and chest are driven.
    co_await engine::NextFrame();
    if (Sidebar_Quest* p = panel.Get()) p->Show();
    // The default of 260 lies above the chest's cost of 250, so the preview shows it ready to
    // open.
    if (QuestChestController* chest = QuestChestController::Instance()) chest->SetQuestPoint(chestPoints);
}
