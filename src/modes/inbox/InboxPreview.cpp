/*
 * Builds sample models from fields set in the scene and feeds them to the screens through the same
 * calls a real flow would use. Start must come first: it loads the characters and cards the icons
 * read, provides a player and joins the key input. After that each button action stands alone,
 * copying a template through Make, filling a model and handing it over. The inbox is remembered in
 * _inbox for the back key, while details windows are looked up under the game canvas.
 */
#include "modes/inbox/InboxPreview.h"

#include "data/assets/CardAsset.h"
#include "data/assets/CharacterAsset.h"
#include "data/campaign/StageNodeData.h"
#include "data/player/Player.h"
#include "data/records/ScoutData.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Resources.h"
#include "engine/content/TextAsset.h"
#include "engine/core/Fields.h"
#include "engine/core/World.h"
#include "foundation/localization/Translator.h"
#include "foundation/ui/GameCanvas.h"
#include "modes/inbox/BattleLogPopupUI.h"
#include "modes/inbox/InboxUI.h"
#include "modes/inbox/Popup_ConfirmScout.h"
#include "modes/inbox/Popup_LeagueRewardInfo.h"
#include "modes/inbox/Popup_Stage.h"
#include "modes/inbox/RaidRewardHud.h"
#include "modes/inbox/Spy.h"
#include "modes/inbox/TestAnimation.h"

namespace {
// Copies a template and returns the wanted component on its root object, or null when the template
// is unset or the copy fails.
template <class T>
T* Make(const engine::Ref<engine::Template>& ref) {
    if (!ref) return nullptr;
    engine::Object* made = engine::Instantiate(ref);
    T* component = made ? made->GetComponent<T>() : nullptr;
    // A copy without the component would be left in the scene with nobody holding it, so it is
    // removed at once.
    if (made && !component) engine::Object::Destroy(made);
    return component;
}
}  // namespace

void InboxPreview::Log::Describe(engine::Fields<Log>& f) {
    f.Name("InboxPreview.Log");
    f.Add("win", &Log::win);
    f.Add("defence", &Log::defence);
    f.Add("name", &Log::name);
    f.Add("gloryPoint", &Log::gloryPoint);
    f.Add("level", &Log::level);
    f.Add("secondsAgo", &Log::secondsAgo);
    f.Add("gold", &Log::gold);
    f.Add("food", &Log::food);
    f.Add("steel", &Log::steel);
    f.Add("glory", &Log::glory);
    f.Add("casualties", &Log::casualties);
}

void InboxPreview::Describe(engine::Fields<InboxPreview>& f) {
    f.Base<engine::Component>().Name("InboxPreview");
    f.Add("inboxRef", &InboxPreview::inboxRef);
    f.Add("scoutRef", &InboxPreview::scoutRef);
    f.Add("leagueRef", &InboxPreview::leagueRef);
    f.Add("stageRef", &InboxPreview::stageRef);
    f.Add("raidHeader", &InboxPreview::raidHeader);
    f.Add("starTrial", &InboxPreview::starTrial);
    f.Add("answerText", &InboxPreview::answerText);
    f.Add("logs", &InboxPreview::logs);
    f.Add("opponentName", &InboxPreview::opponentName);
    f.Add("opponentLevel", &InboxPreview::opponentLevel);
    f.Add("opponentGloryPoint", &InboxPreview::opponentGloryPoint);
    f.Add("winGp", &InboxPreview::winGp);
    f.Add("loseGp", &InboxPreview::loseGp);
    f.Add("leagueName", &InboxPreview::leagueName);
    f.Add("leagueIndex", &InboxPreview::leagueIndex);
    f.Add("battleChests", &InboxPreview::battleChests);
    f.Add("defenceChests", &InboxPreview::defenceChests);
    f.Add("stage", &InboxPreview::stage);
    f.Add("stageName", &InboxPreview::stageName);
    f.Add("stagePicture", &InboxPreview::stagePicture);
    f.Add("stageScore", &InboxPreview::stageScore);
    f.Action("OpenInbox", &InboxPreview::OpenInbox);
    f.Action("OpenScout", &InboxPreview::OpenScout);
    f.Action("ShowRaidHeader", &InboxPreview::ShowRaidHeader);
    f.Action("OpenLeague", &InboxPreview::OpenLeague);
    f.Action("OpenStage", &InboxPreview::OpenStage);
    f.Action("OpenLockedStage", &InboxPreview::OpenLockedStage);
    f.Action("AddStar", &InboxPreview::AddStar);
}

void InboxPreview::Start() {
    // The scene stands in for a controller, which loads the bundles the cards read.
    CharacterAsset::LoadBundle();
    CardAsset::Cache().Load();
    // A player that already exists is left alone, so its records are not replaced by the sample
    // ones.
    if (!Player::Default()) {
        // A player of the show-case's own, never saved: the new game's records.
        Player* made = Player::Create("InboxPreview");
        if (auto text = engine::Resources::Load<engine::TextAsset>("player_data")) made->LoadGame(text->Text());
        // Must follow LoadGame, since the profile is looked up in the records just loaded.
        made->SetProfile(made->Data().Get<ProfileData>("Profile.Default"));
    }
    _keys.Join(this);
}

// Pairs with the Join in Start, so that key presses no longer reach this object once it is gone.
void InboxPreview::OnDestroy() { _keys.Leave(); }

