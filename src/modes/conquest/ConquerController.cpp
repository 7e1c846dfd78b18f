/*
 * Runs the conquest map scene on top of a ConquerManager that it shares with its layer. On start
 * and on each reset the manager is refreshed first, then the layer redraws, then LoadChapter
 * builds the map for the refreshed environment id. The map reports chosen and previewed nodes
 * through listeners, and both handlers look the node's record up in the manager by stage id. A
 * playable stage is written into BattleDataManager before the scene changes, because the bundle
 * itself carries just the type and the troop size.
 */
#include "modes/conquest/ConquerController.h"

#include "data/army/ArmyData_Battle.h"
#include "data/assets/StageData_Editor.h"
#include "data/battle/BattleDataManager.h"
#include "data/campaign/StageNodeData.h"
#include "data/root/DataManagement.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Resources.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "foundation/ui/Toast.h"
#include "modes/battle/Bundle_StageInfo.h"
#include "modes/campaign/StageNavigation.h"
#include "modes/campaign/StageNode.h"
#include "modes/conquest/ChapterMap_Conquer.h"
#include "modes/conquest/ConquerAsset.h"
#include "modes/conquest/ConquerLayer.h"
#include "modes/conquest/ConquerManager.h"
#include "scenes/LoadingEffect.h"
#include "scenes/hud/MainHud.h"

namespace {
// Finds an interface through a component reference: the named component itself when it implements
// I, otherwise a component of the same object that does. An unset reference gives null, so callers
// test the result.
template <class I>
I* Implementation(engine::Component* named) {
    if (!named) return nullptr;
    if (auto* direct = dynamic_cast<I*>(named)) return direct;
    return named->GetObject()->GetComponent<I>();
}

/// The record behind a node, or null when the conquest has none for it.
std::shared_ptr<ConquerProgressData> RecordOf(const StageNode& node, ConquerManager* manager) {
    // The shared pointer returned below keeps the record alive even if a later RefreshData clears
    // the models. A node without a model and a model without a record both end as null.
    ConquerModel* model = manager ? manager->GetModel(node.StageId()) : nullptr;
    return model ? model->Progress() : nullptr;
}

void OpenCover() {
    if (LoadingEffect* cover = LoadingEffect::Default()) cover->FadeOut(nullptr);
}
}  // namespace

void ConquerController::Describe(engine::Fields<ConquerController>& f) {
    f.Base<BaseController>().Name("ConquerController");
    f.Add("_popupStageRef", &ConquerController::_popupStageRef);
    f.Add("_mapNode", &ConquerController::_mapNode).Required();
    f.Add("_navigationStage", &ConquerController::_navigationStage);
    f.Add("_stagePreviewCard", &ConquerController::_stagePreviewCard);
}

IStageNavigation* ConquerController::NavigationStage() const {
    return Implementation<IStageNavigation>(_navigationStage.Get());
}

IStagePreviewCard* ConquerController::StagePreviewCard() const {
    return Implementation<IStagePreviewCard>(_stagePreviewCard.Get());
}

void ConquerController::OnAwake(const BundlePtr& bundle) {
    (void)bundle;
    SetPreferredLayerType<ConquerLayer>();
    useGestureInput = true;
    DataManagement* root = DataManagement::Instance();
    std::shared_ptr<ConquerManager> manager =
        root ? root->GetManager<ConquerManager>(ManagerSlot::ConquerManager) : nullptr;
    if (!manager) {
        // Opened without the game's data root (a test scene): a state of its own.
        manager = std::make_shared<ConquerManager>();
        engine::log::Warn("conquest", "no conquest state in the data root; using an empty one");
    }
    // Taken before the move below, which empties `manager`. _managerHold then shares ownership, so
    // the raw pointer stays valid and non-null for the controller's life, also for a manager
    // created just above.
    _conquerManager = manager.get();
    _managerHold = std::move(manager);
}

