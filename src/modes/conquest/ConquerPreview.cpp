/*
 * Prepares player data for the conquest scene without a back end. Records are stored under
 * ConquerManager::StageId, the same keys RefreshData reads once that scene starts.
 */
#include "modes/conquest/ConquerPreview.h"

#include "data/assets/CardAsset.h"
#include "data/assets/CharacterAsset.h"
#include "data/player/Player.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "foundation/json/JsonParser.h"
#include "modes/conquest/ConquerManager.h"
#include "scenes/LoadingEffect.h"

void ConquerPreview::Describe(engine::Fields<ConquerPreview>& f) {
    f.Base<BaseController>().Name("ConquerPreview");
    f.Add("records", &ConquerPreview::records);
    f.Action("OpenConquest", &ConquerPreview::OpenConquest);
}

void ConquerPreview::OnStart() {
    // The loading screen would have opened the card and character bundles.
    CharacterAsset::LoadBundle();
    CardAsset::Cache().Load();
    // A player that already exists is kept as it is. A new one loads the save and is reset when
    // that leaves it without a profile.
    if (!Player::Default()) {
        Player* player = Player::Create("DefaultPlayer");
        player->LoadLocalSave();
        if (!player->Profile()) player->ResetData();
    }
    Supply();
    if (LoadingEffect* cover = LoadingEffect::Default()) cover->FadeOut(nullptr);
}

void ConquerPreview::Supply() {
    Player* player = Player::Default();
    if (!player) return;
    // The place decides the stage: records[0] becomes "Conquer.1.Stage.1". A ninth entry is
    // ignored, and an unreadable one is skipped without shifting the others.
    for (size_t i = 0; i < records.size() && int(i) < ConquerManager::kStageCount; ++i) {
        auto record = Qirv::Json::JsonParser::Parse<ConquerProgressData>(std::string_view(records[i]));
        if (!record) {
            engine::log::Error("conquest", "{}: record {} is not a conquest record", GetObject()->Path(), i + 1);
            continue;
        }
        player->Data().Set(ConquerManager::StageId(int(i) + 1), record);
    }
}

void ConquerPreview::OpenConquest() { LoadScene(SceneType::Conquer, true, nullptr); }
