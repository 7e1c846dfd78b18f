/*
 * Sets up a stand-alone scene for the trainer's screen. Start loads the card assets, makes sure
 * there is a player and lets Supply write the scene's balances and card records into that player's
 * data; OpenTrainer then shows the screen, which draws on those records.
 */
#include "economy/training/TrainingPreview.h"

#include "data/assets/CardAsset.h"
#include "data/player/Player.h"
#include "data/records/CardProgressData.h"
#include "economy/training/Popup_TrainTroop.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Resources.h"
#include "engine/content/TextAsset.h"
#include "engine/core/Fields.h"

void TrainingPreview::Balance::Describe(engine::Fields<Balance>& f) {
    f.Name("TrainingPreview.Balance");
    f.Add("id", &Balance::id);
    f.Add("qty", &Balance::qty);
}

void TrainingPreview::CardRecord::Describe(engine::Fields<CardRecord>& f) {
    f.Name("TrainingPreview.CardRecord");
    f.Add("id", &CardRecord::id);
    f.Add("level", &CardRecord::level);
    f.Add("copies", &CardRecord::copies);
    f.Add("trainLevel", &CardRecord::trainLevel);
}

void TrainingPreview::Describe(engine::Fields<TrainingPreview>& f) {
    f.Base<engine::Component>().Name("TrainingPreview");
    f.Add("balances", &TrainingPreview::balances);
    f.Add("cards", &TrainingPreview::cards);
    f.Add("trainerRef", &TrainingPreview::trainerRef);
    f.Action("OpenTrainer", &TrainingPreview::OpenTrainer);
}

void TrainingPreview::Start() {
    // Opened on its own, the scene finds the card bundles not yet loaded.
    CardAsset::Cache().Load();
    // A player that already exists is kept, but Supply still writes the scene's records into it.
    if (!Player::Default()) {
        // A player of the show-case's own, never saved: the new game's records.
        Player* player = Player::Create("TrainingPreview");
        if (auto text = engine::Resources::Load<engine::TextAsset>("player_data")) player->LoadGame(text->Text());
        // The profile is fetched from the player's data, so the saved text has to be loaded first.
        player->SetProfile(player->Data().Get<ProfileData>("Profile.Default"));
    }
    Supply();
}

void TrainingPreview::Supply() {
    Player* player = Player::Default();
    if (!player) return;
    // A training resource's balance is a plain number under its id, as a back end would send it.
    for (const Balance& b : balances) player->Data().Set(b.id, std::make_shared<std::string>(std::to_string(b.qty)));
    // Each entry becomes a fresh record set under the card's id, with the fields not listed here
    // at their defaults. If an id appears twice, the later entry is the last one written.
    for (const CardRecord& c : cards) {
        auto record = std::make_shared<CardProgressData>();
        record->Id = c.id;
        record->Lvl = c.level;
        record->Qty = c.copies;
        record->TrainLvl = c.trainLevel;
        player->Data().Set(c.id, record);
    }
}

void TrainingPreview::OpenTrainer() {
    // An unset template, or one without a Popup_TrainTroop in it, opens nothing.
    engine::Object* made = trainerRef ? engine::Instantiate(trainerRef) : nullptr;
    if (auto* trainer = made ? made->GetComponentInChildren<Popup_TrainTroop>(true) : nullptr) trainer->Show();
}
