/*
 * Control enters at OnAwake, which must fetch the battle data manager first, because the
 * behaviours are built around it and ApplyEnvironment reads the environment from it. The layer is
 * only requested there; it arrives later through OnPreferredLayerLoaded, so GetBattleLayer and the
 * pause paths have to cope with a null layer until then. GetBattleBehaviour picks one of the owned
 * behaviours by battle type, and ExitBattle maps the type to the next scene and the data that
 * scene is handed.
 */
#include "modes/battle/BattleController.h"

#include <any>
#include <string>
#include <vector>

#include "battle/driver/Battle.h"
#include "data/assets/StageData_Editor.h"
#include "data/battle/BattleDataManager.h"
#include "data/campaign/CampaignData.h"
#include "data/player/Player.h"
#include "data/root/DataManagement.h"
#include "data/rules/GameRules.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Resources.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "modes/battle/BattleLayer.h"

namespace {
constexpr const char* kDefaultEnvironment = "Environment.Forest.Default";
constexpr float kNarrowCameraSize = 4.8f;

// An asset lives as long as its content; the record's pointer only borrows it.
std::shared_ptr<BattleEnvironment> Borrow(BattleEnvironment* environment) {
    // The aliasing constructor with an empty owner gives a pointer that tests true but has no
    // reference count and deletes nothing. It does not keep the environment alive either, so it
    // must not outlive the content.
    return environment ? std::shared_ptr<BattleEnvironment>(std::shared_ptr<void>(), environment) : nullptr;
}
}  // namespace

void BattleController::Describe(engine::Fields<BattleController>& f) {
    f.Base<BaseController>().Name("BattleController");
    f.Add("_background", &BattleController::_background);
    f.Add("_weather", &BattleController::_weather);
    f.Add("_testHud", &BattleController::_testHud);
}

bool BattleController::IsNarrowScreen(int width, int height) {
    // A zero or negative height counts as not narrow, which also keeps the division below from
    // dividing by zero.
    if (height <= 0) return false;
    // 1024x768 gives about 1.333 and is narrow; 1280x720 gives about 1.778 and is not.
    return double(float(width)) / double(float(height)) < 1.34;
}

void BattleController::OnAwake(const BundlePtr& bundle) {
    _dataManagement = DataManagement::Instance();
    _battleDataMan = _dataManagement ? _dataManagement->GetBattleDataManager() : nullptr;

    // The behaviours take the data manager in their constructors, so the lookup above has to come
    // first. Until these lines run, GetBattleBehaviour answers null for every type.
    _behaviour_Campaign = std::make_unique<BattleBehaviour_Campaign>(_battleDataMan);
    _behaviour_Adventure = std::make_unique<BattleBehaviour_Adventure>(_battleDataMan);
    _behaviour_Conquest = std::make_unique<BattleBehaviour_Conquest>(_battleDataMan);
    _behaviour_KingChallenge = std::make_unique<BattleBehaviour_KingChallenge>(_battleDataMan);
    _behaviour_BattleEvent = std::make_unique<BattleBehaviour_BattleEvent>(_battleDataMan);
    _behaviour_Tutorial = std::make_unique<BattleBehaviour_Tutorial>(_battleDataMan);

    // Only a scripted battle hands its parameters over.
    if (bundle) {
        // A bundle may carry the parameters in two forms. A shared pointer is taken as it is, so
        // both sides see the same object; a plain value is copied, so later changes to the
        // bundle's own do not show here.
        if (const auto* param = bundle->As<std::shared_ptr<BattleParam>>())
            _battleParam = *param;
        else if (const auto* plain = bundle->As<BattleParam>())
            _battleParam = std::make_shared<BattleParam>(*plain);
    }

    GameUtils::SetFrameRate_Battle();
    if (_testHud) _testHud->SetActive(false);
    ApplyEnvironment();
    SetPreferredLayerType<BattleLayer>();
}

void BattleController::ApplyEnvironment() {
    // env is static and is replaced on each wake, so its readers see the latest battle's
    // environment, which can still be null after the fallbacks below.
    env = _battleDataMan ? _battleDataMan->Enviroment() : nullptr;
    if (!env) {
        // The environments ship as a table; a bundle of them is read only
        // where one is installed.
        AssetBundleCache& cache = CampaignData::EnvironmentCache();
        if (!engine::Resources::List(cache.Folder() + "/").empty()) cache.Load();
        // The cache is searched whether or not a bundle was loaded; Create is tried only when the
        // search finds nothing.
        BattleEnvironment* fallback = cache.Find<BattleEnvironment>(kDefaultEnvironment).Get();
        if (!fallback) fallback = BattleEnvironment::Create(kDefaultEnvironment);
        env = Borrow(fallback);
    }
    if (env) {
        if (_background && env->Background()) _background->SetSprite(env->Background());
        if (_weather && env->Weather()) {
            // The weather is created under the _weather object, so it takes that object's place in
            // the scene.
            engine::Instantiate(env->Weather(), _weather->GetObject());
        }
    }
    // A squarer screen than 4:3 and a bit needs the taller view to show the whole field.
    if (IsNarrowScreen(engine::Screen::Width(), engine::Screen::Height())) {
        if (engine::Camera* camera = engine::Camera::Main()) camera->SetOrthographicSize(kNarrowCameraSize);
        if (_background) _background->GetTransform()->SetLocalPosition({0, 0, 0});
    }
}

