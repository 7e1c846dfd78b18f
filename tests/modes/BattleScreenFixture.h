#pragma once
// The fixture of the screens around a battle (stage-info, its card bar, the
// battle HUDs and the remote's stage-info): the types those screens name,
// the loading screen's run-wide services, the card and character bundles
// open and a fresh default player. The bundles go with the mounted
// content, so each test mounts it afresh.

#include <initializer_list>

#include "../scenes/SceneFixture.h"
#include "../scenes/ScreenTypes.h"
#include "data/assets/CardAsset.h"
#include "data/assets/CharacterAsset.h"
#include "data/campaign/CampaignData.h"
#include "data/player/Player.h"
#include "economy/cards/CardTypes.h"
#include "economy/chests/ChestTypes.h"
#include "engine/content/SceneLoader.h"
#include "modes/stageinfo/StageInfoTypes.h"

struct BattleScreenFixture : scenetest::SceneFixture {
    /// Registers the shared types and then `more` (a screen's own), starts
    /// on the loading screen, opens the bundles and returns a fresh player.
    Player* StartBattleScreens(std::initializer_list<void (*)()> more = {}) {
        scenetest::RegisterShippedSceneTypes();
        RegisterCardTypes();
        RegisterChestTypes();  // the result screens show a chest won
        RegisterStageInfoTypes();
        for (auto registerTypes : more) registerTypes();
        world->SetSceneBuilder(engine::SceneLoader::Builder());
        Load("Loading", 3);
        CharacterAsset::LoadBundle();
        CardAsset::Cache().Load();
        Frames(3);
        Player* player = Player::Create("DefaultPlayer");
        player->ResetData();
        return player;
    }

    void TearDown() override {
        Player::ClearDefaultData(false);
        scenetest::SceneFixture::TearDown();
        CharacterAsset::CacheBundle().Reset();
        CharacterAsset::ObjectBundle().Reset();
        CardAsset::Cache().Reset();
        CampaignData::EnvironmentCache().Reset();
    }
};
