/*
 * Finds out whether the default player holds enough copies of some card to raise it a level. The
 * checks for all cards, troops and generals go through CheckCards, which walks the files under the
 * card folder, pairs a card with the player's progress record and compares the copies held with
 * what the next level asks. No result is kept, so each call repeats the walk until the first
 * match.
 */
#include "economy/reddots/NcHandler_Cards.h"

#include <string>

#include "data/assets/CardAsset.h"
#include "data/catalogue/Define.h"
#include "data/master/DatabaseManager.h"
#include "data/player/Player.h"
#include "data/records/CardProgressData.h"
#include "engine/content/Resources.h"
#include "engine/core/Fields.h"

void NcHandler_Card::Describe(engine::Fields<NcHandler_Card>& f) { f.Base<Qirv::Notification::NcHandler>(); }

void NcHandler_CardGeneral::Describe(engine::Fields<NcHandler_CardGeneral>& f) { f.Base<NcHandler_Card>(); }

void NcHandler_CardTroop::Describe(engine::Fields<NcHandler_CardTroop>& f) { f.Base<NcHandler_Card>(); }

// The kind passed here has no effect, since anyType skips the comparison of kinds.
bool NcHandler_Card::CheckAllCard() { return CheckCards(CharType::Troop, true); }

bool NcHandler_Card::CheckCards(CharType type, bool anyType) {
    Player* player = Player::Default();
    if (!player) return false;
    const std::string prefix = std::string(Define::CardAssetFolder) + "/";
    for (const std::string& file : engine::Resources::List(prefix)) {
        size_t dot = file.rfind('.');
        std::string name = dot == std::string::npos ? file : file.substr(0, dot);
        // Only the card assets themselves: the folder may hold other files.
        if (engine::Resources::FindFile(engine::TypeOf<CardAsset>(), name) != file) continue;
        engine::Ref<CardAsset> card = engine::Resources::Load<CardAsset>(name);
        if (!card || card->CardId.empty() || card->CardId.find(Define::PrefixCardId) == std::string::npos) continue;
        if (!anyType && card->CharType() != type) continue;
        auto progress = player->Data().Get<CardProgressData>(card->CardId);
        if (!progress) continue;
        // A card at level 3 is measured against the row for level 4: if that asks for 20 copies,
        // 20 held is enough and 19 is not. Without such a row the card is passed over.
        CardUpgradeData* next = DatabaseManager::Current().GetCardUpgradeData(card->Rarity, progress->Lvl + 1);
        if (next && progress->Qty >= next->CardReq) return true;
    }
    return false;
}
