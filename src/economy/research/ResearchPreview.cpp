/*
 * Seeds the player with test levels, gold and research slots, then opens the research screens on
 * request. Start must write the records before it initializes the research manager, which then
 * gathers the tech data that OpenTech looks up. The three actions work on their own afterwards and
 * do nothing when the manager, the template or the screen they need is absent.
 */
#include "economy/research/ResearchPreview.h"

#include "data/economy/ResearchManager.h"
#include "data/player/Player.h"
#include "data/records/ResearchSlotData.h"
#include "data/records/TechProgressData.h"
#include "data/root/DataManagement.h"
#include "economy/research/Popup_Research.h"
#include "economy/research/Popup_UpgradeItem.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Resources.h"
#include "engine/content/TextAsset.h"
#include "engine/core/Fields.h"
#include "foundation/time/ServerTime.h"

namespace {
// The returned pointer is borrowed from the data root and null when there is no root, so callers
// fetch it again for each use and test it.
ResearchManager* Manager() {
    DataManagement* root = DataManagement::Instance();
    return root ? root->GetResearchManager().get() : nullptr;
}
}  // namespace

void ResearchPreview::Tech::Describe(engine::Fields<Tech>& f) {
    f.Name("ResearchPreview.Tech");
    f.Add("techId", &Tech::techId);
    f.Add("level", &Tech::level);
}

void ResearchPreview::Slot::Describe(engine::Fields<Slot>& f) {
    f.Name("ResearchPreview.Slot");
    f.Add("slotId", &Slot::slotId);
    f.Add("techId", &Slot::techId);
    f.Add("minutesDone", &Slot::minutesDone);
    f.Add("minutesLeft", &Slot::minutesLeft);
}

void ResearchPreview::Describe(engine::Fields<ResearchPreview>& f) {
    f.Base<engine::Component>().Name("ResearchPreview");
    f.Add("techs", &ResearchPreview::techs);
    f.Add("slots", &ResearchPreview::slots);
    f.Add("playerLevel", &ResearchPreview::playerLevel);
    f.Add("gold", &ResearchPreview::gold);
    f.Add("techId", &ResearchPreview::techId);
    f.Add("researchRef", &ResearchPreview::researchRef);
    f.Action("OpenResearch", &ResearchPreview::OpenResearch);
    f.Action("OpenTech", &ResearchPreview::OpenTech);
    f.Action("ShowResult", &ResearchPreview::ShowResult);
}

void ResearchPreview::Start() {
    if (!Player::Default()) {
        // A player of the show-case's own, never saved: the new game's records.
        Player* made = Player::Create("ResearchPreview");
        if (auto text = engine::Resources::Load<engine::TextAsset>("player_data")) made->LoadGame(text->Text());
        // The profile comes out of the records loaded just above, so the load has to come first.
        // It can still be null, which is why the level and gold below are set only behind a check.
        made->SetProfile(made->Data().Get<ProfileData>("Profile.Default"));
    }
    Player* player = Player::Default();
    if (auto profile = player->Profile()) {
        profile->SetLevel(playerLevel);
        profile->gold = gold;
    }
    // Each listed tech gets a new record that replaces the one stored under its id; techs not in
    // the list keep theirs.
    for (const Tech& t : techs) {
        auto record = std::make_shared<TechProgressData>();
        record->Level = t.level;
        player->Data().Set(t.techId, record);
    }
    double now = Qirv::PlayFab::ServerTime::Now();
    for (const Slot& s : slots) {
        auto record = std::make_shared<ResearchSlotData>();
        record->Id = s.slotId;
        record->TechId = s.techId;
        // Minutes become milliseconds, the unit of the server clock. With 10 minutes done and 20
        // left, the start lies 600000 ms in the past and the duration is 1800000 ms, so the
        // research ends 20 minutes from now.
        record->StartDate = now - s.minutesDone * 60000.0;
        record->Duration = (s.minutesDone + s.minutesLeft) * 60000.0;
        player->Data().Set(s.slotId, record);
    }
    if (ResearchManager* manager = Manager()) {
        manager->Initialize();
        manager->Player_GetAllTechData();
    }
}

void ResearchPreview::OpenResearch() {
    engine::Object* made = researchRef ? engine::Instantiate(researchRef) : nullptr;
    // The search starts at the root of the new object, so the pop-up may sit on a child of the
    // template.
    if (auto* popup = made ? made->GetComponentInChildren<Popup_Research>(true) : nullptr) popup->Show();
}

void ResearchPreview::OpenTech() {
    ResearchManager* manager = Manager();
    TechModel* model = manager ? manager->Player_GetTech(techId) : nullptr;
    if (!model) return;
    ResearchUpgradeAsset* next = nullptr;
    if (ResearchCostData_Container* costs = ResearchCostData_Container::Load())
        for (const auto& row : costs->ResearchUpgradeData)
            if (row && row->Level() == model->Level() + 1) next = row.Get();
    if (Popup_UpgradeItem* popup = Popup_UpgradeItem::Create(model->Asset(), next, next == nullptr))
        popup->Show([](bool) {});
}

void ResearchPreview::ShowResult() {
    if (!Popup_Research::Instance()) OpenResearch();
    // The instance is asked for again, because OpenResearch may have had no template to build the
    // screen from.
    if (Popup_Research* screen = Popup_Research::Instance()) screen->ShowUpgradeEffect(techId, Popup_Research::kSlot1);
}
