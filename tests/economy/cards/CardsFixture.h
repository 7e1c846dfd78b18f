/*
 * Builds yaml text for cards and characters, mounts it as content and loads it before a test body
 * runs. A derived fixture fills `extraFiles` first and then calls SetUp, which mounts them after
 * the built-in files. Tests give the player records through Own, make widgets through Obj and
 * Make, and advance time by hand through Frames. The world is new for each test, while type
 * registration happens once per process; TearDown clears the new-card flags and the default player
 * data between tests.
 */
#pragma once
// A small card world for the card widget tests: a few cards (one of each
// class and kind, with their characters and sizes), attribute formats, a
// default player, a 1920 x 1080 screen and a world to make widgets in.
// Any fault fails the test.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../../data/master/MasterFixture.h"
#include "../../engine/content/TemplateText.h"
#include "data/DataTypes.h"
#include "data/army/GameUtils_NewCards.h"
#include "data/player/Player.h"
#include "data/records/CardProgressData.h"
#include "economy/cards/CardTypes.h"
#include "engine/content/Instantiate.h"
#include "engine/core/World.h"
#include "engine/render/Screen.h"
#include "scenes/SceneTypes.h"

namespace cardtest {

// Card("Bowman", "Troop.Skr.Bowman", "Rare") gives CardId Card.Bowman and the text key
// card.name.Bowman. `charId` must match the file name of a character asset, without its extension.
inline std::string Card(const std::string& name, const std::string& charId, const std::string& rarity = "Common") {
    return "type: CardAsset\nCardId: Card." + name + "\nRarity: " + rarity + "\nCharId: " + charId +
           "\ndisplayName: card.name." + name + "\n";
}
// `name` is the card's short name, so _cardId points back at the card made by Card with the same
// name.
inline std::string Character(const std::string& name, const std::string& size) {
    return "type: CharacterAsset\n_cardId: Card." + name + "\n_charSize: " + size + "\n";
}

class CardsTest : public MasterDataTest {
protected:
    engine::World world;

    void SetUp() override {
        MasterDataTest::SetUp();
        // GoogleTest builds a new fixture object for each test, so the flag is static to register
        // the types once per process. It runs before the content is loaded, as the yaml assets
        // name their types in text.
        static bool registered = false;
        if (!registered) {
            RegisterDataTypes();
            RegisterSceneTypes();
            RegisterCardTypes();
            registered = true;
        }
        engine::log::ResetFaults();
        // ADD_FAILURE is not fatal: the test runs on after a fault and can report several. Lower
        // log levels are ignored.
        _sink = engine::log::AddSink([](engine::LogLevel level, std::string_view where, std::string_view text) {
            if (level == engine::LogLevel::Fault) ADD_FAILURE() << where << ": " << text;
        });
        engine::Screen::SetSize(1920, 1080);
        // A card needs three entries that agree: its card file, the character file its CharId
        // names, and a line in one of the card lists. The upgrade table has a single row,
        // Card.Rare.2.
        Files files = {
            {"bundles/card/Card.Pikeman.yaml", Card("Pikeman", "Troop.Inf.Pikeman")},
            {"bundles/card/Card.Bowman.yaml", Card("Bowman", "Troop.Skr.Bowman", "Rare")},
            {"bundles/card/Card.Horseman.yaml", Card("Horseman", "Troop.Cav.Horseman")},
            {"bundles/card/Card.Knight.yaml", Card("Knight", "Troop.Cav.Knight", "Epic")},
            {"bundles/card/Card.Caldor.yaml", Card("Caldor", "General.Inf.Caldor", "Legendary")},
            {"bundles/card/Card.Maelis.yaml", Card("Maelis", "Advisor.None.Maelis", "Rare")},
            {"bundles/character_asset/Troop.Inf.Pikeman.yaml", Character("Pikeman", "O")},
            {"bundles/character_asset/Troop.Skr.Bowman.yaml", Character("Bowman", "OO")},
            {"bundles/character_asset/Troop.Cav.Horseman.yaml", Character("Horseman", "OOOO")},
            {"bundles/character_asset/Troop.Cav.Knight.yaml", Character("Knight", "OOOO")},
            {"bundles/character_asset/General.Inf.Caldor.yaml", Character("Caldor", "O")},
            {"bundles/character_asset/Advisor.None.Maelis.yaml", Character("Maelis", "O")},
            {"card_list_cav.txt", "Card.Knight\nCard.Horseman\n"},
            {"card_list_inf.txt", "Card.Pikeman\n"},
            {"card_list_skr.txt", "Card.Bowman\n"},
            {"card_list_gen.txt", "Card.Caldor\n"},
            {"card_list_adv.txt", "Card.Maelis\n"},
            {"CardUpgradeData_Container.yaml",
             "type: CardUpgradeData_Container\nData:\n  Card.Rare.2: {CardReq: 2, GoldCost: 100, ExpGain: 5}\n"},
            {"AttributeFormat/AttributeFormat.Health.yaml",
             "type: CardAttributeFormat\nphrase: attribute.health\ngrownRate: 1.1\nsuffix: \"\"\n"},
            {"AttributeFormat/AttributeFormat.Percent.yaml",
             "type: CardAttributeFormat\nphrase: attribute.skill_percent\ngrownRate: 1\nsuffix: \"%\"\n"},
            {"AttributeFormat/AttributeFormat.Flat.yaml",
             "type: CardAttributeFormat\nphrase: attribute.shield\ngrownRate: 1\nsuffix: \"\"\n"},
        };
        files.insert(files.end(), extraFiles.begin(), extraFiles.end());
        Mount(files);
        CardAsset::Cache().Load();
        CharacterAsset::LoadBundle();
        Frames(1);  // the bundles finish loading on the frame
        player = Player::Create("CardTester");
        // Starts the test with no new-card flags; TearDown empties them again, so flags raised by
        // one test don't reach the next.
        GameUtils::FlagNewCard_Save({});
    }
    void TearDown() override {
        GameUtils::FlagNewCard_Save({});
        Player::ClearDefaultData(false);
        MasterDataTest::TearDown();
        // Removed last, so that faults logged while the base fixture tears down still fail the
        // test.
        engine::log::RemoveSink(_sink);
    }

    /// The player owns the card at that level.
    void Own(const std::string& cardId, int level, int copies = 0) {
        // Makes a fresh record on each call instead of changing one the player already has.
        auto record = std::make_shared<CardProgressData>();
        record->Lvl = level;
        record->Qty = copies;
        player->Data().Set(cardId, record);
    }
    engine::Object* Obj(const char* name, engine::Object* parent = nullptr) { return world.CreateObject(name, parent); }
    template <class T>
    T* Make(const char* name, engine::Object* parent = nullptr) {
        return Obj(name, parent)->AddComponent<T>();
    }
    /// A template compiled from content text, known as `name`.
    engine::Ref<engine::Template> Tmpl(const std::string& yaml, const std::string& name) {
        return testing_support::AddTemplate(yaml, name);
    }
    // The default step is a thirtieth of a second, so Frames(30) is about one second of world
    // time.
    void Frames(int n, double dt = 1.0 / 30) {
        for (int i = 0; i < n; ++i) world.Step(dt);
    }

    /// More content of a test's own, set before SetUp.
    Files extraFiles;
    // Null until SetUp has loaded the content; a derived SetUp can use it only after calling
    // CardsTest::SetUp.
    Player* player = nullptr;
    int _sink = 0;
};

}  // namespace cardtest
