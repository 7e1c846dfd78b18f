/*
 * Joins the enum numbers as text and hashes them, so the same sort keys in another order normally
 * give another id.
 */
#include "battle/CharSortingValue.h"

#include <functional>
#include <string>

int CharSortingValue::Id() {
    if (_hashId != 0) return _hashId;
    std::string key = std::to_string(int(_team)) + std::to_string(int(_charClass));
    for (CharSortingType t : _sortingTypes) key += std::to_string(int(t));
    _hashId = int(std::hash<std::string>{}(key));
    return _hashId;
}