// `::Layer` is spelled with its scope because the member function Layer() hides the class name
// here. A layer of another type gives null, which the users of _conquerLayer check.
void ConquerController::OnPreferredLayerLoaded(::Layer* layer) { _conquerLayer = dynamic_cast<ConquerLayer*>(layer); }

void ConquerController::OnStart() {
    if (MainHud* hud = MainHud::Default()) {
        hud->NormalFlag = MainHudDisplayFlag::Bar_Gold | MainHudDisplayFlag::Bar_Diamond |
                          MainHudDisplayFlag::Bar_Level | MainHudDisplayFlag::Btn_BackToCity;
        // While a pop-up is open, the level bar and the way back to the city are left out.
        hud->PopupFlag = MainHudDisplayFlag::Bar_Gold | MainHudDisplayFlag::Bar_Diamond;
    }
    // HasInitData asks the player's data and not the models, so it gives a true answer before the
    // first RefreshData.
    if (_conquerManager->HasInitData())
        OpenCover();
    else
        ResetConquer([] { OpenCover(); });
    _conquerManager->RefreshData();
    if (ConquerLayer* layer = _conquerLayer.Get()) layer->RefreshUI();
    LoadChapter(_conquerManager->EnviromentId());
}

void ConquerController::ResetConquer(std::function<void()> callback) {
    // The order matters: RefreshUI and LoadChapter both read what RefreshData has just rebuilt.
    // The callback comes last, so a cover opened by it reveals the new map.
    _conquerManager->RefreshData();
    if (ConquerLayer* layer = _conquerLayer.Get()) layer->RefreshUI();
    LoadChapter(_conquerManager->EnviromentId());
    if (callback) callback();
}

void ConquerController::OnBackScene() { LoadScene(SceneType::City, true, nullptr); }

// Takes the part between the first and second dot as the map's name. For
// "Environment.Forest.Default" the first dot is at 11, the rest is "Forest.Default", and the
// second cut leaves "Forest", so "Asset.Conquer.Forest" is loaded. An id without any dot, such as
// the empty one of a conquest without records, returns before anything is destroyed or logged.
void ConquerController::LoadChapter(const std::string& environmentId) {
    const size_t dot = environmentId.find('.');
    if (dot == std::string::npos) return;
    std::string name = environmentId.substr(dot + 1);
    name = name.substr(0, name.find('.'));

    if (engine::Object* old = _chapterObj.Get()) engine::Object::Destroy(old);
    if (engine::Object* old = _mapObj.Get()) engine::Object::Destroy(old);
    // Cleared before the load, so that after a failed one the accessors give null and not an
    // object that is being destroyed.
    _chapterObj = nullptr;
    _mapObj = nullptr;
    _chapterMap = nullptr;

    ConquerAsset* asset = name.empty() ? nullptr : engine::Resources::Load<ConquerAsset>(ASSET_CONQUER + name).Get();
    // The chapter template is indispensable; a missing map template merely leaves `art` null
    // further down.
    if (!asset || !asset->ChapterRef()) {
        engine::log::Error("conquest", "there is no conquest map '{}{}' for '{}'", ASSET_CONQUER, name, environmentId);
        return;
    }
    engine::Object* chapter = engine::Instantiate(asset->ChapterRef(), _mapNode.Get(), true);
    engine::Object* art = asset->MapRef() ? engine::Instantiate(asset->MapRef()) : nullptr;
    ChapterMap_Conquer* map = chapter ? chapter->GetComponent<ChapterMap_Conquer>() : nullptr;
    // Stored before the check for the map component, so the next LoadChapter can destroy both
    // objects even when this one stops below.
    _chapterObj = chapter;
    _mapObj = art;
    if (!map) {
        engine::log::Error("conquest", "the conquest map '{}{}' has no stage map", ASSET_CONQUER, name);
        return;
    }
    _chapterMap = map;
    // The manager, the listeners and the art are all in place before SetData, and the navigation
    // receives the map last, once it is filled. The listeners capture a plain `this`, so they may
    // be called only while the controller lives.
    map->SetManager(_conquerManager);
    map->SetStageNodeSelectedListener([this](StageNode* node) { OnStageSelected(node); }, this);
    map->SetStageNodePreviewListener([this](StageNode* node, glm::vec3 at) { OnStagePreview(node, at); }, this);
    map->SetMap(art);
    map->SetData("");
    if (IStageNavigation* navigation = NavigationStage()) navigation->SetChapter(map);
}