// Returning true uses the key up; false lets it go on to the next listener. One press closes one
// window, so details over the inbox take two presses to clear.
bool InboxPreview::OnKeyPressed(DpadInput::DpadKey key) {
    if (key != DpadInput::DpadKey::Return) return false;
    // The details open over the game canvas, above the inbox they came from.
    if (Qirv::UI::GameCanvas* canvas = Qirv::UI::GameCanvas::Default()) {
        const auto details = canvas->GetObject()->GetComponentsInChildren<BattleLogPopupUI>();
        // Goes from the last window found to the first, so with several open the later ones in the
        // list close first.
        for (auto it = details.rbegin(); it != details.rend(); ++it) {
            // A window closed a moment ago can still be listed; without this check a quick second
            // press would be spent on it.
            if ((*it)->GetObject()->IsDestroying()) continue;
            (*it)->OnCloseClick();
            return true;
        }
    }
    InboxUI* inbox = _inbox.Get();
    // Closing the inbox hides it without destroying it, so the reference stays valid and the
    // active state has to be tested too. Otherwise a hidden inbox would keep swallowing the key.
    if (!inbox || !inbox->GetObject()->ActiveInHierarchy()) return false;
    inbox->OnCloseClick();
    return true;
}

void InboxPreview::OpenInbox() {
    InboxUI* inbox = Make<InboxUI>(inboxRef);
    if (!inbox) return;
    // Holds the inbox opened last; opening another replaces the reference, and the back key then
    // acts on the new one.
    _inbox = inbox;
    if (Qirv::UI::GameCanvas* canvas = Qirv::UI::GameCanvas::Default())
        inbox->GetObject()->SetParent(canvas->GetObject(), false);
    InboxUI::Models attacks, defences;
    // Each sample gets a model of its own, because the entry and its details window share the
    // model by pointer. The army is written through _armyData, which relies on a new model already
    // having an army object.
    for (const Log& log : logs) {
        auto model = std::make_shared<BattleLogModel>();
        model->_isWin = log.win;
        model->_playerName = log.name;
        model->_playerGloryPoint = log.gloryPoint;
        model->_playerLevel = log.level;
        model->_timestamp = log.secondsAgo;
        model->_goldLooted = log.gold;
        model->_foodLooted = log.food;
        model->_steelLooted = log.steel;
        model->_gloryPointLooted = log.glory;
        model->_casualties = log.casualties;
        // The army the opponent brought: the stage's, when the scene gives one.
        if (stage) *model->_armyData = ArmyData_Battle(stage->Army);
        (log.defence ? defences : attacks).push_back(std::move(model));
    }
    // Both lists are handed over after the loop, each keeping the order of the scene's samples.
    inbox->SetAttackLog(attacks);
    inbox->SetDefendLog(defences);
}

void InboxPreview::OpenScout() {
    auto* popup = Make<Popup_ConfirmScout>(scoutRef);
    if (!popup) return;
    // The answer arrives later, when the preview may be gone, so the callback holds a checked
    // reference instead of this.
    engine::Ref<InboxPreview> self(this);
    popup->Show([self](bool yes) {
        InboxPreview* preview = self.Get();
        if (!preview) return;
        // A "no" is recorded and shown as well, but it does not start the scouting.
        if (yes) Spy::Scout(true);
        preview->_scoutAnswer += yes ? "yes" : "no";
        if (engine::Text* text = preview->answerText.Get()) text->SetText(preview->_scoutAnswer);
    });
    _scoutAnswer.clear();
}

void InboxPreview::ShowRaidHeader() {
    RaidRewardHud* header = raidHeader.Get();
    if (!header) return;
    header->GetObject()->SetActive(true);
    ScoutData data;
    // The profile is made here before its fields are written, and everything is set before
    // UpdateUI reads the data.
    data.DefenderProfile = std::make_shared<ProfileData>();
    data.DefenderProfile->DisplayName = opponentName;
    data.DefenderProfile->GloryPoint = opponentGloryPoint;
    data.DefenderProfile->SetLevel(opponentLevel);
    data.WinGp = winGp;
    data.LoseGp = loseGp;
    header->UpdateUI(data);
}

void InboxPreview::OpenLeague() {
    auto* popup = Make<Popup_LeagueRewardInfo>(leagueRef);
    if (!popup) return;
    // The chest lists go in before Show, so they are in place when the window opens.
    popup->_battleRewardChestList = battleChests;
    popup->_defebdRewardChestList = defenceChests;
    popup->Show(leagueName, leagueIndex);
}

void InboxPreview::OpenStage() { ShowStage(true); }
void InboxPreview::OpenLockedStage() { ShowStage(false); }

// Serves both the open and the locked window. Without a sample stage it still opens, with the ids,
// rewards and army left as a new StageNodeData has them.
void InboxPreview::ShowStage(bool unlocked) {
    auto* popup = Make<Popup_Stage>(stageRef);
    if (!popup) return;
    auto data = std::make_shared<StageNodeData>();
    if (const StageData_Editor* s = stage.Get()) {
        data->_stageId = s->StageId;
        // Keeps what stands before ".Stage": "Chapter1.Stage3" gives "Chapter1". An id without
        // that part is kept whole, as substr then runs to the end.
        data->_chapterId = s->StageId.substr(0, s->StageId.find(".Stage"));
        *data->_armyData = ArmyData_Battle(s->Army);
        for (const auto& r : s->Reward) data->_rewardItems.emplace_back(r.Id, r.Qty);
        for (const auto& r : s->CardReward) data->_rewardCards.emplace_back(r.Id, r.Qty);
    }
    // A locked stage has score 0 whatever the scene's sample score says.
    data->_score = unlocked ? stageScore : 0;
    const std::string name = Qirv::Localization::Translator::Default().GetTranslation(stageName);
    // A phrase with no translation is shown as its own key, so the title is not blank. The last
    // argument is an empty callback, so nothing further happens here when the window calls it.
    popup->ShowWithStage(data, name.empty() ? stageName : name, stagePicture, {}, unlocked, [] {});
}

void InboxPreview::AddStar() {
    if (TestAnimation* trial = starTrial.Get()) trial->OnStarArrived();
}
