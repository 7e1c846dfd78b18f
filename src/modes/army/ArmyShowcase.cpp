/*
 * Drives a test scene for the army screens and feeds sample data to the scenes it opens. On start
 * the stand hides the quantity panel and runs a routine that loads the card data and, if needed,
 * builds a player. The buttons then either write an enemy into the shared battle record and change
 * scene, or open a widget in place whose callbacks end in Report. In a scene opened this way, the
 * feed component passes the stored first attack deck or the deck selector to that scene's layer.
 * The default player and the battle record are the state that both sides share.
 */
#include "modes/army/ArmyShowcase.h"

#include "data/army/GameUtils_Armies.h"
#include "data/assets/CardAsset.h"
#include "data/assets/CharacterAsset.h"
#include "data/battle/BattleDataManager.h"
#include "data/catalogue/KEYS.h"
#include "data/player/Player.h"
#include "data/player/ProfileData.h"
#include "data/records/CardProgressData.h"
#include "data/root/DataManagement.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Resources.h"
#include "engine/content/TextAsset.h"
#include "engine/core/Fields.h"
#include "engine/core/World.h"
#include "foundation/localization/Translator.h"
#include "modes/army/DeckSelectionUI.h"
#include "modes/army/Popup_SetupArmy.h"
#include "modes/army/PrepareArmyUI.h"
#include "modes/stageinfo/StageInfoLayer_Offensive.h"

namespace {
// Builds one entry of a stored army; the middle argument is the same for every entry, only id and
// quantity vary.
std::shared_ptr<CharData_Server> Slot(const std::string& id, int quantity) {
    return std::make_shared<CharData_Server>(id, 1, quantity);
}

// The battle-side counterpart of Slot, used for the sample enemy.
std::shared_ptr<CharData_Battle> Entry(const std::string& id, int quantity) {
    return std::make_shared<CharData_Battle>(id, 1, quantity);
}

// The stand's second attack deck: swordsmen and longbowmen under Caldor.
std::shared_ptr<ArmyData_Server> SecondDeck() {
    // The cavalry and advisor slots are not set here, so this deck also shows how the widgets draw
    // a partly filled army.
    auto army = std::make_shared<ArmyData_Server>();
    army->Inf = Slot("Troop.Inf.Swordsman", 4);
    army->Skr = Slot("Troop.Skr.Longbowman", 4);
    army->Gen = Slot("General.Inf.Caldor", 1);
    return army;
}
}  // namespace

// ---- ArmyShowcase

void ArmyShowcase::Describe(engine::Fields<ArmyShowcase>& f) {
    f.Base<engine::Component>().Name("ArmyShowcase");
    f.Add("txtResult", &ArmyShowcase::txtResult);
    f.Add("setupArmyRef", &ArmyShowcase::setupArmyRef);
    f.Add("deckSelectionRef", &ArmyShowcase::deckSelectionRef);
    f.Add("quantityPanel", &ArmyShowcase::quantityPanel);
    f.Add("sprInf", &ArmyShowcase::sprInf);
    f.Add("sprSkr", &ArmyShowcase::sprSkr);
    f.Add("sprCav", &ArmyShowcase::sprCav);
    f.Action("OpenEvent", &ArmyShowcase::OpenEvent);
    f.Action("OpenTraining", &ArmyShowcase::OpenTraining);
    f.Action("OpenOffensive", &ArmyShowcase::OpenOffensive);
    f.Action("OpenSetup", &ArmyShowcase::OpenSetup);
    f.Action("OpenDecks", &ArmyShowcase::OpenDecks);
    f.Action("ShowQuantities", &ArmyShowcase::ShowQuantities);
    f.Action("HideQuantities", &ArmyShowcase::HideQuantities);
    f.Action("ToggleLanguage", &ArmyShowcase::ToggleLanguage);
}

void ArmyShowcase::Start() {
    // The panel stays hidden until ShowQuantities is called.
    if (PrepareArmyUI* panel = quantityPanel.Get()) panel->GetObject()->SetActive(false);
    StartRoutine(Prepare());
}

