/*
 * Expands each chapter's score list into one record per stage and then writes the whole asset as
 * JSON. ToString changes the asset, since it empties and refills Campaign each time.
 */
#include "data/server/PlayerDataAsset.h"

#include "engine/core/Log.h"
#include "foundation/json/JsonSerializerStrategy.h"
#include "foundation/json/JsonWriter.h"

std::string PlayerDataAsset::ToString() {
    Campaign.clear();
    for (const auto& [chapterId, progress] : _campaign) {
        for (int stage = 0; stage < CampaignProgress_Server::StageCount; ++stage) {
            auto record = std::make_shared<CampaignProgressData>();
            // A null chapter or a short list still yields ten records; those without a score keep
            // the record's default.
            if (progress && size_t(stage) < progress->Progress.size())
                record->Score = progress->Progress[size_t(stage)];
            Campaign.set(chapterId + ".Stage." + std::to_string(stage), record);
        }
    }
    static const Qirv::Json::JsonSerializerStrategy withoutServerFields({"Server"});
    return Qirv::Json::JsonWriter::ToJson(*this, &withoutServerFields);
}

// The JSON is passed as an argument because its braces would be read as placeholders in the format
// string.
void PlayerDataAsset::DebugData() { engine::log::Info("PlayerDataAsset", "{}", ToString()); }
