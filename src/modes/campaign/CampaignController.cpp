/*
 * Runs the campaign map scene, from loading its assets to handing a chosen stage to the stage-info
 * scene. LoadingRoutine waits for the campaign bundle and the layer, then tells the layer which
 * chapter to open. LoadChapter builds that chapter's map and connects its node events to the
 * preview card and to OnStageSelected. A stage that may be played has its battle data written to
 * BattleDataManager before the scene changes, and its chapter is remembered for the next visit.
 */
#include "modes/campaign/CampaignController.h"

#include "data/battle/BattleDataManager.h"
#include "data/campaign/CampaignData.h"
#include "data/campaign/StageNodeData.h"
#include "data/catalogue/DesignCheckPoint.h"
#include "data/models/CampaignModels.h"
#include "data/player/Player.h"
#include "data/root/DataManagement.h"
#include "economy/bonus/TaxCollector.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Resources.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "foundation/ui/Toast.h"
#include "modes/campaign/CampaignLayer.h"
#include "modes/campaign/ChapterMap.h"
#include "modes/campaign/StageNavigation.h"
#include "modes/campaign/StageNode.h"
#include "scenes/LoadingEffect.h"
#include "scenes/hud/MainHud.h"

namespace {
// Shown for both refusals in OnStageSelected: a tutorial stage already won and a stage still
// locked.
constexpr const char* kLockedPhrase = "common.liberated";

/// A hand-over entry that refers to an asset the bundle keeps alive.
template <class T>
std::shared_ptr<T> Borrowed(T* asset) {
    // The empty deleter means that dropping the last pointer frees nothing, so the asset must
    // outlive every holder. A null asset gives an empty pointer.
    return asset ? std::shared_ptr<T>(asset, [](T*) {}) : nullptr;
}
}  // namespace

void CampaignController::Describe(engine::Fields<CampaignController>& f) {
    f.Base<BaseController>();
    f.Add("campaignNode", &CampaignController::campaignNode);
    f.Add("popupStageRef", &CampaignController::popupStageRef);
    f.Add("popupStageTutorialRef", &CampaignController::popupStageTutorialRef);
    f.Add("_navigationStage", &CampaignController::_navigationStage);
    f.Add("_stagePreviewCard", &CampaignController::_stagePreviewCard);
}

namespace {
/// The component of the referred object that is an I (the reference names
/// the object; the helpers are implemented a layer above).
template <class I>
I* Implementation(engine::Component* named) {
    // The named component may itself implement the interface; otherwise another component on the
    // same object is looked for. The result is null if neither does, so callers check it.
    if (!named) return nullptr;
    if (auto* direct = dynamic_cast<I*>(named)) return direct;
    return named->GetObject()->GetComponent<I>();
}
}  // namespace

IStageNavigation* CampaignController::NavigationStage() const {
    return Implementation<IStageNavigation>(_navigationStage.Get());
}

IStagePreviewCard* CampaignController::StagePreviewCard() const {
    return Implementation<IStagePreviewCard>(_stagePreviewCard.Get());
}

CampaignLayer* CampaignController::Layer() const { return _campaignLayer.Get(); }
ChapterMap* CampaignController::GetChapterMap() const { return _chapterMap.Get(); }

void CampaignController::OnAwake(const BundlePtr& bundle) {
    SetPreferredLayerType<CampaignLayer>();
    // The bundle is read by position: a chapter id string first, then a bool for scrolling. With
    // fewer than two parts it is ignored, and a part of another type leaves its field unchanged,
    // because the pointer form of any_cast returns null instead of throwing.
    if (bundle)
        if (const auto* parts = bundle->As<std::vector<std::any>>(); parts && parts->size() >= 2) {
            if (const auto* id = std::any_cast<std::string>(&(*parts)[0])) _preferredChapterId = *id;
            if (const auto* scroll = std::any_cast<bool>(&(*parts)[1])) _checkToScrollNext = *scroll;
        }
    useGestureInput = true;
    _dataManagement = DataManagement::Instance();
    StartRoutine(LoadingRoutine());
}

void CampaignController::OnPreferredLayerLoaded(::Layer* layer) {
    // LoadingRoutine polls this reference, so setting it is what lets loading go on.
    _campaignLayer = dynamic_cast<CampaignLayer*>(layer);
    if (CampaignLayer* l = _campaignLayer.Get()) l->TwinkleChapter(false);
}

