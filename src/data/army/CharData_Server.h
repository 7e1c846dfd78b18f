#pragma once

#include <string>

#include "data/army/ICharData.h"
#include "engine/core/Fields.h"

/// A slot of a stored army: the character, its card level, how many units
/// and its troop-training level. An empty id is an empty slot.
class CharData_Server : public ICharData {
public:
    CharData_Server() = default;
    explicit CharData_Server(const ICharData& from)
        : Id(from.CharId()), Lvl(from.Level()), Qty(from.Quantity()), TrainLvl(from.TrainLevel()) {}
    CharData_Server(std::string id, int level, int quantity, int trainLevel = 0)
        : Id(std::move(id)), Lvl(level), Qty(quantity), TrainLvl(trainLevel) {}

    std::string Id;
    int Lvl = 0;
    int Qty = 0;
    int TrainLvl = 0;

    int Quantity() const override { return Qty; }
    void SetQuantity(int value) override { Qty = value; }
    int Level() const override { return Lvl; }
    void SetLevel(int value) override { Lvl = value; }
    std::string CharId() const override { return Id; }
    void SetCharId(std::string value) override { Id = std::move(value); }
    int TrainLevel() const override { return TrainLvl; }
    void SetTrainLevel(int value) override { TrainLvl = value; }
    bool IsEmpty() const override { return Id.empty(); }
    /// The ids always count (two empty slots pass); levels and quantities
    /// when asked for; training levels never.
    bool Compare(const ICharData& other, CharDataCompareType type) const override;

    static void Describe(engine::Fields<CharData_Server>& f) {
        f.Add("Id", &CharData_Server::Id);
        f.Add("Lvl", &CharData_Server::Lvl);
        f.Add("Qty", &CharData_Server::Qty);
        f.Add("TrainLvl", &CharData_Server::TrainLvl);
    }
};
