// vellmark-dev campaign-run: a simple automatic player goes from a new
// game through the whole campaign with only what a player can do: put the
// strongest owned card of each kind into the army, upgrade cards and
// research on the remote's upgrade panels, and fight or replay stages. The
// battles are the real ones, the hand-over is filled as the stage screen
// fills it, and the stage's rewards are granted by the campaign's own end
// of battle. It prints a table by chapter and judges the campaign:
//
//   campaign-run [no-upgrades] [fixed-army] [stages]
//
// The plain run must clear every stage, chapter 1 without a replay and no
// stage with more than five; every card must be won on the way, the median
// battle must last at most 90 s, and swapping one card must change a
// stage's stars in at least half the chapters. With no-upgrades (no card
// upgrade, no research) the army must be stopped by chapter 3. fixed-army
// keeps the new game's army, and stages prints a line a stage (battles,
// level, gold, army) on the error stream. The exit status is 1 when a
// check fails.

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <sstream>

#include <fmt/format.h>

#include "BattleFight.h"
#include "Commands.h"
#include "GameRun.h"
#include "data/army/ArmyData_Server.h"
#include "data/army/GameUtils_Armies.h"
#include "data/assets/CardAsset.h"
#include "data/assets/CharacterAsset.h"
#include "data/assets/StageData_Editor.h"
#include "data/battle/BattleDataManager.h"
#include "data/campaign/CampaignData.h"
#include "data/catalogue/KEYS.h"
#include "data/economy/CardDisplayModel.h"
#include "data/economy/ResearchAssets.h"
#include "data/economy/ResearchManager.h"
#include "data/player/Player.h"
#include "data/records/CardProgressData.h"
#include "data/records/TechProgressData.h"
#include "data/root/DataManagement.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Resources.h"
#include "engine/content/TextAsset.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "modes/battle/BattleBehaviours.h"
#include "modes/stageinfo/StageInfoController.h"
#include "navigation/tvbox/Popup_UpgradeCard_TvBox.h"
#include "navigation/tvbox/Popup_UpgradeItem_TvBox.h"

namespace vellmark::dev {
namespace {

// Battles fought for one stage (its first try, its replays and the wins
// elsewhere that paid for the upgrades) before the player gives up on it.
constexpr int kGiveUpBattles = 30;
constexpr int kAllowedReplays = 5;
constexpr double kMedianSecondsAllowed = 90;
constexpr int kStoppedBy = 3;  // the chapter an army never upgraded must not pass

const char* const kCardLists[] = {"card_list_inf", "card_list_skr", "card_list_cav", "card_list_gen", "card_list_adv"};

struct Settings {
    bool upgrades = true;
    bool swaps = true;
    bool verbose = false;
};

struct ChapterLog {
    std::string id;
    int stages = 0;
    int cleared = 0;
    int replays = 0;
    int worstReplays = 0;
    std::vector<double> seconds;
    int gold = 0;
    int exp = 0;
    int cardsWon = 0;
    int upgrades = 0;
    int research = 0;
    bool swapMatters = false;
};

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

std::vector<std::string> ReadList(const char* name) {
    std::vector<std::string> ids;
    engine::Ref<engine::TextAsset> text = engine::Resources::Load<engine::TextAsset>(name);
    if (!text) return ids;
    std::istringstream lines(text->Text());
    std::string id;
    while (std::getline(lines, id)) {
        if (!id.empty() && id.back() == '\r') id.pop_back();
        if (!id.empty()) ids.push_back(id);
    }
    return ids;
}

// The campaign's own mode behaviour, handed to each battle as the battle
// scene's controller would hand it.
class CampaignBattles : public IBattleController {
public:
    explicit CampaignBattles(std::shared_ptr<BattleDataManager> record) : _campaign(std::move(record)) {}
    BattleBehaviour* GetBattleBehaviour(BattleType type) override {
        return type == BattleType::Campaign ? &_campaign : nullptr;
    }

private:
    BattleBehaviour_Campaign _campaign;
};

class AutoPlayer {
public:
    AutoPlayer(GameRun& game, Settings settings, uint64_t seed) : _game(game), _settings(settings), _seed(seed) {}

