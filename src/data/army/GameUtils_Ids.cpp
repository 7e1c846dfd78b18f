/*
 * Splits dotted character ids and underscored technology ids into words and maps each word,
 * compared in lower case, to an enumeration value. The character id readers differ in one respect
 * that matters to callers: the ParseCharId overloads that take a type leave it alone when the type
 * word is unknown, while GetCharType answers Troop. Nothing here keeps state, so calls may come in
 * any order.
 */
#include "data/army/GameUtils_Ids.h"

#include <vector>

#include "data/catalogue/Define.h"

namespace GameUtils {
namespace {

// Gives at least one part, so parts[0] exists even for "", and keeps empty parts: "a..b" yields
// "a", "" and "b".
std::vector<std::string> Split(std::string_view text, char sep) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t at = text.find(sep, start);
        parts.emplace_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) break;
        start = at + 1;
    }
    return parts;
}

// Only A to Z change; other bytes pass through, whatever the locale.
std::string Lower(std::string_view word) {
    std::string out(word);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return out;
}

std::string PartOf(const std::vector<std::string>& parts, size_t i) { return i < parts.size() ? parts[i] : ""; }

}  // namespace

Team GetOpponentTeam(Team team) { return team == Team::Player ? Team::Enemy : Team::Player; }

int GetGroupId(CharClass charClass) {
    switch (charClass) {
        case CharClass::Inf:
            return Define::GroupId_Infantry;
        case CharClass::Skr:
            return Define::GroupId_Skirmisher;
        default:
            return Define::GroupId_Calvary;
    }
}

CharClass ParseCharClass(std::string_view word) {
    std::string w = Lower(word);
    if (w == Define::InfLC) return CharClass::Inf;
    if (w == Define::SkrLC) return CharClass::Skr;
    if (w == Define::CavLC) return CharClass::Cav;
    return CharClass::None;
}

// `type` is input as well as output, so it must hold a meaningful value before the call; the class
// and name are overwritten in every case. General.Inf.Caldor gives General, Inf and "Caldor".
// Enemy ids count as generals and summons as troops.
void ParseCharId(std::string_view charId, CharType& type, CharClass& charClass, std::string& name) {
    std::vector<std::string> parts = Split(charId, '.');
    std::string first = Lower(parts[0]);
    bool troopLike;
    if (first == Define::TroopLC || first == Define::SummonLC) {
        type = CharType::Troop;
        troopLike = true;
    } else if (first == Define::GeneralLC || first == Define::EnemyLC) {
        type = CharType::General;
        troopLike = true;
    } else if (first == Define::AdvisorLC) {
        type = CharType::Advisor;
        troopLike = false;
    } else {
        troopLike = int(type) < int(CharType::Advisor);
    }
    if (troopLike) {
        charClass = ParseCharClass(PartOf(parts, 1));
        name = PartOf(parts, 2);
    } else {
        charClass = CharClass::None;
        name = PartOf(parts, 1);
    }
}

void ParseCharId(std::string_view charId, CharType& type) {
    std::string first = Lower(Split(charId, '.')[0]);
    if (first == Define::TroopLC || first == Define::SummonLC)
        type = CharType::Troop;
    else if (first == Define::GeneralLC || first == Define::EnemyLC)
        type = CharType::General;
    else if (first == Define::AdvisorLC)
        type = CharType::Advisor;
}

void ParseCharId(std::string_view charId, CharClass& charClass) {
    std::vector<std::string> parts = Split(charId, '.');
    std::string first = Lower(parts[0]);
    // Unlike the two overloads above, this list also takes MercLC, so a merc id yields a class
    // even though its type word is unknown to them.
    if (first == Define::TroopLC || first == Define::MercLC || first == Define::GeneralLC || first == Define::EnemyLC ||
        first == Define::SummonLC)
        charClass = ParseCharClass(PartOf(parts, 1));
    else
        charClass = CharClass::None;
}

CharType GetCharType(std::string_view charId) { return Parse_CharType(Split(charId, '.')[0]); }

CharType Parse_CharType(std::string_view word) {
    std::string w = Lower(word);
    if (w == Define::AdvisorLC) return CharType::Advisor;
    if (w == Define::GeneralLC || w == Define::EnemyLC) return CharType::General;
    return CharType::Troop;
}

// A troop without a known class is tagged as infantry, so the tag alone cannot reveal a missing
// class.
CharTag Parse_CharTag(CharType type, CharClass charClass) {
    switch (type) {
        case CharType::Advisor:
            return CharTag::Adv;
        case CharType::General:
            return CharTag::Gen;
        case CharType::Troop:
            if (charClass == CharClass::Skr) return CharTag::Skr;
            if (charClass == CharClass::Cav) return CharTag::Cav;
            return CharTag::Inf;
    }
    return CharTag::Inf;
}

// The first part is not checked and parts past the third are ignored. True means only that there
// were enough parts: Tech_Eco_Troop sets Troop, CharClass::None and TechType::None and still
// returns true.
bool Parse_TechId(std::string_view techId, CharType& type, CharClass& charClass, TechType& techType) {
    std::vector<std::string> parts = Split(techId, '_');
    if (parts.size() < 3) return false;
    std::string subject = Lower(parts[1]);
    if (subject == Define::AdvLC) {
        type = CharType::Advisor;
        charClass = CharClass::None;
    } else if (subject == Define::GenLC) {
        type = CharType::General;
        charClass = CharClass::None;
    } else {
        type = CharType::Troop;
        charClass = ParseCharClass(subject);
    }
    techType = Parse_TechType(parts[2]);
    return true;
}

// The whole word has to match, so "MeleeAttack" is found but "Melee" gives None, a kind Get_Tech
// never returns.
TechType Parse_TechType(std::string_view word) {
    std::string w = Lower(word);
    if (w == "health") return TechType::Health;
    if (w == "speed") return TechType::Speed;
    if (w == "attack") return TechType::Attack;
    if (w == "meleeattack") return TechType::MeleeAttack;
    if (w == "rangeattack") return TechType::RangeAttack;
    if (w == "chargeattack") return TechType::ChargeAttack;
    return TechType::None;
}

}  // namespace GameUtils
