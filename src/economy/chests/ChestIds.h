#pragma once
// Chest and reward ids arrive from outside the game (shop records, reward
// lists). They pick shipped content only by exact name and are never used
// as a format: the league placeholder is replaced as plain text.

#include <string>

class CardAsset;
class ChestInfoAsset;
class ChestInfoGroupAsset;

namespace ChestIds {

/// The id with every "{0}" replaced by `league`; other braces stay as they are.
std::string WithLeague(const std::string& id, int league);
/// Whether the id is made of letters, digits, '.', '_' and '-' only (and is not empty).
bool IsPlainId(const std::string& id);
/// The chest family of a chest id, or null when the id is not plain or not shipped.
ChestInfoGroupAsset* FindGroup(const std::string& chestId);
/// The level record of a chest id, or null.
ChestInfoAsset* FindLevel(const std::string& chestId);
/// The card asset shipped for a reward id (cards and currencies alike), or null.
CardAsset* FindCard(const std::string& rewardId);

}  // namespace ChestIds