engine::Routine ArmyShowcase::Prepare() {
    // Opened on its own, the scene finds the card bundles not yet loaded.
    CardAsset::Cache().Load();
    CharacterAsset::LoadBundle();
    // Tries the card once per frame for at most 60 frames. If it still cannot be loaded, the
    // routine goes on without it rather than waiting forever.
    for (int frame = 0; frame < 60 && !CardAsset::Load("Card.Swordsman"); ++frame) co_await engine::NextFrame();
    if (!Player::Default()) {
        // A player of the stand's own, never saved: the new game's records,
        // the longbowmen's card and a second attack deck.
        Player* player = Player::Create("ArmyShowcase");
        // Without the text asset the player simply starts with no loaded records.
        if (auto text = engine::Resources::Load<engine::TextAsset>("player_data")) player->LoadGame(text->Text());
        auto profile = player->Data().Get<ProfileData>("Profile.Default");
        // Raises the attack deck limit to two to match the second deck stored below.
        if (profile) profile->SetMaxAtkDeck(2);
        player->SetProfile(profile);
        auto card = std::make_shared<CardProgressData>();
        card->Lvl = 1;
        card->Qty = 1;
        player->Data().Set("Card.Longbowman", card);
        // Stored under the key of the second attack deck; the first one is not set here.
        player->SetArmySetup("Army.Attack.2", SecondDeck());
    }
}

// Fills the shared battle record with a fixed enemy: 6 swordsmen, 4 bowmen, a general and an
// advisor. It has to run before the scene is loaded, since the record is what carries the enemy
// across. Without a DataManagement instance or a record it does nothing, and the caller still
// changes scene.
void ArmyShowcase::PutEnemy(int battleType) {
    DataManagement* dm = DataManagement::Instance();
    std::shared_ptr<BattleDataManager> record = dm ? dm->GetBattleDataManager() : nullptr;
    if (!record) return;
    record->SetBattleType(BattleType(battleType));
    // Clears any stage left in the record by an earlier battle, so the sample enemy is not paired
    // with it.
    record->StageData = nullptr;
    ArmyData_Battle enemy(
        {Entry("Troop.Inf.Swordsman", 6), Entry("Troop.Skr.Bowman", 4), Entry("General.Inf.Caldor", 1)},
        Entry("Advisor.None.Vesperin", 1));
    record->SetArmyData(enemy, Team::Enemy);
}

void ArmyShowcase::OpenEvent() {
    PutEnemy(int(BattleType::Event));
    engine::World::Current().LoadScene("ArmyEventPreview");
}

void ArmyShowcase::OpenTraining() {
    PutEnemy(int(BattleType::Training));
    engine::World::Current().LoadScene("ArmyTrainingPreview");
}

void ArmyShowcase::OpenOffensive() {
    PutEnemy(int(BattleType::Campaign));
    engine::World::Current().LoadScene("ArmyOffensivePreview");
}

void ArmyShowcase::OpenSetup() {
    engine::Object* made = setupArmyRef ? engine::Instantiate(setupArmyRef) : nullptr;
    // The search includes inactive children, so a template saved with its pop-up switched off
    // still works.
    auto* setup = made ? made->GetComponentInChildren<Popup_SetupArmy>(true) : nullptr;
    if (!setup) return;
    // The callbacks hold a reference instead of a bare pointer, because the pop-up may call back
    // after the stand is gone; Get then gives null and the report is skipped.
    engine::Ref<ArmyShowcase> self(this);
    setup->SetSetupResult([self](const std::string& key, std::shared_ptr<ArmyData_Server> army) {
        // The army is stored first and independently of the stand, so the result is kept even when
        // there is nobody left to report it.
        if (Player* player = Player::Default()) player->SetArmySetup(key, army);
        if (ArmyShowcase* stand = self.Get())
            stand->Report(key + ": " + (army && army->Skr ? army->Skr->CharId() : std::string("-")));
    });
    // The set-up as the town's defence opens it: the defending army's
    // title on the defence deck.
    setup->Show(KEYS::ARMY.DEF, true);
}

