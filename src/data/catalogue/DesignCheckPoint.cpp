/*
 * Records progress by OR-ing flags into integers held in the application's preferences. The typed
 * methods choose a preference key, cast the enum to its bit and hand both to the two generic
 * methods, which do the reading and writing. ChapterId_2_CheckPoint supplies the campaign flag for
 * a chapter id.
 */
#include "data/catalogue/DesignCheckPoint.h"

#include <charconv>
#include <string>

#include "data/catalogue/KEYS.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/Application.h"

void DesignCheckPoint::SetCheckPoint(int flag, std::string_view prefKey) {
    engine::Prefs& prefs = engine::Application::Preferences();
    int stored = prefs.GetInt(prefKey, 0);
    // With 1 stored, flag 2 gives 0 here and 3 is written; a second call finds 3 & 2 = 2 and
    // writes nothing. Pass a single bit, since a combined flag counts as present once one of its
    // bits is stored.
    if ((flag & stored) <= 0) prefs.SetInt(prefKey, flag | stored);
}

bool DesignCheckPoint::HasCheckPoint(int flag, std::string_view prefKey) {
    return (flag & engine::Application::Preferences().GetInt(prefKey, 0)) > 0;
}

void DesignCheckPoint::SetCheckPoint(CheckPoint_General type) {
    SetCheckPoint(int(type), KEYS::PREFS.CHECK_POINT_GENERAL);
}
bool DesignCheckPoint::HasCheckPoint(CheckPoint_General type) {
    return HasCheckPoint(int(type), KEYS::PREFS.CHECK_POINT_GENERAL);
}
void DesignCheckPoint::SetCheckPoint_Campaign_Start(CheckPoint_Campaign type) {
    SetCheckPoint(int(type), KEYS::PREFS.CHECK_POINT_CAMPAIGN_START);
}
bool DesignCheckPoint::HasCheckPoint_Campaign_Start(CheckPoint_Campaign type) {
    return HasCheckPoint(int(type), KEYS::PREFS.CHECK_POINT_CAMPAIGN_START);
}
// Start and end live under separate keys, so a chapter can be marked started but not ended.
void DesignCheckPoint::SetCheckPoint_Campaign_End(CheckPoint_Campaign type) {
    SetCheckPoint(int(type), KEYS::PREFS.CHECK_POINT_CAMPAIGN_END);
}
bool DesignCheckPoint::HasCheckPoint_Campaign_End(CheckPoint_Campaign type) {
    return HasCheckPoint(int(type), KEYS::PREFS.CHECK_POINT_CAMPAIGN_END);
}

CheckPoint_Campaign DesignCheckPoint::ChapterId_2_CheckPoint(std::string_view chapterId) {
    size_t dot = chapterId.find('.');
    if (dot == std::string_view::npos) return CheckPoint_Campaign::Campaign_0;
    std::string_view second = chapterId.substr(dot + 1);
    // Keeps the text up to the next dot, if there is one: "Campaign.3.1" yields "3".
    second = second.substr(0, second.find('.'));
    while (!second.empty() && (second.front() == ' ' || second.front() == '\t')) second.remove_prefix(1);
    while (!second.empty() && (second.back() == ' ' || second.back() == '\t')) second.remove_suffix(1);
    int n = 0;
    auto [end, ec] = std::from_chars(second.data(), second.data() + second.size(), n);
    // from_chars stops at the first character that is no digit, so the end test is what rejects
    // "3a"; a number too large for int is rejected through ec.
    if (ec != std::errc() || end != second.data() + second.size()) n = 0;
    if (n >= 1 && n <= 10) return CheckPoint_Campaign(1 << n);
    return CheckPoint_Campaign::Campaign_0;
}
