/*
 * Prepares the two pre-battle scenes and decides where they lead. On awake a controller fetches
 * the shared battle data, sets the player's side on the preview and hands the card bar to its
 * layer; the stage-info one also settles the troop size. On start it reads the kind of battle,
 * which picks the music and, for the stage-info scene, the battle scene and the way back. Until
 * then _battleType is Campaign, so StartBattle and OnBackScene count on OnStart having run. A
 * missing manager, layer, preview or bar is passed over.
 */
#include "modes/stageinfo/StageInfoController.h"

#include <any>
#include <cmath>
#include <vector>

#include "data/assets/StageData_Editor.h"
#include "data/battle/BattleDataManager.h"
#include "data/campaign/CampaignData.h"
#include "data/economy/ResearchManager.h"
#include "data/root/DataManagement.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "foundation/sound/SoundManager.h"
#include "modes/battle/Bundle_StageInfo.h"
#include "modes/stageinfo/BattlePreview.h"
#include "modes/stageinfo/StageInfoLayer.h"
#include "modes/stageinfo/StageInfo_CardBar.h"
#include "scenes/LoadingEffect.h"

// A value of 1 gives 4; 2.5 rounds to 2 and gives 6, while 3.5 rounds to 4 and gives 10.
int StageInfoTroopSize(float researchValue) {
    // nearbyint rounds in the default mode: to nearest, a half to even.
    return 2 * int(std::nearbyint(researchValue)) + 2;
}

namespace {
// The field of a stage: its environment asset, from the environment
// bundle when that is loaded, else from the shipped environments.
BattleEnvironment* FindEnvironment(const std::string& id) {
    // A stage without an environment id has no field, and OnStart then leaves the background
    // alone.
    if (id.empty()) return nullptr;
    if (auto found = CampaignData::EnvironmentCache().Find<BattleEnvironment>(id)) return found.Get();
    return BattleEnvironment::Create(id);
}

// Only an arena battle gets the arena music; every other kind shares the campaign's.
void PlayMusic(BattleType type, const engine::Ref<Qirv::Sound::AudioAsset>& arena,
               const engine::Ref<Qirv::Sound::AudioAsset>& campaign) {
    Qirv::Sound::SoundManager::BGM_Play((type == BattleType::Arena ? arena : campaign).Get(), true);
}
}  // namespace

void StageInfoController::Describe(engine::Fields<StageInfoController>& f) {
    f.Base<BaseController>();
    f.Add("_battle", &StageInfoController::_battle);
    f.Add("_cardBar", &StageInfoController::_cardBar);
    f.Add("_stageInfoLayer_Conquer", &StageInfoController::_stageInfoLayer_Conquer);
    f.Add("_musicBGCampaign", &StageInfoController::_musicBGCampaign);
    f.Add("_musicBGArena", &StageInfoController::_musicBGArena);
    f.Add("_backScene", &StageInfoController::_backScene);
}

BattlePreview* StageInfoController::Battle() const { return _battle.Get(); }
StageInfo_CardBar* StageInfoController::CardBar() const { return _cardBar.Get(); }
StageInfoLayer* StageInfoController::GetLayer() const { return _stageInfoLayer_Conquer.Get(); }

// The scene is written only when the answer is true, so a caller must test the result before
// reading it. Training has a scene to itself, and the six other kinds listed share BattleArena.
bool StageInfoController::BattleSceneOf(BattleType type, SceneType& scene) {
    switch (type) {
        case BattleType::Training:
            scene = SceneType::BattleTraining;
            return true;
        case BattleType::Campaign:
        case BattleType::Arena:
        case BattleType::Event:
        case BattleType::Conquer:
        case BattleType::ClanBoss:
        case BattleType::KingChallenge:
            scene = SceneType::BattleArena;
            return true;
        default:
            return false;
    }
}

void StageInfoController::StartBattle() {
    SceneType scene;
    if (BattleSceneOf(_battleType, scene)) LoadScene(scene, true, nullptr);
}

void StageInfoController::OnAwake(const BundlePtr& bundle) {
    SetPreferredLayerType<StageInfoLayer>();
    _dataMan = DataManagement::Instance();
    _battleDataMan = _dataMan ? _dataMan->GetBattleDataManager() : nullptr;

    StageInfoLayer* layer = _stageInfoLayer_Conquer.Get();
    // The layer is off while its settings are worked out; whichever branch applies below switches
    // it on again.
    if (layer) layer->GetObject()->SetActive(false);

    // A conquest stage brings its troop size and forbidden troop in the
    // bundle; the campaign and the retry come without one, and the troop
    // size comes from the player's research.
    std::shared_ptr<Bundle_StageInfo_Conquer> conquest;
    // The bundle may hold its pointer as the base type or as the conquest type, which are two
    // distinct types, so both are tried. A bundle of another kind is logged and then treated as if
    // none had come.
    if (bundle && bundle->Object().has_value()) {
        std::shared_ptr<Bundle_StageInfo> info;
        if (const auto* any = bundle->As<std::shared_ptr<Bundle_StageInfo>>())
            info = *any;
        else if (const auto* c = bundle->As<std::shared_ptr<Bundle_StageInfo_Conquer>>())
            info = *c;
        else
            engine::log::Error("stageinfo", "the stage-info screen was handed a bundle of another kind");
        // The cast has the last word: if the object is not a Bundle_StageInfo_Conquer, conquest
        // stays null and the research decides the size.
        if (info && info->_type == StageInfoType::Conquer)
            conquest = std::dynamic_pointer_cast<Bundle_StageInfo_Conquer>(info);
    }
    if (conquest) {
        if (layer) {
            layer->SetInitCharSize(conquest->_initCharSize);
            layer->GetObject()->SetActive(true);
            layer->SetFobbidenTroop(conquest->_fobiddenTroop);
        }
    } else if (layer) {
        layer->GetObject()->SetActive(true);
        // Without a research manager or the tech this 1 stands, and the troop size is 4.
        float value = 1;
        if (const auto& research = _dataMan ? _dataMan->GetResearchManager() : nullptr) {
            // The levels are refreshed first: the stored model may still
            // carry the level of an earlier read.
            research->Player_GetAllTechData();
            if (TechModel* tech = research->Player_GetTech("Tech_Eco_Troop")) value = tech->Value();
        }
        layer->SetInitCharSize(StageInfoTroopSize(value));
    }

    if (BattlePreview* preview = _battle.Get()) preview->SetPlayerSide(BattleSide::Left);
    if (layer) layer->SetCardBar(_cardBar.Get());
}

