#pragma once
// A world on the shipped content with every type the battle scene's
// screens use, a fresh preferences folder and no default player.

#include "../../scenes/SceneFixture.h"
#include "battle/BattleTypes.h"
#include "data/DataTypes.h"
#include "data/player/Player.h"
#include "economy/cards/CardTypes.h"
#include "economy/chests/ChestTypes.h"
#include "engine/content/Instantiate.h"
#include "engine/content/TextAsset.h"
#include "foundation/time/TimeScale.h"
#include "modes/battle/BattleModeTypes.h"
#include "scenes/widgets/WidgetTypes.h"

namespace battlehudtest {

inline const char* kNewGame =
    R"({"Profile.Default":{"Name":"","Gp":0,"Lvl":1,"Exp":0,"MaxAtkDeck":1,"gold":100,"diamond":5},)"
    R"("Card.Caldor":{"Qty":1,"Lvl":1,"TrainLvl":0}})";

struct BattleHudFixture : scenetest::SceneFixture {
    void SetUp() override {
        SceneFixture::SetUp();
        RegisterDataTypes();
        RegisterBattleTypes();
        RegisterWidgetTypes();
        RegisterCardTypes();
        RegisterChestTypes();  // the result screens show a chest won
        RegisterBattleModeTypes();
        Player::ClearDefaultData(false);
        TimeScale::timeScale(1);
    }
    void TearDown() override {
        Player::ClearDefaultData(false);
        TimeScale::timeScale(1);
        SceneFixture::TearDown();
    }
    /// A new game of a small template, the default player from now on.
    Player* NewGame() {
        auto text = std::make_unique<engine::TextAsset>();
        text->SetText(kNewGame);
        engine::Resources::Add(std::move(text), "player_data");
        Player* player = Player::Create("DefaultPlayer");
        player->ResetData();
        return player;
    }
    /// An empty scene with a canvas and a pop-up node, loaded.
    engine::Object* EmptyScene() {
        scenes["Empty"] = [this](engine::World& w) {
            canvas = Stage(w);
            w.FinishBuilding(canvas);
        };
        Load("Empty");
        return canvas;
    }
    template <class T>
    T* Make(const std::string& templ, engine::Object* parent) {
        engine::Object* o = engine::Instantiate(templ, parent);
        return o ? o->GetComponent<T>() : nullptr;
    }

    engine::Object* canvas = nullptr;
};

}  // namespace battlehudtest