void ArmyShowcase::OpenDecks() {
    engine::Object* made = deckSelectionRef ? engine::Instantiate(deckSelectionRef, GetObject()) : nullptr;
    auto* selection = made ? made->GetComponentInChildren<DeckSelectionUI>(true) : nullptr;
    Player* player = Player::Default();
    // This check comes after the template is instantiated, so without a player the selector is
    // still created but gets no decks.
    if (!selection || !player) return;
    std::vector<DeckModel> decks;
    GameUtils::Fill_DeckModels(*player, decks);
    // Makes the selector destroy itself once a deck is picked, since every call to OpenDecks
    // creates a new one.
    selection->SetAutoDestroy(true);
    selection->SetArmyDatas(decks);
    engine::Ref<ArmyShowcase> self(this);
    selection->SetDeckSelectedListener([self](const DeckModel& deck) {
        // Reports the key of the picked deck, for example "Army.Attack.2".
        if (ArmyShowcase* stand = self.Get()) stand->Report(deck._armyKey);
    });
}

void ArmyShowcase::ShowQuantities() {
    PrepareArmyUI* panel = quantityPanel.Get();
    if (!panel) return;
    panel->GetObject()->SetActive(true);
    // Sample values: 12 units left to hand out, two troop kinds, and an empty id to show the panel
    // with no cavalry chosen.
    panel->SetUnitLeft(12);
    panel->SetInfantry("Troop.Inf.Swordsman", sprInf);
    panel->SetSkirmisher("Troop.Skr.Bowman", sprSkr);
    panel->SetCavalry("", sprCav);
    engine::Ref<ArmyShowcase> self(this);
    panel->SetQuantityChangeListener([self](const std::string& id, int before, int after) {
        // Reads like "Troop.Skr.Bowman 3 > 4": the id, the old amount and the new one.
        if (ArmyShowcase* stand = self.Get())
            stand->Report(id + " " + std::to_string(before) + " > " + std::to_string(after));
    });
}

void ArmyShowcase::HideQuantities() {
    if (PrepareArmyUI* panel = quantityPanel.Get()) panel->GetObject()->SetActive(false);
}

void ArmyShowcase::ToggleLanguage() {
    auto& translator = Qirv::Localization::Translator::Default();
    // Switches from "Iran" to "English", and from any other current language to "Iran".
    translator.SetCurrentLanguage(translator.CurrentLanguage() == "Iran" ? "English" : "Iran");
}

// Each report replaces the previous one; without a label it is dropped.
void ArmyShowcase::Report(const std::string& text) {
    if (engine::Text* label = txtResult.Get()) label->SetText(text);
}

// ---- ArmyShowcaseFeed

void ArmyShowcaseFeed::Describe(engine::Fields<ArmyShowcaseFeed>& f) {
    f.Base<engine::Component>().Name("ArmyShowcaseFeed");
    f.Add("layer", &ArmyShowcaseFeed::layer);
    f.Add("maxSize", &ArmyShowcaseFeed::maxSize);
    f.Add("deckSelection", &ArmyShowcaseFeed::deckSelection);
    f.Action("BackToStand", &ArmyShowcaseFeed::BackToStand);
}

void ArmyShowcaseFeed::Awake() {
    // The casts pick the setup by the layer's actual type; an unset layer fails both and nothing
    // is fed.
    if (auto* limited = dynamic_cast<StageInfoLayer_Training*>(layer.Get())) {
        // The first attack deck, as an event or a training battle would bring it.
        Player* player = Player::Default();
        std::shared_ptr<ArmyData_Server> stored = player ? player->GetArmySetup("Army.Attack.1") : nullptr;
        // The limit is set before the army, so it is already in place when the layer receives the
        // troops.
        limited->SetMaxPlayerCharSize(maxSize);
        // The layer gets an army object of its own rather than the player's stored one. The cast
        // selects the constructor that takes the IArmyData interface. Without a player or a first
        // deck, an empty army is passed instead of null.
        limited->SetPlayerArmy(stored ? std::make_shared<ArmyData_Server>(static_cast<const IArmyData&>(*stored))
                                      : std::make_shared<ArmyData_Server>());
    }
    if (auto* offensive = dynamic_cast<StageInfoLayer_Offensive*>(layer.Get()))
        if (DeckSelectionUI* ui = deckSelection.Get()) offensive->SetDeckSelectionUI(ui);
}

void ArmyShowcaseFeed::BackToStand() { engine::World::Current().LoadScene(ArmyShowcase::kScene); }
