/*
 * Fills a scene of card widgets from lists set in content. Start launches the Fill routine, which
 * waits for the card assets, makes sure a player exists, writes progress records and only then
 * sets up the widgets, army bars and event card. OpenPicker works apart from that and puts the
 * picked card into the chosen widget.
 */
#include "economy/cards/CardsPreview.h"

#include "data/army/ArmyData_Server.h"
#include "data/assets/CardAsset.h"
#include "data/assets/CardAttributes.h"
#include "data/assets/CharacterAsset.h"
#include "data/player/Player.h"
#include "data/records/CardProgressData.h"
#include "economy/cards/Popup_SelectCard.h"
#include "engine/content/Resources.h"
#include "engine/content/TextAsset.h"

void CardsPreview::Shown::Describe(engine::Fields<Shown>& f) {
    f.Name("CardsPreview.Shown");
    f.Add("widget", &Shown::widget);
    f.Add("cardId", &Shown::cardId);
    f.Add("level", &Shown::level);
    f.Add("copies", &Shown::copies);
    f.Add("trainLevel", &Shown::trainLevel);
    f.Add("isNew", &Shown::isNew);
    f.Add("canSelect", &Shown::canSelect);
}

void CardsPreview::Army::Describe(engine::Fields<Army>& f) {
    f.Name("CardsPreview.Army");
    f.Add("widget", &Army::widget);
    f.Add("charId", &Army::charId);
    f.Add("quantity", &Army::quantity);
    f.Add("level", &Army::level);
    f.Add("team", &Army::team);
}

void CardsPreview::Row::Describe(engine::Fields<Row>& f) {
    f.Name("CardsPreview.Row");
    f.Add("widget", &Row::widget);
    f.Add("cardId", &Row::cardId);
    f.Add("attribute", &Row::attribute);
    f.Add("level", &Row::level);
    f.Add("upgrading", &Row::upgrading);
}

void CardsPreview::Describe(engine::Fields<CardsPreview>& f) {
    f.Base<engine::Component>().Name("CardsPreview");
    f.Add("cards", &CardsPreview::cards);
    f.Add("armyCards", &CardsPreview::armyCards);
    f.Add("rows", &CardsPreview::rows);
    f.Add("playerBar", &CardsPreview::playerBar);
    f.Add("enemyBar", &CardsPreview::enemyBar);
    f.Add("enemyArmy", &CardsPreview::enemyArmy);
    f.Add("eventCard", &CardsPreview::eventCard);
    f.Add("eventCardId", &CardsPreview::eventCardId);
    f.Add("eventQuantity", &CardsPreview::eventQuantity);
    f.Add("chosen", &CardsPreview::chosen);
    f.Add("pickerClass", &CardsPreview::pickerClass);
    f.Action("OpenPicker", &CardsPreview::OpenPicker);
}

// An existing player is kept as it is. For a new one the saved text must be loaded before the
// profile is set, because the profile is looked up in the data that the load fills.
void CardsPreview::EnsurePlayer() {
    if (Player::Default()) return;
    // A player of the show-case's own, never saved: the new game's records.
    Player* player = Player::Create("CardsPreview");
    if (auto text = engine::Resources::Load<engine::TextAsset>("player_data")) player->LoadGame(text->Text());
    player->SetProfile(player->Data().Get<ProfileData>("Profile.Default"));
}

// Filling runs as a routine because it may have to wait several frames for the assets.
void CardsPreview::Start() { StartRoutine(Fill()); }

engine::Routine CardsPreview::Fill() {
    // Opened on its own, the scene finds the card bundles not yet loaded.
    CardAsset::Cache().Load();
    CharacterAsset::LoadBundle();
    std::string probe = cards.empty() ? std::string() : cards.front().cardId;
    // The first card stands for the whole bundle: the loop tries it once a frame and ends when it
    // loads, or after 60 frames so that a wrong id cannot hold the scene up for good. With no
    // cards listed, nothing is waited for.
    for (int frame = 0; frame < 60 && !probe.empty() && !CardAsset::Load(probe); ++frame) co_await engine::NextFrame();
    EnsurePlayer();
    Player* player = Player::Default();
    // Records for the listed cards go in before any widget is set up, since the widgets look
    // progress up by card id. Entries naming the same card share one record key, so give each
    // state to be shown its own card.
    for (Shown& s : cards) {
        auto record = std::make_shared<CardProgressData>();
        record->Lvl = s.level;
        record->Qty = s.copies;
        record->TrainLvl = s.trainLevel;
        player->Data().Set(s.cardId, record);
    }
    for (Shown& s : cards) {
        if (!s.widget) continue;
        s.widget->Setup(s.cardId);
        // These two flags are not part of the progress record, so they are set on the model that
        // Setup made, and the refresh below draws them.
        if (CardDisplayModel* model = s.widget->Data()) {
            model->isNew = s.isNew;
            model->canSelect = s.canSelect;
        }
        s.widget->RefreshUI();
    }
    for (Army& a : armyCards) {
        if (!a.widget) continue;
        CharData_Server entry;
        entry.Id = a.charId;
        entry.Qty = a.quantity;
        entry.Lvl = a.level;
        a.widget->Setup(entry, a.team);
    }
    for (Row& r : rows) {
        CardAtributeAsset* list = CardAtributeAsset::Load(r.cardId);
        // An entry with no widget, no attribute list or an index past the end is skipped; with 4
        // attributes the last usable index is 3.
        if (!r.widget || !list || r.attribute >= int(list->attributes.size())) continue;
        r.widget->SetupCard(list->attributes[r.attribute], r.level, nullptr, r.upgrading);
    }
    auto army = player->GetArmySetup("Army.Attack.1");
    if (playerBar && army) playerBar->LoadArmy(Team::Player, static_cast<const IArmyData*>(army.get()), nullptr);
    if (enemyBar) {
        ArmyData_Server enemy;
        // The order of the slots gives enemyArmy its meaning by position. Three entries fill Inf,
        // Skr and Cav and leave Gen and Adv unset; entries after the fifth are ignored.
        std::shared_ptr<CharData_Server>* slots[] = {&enemy.Inf, &enemy.Skr, &enemy.Cav, &enemy.Gen, &enemy.Adv};
        for (size_t i = 0; i < enemyArmy.size() && i < 5; ++i) {
            auto entry = std::make_shared<CharData_Server>();
            entry->Id = enemyArmy[i].charId;
            entry->Qty = enemyArmy[i].quantity;
            entry->Lvl = enemyArmy[i].level;
            *slots[i] = entry;
        }
        enemyBar->LoadArmy(Team::Enemy, static_cast<const IArmyData*>(&enemy), nullptr);
    }
    if (eventCard) {
        // The portrait is set directly, without a card model; an unknown id leaves the picture as
        // it was, while the quantity is still written.
        if (CardAsset* card = CardAsset::Load(eventCardId))
            if (eventCard->imgCard) eventCard->imgCard->SetSprite(card->CardIcon());
        if (eventCard->txtQty) eventCard->txtQty->SetText("x" + std::to_string(eventQuantity));
    }
}

void CardsPreview::OpenPicker() {
    // The callback holds a reference instead of a bare pointer, because the preview may be gone by
    // the time the picker answers; the check on self then ends it.
    engine::Ref<CardsPreview> self(this);
    Popup_SelectCard_Conquer::ShowSelect(pickerClass, CharType::Troop, [self](CardDisplay* card) {
        if (!card || !self || !self->chosen) return;  // the closing answer carries nothing
        self->chosen->Setup(card->CardId());
    });
}
