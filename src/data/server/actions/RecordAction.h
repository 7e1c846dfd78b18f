#pragma once
// The two shapes of server action: one that carries a record and one that
// carries a plain value, with the ways to the player's records they share.

#include <memory>
#include <string>

#include "data/player/Player.h"
#include "data/server/ServerAction.h"

template <class T>
class RecordAction : public Qirv::PlayFab::ServerAction {
public:
    RecordAction(std::string id, std::shared_ptr<T> payload)
        : ServerAction(std::move(id)), Payload(std::move(payload)) {}

    std::shared_ptr<T> Payload;

protected:
    /// Sets or replaces the default player's entry; no default player, no change.
    template <class R>
    static void Store(const std::string& id, const std::shared_ptr<R>& record) {
        if (Player* player = Player::Default(); player && record) player->Data().Set(id, record);
    }
    static std::shared_ptr<ProfileData> ProfileOf() {
        Player* player = Player::Default();
        return player ? player->Profile() : nullptr;
    }
};

template <class V>
class ValueAction : public Qirv::PlayFab::ServerAction {
public:
    ValueAction(std::string id, V value) : ServerAction(std::move(id)), Value(std::move(value)) {}

    V Value;

protected:
    static std::shared_ptr<ProfileData> ProfileOf() {
        Player* player = Player::Default();
        return player ? player->Profile() : nullptr;
    }
};