void CampaignController::OnStart() {
    if (PlayerLevel::TaxCollector* collector = PlayerLevel::TaxCollector::Instance()) collector->RefreshLevel();
    if (MainHud* hud = MainHud::Default()) {
        // The map's set without the star bar: the map gives it no count (the
        // chapter's stars show on its nodes and in the chapter list), so a
        // window closing over the map hands back the HUD the map opened with.
        hud->NormalFlag = MainHudDisplayFlag(int32_t(MainHudDisplayFlag::ShowCampaign) &
                                             ~int32_t(MainHudDisplayFlag::Slider_Campaign));
        hud->PopupFlag = MainHudDisplayFlag::ShowAllBar;
    }
}

void CampaignController::OnBackScene() { LoadScene(SceneType::City, true, nullptr); }

// Without a player or a saved value the default chapter is used. The result can still be null when
// the default is missing too, and LoadingRoutine checks for that.
ChapterAsset* CampaignController::ChapterToOpen() {
    Player* player = Player::Default();
    const std::string saved = player ? player->GetString("String.LastCampaignFocus", kDefaultChapter) : kDefaultChapter;
    if (ChapterAsset* asset = CampaignData::GetChapterAsset(saved)) return asset;
    engine::log::Warn("campaign", "the saved chapter '{}' does not exist; opening '{}'", saved, kDefaultChapter);
    return CampaignData::GetChapterAsset(kDefaultChapter);
}

engine::Routine CampaignController::LoadingRoutine() {
    // The battlefields may ship as a bundle of their own; without one they
    // are found among the shipped environments when a stage is chosen.
    if (!engine::Resources::List(CampaignData::EnvironmentCache().Folder() + "/").empty())
        CampaignData::EnvironmentCache().Load();
    // The bundle and the layer may arrive in either order, so both are polled every 0.1 seconds.
    // The layer is used without a check after the loop.
    CampaignData::CampaignCache().Load();
    while (!CampaignData::CampaignCache().Bundle() || !_campaignLayer) co_await engine::WaitSeconds(0.1);
    ChapterAsset* chapter = ChapterToOpen();
    _preferredChapterAsset = chapter;
    if (chapter)
        _campaignLayer->OnChapterSelected(chapter);
    else
        engine::log::Error("campaign", "the campaign has no chapter '{}'", kDefaultChapter);
    // The cover is lifted even when no chapter was found, so the player is not left behind it.
    if (LoadingEffect* cover = LoadingEffect::Default()) cover->FadeOut(nullptr);
}

// The old map is destroyed and both references cleared before anything can fail, so a null or
// broken chapter leaves no map rather than a stale one. Passing null therefore just unloads.
void CampaignController::LoadChapter(ChapterAsset* chapterAsset) {
    if (engine::Object* old = _chapterObj.Get()) engine::Object::Destroy(old);
    _chapterObj = nullptr;
    _chapterMap = nullptr;
    if (!chapterAsset) return;

    engine::Ref<engine::Template> tmpl =
        CampaignData::CampaignCache().Find<engine::Template>(chapterAsset->chapterBundleName);
    engine::Object* made = tmpl ? engine::Instantiate(tmpl, campaignNode.Get()) : nullptr;
    ChapterMap_Campaign* map = made ? made->GetComponent<ChapterMap_Campaign>() : nullptr;
    // This covers both a missing template and one without a ChapterMap_Campaign; in the second
    // case the object already made has to be destroyed again.
    if (!map) {
        engine::log::Error("campaign", "chapter '{}' has no map '{}'", chapterAsset->ChapterId(),
                           chapterAsset->chapterBundleName);
        if (made) engine::Object::Destroy(made);
        return;
    }
    // The listeners are attached before SetData fills the map, so events raised while it is being
    // filled are heard too.
    map->SetStageNodeFocusedListener([this](StageNode* node) { OnStageFocused(node); }, this);
    map->SetStageNodeSelectedListener([this](StageNode* node) { OnStageSelected(node); }, this);
    map->SetStageNodePreviewListener([this](StageNode* node, glm::vec3 at) { OnStagePreview(node, at); }, this);

    _chapterObj = made;
    _currentChapterAsset = chapterAsset;
    map->SetData(chapterAsset->ChapterId(), chapterAsset);
    if (IStageNavigation* navigation = NavigationStage())
        navigation->SetChapter(map);
    else
        engine::log::Error("campaign", "the campaign map has no stage navigation");

    made->GetTransform()->SetLocalScale({1, 1, 1});
    made->GetTransform()->SetLocalPosition({0, 0, 0});
    // Set only once the map has its data and navigation; until then GetChapterMap returns null.
    _chapterMap = map;

    // Each checkpoint is set only if it is not there yet, so reopening a chapter does not set it
    // again. The start needs a chapter not yet completed, the end a score above zero on the last
    // stage.
    const ChapterModel model(chapterAsset->ChapterId());
    const CheckPoint_Campaign flag = DesignCheckPoint::ChapterId_2_CheckPoint(chapterAsset->ChapterId());
    if (!model.Completed() && !DesignCheckPoint::HasCheckPoint_Campaign_Start(flag))
        DesignCheckPoint::SetCheckPoint_Campaign_Start(flag);
    // The null test comes first, as a chapter may have no last stage.
    if (const StageModel* last = model.LastStage();
        last && last->Score() > 0 && !DesignCheckPoint::HasCheckPoint_Campaign_End(flag))
        DesignCheckPoint::SetCheckPoint_Campaign_End(flag);

    StartRoutine(FocusRoutine());
}

