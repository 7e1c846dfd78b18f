#include "app/Game.h"

#include "app/showcase/ShowcaseBoard.h"
#include "battle/BattleTypes.h"
#include "battle/UID.h"
#include "battle/driver/BattleTestData.h"
#include "data/DataTypes.h"
#include "data/economy/CurrencyPrompts.h"
#include "data/master/MasterDataCheck.h"
#include "data/root/DataManagement.h"
#include "data/root/ManagerRegistry.h"
#include "data/rules/GameRules.h"
#include "data/server/ServerActionHooks.h"
#include "economy/bonus/BonusTypes.h"
#include "economy/cards/CardTypes.h"
#include "economy/chests/ChestAnimation.h"
#include "economy/chests/ChestInfoDisplay.h"
#include "economy/chests/ChestTypes.h"
#include "economy/chests/Popup_ChestInfo.h"
#include "economy/chests/Popup_OpenChest.h"
#include "economy/chests/Popup_RewardCard.h"
#include "economy/deck/DeckTypes.h"
#include "economy/quests/QuestManager.h"
#include "economy/quests/QuestRewardHooks.h"
#include "economy/quests/QuestTypes.h"
#include "economy/reddots/RedDotTypes.h"
#include "economy/research/ResearchTypes.h"
#include "economy/shop/ShopChestHooks.h"
#include "economy/shop/ShopTypes.h"
#include "economy/training/TrainingTypes.h"
#include "engine/content/Resources.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Object.h"
#include "engine/runtime/EngineTypes.h"
#include "engine/runtime/Runtime.h"
#include "foundation/FoundationTypes.h"
#include "foundation/localization/PhraseTableCheck.h"
#include "foundation/localization/Translator.h"
#include "foundation/ui/UiHooks.h"
#include "foundation/utility/Formatter.h"
#include "modes/army/ArmyTypes.h"
#include "modes/battle/BattleModeTypes.h"
#include "modes/campaign/CampaignTypes.h"
#include "modes/campaign/StageNode.h"
#include "modes/conquest/ConquerManager.h"
#include "modes/conquest/ConquerTypes.h"
#include "modes/inbox/InboxTypes.h"
#include "modes/stageinfo/StageInfoTypes.h"
#include "modes/textbattle/TextBattleTypes.h"
#include "navigation/NavigationTypes.h"
#include "navigation/demo/DemoTypes.h"
#include "navigation/tvbox/TvBoxTypes.h"
#include "scenes/BuildVersion.h"
#include "scenes/Popup_Confirm.h"
#include "scenes/SceneTypes.h"
#include "scenes/city/CityTypes.h"
#include "scenes/developer/DeveloperTypes.h"
#include "scenes/hud/HudScreens.h"
#include "scenes/hud/HudTypes.h"
#include "scenes/info/InfoTypes.h"
#include "scenes/loading/DeveloperEntry.h"
#include "scenes/widgets/WidgetTypes.h"
#include "services/ServiceTypes.h"
#include "services/ads/AdTypes.h"
#include "services/screens/Popup_SelectServer.h"
#include "services/screens/ServiceScreenTypes.h"
#include "services/servers/ServerConfigManager.h"
#include "tutorial/TutorialCanvas.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialMapArrow.h"
#include "tutorial/TutorialTypes.h"

