#pragma once
// Cards flagged as new: a comma-separated list of card ids in the stored
// preference "FlagNewCards".

#include <string>
#include <string_view>
#include <vector>

namespace GameUtils {

std::vector<std::string> FlagNewCard_Load();
void FlagNewCard_Save(const std::vector<std::string>& cardIds);
/// Adds the trimmed id once.
void FlagNewCard_Add(std::string_view cardId);
/// Removes the trimmed id's first occurrence; false, storing nothing, when it is not listed.
bool FlagNewCard_Remove(std::string_view cardId);
/// Whether the id is listed, exactly as given.
bool FlagNewCard_IsNew(std::string_view cardId);

}  // namespace GameUtils
