#pragma once

#include <string>

#include "data/assets/RewardItemData_Editor.h"
#include "engine/core/Fields.h"

/// One reward: a card, resource, chest or package id and how many.
class RewardItemData {
public:
    RewardItemData() = default;
    RewardItemData(std::string id, int qty) : Id(std::move(id)), Qty(qty) {}
    /// From a designer's reward: its id and quantity.
    explicit RewardItemData(const RewardItemData_Editor& reward) : Id(reward.Id), Qty(reward.Qty) {}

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