namespace vellmark {

const char* FirstScene() { return "Loading"; }

void RegisterTypes() {
    // Layer by layer, from the engine up.
    engine::RegisterEngineTypes();
    Qirv::RegisterFoundationTypes();
    RegisterDataTypes();
    Ads::RegisterAdTypes();
    Services::RegisterServiceTypes();
    RegisterBattleTypes();
    DpadInput::RegisterNavigationTypes();
    DpadInput::Demo::RegisterDemoTypes();
    RegisterSceneTypes();
    RegisterHudTypes();
    RegisterWidgetTypes();
    RegisterCardTypes();
    RegisterChestTypes();
    RegisterResearchTypes();
    RegisterDeckTypes();
    RegisterShopTypes();
    RegisterQuestTypes();
    RegisterRedDotTypes();
    RegisterTrainingTypes();
    RegisterBonusTypes();
    RegisterStageInfoTypes();
    RegisterArmyTypes();
    RegisterCampaignTypes();
    RegisterInfoTypes();
    RegisterConquerTypes();
    RegisterBattleModeTypes();
    RegisterTextBattleTypes();
    RegisterInboxTypes();
    RegisterTvBoxTypes();
    Services::RegisterServiceScreenTypes();
    RegisterCityTypes();
    RegisterDeveloperTypes();
    RegisterTutorialTypes();
    // The showcase screen ships with the game, for developers to open.
    vellmark::dev::RegisterShowcaseTypes();
}

std::vector<std::string> CheckGameContent() {
    std::vector<std::string> problems = Qirv::Localization::CheckPhraseTables();
    // Links between master-data assets that the loader cannot see: a value
    // name missing from the battle table would silently read as 0.
    for (const MasterDataProblem& p : CheckMasterData()) problems.push_back(p.where + ": " + p.what);
    return problems;
}

namespace {

Popup_OpenChest* OpeningOn(engine::Object* popup) {
    return popup ? popup->GetComponentInChildren<Popup_OpenChest>(true) : nullptr;
}

/// The shop and the quest board open the chest screens that live beside them.
void ConnectChestScreens() {
    // The map's pan-and-zoom view hides the chest contents panel when the player moves on.
    Qirv::UI::UiHooks::hideChestInfo = [] { ChestInfoDisplay::HideDefault(); };
    // A chest tile's picture is a chest graphic; a still picture stays as drawn.
    ShopChestHooks::loadChest = [](engine::Object* picture, const std::string& chestId) {
        if (auto* chest = picture ? picture->GetComponent<ChestController>() : nullptr) chest->LoadChest(chestId);
    };
    // A chest offer shows what the chest holds; the player's answer goes back to the shop.
    ShopChestHooks::openChestInfo = [](std::shared_ptr<ShopItemModel> model, std::function<void(PopupResult)> answer) {
        if (model) Popup_ChestInfo::Create(*model, std::move(answer));
    };
    // A purchase reply hands its rewards to the chest opening already shown.
    ShopChestHooks::openChest = [](engine::Object* popup, const std::vector<RewardItemData>& rewards) {
        if (Popup_OpenChest* opening = OpeningOn(popup)) opening->OpenChest(rewards, nullptr);
    };
    // A claimed quest reveals its reward on its own card. The quest points
    // fly when the reveal closes, whichever way it is closed, so that the
    // back key does not lose them.
    QuestRewardHooks::showReward = [](const RewardItemData& reward, std::function<void()> closed) {
        Popup_OpenChest::CacheResources();
        Popup_RewardCard* popup = Popup_RewardCard::Create(Popup_RewardCard::kBesideQuestsTemplate);
        if (!popup) {
            if (closed) closed();
            return;
        }
        engine::Ref<Popup_RewardCard> self(popup);
        auto pending = std::make_shared<std::function<void()>>(std::move(closed));
        Popup::OnClosingPopup().Add(popup, [self, pending](Popup* closing) {
            if (closing != self.Get() || !*pending) return;
            std::function<void()> run = std::move(*pending);
            *pending = nullptr;
            run();
        });
        popup->ShowReward(reward);
    };
    // The quest chest's opening, shown with the balances taken first.
    QuestRewardHooks::openChest = [](engine::Object* popup, const std::string& chestId) {
        if (Popup_OpenChest* opening = OpeningOn(popup)) opening->Show(chestId, true);
    };
}

}  // namespace

// Upward calls of the lower layers, answered by the higher ones.
void ConnectSeams() {
    ConnectChestScreens();
    // Time texts pick their unit words by the player's language.
    Qirv::Utility::Formatter::SetLanguageSource(
        [] { return Qirv::Localization::Translator::Default().CurrentLanguage(); });
    // Names lose the suffix that keeps them unique.
    Qirv::Utility::Formatter::SetDisplayNameRule(
        [](std::string_view name) { return GameUtils::GetRealDisplayName(std::string(name)); });
    // Hero models take their ids from the battle's own counter.
    DataManagement::SetOnWake([](DataManagement& root) { root.SetIdGenerator([] { return UID::GenerateId(); }); });
    // The data root keeps the run's list of prepared test battles.
    ManagerRegistry::Register(ManagerSlot::BattleTestData, [] { return std::make_shared<BattleTestData>(); });
    // The data root keeps the conquest's state, rebuilt from the player's records.
    ManagerRegistry::Register(ManagerSlot::ConquerManager, [] { return std::make_shared<ConquerManager>(); });
    // A shortfall is offered for diamonds in a confirm pop-up.
    CurrencyPrompts::Install(&ConfirmCurrencyPrompts::Shared());
    // The hidden tap sequences of the loading screen and the settings open the server list.
    DeveloperEntry::SetOpener([] {
        if (Popup_SelectServer* popup = Popup_SelectServer::Create()) popup->Show();
    });
    // The server's version check reads this client's build from its build-version asset.
    ServerConfigManager::SetBuildReader([](const std::string& resource) {
        engine::Ref<BuildVersion> build = engine::Resources::Load<BuildVersion>(resource);
        return build ? build->BundleVersionCode() : 0;
    });
    // A quest the server rewrote is announced to every screen that shows quests.
    ServerActionHooks::QuestChanged = [](const std::string& questId) {
        if (QuestManager* quests = QuestManager::Instance()) quests->NotifyQuestChanged(questId);
    };
    // The HUD's plus buttons open the shop only once the scripted tutorial
    // has ended its flow; with no tutorial controller there is no flow to wait for.
    HudScreens::tutorialFlowEnded = [] {
        TutorialController* flow = TutorialController::Default();
        return !flow || flow->FlowEnded();
    };
    // A tutorial stage's own pointer on the campaign map gives way while the
    // tutorial's overlay arrow or its arrow on the map is showing.
    StageNode::tutorialArrowShowing = [] {
        auto showing = [](engine::Object* o) { return o && !o->IsDestroying() && o->ActiveInHierarchy(); };
        TutorialCanvas* overlay = TutorialCanvas::Default();
        TutorialMapArrow* onMap = TutorialMapArrow::Default();
        return (overlay && showing(overlay->arrow.Get())) || (onMap && showing(onMap->GetObject()));
    };
}

void StartGame(engine::Runtime& runtime, const std::string& scene) {
    RegisterTypes();
    ConnectSeams();
    engine::World& world = runtime.GetWorld();
    world.SetSceneBuilder(engine::SceneLoader::Builder());
    world.LoadScene(scene.empty() ? FirstScene() : scene);
}

}  // namespace vellmark