void StageInfoController::OnStart() {
    if (_battleDataMan) _battleType = _battleDataMan->GetBattleType();
    PlayMusic(_battleType, _musicBGArena, _musicBGCampaign);
    if (LoadingEffect* cover = LoadingEffect::Default()) cover->FadeOut(nullptr);

    // The stage's own environment goes first, and the one held by the battle data is used only
    // when there is no stage. A stage with an empty id leaves env null and does not fall back to
    // the battle data.
    env = nullptr;
    if (_battleDataMan) {
        if (const auto& stage = _battleDataMan->StageData)
            env = FindEnvironment(stage->EnvironmentId);
        else
            env = _battleDataMan->Enviroment().get();
    }
    if (env)
        if (BattlePreview* preview = _battle.Get()) preview->SetBackground(env->Background());
}

// A scene named in _backScene wins and is loaded straight through the world, with no bundle; only
// an empty name lets the kind of battle decide.
void StageInfoController::OnBackScene() {
    if (!_backScene.empty()) {
        engine::World::Current().LoadScene(_backScene);
        return;
    }
    switch (_battleType) {
        case BattleType::Campaign: {
            std::string chapter = _battleDataMan ? _battleDataMan->CampaignId() : std::string();
            // The campaign gets a std::string and a bool inside std::any values, so the reader
            // must take them in this order and by exactly these types. Without battle data the
            // chapter is an empty string.
            LoadScene(SceneType::Campaign, true, std::make_shared<BundleData>(std::vector<std::any>{chapter, true}));
            break;
        }
        case BattleType::Conquer:
            LoadScene(SceneType::Conquer, true, nullptr);
            break;
        // Arena and training battles, among others, lead back to the city.
        default:
            LoadScene(SceneType::City, true, nullptr);
            break;
    }
}

void StageInfoController_Defensive::Describe(engine::Fields<StageInfoController_Defensive>& f) {
    f.Base<BaseController>();
    f.Add("_battle", &StageInfoController_Defensive::_battle);
    f.Add("_cardBar", &StageInfoController_Defensive::_cardBar);
    f.Add("_deckSelectionUI", &StageInfoController_Defensive::_deckSelectionUI);
    f.Add("_stageInfoLayer_Defensive", &StageInfoController_Defensive::_stageInfoLayer_Defensive);
    f.Add("_musicBGCampaign", &StageInfoController_Defensive::_musicBGCampaign);
    f.Add("_musicBGArena", &StageInfoController_Defensive::_musicBGArena);
}

BattlePreview* StageInfoController_Defensive::Battle() const { return _battle.Get(); }

// The bundle is not read here. The preview and the card bar are told the side separately, so both
// calls must name the same one.
void StageInfoController_Defensive::OnAwake(const BundlePtr&) {
    SetPreferredLayerType<StageInfoLayer>();
    _dataMan = DataManagement::Instance();
    _battleDataMan = _dataMan ? _dataMan->GetBattleDataManager() : nullptr;
    if (BattlePreview* preview = _battle.Get()) preview->SetPlayerSide(BattleSide::Right);
    if (StageInfo_CardBar* bar = _cardBar.Get()) bar->SetPlayerSide(BattleSide::Right);
    if (StageInfoLayer* layer = _stageInfoLayer_Defensive.Get()) layer->SetCardBar(_cardBar.Get());
    // The background comes only from the environment held by the battle data; no stage is looked
    // up.
    if (_battleDataMan && _battleDataMan->Enviroment())
        if (BattlePreview* preview = _battle.Get()) preview->SetBackground(_battleDataMan->Enviroment()->Background());
}

// Here the kind of battle decides only the music, since back does not depend on it.
void StageInfoController_Defensive::OnStart() {
    if (_battleDataMan) _battleType = _battleDataMan->GetBattleType();
    PlayMusic(_battleType, _musicBGArena, _musicBGCampaign);
    if (LoadingEffect* cover = LoadingEffect::Default()) cover->FadeOut(nullptr);
}

void StageInfoController_Defensive::OnBackScene() { LoadScene(SceneType::City, true, nullptr); }