// Sorts a chosen node into four cases: without a record nothing happens, a score above 0 reports
// the stage as liberated, a locked stage shows the red requirement message, and what remains goes
// to the stage-info scene.
void ConquerController::OnStageSelected(StageNode* stageNode) {
    if (!stageNode) return;
    const std::string chapterId = stageNode->ChapterId();
    const std::string stageId = stageNode->StageId();
    const bool unlocked = stageNode->Unlocked();
    // A node the conquest holds no record for is not a stage to fight.
    std::shared_ptr<ConquerProgressData> record = RecordOf(*stageNode, _conquerManager);
    if (!record) return;
    // A copy, so the hand-over does not replace the army object in the player's record. A record
    // without an army gives an empty one.
    ArmyData_Battle enemy = record->EnemyArmy ? ArmyData_Battle(*record->EnemyArmy) : ArmyData_Battle();
    BattleEnvironment* environment = BattleEnvironment::Create(record->EnvironmentId);
    // Tested before the lock, so a stage with a score of 1 that is still locked reads as
    // liberated, not as locked.
    if (record->Score > 0) {
        Qirv::Toast::Toast::Message("common.liberated");
        return;
    }
    BattleDataManager* handOver = BattleDataManager::Instance();
    if (handOver) handOver->SetTechData({}, Team::Enemy);
    if (!unlocked) {
        Qirv::Toast::Toast::Show("popup.stage.req_complete", Qirv::Toast::Toast::kRed, {});
        return;
    }
    auto info = std::make_shared<Bundle_StageInfo_Conquer>();
    info->_type = StageInfoType::Conquer;
    info->_initCharSize = record->TroopSize;
    // The environment is wrapped with the aliasing constructor and an empty owner: the pointer can
    // be used, but its use count is 0 and dropping it deletes nothing.
    if (handOver) {
        // Battlefields are assets that live for the whole run; the record only borrows one.
        handOver->SetEnviroment(environment ? std::shared_ptr<BattleEnvironment>(std::shared_ptr<void>(), environment)
                                            : nullptr);
        handOver->SetHintRef(nullptr);
        handOver->SetArmyData(enemy, Team::Enemy);
        handOver->SetDefenderId(stageId);
        handOver->SetCampaignId(chapterId);
        handOver->SetBattleType(BattleType::Conquer);
        handOver->SetStageId(stageId);
    }
    LoadScene(SceneType::StageInfo, true, std::make_shared<BundleData>(info));
}

// Builds the data from a new army object and copied reward values, skipping null rewards. A node
// without a record gives an empty preview.
StageNodeData ConquerController::MakePreviewData(const StageNode& stageNode, ConquerManager* manager) {
    StageNodeData data;
    if (std::shared_ptr<ConquerProgressData> record = RecordOf(stageNode, manager)) {
        if (record->EnemyArmy) data._armyData = std::make_shared<ArmyData_Battle>(*record->EnemyArmy);
        for (const auto& reward : record->Rewards())
            if (reward) data._rewardItems.push_back(*reward);
    }
    data._score = 0;
    return data;
}

void ConquerController::OnStagePreview(StageNode* stageNode, glm::vec3 position) {
    // The record is checked here first, so a node without one leaves the card as it was and does
    // not show an empty preview.
    if (!stageNode || !RecordOf(*stageNode, _conquerManager)) return;
    if (IStagePreviewCard* card = StagePreviewCard())
        card->SetupPreviewCard(MakePreviewData(*stageNode, _conquerManager), position);
}
