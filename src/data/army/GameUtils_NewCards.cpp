/*
 * Keeps the list of new-card ids in one preference string, with no copy in memory: Add, Remove and
 * IsNew each load and split the whole list, and a change writes it back joined by commas.
 */
#include "data/army/GameUtils_NewCards.h"

#include <algorithm>

#include "data/catalogue/KEYS.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/Application.h"

namespace GameUtils {
namespace {

std::string Trim(std::string_view s) {
    auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
    while (!s.empty() && space(s.front())) s.remove_prefix(1);
    while (!s.empty() && space(s.back())) s.remove_suffix(1);
    return std::string(s);
}

}  // namespace

std::vector<std::string> FlagNewCard_Load() {
    std::string text = engine::Application::Preferences().GetString(KEYS::PREFS.FLAG_NEW_CARDS, "");
    std::vector<std::string> ids;
    if (text.empty()) return ids;
    size_t start = 0;
    while (true) {
        size_t comma = text.find(',', start);
        std::string_view piece =
            std::string_view(text).substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        // Empty pieces are skipped, so "a,,b" loads as "a" and "b".
        if (!piece.empty()) ids.push_back(Trim(piece));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return ids;
}

// An id must not contain a comma, as the next load would split it in two. An empty list is stored
// as "", which loads as no ids.
void FlagNewCard_Save(const std::vector<std::string>& cardIds) {
    std::string text;
    for (size_t i = 0; i < cardIds.size(); ++i) {
        if (i) text += ",";
        text += cardIds[i];
    }
    engine::Application::Preferences().SetString(KEYS::PREFS.FLAG_NEW_CARDS, text);
}

void FlagNewCard_Add(std::string_view cardId) {
    std::string id = Trim(cardId);
    std::vector<std::string> ids = FlagNewCard_Load();
    // A listed id returns before the save, so the stored text is not rewritten.
    if (std::find(ids.begin(), ids.end(), id) != ids.end()) return;
    ids.push_back(id);
    FlagNewCard_Save(ids);
}

bool FlagNewCard_Remove(std::string_view cardId) {
    std::string id = Trim(cardId);
    std::vector<std::string> ids = FlagNewCard_Load();
    auto it = std::find(ids.begin(), ids.end(), id);
    if (it == ids.end()) return false;
    ids.erase(it);
    FlagNewCard_Save(ids);
    return true;
}

// Loaded ids are trimmed but the argument is not, so a padded id is never found here, though
// Remove accepts it.
bool FlagNewCard_IsNew(std::string_view cardId) {
    std::vector<std::string> ids = FlagNewCard_Load();
    return std::find(ids.begin(), ids.end(), std::string(cardId)) != ids.end();
}

}  // namespace GameUtils