    int Run();

private:
    bool Setup();
    int Level() const;
    bool Owns(const std::string& cardId) const;
    int CountOwned() const;
    int StartingUnits(const std::string& charId);
    void ChooseArmy();
    int UpgradeAll(ChapterLog& log);
    int ResearchAll();
    void HandOver(const StageData_Editor& stage, const std::string& chapterId, const ArmyData_Server& army,
                  BattleType type);
    Outcome Play(const StageData_Editor& stage, const std::string& chapterId, ChapterLog& log);
    int Stars(const Outcome& o) const;
    bool TrySwaps(const StageData_Editor& stage, const std::string& chapterId);
    int Report(const std::vector<ChapterLog>& logs, int stopChapter, const std::string& stopStage);

    GameRun& _game;
    Settings _settings;
    uint64_t _seed;
    uint64_t _battles = 0;
    Player* _player = nullptr;
    DataManagement* _root = nullptr;
    std::shared_ptr<BattleDataManager> _record;
    std::unique_ptr<CampaignBattles> _controller;
    Popup_UpgradeCard_TvBox* _cardPanel = nullptr;
    Popup_UpgradeItem_TvBox* _techPanel = nullptr;
    std::vector<std::vector<std::string>> _lists;
    int _failedBattles = 0;
};

bool AutoPlayer::Setup() {
    // The loading screen would have opened the bundles and made the data root.
    CharacterAsset::LoadBundle();
    CardAsset::Cache().Load();
    CampaignData::CampaignCache().Load();
    _root = _game.GetWorld().CreateObject("DataManagement")->AddComponent<DataManagement>();
    _game.Frame();
    if (DataManagement::Instance() != _root || !_root->GetBattleDataManager() || !_root->GetResearchManager()) {
        std::fprintf(stderr, "campaign-run: the data root could not be made\n");
        return false;
    }
    _record = _root->GetBattleDataManager();
    _controller = std::make_unique<CampaignBattles>(_record);
    if (!_root->GetResearchManager()->Initialized()) _root->GetResearchManager()->Initialize();

    _player = Player::Create("DefaultPlayer");
    _player->ResetData();
    _player->SetString("String.Tutorial", "Done");

    engine::Object* cards = engine::Instantiate("TvBox/Popup_UpgradeCard_TvBox");
    engine::Object* techs = engine::Instantiate("TvBox/Popup_UpgradeItem_TvBox");
    _cardPanel = cards ? cards->GetComponentInChildren<Popup_UpgradeCard_TvBox>(true) : nullptr;
    _techPanel = techs ? techs->GetComponentInChildren<Popup_UpgradeItem_TvBox>(true) : nullptr;
    if (!_cardPanel || !_techPanel) {
        std::fprintf(stderr, "campaign-run: the upgrade panels cannot be made\n");
        return false;
    }
    for (const char* list : kCardLists) _lists.push_back(ReadList(list));
    _game.Frame();
    return true;
}

int AutoPlayer::Level() const { return _player->Profile() ? _player->Profile()->Level() : 0; }

bool AutoPlayer::Owns(const std::string& cardId) const {
    auto card = _player->Data().Get<CardProgressData>(cardId);
    return card && card->Lvl > 0;
}

int AutoPlayer::CountOwned() const {
    int n = 0;
    for (const auto& list : _lists)
        for (const std::string& id : list) n += Owns(id) ? 1 : 0;
    return n;
}

// The player's own measure of a card: its level, and a rarer card counts
// for two levels a rarity.
int Worth(const CardDisplayModel& card) { return card.level + 2 * int(card.rarity); }

// The units a troop card brings when it is picked on the stage screen: as
// many of its size as the troop research allows.
int AutoPlayer::StartingUnits(const std::string& charId) {
    ResearchManager& research = *_root->GetResearchManager();
    research.Player_GetAllTechData();
    float troopValue = 1;
    if (TechModel* tech = research.Player_GetTech("Tech_Eco_Troop")) troopValue = tech->Value();
    return GameUtils::CalcCharAmount(StageInfoTroopSize(troopValue), charId);
}

// On the stage screen: the strongest owned card of each kind goes into its
// slot. A card picked there brings the units the research allows; a card
// kept keeps the units it stood with, and is picked again when the
// research has made room for more.
void AutoPlayer::ChooseArmy() {
    auto army = _player->GetArmySetup(KEYS::ARMY.ATK_1);
    std::shared_ptr<CharData_Server>* slots[] = {&army->Inf, &army->Skr, &army->Cav, &army->Gen, &army->Adv};
    for (size_t i = 0; i < _lists.size(); ++i) {
        std::shared_ptr<CharData_Server>& slot = *slots[i];
        const bool troop = i < 3;
        std::shared_ptr<CardDisplayModel> best;
        if (_settings.swaps)
            for (const std::string& id : _lists[i]) {
                if (!Owns(id)) continue;
                auto model = CardDisplayModel::Create(id);
                if (model && (!best || Worth(*model) > Worth(*best))) best = model;
            }
        if (best && (!slot || slot->IsEmpty() || slot->Id != best->charId)) {
            auto chosen = std::make_shared<CharData_Server>();
            best->FillCharData(*chosen);
            chosen->Qty = troop ? StartingUnits(chosen->Id) : 1;
            slot = chosen;
        } else if (troop && slot && !slot->IsEmpty()) {
            slot->Qty = std::max(slot->Qty, StartingUnits(slot->Id));
        }
    }
    _player->SetArmySetup(KEYS::ARMY.ATK_1, army);
}

// Upgrades on the remote's card panel, the army's cards first and the
// cheapest first, until nothing more is affordable.
int AutoPlayer::UpgradeAll(ChapterLog& log) {
    if (!_settings.upgrades) return 0;
    int done = 0;
    for (;;) {
        auto army = _player->GetArmySetup(KEYS::ARMY.ATK_1);
        std::set<std::string> fielded;
        for (const std::string& cardId : GameUtils::GetCardDeck(army.get())) fielded.insert(cardId);
        std::string pick;
        int pickCost = 0;
        for (const std::string& id : fielded) {
            auto model = CardDisplayModel::Create(id);
            CardUpgradeData* next = model && model->Unlocked() ? model->GetNextLevelData() : nullptr;
            if (!next || model->cardCount < next->CardReq || next->GoldCost > _player->Gold()) continue;
            if (pick.empty() || next->GoldCost < pickCost) {
                pick = id;
                pickCost = next->GoldCost;
            }
        }
        if (pick.empty()) break;
        _cardPanel->ShowWithCardInfo(pick, true, -1, false, nullptr);
        if (!_cardPanel->CanUpgrade()) break;
        int before = CardDisplayModel::Create(pick)->level;
        _cardPanel->UpgradeCard();
        if (CardDisplayModel::Create(pick)->level <= before) break;
        ++done;
    }
    log.upgrades += done;
    int researched = ResearchAll();
    log.research += researched;
    return done + researched;
}

// Research on the remote's research panel: more troops first, then the
// cheapest level.
int AutoPlayer::ResearchAll() {
    ResearchManager& research = *_root->GetResearchManager();
    ResearchCostData_Container* costs = ResearchCostData_Container::Load();
    if (!costs) return 0;
    int done = 0;
    for (;;) {
        research.Player_GetAllTechData();
        TechModel* pick = nullptr;
        ResearchUpgradeAsset* pickCost = nullptr;
        for (const std::string& id : research.Player_TechIds_All()) {
            TechModel* tech = research.Player_GetTech(id);
            if (!tech) continue;
            for (const auto& row : costs->ResearchUpgradeData) {
                if (!row || row->Level() != tech->Level() + 1) continue;
                const bool troops = id == "Tech_Eco_Troop";
                const bool pickTroops = pick && pick->Id() == "Tech_Eco_Troop";
                const bool better =
                    !pickCost || (troops && !pickTroops) || (troops == pickTroops && row->Cost < pickCost->Cost);
                if (row->LevelReq <= Level() && row->Cost <= _player->Gold() && better) {
                    pick = tech;
                    pickCost = row.Get();
                }
            }
        }
        if (!pick) break;
        auto record = _player->Data().Get<TechProgressData>(pick->Id());
        int before = record ? record->Level : 0;
        _techPanel->SetAsset(pick->Asset(), pickCost, false);
        if (!_techPanel->CanUpgrade()) break;
        _techPanel->UpgradeCard();
        record = _player->Data().Get<TechProgressData>(pick->Id());
        if (!record || record->Level <= before) break;
        ++done;
    }
    return done;
}

// Fills the hand-over as the stage screen does when Fight is pressed: the
// army at the levels its cards have reached, the valid technologies, the
// stage.
void AutoPlayer::HandOver(const StageData_Editor& stage, const std::string& chapterId, const ArmyData_Server& stored,
                          BattleType type) {
    ResearchManager& research = *_root->GetResearchManager();
    ArmyData_Server army;
    auto copy = [&](const std::shared_ptr<CharData_Server>& slot, bool troop) -> std::shared_ptr<CharData_Server> {
        if (!slot || slot->IsEmpty()) return nullptr;
        auto c = std::make_shared<CharData_Server>(*slot);
        if (CharacterAsset* asset = CharacterAsset::LoadCharacter(c->Id); asset && !asset->_cardId.empty())
            if (auto model = CardDisplayModel::Create(asset->_cardId); model && model->Unlocked())
                c->Lvl = model->level;
        if (!troop) c->Qty = 1;
        return c;
    };
    army.Inf = copy(stored.Inf, true);
    army.Skr = copy(stored.Skr, true);
    army.Cav = copy(stored.Cav, true);
    army.Gen = copy(stored.Gen, false);
    army.Adv = copy(stored.Adv, false);

    std::vector<TechData> valid;
    GameUtils::Fill_TechData_Valid(research.Player_GetAllTechData().ToList(), valid);
    _record->SetTechData(valid, Team::Player);
    _record->SetTechData({}, Team::Enemy);
    _record->SetArmyData(ArmyData_Battle(army), Team::Player);
    _record->SetArmyData(ArmyData_Battle(stage.Army), Team::Enemy);
    _record->SetDefenderId(stage.StageId);
    _record->SetStageId(stage.StageId);
    _record->SetCampaignId(chapterId);
    _record->SetBattleType(type);
    _record->SetLimitRound(0);
    BattleEnvironment* environment = BattleEnvironment::Create(stage.EnvironmentId);
    _record->SetEnviroment(environment ? std::shared_ptr<BattleEnvironment>(std::shared_ptr<void>(), environment)
                                       : nullptr);
    _record->StageData =
        std::shared_ptr<StageData_Editor>(std::shared_ptr<void>(), const_cast<StageData_Editor*>(&stage));
}

Outcome AutoPlayer::Play(const StageData_Editor& stage, const std::string& chapterId, ChapterLog& log) {
    ChooseArmy();
    HandOver(stage, chapterId, *_player->GetArmySetup(KEYS::ARMY.ATK_1), BattleType::Campaign);
    int ownedBefore = CountOwned();
    Outcome o = Fight(_game, _record, _seed + _battles++, {}, _controller.get());
    if (!o.ended || o.faults > 0) {
        ++_failedBattles;
        std::fprintf(stderr, "%s: the battle %s\n", stage.StageId.c_str(),
                     !o.ended ? ("did not end: " + o.state).c_str() : ("logged a fault: " + o.fault).c_str());
    }
    if (o.result) {
        log.seconds.push_back(o.result->_battleTime);
        for (const RewardItemData& item : o.result->_rewardItems) {
            if (item.Id == KEYS::RESOURCE.GOLD) log.gold += item.Qty;
            if (item.Id == "Resource.Exp") log.exp += item.Qty;
        }
    }
    log.cardsWon += CountOwned() - ownedBefore;
    return o;
}

int AutoPlayer::Stars(const Outcome& o) const {
    if (!o.result || o.result->_result != ResultStatus::Win) return 0;
    return BattleBehaviour_Campaign::StarsFor(o.result->_casualtiesRateAtk);
}

// Rehearsals of a stage already won, granting nothing: the army as it is,
// then with one slot given another owned card of its kind, each in turn.
// True when some swap changes the stars.
bool AutoPlayer::TrySwaps(const StageData_Editor& stage, const std::string& chapterId) {
    auto army = _player->GetArmySetup(KEYS::ARMY.ATK_1);
    const uint64_t seed = _seed + 1'000'000 + _battles;
    HandOver(stage, chapterId, *army, BattleType::Test);
    int base = Stars(Fight(_game, _record, seed));
    std::shared_ptr<CharData_Server> ArmyData_Server::*slots[] = {&ArmyData_Server::Inf, &ArmyData_Server::Skr,
                                                                  &ArmyData_Server::Cav, &ArmyData_Server::Gen,
                                                                  &ArmyData_Server::Adv};
    for (size_t i = 0; i < _lists.size(); ++i) {
        const auto& current = (*army).*slots[i];
        for (const std::string& id : _lists[i]) {
            if (!Owns(id)) continue;
            auto other = CardDisplayModel::Create(id);
            if (!other || (current && other->charId == current->Id)) continue;
            ArmyData_Server swapped = *army;
            auto slot = std::make_shared<CharData_Server>();
            other->FillCharData(*slot);
            slot->Qty = i < 3 ? StartingUnits(slot->Id) : 1;
            swapped.*slots[i] = slot;
            HandOver(stage, chapterId, swapped, BattleType::Test);
            if (Stars(Fight(_game, _record, seed)) != base) return true;
        }
    }
    return false;
}

int AutoPlayer::Run() {
    if (!Setup()) return 1;
    std::vector<ChapterLog> logs;
    int stopChapter = 0;
    std::string stopStage;
    const auto& chapters = CampaignData::lastStageIds();
    const int chapterCount = int(chapters.size());
    const StageData_Editor* lastWon = nullptr;
    std::string lastWonChapter;
    for (int ci = 0; ci < chapterCount && stopChapter == 0; ++ci) {
        const std::string& chapterId = chapters[size_t(ci)].first;
        ChapterAsset* chapter = CampaignData::GetChapterAsset(chapterId);
        if (!chapter) {
            std::fprintf(stderr, "campaign-run: no chapter '%s'\n", chapterId.c_str());
            return 1;
        }
        ChapterLog log;
        log.id = chapterId;
        log.stages = int(chapter->Stages().size());
        for (size_t si = 0; si < chapter->Stages().size() && stopChapter == 0; ++si) {
            const StageData_Editor* stage = chapter->Stages()[si].Get();
            if (!stage) continue;
            int battles = 0;
            bool won = false;
            while (!won && battles < kGiveUpBattles) {
                // A chapter opens at a player level: replay a won stage for experience.
                bool farm = Level() < chapter->LevelRequired();
                if (farm && !lastWon) break;
                const StageData_Editor& target = farm ? *lastWon : *stage;
                const std::string& targetChapter = farm ? lastWonChapter : chapterId;
                Outcome o = Play(target, targetChapter, log);
                ++battles;
                bool win = o.result && o.result->_result == ResultStatus::Win;
                if (!farm) won = win;
                int upgraded = UpgradeAll(log);
                // A loss with nothing to improve: earn something on the last stage won first.
                if (!farm && !win && upgraded == 0 && lastWon && battles < kGiveUpBattles) {
                    Play(*lastWon, lastWonChapter, log);
                    ++battles;
                    UpgradeAll(log);
                }
            }
            int replays = std::max(0, battles - 1);
            if (_settings.verbose) {
                auto army = _player->GetArmySetup(KEYS::ARMY.ATK_1);
                std::string cards;
                for (const ICharData* slot :
                     {army->Infantry(), army->Skirmisher(), army->Cavalry(), army->General(), army->Advisor()})
                    if (slot && !slot->IsEmpty())
                        cards += fmt::format(" {} x{} L{}", slot->CharId(), slot->Quantity(), slot->Level());
                std::fprintf(stderr, "%s: %s after %d battle(s); level %d, gold %d;%s\n", stage->StageId.c_str(),
                             won ? "won" : "lost", battles, Level(), _player->Gold(), cards.c_str());
            }
            log.replays += replays;
            log.worstReplays = std::max(log.worstReplays, replays);
            if (!won) {
                stopChapter = ci + 1;
                stopStage = stage->StageId;
                break;
            }
            ++log.cleared;
            lastWon = stage;
            lastWonChapter = chapterId;
            if (si + 1 == chapter->Stages().size() && _settings.swaps) log.swapMatters = TrySwaps(*stage, chapterId);
        }
        logs.push_back(log);
        std::fflush(stdout);
    }
    return Report(logs, stopChapter, stopStage);
}

int AutoPlayer::Report(const std::vector<ChapterLog>& logs, int stopChapter, const std::string& stopStage) {
    std::printf(
        "| chapter | stages won | replays | most replays of a stage | median battle (s) | longest (s) | "
        "gold | experience | cards won | upgrades | research |\n");
    std::printf("|---|---|---|---|---|---|---|---|---|---|---|\n");
    std::vector<double> all;
    int swapChapters = 0, stages = 0, cleared = 0, worst = 0;
    for (const ChapterLog& l : logs) {
        all.insert(all.end(), l.seconds.begin(), l.seconds.end());
        double longest = l.seconds.empty() ? 0 : *std::max_element(l.seconds.begin(), l.seconds.end());
        std::printf("| %s | %d/%d | %d | %d | %.0f | %.0f | %d | %d | %d | %d | %d |\n", l.id.c_str(), l.cleared,
                    l.stages, l.replays, l.worstReplays, Median(l.seconds), longest, l.gold, l.exp, l.cardsWon,
                    l.upgrades, l.research);
        swapChapters += l.swapMatters ? 1 : 0;
        stages += l.stages;
        cleared += l.cleared;
        worst = std::max(worst, l.worstReplays);
    }
    int cards = 0, owned = 0;
    std::string missing;
    for (const auto& list : _lists)
        for (const std::string& id : list) {
            ++cards;
            if (Owns(id))
                ++owned;
            else
                missing += (missing.empty() ? "" : ", ") + id;
        }
    std::printf("player level %d, gold %d, %zu battles, median %.0f s\n", Level(), _player->Gold(), all.size(),
                Median(all));
    if (stopChapter) std::printf("stopped at %s\n", stopStage.c_str());

    int passed = 0, failed = 0;
    auto check = [&passed, &failed](bool ok, const std::string& what) {
        std::printf("%s: %s\n", ok ? "pass" : "FAIL", what.c_str());
        (ok ? passed : failed) += 1;
    };
    check(_failedBattles == 0, fmt::format("every battle ends without a fault ({} did not)", _failedBattles));
    if (!_settings.upgrades) {
        check(stopChapter > 0 && stopChapter <= kStoppedBy,
              fmt::format("an army never upgraded is stopped by chapter {} ({})", kStoppedBy,
                          stopChapter ? "stopped in chapter " + std::to_string(stopChapter) : "never stopped"));
    } else {
        check(stopChapter == 0 && cleared == stages, fmt::format("every stage is won ({}/{})", cleared, stages));
        check(!logs.empty() && logs[0].replays == 0,
              fmt::format("chapter 1 needs no replays ({})", logs.empty() ? 0 : logs[0].replays));
        check(worst <= kAllowedReplays,
              fmt::format("no stage needs more than {} replays (the most: {})", kAllowedReplays, worst));
        check(missing.empty(), fmt::format("every card is won on the way ({} of {}{})", owned, cards,
                                           missing.empty() ? "" : "; missing " + missing));
        check(Median(all) <= kMedianSecondsAllowed,
              fmt::format("the median battle lasts at most {:.0f} s ({:.0f} s)", kMedianSecondsAllowed, Median(all)));
        if (_settings.swaps)
            check(2 * swapChapters >= int(logs.size()),
                  fmt::format("one card swapped changes the stars in at least half the chapters ({} of {})",
                              swapChapters, logs.size()));
    }
    std::printf("checks: %d passed, %d failed\n", passed, failed);
    return failed > 0 ? 1 : 0;
}

int RunCampaign(CommandContext& c) {
    Settings settings;
    for (const std::string& a : c.args) {
        if (a == "no-upgrades") {
            settings.upgrades = false;
        } else if (a == "stages") {
            settings.verbose = true;
        } else if (a == "fixed-army") {
            settings.swaps = false;
        } else {
            std::fprintf(stderr, "campaign-run: unknown word '%s'\n", a.c_str());
            return 2;
        }
    }
    AutoPlayer player(*c.game, settings, c.seed);
    return player.Run();
}

CommandRegistrar campaignCommand({"campaign-run", "campaign-run [no-upgrades] [fixed-army] [stages]",
                                  "an automatic player goes through the campaign from a new game and judges it", 0, 3,
                                  RunCampaign, false});

}  // namespace
}  // namespace vellmark::dev
