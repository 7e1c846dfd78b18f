#pragma once
// Expander: turns the compact tables of content/data into the data assets
// the game loads. Each table is a CSV file with a fixed name (roster.csv,
// card_upgrades.csv, ...; docs/content.md lists them and their columns);
// a .json or .txt file beside them ships as it is, at the top of the
// content. The result maps each shipped path ("CardAsset/Card.Knight.yaml")
// to its text. A mistake throws a TableError that names file and line.

#include <map>
#include <string>

#include "Table.h"

namespace tables {

class Expander {
public:
    /// Adds a source file: its name inside the data folder and its text.
    void Add(const std::string& name, std::string text);
    /// Every file the sources make, by shipped path.
    std::map<std::string, std::string> Expand() const;

private:
    std::map<std::string, std::string> _sources;
};

}  // namespace tables