// The navigation is looked up after the wait, not before, so the check holds at the moment of use.
engine::Routine CampaignController::FocusRoutine() {
    co_await engine::WaitSeconds(0.15);
    if (IStageNavigation* navigation = NavigationStage()) navigation->FocusNow(0);
}

// The army is built as an object of its own from the stage's data, and item and card rewards go
// into separate lists. A node without stage data gives a preview with no army or rewards set here.
// The score is zero whatever stars the node has.
StageNodeData CampaignController::MakePreviewData(const StageNode& stageNode) {
    StageNodeData data;
    if (StageData_Editor* stage = stageNode.StageData()) {
        data._armyData = std::make_shared<ArmyData_Battle>(stage->Army);
        for (const auto& reward : stage->Reward) data._rewardItems.emplace_back(reward);
        for (const auto& reward : stage->CardReward) data._rewardCards.emplace_back(reward);
    }
    data._score = 0;
    return data;
}

// There is no check for a locked stage here, so locked stages can be previewed as well.
void CampaignController::OnStagePreview(StageNode* stageNode, glm::vec3 position) {
    if (!stageNode) return;
    if (IStagePreviewCard* card = StagePreviewCard()) card->SetupPreviewCard(MakePreviewData(*stageNode), position);
}

// A tutorial stage can be entered only while it has no stars: with 0 it goes on to the checks
// below, with 1 or more it shows the message and stops.
void CampaignController::OnStageSelected(StageNode* stageNode) {
    if (!stageNode) return;
    if (stageNode->IsTutorial() && stageNode->StarCount() > 0) {
        Qirv::Toast::Toast::Message(kLockedPhrase);
        return;
    }
    StageData_Editor* stage = stageNode->StageData();
    // A node without stage data fights an empty army.
    ArmyData_Battle enemy = stage ? ArmyData_Battle(stage->Army) : ArmyData_Battle();
    BattleEnvironment* environment = nullptr;
    if (stage) {
        // The environment bundle is searched first and the loose assets second. If both miss, the
        // environment stays null and an empty pointer is handed over.
        environment = CampaignData::EnvironmentCache().Find<BattleEnvironment>(stage->EnvironmentId).Get();
        // The battlefields also ship outside any bundle.
        if (!environment)
            environment = engine::Resources::Load<BattleEnvironment>("Environments/" + stage->EnvironmentId).Get();
    }

    BattleDataManager* handOver = BattleDataManager::Instance();
    // The hand-over object is shared between battles, so the enemy's tech is emptied here. This
    // comes before the lock check, so it happens even when the stage is then refused.
    if (handOver) handOver->SetTechData({}, Team::Enemy);

    if (!stageNode->Unlocked()) {
        Qirv::Toast::Toast::Message(kLockedPhrase);
        return;
    }
    // Everything is written before LoadScene below, so the next scene finds it complete. The stage
    // id is stored twice, as the defender and as the stage.
    if (handOver) {
        handOver->SetEnviroment(Borrowed(environment));
        handOver->SetArmyData(enemy, Team::Enemy);
        handOver->SetDefenderId(stageNode->StageId());
        handOver->SetBattleType(BattleType::Campaign);
        handOver->SetCampaignId(stageNode->ChapterId());
        handOver->SetStageId(stageNode->StageId());
        handOver->StageData = Borrowed(stage);
    }
    // ChapterToOpen reads the chapter back under the same key, so the two strings must stay equal
    // for the map to reopen on this chapter.
    if (Player* player = Player::Default()) {
        player->SetString("String.LastCampaignFocus", stageNode->ChapterId());
        player->SetString("String.LastStageFocus", stageNode->StageId());
    }
    LoadScene(SceneType::StageInfo, true, nullptr);
}
