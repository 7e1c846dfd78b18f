/*
 * Copies a card's level, quantity and training level into the player's stored record, creating it
 * when missing, and flags cards that were empty until now.
 */
#pragma once

#include <memory>
#include <string>

#include "data/army/GameUtils_NewCards.h"
#include "data/records/CardProgressData.h"
#include "data/server/actions/RecordAction.h"

/// A card's copies and levels; a card the player did not have is flagged as new.
class UpdateCardAction : public RecordAction<CardProgressData> {
public:
    using RecordAction::RecordAction;

    void Run() override {
        Player* player = Player::Default();
        if (!player || !Payload) return;
        auto card = player->Data().Get<CardProgressData>(Id);
        if (!card) {
            card = std::make_shared<CardProgressData>();
            player->Data().Set(Id, card);
        }
        // This has to come before the copying below, which overwrites the old values. A stored
        // card with quantity 0 and level 0 counts as new too.
        if (card->Qty == 0 && card->Lvl == 0) GameUtils::FlagNewCard_Add(Id);
        card->Lvl = Payload->Lvl;
        card->Qty = Payload->Qty;
        card->TrainLvl = Payload->TrainLvl;
    }
    bool Equals(const Qirv::PlayFab::ServerAction& action) const override {
        auto* other = dynamic_cast<const UpdateCardAction*>(&action);
        if (!ServerAction::Equals(action) || !other) return false;
        // Without both payloads there is nothing to compare, so only two null ones are equal.
        if (!Payload || !other->Payload) return Payload == other->Payload;
        return Payload->Equals(*other->Payload);
    }
};