void BattleController::OnStart() {}

void BattleController::OnPreferredLayerLoaded(Layer* layer) {
    // The cast leaves the reference empty when the layer is null or of another type, and the pause
    // functions then do nothing.
    _battleLayer = engine::Ref<BattleLayer>(dynamic_cast<BattleLayer*>(layer));
}

BattleLayer* BattleController::GetBattleLayer() const { return _battleLayer.Get(); }

// The controller keeps ownership of what it returns, so callers must not delete it or hold it past
// the scene. Types without a case, such as TestBalance and ClanBoss, give null. Arena is served by
// the Conquest behaviour and Conquer by the Adventure one, so go by this table and not by the
// names.
BattleBehaviour* BattleController::GetBattleBehaviour(BattleType type) {
    switch (type) {
        case BattleType::Tutorial:
            return _behaviour_Tutorial.get();
        case BattleType::Campaign:
            return _behaviour_Campaign.get();
        case BattleType::Arena:
            return _behaviour_Conquest.get();
        case BattleType::Event:
            return _behaviour_BattleEvent.get();
        case BattleType::Conquer:
            return _behaviour_Adventure.get();
        case BattleType::KingChallenge:
            return _behaviour_KingChallenge.get();
        default:
            return nullptr;
    }
}

void BattleController::ExitBattle(BattleType battleType) {
    switch (battleType) {
        case BattleType::Tutorial:
            // Leaving a tutorial battle loads no scene from here.
            return;
        case BattleType::Campaign: {
            Player* player = Player::Default();
            // Without a player, or while this setting is still empty, a campaign battle returns to
            // the city instead of the campaign map.
            if (!player || player->GetString("String.Tutorial", "").empty()) {
                LoadScene(SceneType::City, true, nullptr);
                return;
            }
            std::string chapter = _battleDataMan ? _battleDataMan->CampaignId() : std::string();
            // The receiver reads these by position and type: the chapter id as a std::string, then
            // a bool.
            LoadScene(SceneType::Campaign, true, std::make_shared<BundleData>(std::vector<std::any>{chapter, true}));
            return;
        }
        case BattleType::Arena: {
            std::string tag = _battleDataMan ? _battleDataMan->BattleTag() : std::string();
            LoadScene(SceneType::City, true, std::make_shared<BundleData>(std::vector<std::string>{"Arena", tag}));
            return;
        }
        case BattleType::TestBalance: {
            std::shared_ptr<BattleResultData> result;
            // With no battle running the result stays null, yet the bundle is still made around
            // it.
            if (Battle* battle = Battle::Instance()) result = battle->BattleResultData();
            LoadScene(SceneType::LoadingBalance, false, std::make_shared<BundleData>(result));
            return;
        }
        case BattleType::Conquer:
            LoadScene(SceneType::Conquer, true, nullptr);
            return;
        case BattleType::ClanBoss:
            LoadScene(SceneType::ClanBoss, true, nullptr);
            return;
        default:
            LoadScene(SceneType::City, true, nullptr);
            return;
    }
}

void BattleController::ExitAndReplayBattle(BattleType battleType) {
    // For the other battle types this does nothing and the scene stays as it is.
    if (battleType == BattleType::Campaign) LoadScene(SceneType::StageInfo, true, nullptr);
}

namespace {
// A finished fight is not paused: its result screen is showing or about to.
void PauseRunningBattle(BattleLayer* layer) {
    // The back key or an application pause can come before the layer is there, or when the layer
    // has no battle; both cases end here quietly.
    Battle* battle = layer ? layer->Battle() : nullptr;
    if (!battle || battle->BattleResult() != ResultStatus::None) return;
    battle->BattlePause();
}
}  // namespace

void BattleController::OnBackPressed() { PauseRunningBattle(_battleLayer.Get()); }

void BattleController::OnApplicationPause(bool paused) {
    // Only the way into the background acts. Coming back does not resume the battle here.
    if (paused) PauseRunningBattle(_battleLayer.Get());
}

void BattleController::OnDestroying() {}
