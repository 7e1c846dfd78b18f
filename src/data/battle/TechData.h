#pragma once

#include <string>

#include "engine/core/Fields.h"

/// One technology of a team as handed to a battle: its id and level.
class TechData {
public:
    TechData() = default;
    TechData(std::string id, int level) : _id(std::move(id)), _level(level) {}

    const std::string& Id() const { return _id; }
    int Level() const { return _level; }
    void SetLevel(int level) { _level = level; }

    std::string _id;
    int _level = 0;

    static void Describe(engine::Fields<TechData>& f) {
        f.Add("_id", &TechData::_id);
        f.Add("_level", &TechData::_level);
    }
};
