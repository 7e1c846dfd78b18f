/*
 * Carries out what each battle mode does when a fight starts and ends. The shared base turns the
 * army and the result into string reports, using the defender's id from the battle record as the
 * target. The campaign's end goes further: it sets the score, grants the stage's rewards, keeps
 * the best score for the stage and saves, in that order, before it answers the caller. The
 * tutorial skips reports and just answers.
 */
#include "modes/battle/BattleBehaviours.h"

#include <ctime>

#include <fmt/format.h>

#include "battle/BattleResultData.h"
#include "data/army/ArmyData_Server.h"
#include "data/assets/StageData_Editor.h"
#include "data/battle/BattleDataManager.h"
#include "data/catalogue/KEYS.h"
#include "data/player/Player.h"
#include "data/records/CampaignProgressData.h"
#include "foundation/json/JsonReader.h"
#include "foundation/json/JsonWriter.h"
#include "foundation/utility/StringUtils.h"

namespace {

// The static empty string gives the no-record case something that outlives the call, so callers
// can hold the reference and test it for emptiness.
const std::string& DefenderId(const std::shared_ptr<BattleDataManager>& record) {
    static const std::string none;
    return record ? record->DefenderId() : none;
}

std::string ArmyJson(const ArmyData_Battle& army) { return Qirv::Json::JsonWriter::Serialize(ArmyData_Server(army)); }

// The device's date, as the back end files replays by.
std::string LocalDate() {
    std::time_t now = std::time(nullptr);
    // tm_year counts from 1900 and tm_mon from 0, hence the additions below; the padding writes
    // month 3 as 03. localtime_r fills this local buffer, not a shared one.
    std::tm local{};
    localtime_r(&now, &local);
    return fmt::format("{:04}-{:02}-{:02}", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

}  // namespace

BattleModeBehaviour::BattleModeBehaviour(std::shared_ptr<BattleDataManager> battleDataMan)
    : _battleDataMan(std::move(battleDataMan)) {}

void BattleModeBehaviour::Send_Start(const std::string& /*serverCMD*/, const Report& /*args*/) {}

// With no result the rewards are skipped, but the callback still gets the reader. An item that
// can't be deserialized is left out without stopping the loop.
void BattleModeBehaviour::Send_End(const std::string& /*serverCMD*/, const Report& /*args*/,
                                   const std::shared_ptr<BattleResultData>& resultData,
                                   std::function<void(Qirv::Json::JsonReader&)> responseData) {
    // No back-end answers: the reply is an empty list of rewards.
    Qirv::Json::JsonReader reply("[]");
    if (resultData) {
        for (int i = 0; i < reply.Count(); ++i)
            if (auto item = reply.Deserialize<RewardItemData>(i)) resultData->_rewardItems.push_back(*item);
    }
    // The reader is a local passed by reference, so the callback must not keep it after returning.
    if (responseData) responseData(reply);
}

BattleModeBehaviour::Report BattleModeBehaviour::PrepareData_Start(const ArmyData_Battle& battleArmy) const {
    Report report;
    report[KEYS::SERVER.TARGET] = DefenderId(_battleDataMan);
    report[KEYS::SERVER.ATK_ARMY] = ArmyJson(battleArmy);
    return report;
}

BattleModeBehaviour::Report BattleModeBehaviour::PrepareData_End(const ArmyData_Battle& battleArmy,
                                                                 const BattleResultData& resultData) const {
    Report report;
    report[KEYS::SERVER.TARGET] = DefenderId(_battleDataMan);
    // Only Win is written as "True"; any other status counts as "False". Numbers go in as text
    // because the report maps strings to strings.
    report[KEYS::SERVER.RESULT] = resultData._result == ResultStatus::Win ? "True" : "False";
    report[KEYS::SERVER.TURN_COUNT] = std::to_string(resultData._battleTurn);
    report[KEYS::SERVER.ATK_CASUALTIES] = fmt::format("{}", resultData._casualtiesRateAtk);
    report[KEYS::SERVER.ATK_ARMY] = ArmyJson(battleArmy);
    report[KEYS::SERVER.BATTLE_STATS] = Qirv::Json::JsonWriter::Serialize(resultData._battleStats);
    return report;
}

// ---- Campaign ----

int BattleBehaviour_Campaign::StarsFor(float casualtiesRateAtk) {
    // Both limits are inclusive: a rate of 0.5 still earns 3 stars and 0.75 still earns 2, while
    // 0.76 earns 1.
    if (casualtiesRateAtk <= 0.5f) return 3;
    if (casualtiesRateAtk <= 0.75f) return 2;
    return 1;
}

void BattleBehaviour_Campaign::StartBattle(const ArmyData_Battle& battleArmy) { (void)PrepareData_Start(battleArmy); }

// Call it once per result: rewards are appended to the list already in the result, and the whole
// list is then granted, so a second call would grant them again. A loss scores 0 and grants
// nothing, but its stage still gets a progress record.
void BattleBehaviour_Campaign::EndBattle(const ArmyData_Battle& /*battleArmy*/,
                                         std::shared_ptr<BattleResultData> resultData,
                                         std::function<void()> resultResponse) {
    Player* player = Player::Default();
    if (resultData) {
        if (resultData->_result == ResultStatus::Win) {
            int stars = StarsFor(resultData->_casualtiesRateAtk);
            // A battle handed over without its stage has nothing to grant.
            if (_battleDataMan && _battleDataMan->StageData) {
                for (const RewardItemData_Editor& reward : _battleDataMan->StageData->Reward)
                    resultData->_rewardItems.emplace_back(reward.Id, reward.Qty);
            }
            resultData->_score = stars;
            if (player && !resultData->_rewardItems.empty()) {
                std::vector<std::shared_ptr<RewardItemData>> items;
                // The player receives copies, so the result keeps its own list for whoever reads
                // it next.
                for (const RewardItemData& item : resultData->_rewardItems)
                    items.push_back(std::make_shared<RewardItemData>(item));
                player->ReceiveRewards(items);
            }
        } else {
            resultData->_score = 0;
        }
    }
    // In the campaign the defender's id serves as the key of the stage's progress record; an empty
    // id means no progress and no save.
    const std::string& stageId = DefenderId(_battleDataMan);
    if (player && !stageId.empty()) {
        auto progress = player->Data().Get<CampaignProgressData>(stageId);
        if (!progress) {
            progress = std::make_shared<CampaignProgressData>();
            player->Data().Set(stageId, progress);
        }
        // Only a better score replaces the old one: after 3 stars, a later win with 2 or a loss
        // leaves 3.
        progress->Score = std::max(progress->Score, resultData ? resultData->_score : 0);
        // Saving comes after both the rewards and the progress, so one save holds the two
        // together.
        player->SaveGame();
    }
    // Runs even without a player or a result, so a caller waiting for the answer can always go on.
    if (resultResponse) resultResponse();
}

// ---- Modes that only build their report ----

void BattleBehaviour_Adventure::StartBattle(const ArmyData_Battle& battleArmy) { (void)PrepareData_Start(battleArmy); }
// The response callback is left unnamed and is not called, here and in the Conquest, KingChallenge
// and BattleEvent modes.
void BattleBehaviour_Adventure::EndBattle(const ArmyData_Battle& battleArmy,
                                          std::shared_ptr<BattleResultData> resultData, std::function<void()>) {
    if (resultData) (void)PrepareData_End(battleArmy, *resultData);
}

void BattleBehaviour_Conquest::StartBattle(const ArmyData_Battle& battleArmy) { (void)PrepareData_Start(battleArmy); }
BattleModeBehaviour::Report BattleBehaviour_Conquest::PrepareData_EndArena(const ArmyData_Battle& battleArmy,
                                                                           const BattleResultData& resultData) const {
    // The shared fields go in first because the report keeps insertion order; the two extra keys
    // then follow them.
    Report report = PrepareData_End(battleArmy, resultData);
    report[KEYS::SERVER.DEF_CASUALTIES] = fmt::format("{}", resultData._casualtiesRateDef);
    // The id is the local date, a slash and a random string, so replays made on one day share a
    // prefix.
    report[KEYS::SERVER.REPLAY_ID] = LocalDate() + "/" + Qirv::Utility::StringUtils::RandomString("llnlnnlnll");
    return report;
}
void BattleBehaviour_Conquest::EndBattle(const ArmyData_Battle& battleArmy,
                                         std::shared_ptr<BattleResultData> resultData, std::function<void()>) {
    if (resultData) (void)PrepareData_EndArena(battleArmy, *resultData);
}

void BattleBehaviour_KingChallenge::StartBattle(const ArmyData_Battle& battleArmy) {
    (void)PrepareData_Start(battleArmy);
}
void BattleBehaviour_KingChallenge::EndBattle(const ArmyData_Battle& battleArmy,
                                              std::shared_ptr<BattleResultData> resultData, std::function<void()>) {
    if (resultData) (void)PrepareData_End(battleArmy, *resultData);
}

void BattleBehaviour_BattleEvent::StartBattle(const ArmyData_Battle& battleArmy) {
    (void)PrepareData_Start(battleArmy);
}
void BattleBehaviour_BattleEvent::EndBattle(const ArmyData_Battle& battleArmy,
                                            std::shared_ptr<BattleResultData> resultData, std::function<void()>) {
    if (resultData) (void)PrepareData_End(battleArmy, *resultData);
}

void BattleBehaviour_Tutorial::StartBattle(const ArmyData_Battle&) {}
// Nothing is scored or saved, so the answer goes out at once.
void BattleBehaviour_Tutorial::EndBattle(const ArmyData_Battle&, std::shared_ptr<BattleResultData>,
                                         std::function<void()> resultResponse) {
    if (resultResponse) resultResponse();
}
