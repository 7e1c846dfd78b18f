/*
 * Drives the deck pop-up from a small stand-alone scene. Prepare loads the card and character
 * data, makes a player if there is none, and may open the attack deck at once. OpenAttack and
 * OpenDefence share Open, whose callback writes the returned army into txtResult.
 */
#include "economy/deck/DeckPreview.h"

#include "data/assets/CardAsset.h"
#include "data/assets/CharacterAsset.h"
#include "data/player/Player.h"
#include "data/player/ProfileData.h"
#include "data/records/CardProgressData.h"
#include "economy/deck/Popup_ManageCard.h"
#include "engine/content/Resources.h"
#include "engine/content/TextAsset.h"
#include "foundation/localization/Translator.h"

void DeckPreview::Describe(engine::Fields<DeckPreview>& f) {
    f.Base<engine::Component>().Name("DeckPreview");
    f.Add("txtResult", &DeckPreview::txtResult);
    f.Add("openOnStart", &DeckPreview::openOnStart);
    f.Add("extraCards", &DeckPreview::extraCards);
    f.Action("OpenAttack", &DeckPreview::OpenAttack);
    f.Action("OpenDefence", &DeckPreview::OpenDefence);
    f.Action("ToggleLanguage", &DeckPreview::ToggleLanguage);
}

void DeckPreview::Start() { StartRoutine(Prepare()); }

engine::Routine DeckPreview::Prepare() {
    // Opened on its own, the scene finds the card bundles not yet loaded.
    CardAsset::Cache().Load();
    CharacterAsset::LoadBundle();
    // One card stands for the whole bundle here. After 60 frames the routine goes on even if it
    // has not loaded, so a missing bundle cannot hold the scene.
    for (int frame = 0; frame < 60 && !CardAsset::Load("Card.Swordsman"); ++frame) co_await engine::NextFrame();
    if (!Player::Default()) {
        // A player of the stand's own, never saved: the new game's records.
        Player* player = Player::Create("DeckPreview");
        if (auto text = engine::Resources::Load<engine::TextAsset>("player_data")) player->LoadGame(text->Text());
        // Must follow LoadGame, because the profile is looked up among the records it loads.
        player->SetProfile(player->Data().Get<ProfileData>("Profile.Default"));
        // Reached only for the player made here; the cards of an existing player are left alone.
        for (const std::string& id : extraCards) {
            auto record = std::make_shared<CardProgressData>();
            record->Lvl = 1;
            record->Qty = 1;
            player->Data().Set(id, record);
        }
    }
    if (openOnStart) OpenAttack();
}

void DeckPreview::ToggleLanguage() {
    auto& translator = Qirv::Localization::Translator::Default();
    // Any language other than "Iran" switches to "Iran", so from a third language the first press
    // never gives "English".
    translator.SetCurrentLanguage(translator.CurrentLanguage() == "Iran" ? "English" : "Iran");
}

void DeckPreview::OpenAttack() { Open(true); }
void DeckPreview::OpenDefence() { Open(false); }

void DeckPreview::Open(bool attack) {
    // A pop-up that is hidden or already being destroyed does not count as open, so a new one may
    // be made.
    if (Popup_ManageCard::Default() && Popup_ManageCard::Default()->GetObject()->ActiveInHierarchy() &&
        !Popup_ManageCard::Default()->GetObject()->IsDestroying())
        return;
    engine::Ref<DeckPreview> self(this);
    Popup_ManageCard::Open(attack, [self](const std::string& deckId, std::shared_ptr<ArmyData_Server> army) {
        // The scene may be gone when the answer comes. A null army leaves the previous text
        // standing.
        if (!self || !self->txtResult || !army) return;
        std::string text = deckId + ":";
        // An empty slot prints "-", so each position keeps its meaning: with only infantry and a
        // general set, the text has the form "deck: A - - B -".
        for (ICharData* slot :
             {army->Infantry(), army->Skirmisher(), army->Cavalry(), army->General(), army->Advisor()})
            text += " " + (slot ? slot->CharId() : std::string("-"));
        self->txtResult->SetText(text);
    });
}
