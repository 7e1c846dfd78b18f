#pragma once

#include <string>

#include "engine/core/Fields.h"

/// One reward: a card, resource, chest or package id and how many.
class RewardItemData {
public:
    RewardItemData() = default;
    RewardItemData(std::string id, int qty) : Id(std::move(id)), Qty(qty) {}
    /// From any designer reward that has an id and a quantity.
    template <class R>
        requires requires(const R& r) {
            r.Id;
            r.Qty;
        }
    static RewardItemData From(const R& reward) {
        return RewardItemData(reward.Id, reward.Qty);
    }

    std::string Id;
    int Qty = 0;

    bool ContainsCard() const { return Id.find("Card.") != std::string::npos; }
    bool ContainsResource() const { return Id.find("Resource.") != std::string::npos; }
    /// The id with every "Resource." taken out.
    std::string GetResourceName() const;

    static void Describe(engine::Fields<RewardItemData>& f) {
        f.Add("Id", &RewardItemData::Id);
        f.Add("Qty", &RewardItemData::Qty);
    }
};
